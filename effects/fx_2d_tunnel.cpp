#include "effects/fx_2d_tunnel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr float kAngleScale = 40.7436637878418f; // 128 / kPi
constexpr int kTextureSide = 256;

// The angle is taken to single precision before the scale, so straight down is exactly 64.
uint8_t angleOf(int x, int y)
{
    const float a = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    return static_cast<uint8_t>(static_cast<int>(a * kAngleScale));
}

uint8_t depthOf(int x, int y)
{
    // In 64 bits: the squares pass INT_MAX from a width of about 92,700.
    const int64_t squared = int64_t {x} * x + int64_t {y} * y;
    const int r = static_cast<int>(std::sqrt(static_cast<double>(squared)));
    return static_cast<uint8_t>(static_cast<int>(64 * std::pow(static_cast<double>(r) * 262144.0, 0.1)));
}

} // namespace

FX_2DTunnel::FX_2DTunnel(int width, int height) : Effect(width, height) { buildTables(); }

FX_2DTunnel::~FX_2DTunnel() { freeTables(); }

void FX_2DTunnel::buildTables()
{
    freeTables();
    if (count <= 0) return;
    // Zeroed: with an odd width or height the last column or row is never computed.
    angleTable = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(count), 1));
    depthTable = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(count), 1));
    if (angleTable == nullptr || depthTable == nullptr) {
        freeTables();
        return;
    }
    const int hw = width / 2;
    const int hh = height / 2;
    for (int y = -hh; y < hh; ++y) {
        uint8_t* angle = angleTable + static_cast<size_t>(y + hh) * width;
        uint8_t* depth = depthTable + static_cast<size_t>(y + hh) * width;
        for (int x = -hw; x < hw; ++x) {
            *angle++ = angleOf(x, y);
            *depth++ = depthOf(x, y);
        }
    }
}

void FX_2DTunnel::freeTables()
{
    // Cleared so the destructor after an explicit free does not release them twice.
    std::free(angleTable);
    std::free(depthTable);
    angleTable = nullptr;
    depthTable = nullptr;
}

void FX_2DTunnel::render()
{
    if (angleTable == nullptr || texture == nullptr || texture->pixels == nullptr) return;
    if (texture->width < kTextureSide || texture->height < kTextureSide) return;
    const uint32_t* tex = texture->pixels;
    const int texW = texture->width;
    const uint8_t* angle = angleTable;
    const uint8_t* depth = depthTable;
    uint32_t* d = pixels;
    for (int n = count; n > 0; --n) {
        const int row = (*depth++ + 42) & 255;
        const int col = (*angle++ - 26) & 255;
        *d++ = tex[row * texW + col];
    }
}
