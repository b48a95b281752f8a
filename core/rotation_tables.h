#pragma once
// Rotation tables of the rotated sprite blits: 256 angle steps per turn, values scaled by 1024
// (10-bit fixed point), read from "sintab.dat" in the working folder.
#include <cstdint>

constexpr int kRotationSteps = 256;

extern int32_t sineTable[kRotationSteps];
extern int32_t cosineTable[kRotationSteps];
// Per angle, the 10-bit fixed-point source column and row where the rotated walk starts, for the
// sprite size of the last initRotationTables.
extern int32_t rotationStartU[kRotationSteps];
extern int32_t rotationStartV[kRotationSteps];

// The values "sintab.dat" holds: trunc(sin * 1024) and trunc(cos * 1024) of step x 360/256
// degrees. The data generator writes its file from these.
void computeSineTable(int32_t* sines, int32_t* cosines);

// Reads the sines and cosines again (computed as trunc(sin * 1024) when the file is missing or
// shorter than 2048 bytes) and rebuilds the start tables for a width x height sprite.
void initRotationTables(int width, int height);
