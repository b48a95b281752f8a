// Chunks whose values go only to the dump.
#include "scene3d/three_ds_reader.h"

// No bytes are read; the size is the main chunk's own length.
void Loader3ds::readMain()
{
    uint32_t length = chunkLength;
    fileSize = static_cast<int32_t>(length);
    logLine("Filesize: %i\n", fileSize);
}

void Loader3ds::readVersion()
{
    uint32_t v = 0;
    // %.4x prints at least four hex digits, zero-padded.
    if (readU32(v)) logLine("3DS-Version: %.4x\n", v);
}

void Loader3ds::readMeshVersion()
{
    uint32_t v = 0;
    if (readU32(v)) logLine("Mesh version: %.4x\n", v);
}

void Loader3ds::readRgbFloat()
{
    Vector3 c;
    if (readVector(c)) logLine("Rgb color (float): %.2f, %.2f, %.2f\n", c.x, c.y, c.z);
}

void Loader3ds::readRgbByte()
{
    uint8_t r = 0, g = 0, b = 0;
    // The reads stop at the first failure, and then nothing is logged.
    if (readU8(r) && readU8(g) && readU8(b)) logLine("Rgb color (byte): %i, %i, %i\n", r, g, b);
}

void Loader3ds::readPercentInt()
{
    int16_t v = 0;
    if (readI16(v)) logLine("Percent Int: %i\n", v);
}

void Loader3ds::readOneUnit()
{
    float v = 0.0f;
    if (readF32(v)) logLine("One unit: %f\n", v);
}

// The name is read only to move past it, and freed at once.
void Loader3ds::readBackgroundBitmap() { delete[] readString(); }

void Loader3ds::readGradientPosition()
{
    float v = 0.0f;
    if (readF32(v)) logLine("Position: %.2f\n", v);
}

void Loader3ds::readShadowMapBias()
{
    float v = 0.0f;
    if (readF32(v)) logLine("Shadow map bias: %f\n", v);
}

void Loader3ds::readShadowMapSize()
{
    int16_t v = 0;
    if (readI16(v)) logLine("Shadow map size: %i\n", v);
}

void Loader3ds::readShadowMapSampleRange()
{
    float v = 0.0f;
    if (readF32(v)) logLine("Shadow map sample range: %f\n", v);
}

void Loader3ds::readRaytraceBias()
{
    float v = 0.0f;
    if (readF32(v)) logLine("Raytrace bias: %.2f\n", v);
}

void Loader3ds::readObjectColour()
{
    uint8_t v = 0;
    // Logged as signed, so a stored 200 shows as -56.
    if (readU8(v)) logLine("Color: %i\n", static_cast<int8_t>(v));
}

void Loader3ds::readPivotPoint()
{
    Vector3 p;
    if (readVector(p)) logLine("Position: [%.2f, %.2f, %.2f]\n", p.x, p.y, p.z);
}
