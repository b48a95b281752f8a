#pragma once
// One triangle object of a scene: the vertices as loaded, their per-frame transformed copy,
// the faces, texture coordinates, render settings and the clipping work buffers.
#include "core/matrix.h"
#include "core/pixel_array.h"
#include "core/vector2.h"
#include "core/vector3.h"
#include "scene3d/clip_vertex.h"
#include "scene3d/depth_entry.h"
#include "scene3d/face.h"
#include "scene3d/polygon.h"
#include "scene3d/vertex.h"

#include <cstdint>

class Bitmap;
class Material;

// Values of Mesh::renderMode: a material's render type, or the scene effect's override. Any
// other value (0 and 5 among them) draws nothing.
enum MeshRenderMode : int {
    kRenderBuildUp = -2,      // two wireframes that build up face by face
    kRenderJittered = -1,     // unclipped wireframe with jittered corners
    kRenderShaded = 1,        // flat fill lit by the face normal
    kRenderWhite = 2,         // white fill
    kRenderTextured = 3,      // texture-mapped fill
    kRenderBlue = 4,          // blue fill
    kRenderTexturedMetal = 6, // texture-mapped fill, as 3 (the file's metal type)
    kRenderWhiteEdges = 7,    // wireframe of every edge
    kRenderFlaggedEdges = 16, // wireframe of the edges the file marks visible
};

class Mesh {
public:
    static constexpr int kClipStageCount = 6;
    static constexpr int kClipPolygonSize = 9;
    static constexpr int kMaxFanVertices = 3 * (kClipPolygonSize - 2);

    DepthEntry* depthOrder = nullptr;
    int depthOrderCount = 0;
    int renderMode = kRenderShaded;
    Matrix* localAxes = nullptr;
    Vector3* faceNormals = nullptr;
    // One per face, 3-vertex buffers.
    Polygon* triangles = nullptr;
    int spareValue = 0;
    // Stage k: per face, the polygon clipped against frustum planes 0..k (9-vertex buffers).
    Polygon* clipStages[kClipStageCount] = {};
    // Fanned output triangles, 3 vertices each: room for 9 x vertexCount vertices and at
    // least 21 per face, a triangle clipped into a 9-gon fanning into 7 triangles.
    ClipVertex* clipOutput = nullptr;
    int clipOutputCount = 0;
    int clipOutputCapacity = 0;
    uint8_t light = 1;
    uint8_t shade = 1;
    uint8_t visible = 1;
    uint8_t spareFlag = 0;
    Matrix matrix;
    uint8_t modeFlag = 0;
    float lastRenderTime = 0.0f;
    // The object block's name, owned by the scene that holds the mesh.
    char* name = nullptr;
    Vertex* vertices = nullptr;
    Vertex* transformed = nullptr;
    int vertexCount = 0;
    Face* faces = nullptr;
    int faceCount = 0;
    Vector2* uvs = nullptr;
    int uvCount = 0;
    uint8_t mappingFlag = 0;
    PixelArray* texture = nullptr;
    uint32_t colour = 0xFFFFFF;
    uint32_t lineColour = 0xFFFFFF;
    int spareC = 0;
    int spareD = 0;
    int facesToDraw = 0;
    float buildProgress = 0.0f;
    float buildRate = 0.1f;

    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Sizing replaces the arrays with empty lists of that capacity, so a list read again
    // replaces the earlier one. An add beyond the allocated size is ignored.
    void allocVertices(int n);
    void allocFaces(int n);
    void allocUVs(int n);
    void addVertex(Vertex v);
    void addFace(Face f);
    void addUV(float u, float v);

    void setName(char* n) { name = n; }
    char* getName() const { return name; }
    void setHasMapping(uint8_t flag) { mappingFlag = flag; }
    uint8_t hasMapping() const { return mappingFlag; }

    Vertex* getVertex(int i) const { return &vertices[i]; }
    Vertex* getTransformed(int i) const { return &transformed[i]; }
    Vertex* getVertices() const { return vertices; }
    int getVertexCount() const { return vertexCount; }
    int getFaceCount() const { return faceCount; }
    Face* getFace(int i) const { return &faces[i]; }
    Vector2* getUV(int i) const { return &uvs[i]; }

    void setRenderMode(int mode) { renderMode = mode; }
    // which 1: fill colour, 0: line colour, anything else: nothing.
    void setColor(int which, int rgb);
    void setTexture(PixelArray* t) { texture = t; }
    void setBuildRate(float rate) { buildRate = rate; }

    // Per frame: reset, then one or more transforms (composing in call order), then render.
    void resetVertices();
    void transform(const Matrix* m);
    // Draws the mesh; defined with mesh rendering.
    void render(uint32_t* pixels, int width, int height, Material** materials);
    // Textured into target's pixels as a 512 x 384 frame, the clip output's corners mapped
    // from -1..1 (x mirrored); nothing is drawn without a texture or on a smaller target.
    void renderToBitmap(Bitmap* target);
    // White lines joining the loaded vertices' screen positions in list order.
    void drawPath(Bitmap* target);
    void transformFromOriginal(const Matrix* m);
    void transformPositions(const Matrix* m);

    // Loaded positions = b's + (a's - b's) x t, over the vertices all three meshes have.
    void morph(Mesh* a, Mesh* b, float t);
    void depthSort();
    void growDepthOrder();
    void makeCube();

    // The six clip stages and the clip output, sized from the current counts; the
    // triangle polygons come into use with 3 vertices.
    void prepareClipBuffers();
    // Faces that have clip stages: the face count when the buffers were made.
    int getClipStageSize() const { return clipStageSize; }

private:
    int vertexCapacity = 0;
    int faceCapacity = 0;
    int uvCapacity = 0;
    int clipStageSize = 0;
    // The corner buffers of every clip-stage polygon.
    ClipVertex* clipCorners = nullptr;

    void freeVertices();
    void freeFaces();
    void freeClipBuffers();
};
