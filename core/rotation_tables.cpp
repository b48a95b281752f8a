/*
 * Loads the sine and cosine tables from sintab.dat, 256 little-endian 32-bit sines followed by 256
 * cosines, and computes them instead if the read fails. It then derives each angle's start
 * position from the sprite's half width and half height. initRotationTables must run before the
 * rotated blits read these tables, and again for another sprite size, since the start tables hold
 * one size only.
 */
#include "core/rotation_tables.h"

#include <cmath>
#include <cstdio>

int32_t sineTable[kRotationSteps];
int32_t cosineTable[kRotationSteps];
int32_t rotationStartU[kRotationSteps];
int32_t rotationStartV[kRotationSteps];

namespace {

// 2 tables × 256 entries × 4 bytes gives 2048 bytes.
constexpr int kFileBytes = 2 * kRotationSteps * 4;

int32_t readLittleEndian(const unsigned char* b)
{
    // Bytes 01 00 00 00 give 1, and FF FF FF FF gives -1.
    return static_cast<int32_t>(uint32_t {b[0]} | (uint32_t {b[1]} << 8) | (uint32_t {b[2]} << 16) |
                                (uint32_t {b[3]} << 24));
}

bool readSineFile()
{
    FILE* f = std::fopen("sintab.dat", "rb");
    if (f == nullptr) return false;
    unsigned char bytes[kFileBytes];
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // A short file leaves the tables untouched here; initRotationTables then computes them.
    if (got != sizeof bytes) return false;
    for (int i = 0; i < kRotationSteps; ++i) {
        sineTable[i] = readLittleEndian(bytes + 4 * i);
        cosineTable[i] = readLittleEndian(bytes + 4 * (kRotationSteps + i));
    }
    return true;
}

// a * b - c * d with 32-bit wrap-around, as the tables are defined for any file contents.
int32_t wrapMulSub(int32_t a, int32_t b, int32_t c, int32_t d)
{
    const uint32_t r =
        static_cast<uint32_t>(a) * static_cast<uint32_t>(b) - static_cast<uint32_t>(c) * static_cast<uint32_t>(d);
    return static_cast<int32_t>(r);
}

} // namespace

void computeSineTable(int32_t* sines, int32_t* cosines)
{
    for (int i = 0; i < kRotationSteps; ++i) {
        const double angle = i * 6.283185307179586 / 256.0;
        // The cast truncates toward zero. Step 64 gives a sine of 1024, and step 192 gives -1024.
        sines[i] = static_cast<int32_t>(std::sin(angle) * 1024.0);
        cosines[i] = static_cast<int32_t>(std::cos(angle) * 1024.0);
    }
}

void initRotationTables(int width, int height)
{
    if (!readSineFile()) computeSineTable(sineTable, cosineTable);
    // Odd sizes round down, so a width of 5 gives hw = 2.
    const int32_t hw = width >> 1;
    const int32_t hh = height >> 1;
    for (int i = 0; i < kRotationSteps; ++i) {
        const int32_t s = sineTable[i];
        const int32_t c = cosineTable[i];
        // For angle 0 (s = 0, c = 1024) and a 64 × 32 sprite, U = 1024 × 32 − 1024 × 16 = 16384
        // and V = 0 × 16 − 0 × 32 = 0.
        rotationStartU[i] = wrapMulSub(static_cast<int32_t>(static_cast<uint32_t>(s) + 1024u), hw, c, hh);
        rotationStartV[i] = wrapMulSub(static_cast<int32_t>(1024u - static_cast<uint32_t>(c)), hh, s, hw);
    }
}
