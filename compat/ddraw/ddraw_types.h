/*
 * Records, flags and result codes shared by the DirectDraw layer. Only the fields and flags that
 * the surface and object code read are declared. Callers tell success from failure by comparing
 * against DD_OK.
 */
#pragma once
// DirectDraw 7 records, flags and result codes. The flag values the production uses are the
// documented ones; the result codes and the layout of the records are ours.
#include <cstdint>

#include "compat/win32/window_types.h"

using ULONG = uint32_t;
using HANDLE = void*;

// Compared only through isEqualGuid. QueryInterface accepts IID_IDirectDraw7 alone.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using REFIID = const GUID&;

inline constexpr GUID IID_IDirectDraw7 {0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};

bool isEqualGuid(const GUID& a, const GUID& b);

// Never used: no object here can be aggregated.
struct IUnknown;

constexpr HRESULT DD_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT DDERR_GENERIC = static_cast<HRESULT>(0x80004005);
constexpr HRESULT DDERR_UNSUPPORTED = static_cast<HRESULT>(0x80004001);
constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057);
constexpr HRESULT DDERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT DDERR_NODIRECTDRAWHW = static_cast<HRESULT>(0x88760001); // no display to draw on
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = static_cast<HRESULT>(0x88760002);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x88760003);
constexpr HRESULT DDERR_INVALIDMODE = static_cast<HRESULT>(0x88760004);
constexpr HRESULT DDERR_INVALIDPIXELFORMAT = static_cast<HRESULT>(0x88760005);
constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760006);
constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x88760007);
constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x88760008);
constexpr HRESULT DDERR_NOCLIPPERATTACHED = static_cast<HRESULT>(0x88760009);

// SetCooperativeLevel accepts either DDSCL_NORMAL alone or DDSCL_EXCLUSIVE together with
// DDSCL_FULLSCREEN. SetDisplayMode needs DDSCL_EXCLUSIVE.
constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
constexpr DWORD DDSCL_NORMAL = 0x00000008;
constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;

// Mark which DDSURFACEDESC2 fields hold values. checkDescription requires DDSD_CAPS, reads width
// and height only when their flags are set, and describeLocked sets all six.
constexpr DWORD DDSD_CAPS = 0x00000001;
constexpr DWORD DDSD_HEIGHT = 0x00000002;
constexpr DWORD DDSD_WIDTH = 0x00000004;
constexpr DWORD DDSD_PITCH = 0x00000008;
constexpr DWORD DDSD_LPSURFACE = 0x00000800;
constexpr DWORD DDSD_PIXELFORMAT = 0x00001000;

// A surface description must set exactly one of these two caps.
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x00000200;

constexpr DWORD DDPF_RGB = 0x00000040;

// Lock and Blt ignore their flags arguments, so these values change nothing.
constexpr DWORD DDLOCK_WAIT = 0x00000001;
constexpr DWORD DDBLT_WAIT = 0x01000000;

// checkDescription reads only dwRGBBitCount. describeLocked fills the whole record as 32-bit RGB
// with masks and no alpha.
struct DDPIXELFORMAT {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwFourCC;
    DWORD dwRGBBitCount;
    DWORD dwRBitMask;
    DWORD dwGBitMask;
    DWORD dwBBitMask;
    DWORD dwRGBAlphaBitMask;
};

struct DDSCAPS2 {
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwCaps3;
    DWORD dwCaps4;
};

// CreateSurface and Lock both refuse a description whose dwSize is anything else.
struct DDSURFACEDESC2 {
    DWORD dwSize; // must be sizeof(DDSURFACEDESC2)
    DWORD dwFlags;
    DWORD dwHeight;
    DWORD dwWidth;
    LONG lPitch;
    DWORD dwBackBufferCount;
    LPVOID lpSurface;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
};

// Blt ignores this record.
struct DDBLTFX {
    DWORD dwSize;
    DWORD dwFillColor;
};
