#pragma once
// The render modes of Mesh::render, one function each. The clipped modes expect the
// buffers of Scene::prepareBuffers and draw into a 512 x 384 screen.
#include "scene3d/material.h"
#include "scene3d/mesh.h"

#include <cstdint>

// Mode 1's light factor of s = N . L: 1 from s >= 1, s on [0, 1), 1 - s below 0 (up to
// about 1.83 for a triangle facing away).
float lightFactor(float s);
// colour's red, green and blue times lightFactor(s), each truncated and packed without
// clamping, so a channel above 255 carries into the byte above it.
uint32_t shadedFillColour(uint32_t colour, float s);
// (int)(buildRate x lastRenderTime), at most faceCount.
int buildUpFaceCount(const Mesh& mesh);

void renderShaded(Mesh& mesh, uint32_t* pixels);                              // 1
void renderWhite(Mesh& mesh, uint32_t* pixels);                               // 2
void renderTextured(Mesh& mesh, uint32_t* pixels, Material** materials);      // 3 and 6
void renderBlue(Mesh& mesh, uint32_t* pixels);                                // 4
void renderWhiteEdges(Mesh& mesh, uint32_t* pixels);                          // 7
void renderFlaggedEdges(Mesh& mesh, uint32_t* pixels, int width, int height); // 16
void renderBuildUp(Mesh& mesh, uint32_t* pixels);                             // -2
void renderJittered(Mesh& mesh, uint32_t* pixels, int width, int height);     // -1
