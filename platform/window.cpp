#include "platform/window.h"

#include <cstdio>
#include <cstring>

#include "compat/win32/sdl_video.h"
#include "platform/input_flags.h"
#include "platform/window_proc.h"

namespace {

// Copies the frame only when it fits the locked memory as one straight run of rows.
bool copyFrame(IDirectDrawSurface7* surface, const uint32_t* pixels, int width, int height)
{
    DDSURFACEDESC2 description {};
    description.dwSize = sizeof description;
    if (surface->Lock(nullptr, &description, DDLOCK_WAIT, nullptr) != DD_OK) return false;
    bool fits = description.ddpfPixelFormat.dwRGBBitCount == 32 && description.lPitch == width * 4 &&
                static_cast<DWORD>(height) <= description.dwHeight;
    if (fits) std::memcpy(description.lpSurface, pixels, static_cast<size_t>(width) * height * 4);
    surface->Unlock(nullptr);
    return fits;
}

void showFrame(DirectDrawPresenter& presenter, HWND hwnd, const uint32_t* pixels, int width, int height)
{
    if (presenter.primary == nullptr || presenter.offscreen == nullptr) return;
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    // A frame that was not copied is not shown: the screen keeps the last one.
    if (!copyFrame(presenter.offscreen, pixels, width, height)) return;
    POINT origin {0, 0};
    ClientToScreen(hwnd, &origin);
    RECT destination;
    RECT source;
    SetRect(&destination, origin.x, origin.y, origin.x + width, origin.y + height);
    SetRect(&source, 0, 0, width, height);
    presenter.primary->Blt(&destination, presenter.offscreen, &source, DDBLT_WAIT, nullptr);
}

void reportNoDisplay(int width, int height)
{
    std::fprintf(stderr, "morvane: no display could be opened for the %d x %d window; playing on without a picture\n",
                 width, height);
}

} // namespace

Window::Window(const char* windowName, int noWindowFlag, bool fullscreenFlag, int kFrameWidth, int kFrameHeight)
    : name(windowName), style(WS_OVERLAPPEDWINDOW), width(kFrameWidth), height(kFrameHeight),
      background(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), fullscreen(fullscreenFlag), noWindow(noWindowFlag)
{
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
    create();
}

Window::~Window() = default;

int Window::create()
{
    quitRequested = 0;
    if (fullscreen) {
        style = WS_POPUP;
        ShowCursor(FALSE);
    }
    if (noWindow == 0) {
        // The horizontal size takes the vertical frame metric and the vertical size the horizontal one.
        hwnd = CreateWindowExA(0, name, name, style, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2,
                               GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2, width + 2 * GetSystemMetrics(SM_CYFRAME),
                               height + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CXFRAME), nullptr,
                               nullptr, instance, nullptr);
        if (presenter.init(hwnd, fullscreen ? 1 : 0, width, height) != 0) {
            reportNoDisplay(width, height);
            MessageBoxA(nullptr, "Failed to Init DirectDraw", "Error", MB_OK);
            return 0;
        }
        presenter.createSurfaces(width, height);
        // SDL found no display and drew off screen of its own accord: the presenter runs and the
        // production plays on as usual, with no picture anywhere, so that is said here, once.
        if (sdlVideoFellBackOffScreen()) reportNoDisplay(width, height);
    }
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return 1;
}

int Window::present(const uint32_t* pixels, int kFrameWidth, int kFrameHeight)
{
    MSG message {};
    bool taken = PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != 0;
    if (taken && message.message == WM_QUIT) return 0;
    showFrame(presenter, hwnd, pixels, kFrameWidth, kFrameHeight);
    if (taken) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 1;
}
