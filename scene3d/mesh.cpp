/*
 * Keeps a mesh's original vertices beside a transformed copy, along with its faces with per-face
 * normals and a triangle polygon each, its UVs, a depth order and clip buffers. The alloc methods
 * free old storage and fix a capacity that the add methods never exceed, dropping extra items
 * silently. The transforms write into the transformed array, and depthSort and prepareClipBuffers
 * read the current counts, so they run after vertices and faces are added.
 */
#include "scene3d/mesh.h"

#include <algorithm>
#include <cstdlib>

Mesh::~Mesh()
{
    freeVertices();
    freeFaces();
    freeClipBuffers();
    delete[] uvs;
    delete[] depthOrder;
    delete localAxes;
}

void Mesh::freeVertices()
{
    delete[] vertices;
    delete[] transformed;
    vertices = nullptr;
    transformed = nullptr;
}

void Mesh::freeFaces()
{
    if (triangles != nullptr) {
        // Every slot up to the capacity got a three-vertex array in allocFaces, not just the used
        // faces.
        for (int i = 0; i < faceCapacity; i++) delete[] triangles[i].vertices;
    }
    delete[] triangles;
    delete[] faces;
    delete[] faceNormals;
    triangles = nullptr;
    faces = nullptr;
    faceNormals = nullptr;
    faceCapacity = 0;
}

void Mesh::freeClipBuffers()
{
    // Stage polygons point into clipCorners, so only the polygon arrays are freed here and the
    // corners once below.
    for (Polygon*& stage : clipStages) {
        delete[] stage;
        stage = nullptr;
    }
    clipStageSize = 0;
    delete[] clipCorners;
    clipCorners = nullptr;
    delete[] clipOutput;
    clipOutput = nullptr;
    clipOutputCapacity = 0;
}

void Mesh::allocVertices(int n)
{
    freeVertices();
    // Negative sizes give capacity 0; both arrays share the capacity.
    vertexCapacity = std::max(n, 0);
    vertices = new Vertex[vertexCapacity];
    transformed = new Vertex[vertexCapacity];
    vertexCount = 0;
}

void Mesh::allocFaces(int n)
{
    freeFaces();
    faceCapacity = std::max(n, 0);
    faces = new Face[faceCapacity];
    faceNormals = new Vector3[faceCapacity];
    triangles = new Polygon[faceCapacity];
    for (int i = 0; i < faceCapacity; i++) triangles[i].vertices = new ClipVertex[3];
    faceCount = 0;
}

void Mesh::allocUVs(int n)
{
    delete[] uvs;
    uvCapacity = std::max(n, 0);
    uvs = new Vector2[uvCapacity];
    uvCount = 0;
}

void Mesh::addVertex(Vertex v)
{
    if (vertexCount >= vertexCapacity) return;
    vertices[vertexCount] = v;
    vertexCount++;
}

void Mesh::addFace(Face f)
{
    if (faceCount >= faceCapacity) return;
    faces[faceCount] = f;
    faceCount++;
}

void Mesh::addUV(float u, float v)
{
    if (uvCount >= uvCapacity) return;
    uvs[uvCount].set(u, v);
    uvCount++;
}

void Mesh::setColor(int which, int rgb)
{
    // 1 sets the fill colour and 0 the line colour; other values change nothing. The int's bits
    // are kept as they are.
    if (which == 1)
        colour = static_cast<uint32_t>(rgb);
    else if (which == 0)
        lineColour = static_cast<uint32_t>(rgb);
}

void Mesh::resetVertices() { std::copy(vertices, vertices + vertexCount, transformed); }

void Mesh::transform(const Matrix* m)
{
    // Works on transformed in place, so successive calls compose; each entry is rebuilt with
    // Vertex(position).
    for (int i = 0; i < vertexCount; i++) transformed[i] = Vertex(m->transformPoint(transformed[i].position));
}

void Mesh::transformFromOriginal(const Matrix* m)
{
    // Starts from the originals, so repeated calls do not accumulate.
    for (int i = 0; i < vertexCount; i++) transformed[i] = Vertex(m->transformPoint(vertices[i].position));
}

void Mesh::transformPositions(const Matrix* m)
{
    // Replaces only the position, leaving the rest of each transformed vertex.
    for (int i = 0; i < vertexCount; i++) transformed[i].position = m->transformPoint(vertices[i].position);
}

void Mesh::morph(Mesh* a, Mesh* b, float t)
{
    // Meshes of unequal size morph only their common leading vertices; the result goes into this
    // mesh's originals, not transformed.
    const int n = std::min(vertexCount, std::min(a->vertexCount, b->vertexCount));
    for (int i = 0; i < n; i++) {
        Vector3 p = b->vertices[i].position;
        p.lerp(a->vertices[i].position, t);
        vertices[i].position = p;
    }
}

void Mesh::growDepthOrder()
{
    // Grows by one slot per call, copying everything; depthSort calls it once per face.
    DepthEntry* grown = new DepthEntry[depthOrderCount + 1];
    for (int i = 0; i < depthOrderCount; i++) grown[i] = depthOrder[i];
    delete[] depthOrder;
    depthOrder = grown;
    depthOrderCount++;
}

void Mesh::depthSort()
{
    depthOrderCount = 0;
    for (int i = 0; i < faceCount; i++) {
        growDepthOrder();
        const Face& f = faces[i];
        // The sum of the three z values orders faces as their mean would; z values of 1, 2 and 3
        // give 6.
        const float depth = (transformed[f.b].position.z + transformed[f.a].position.z) + transformed[f.c].position.z;
        depthOrder[i].face = i;
        depthOrder[i].depth = depth;
    }
    if (faceCount > 0) std::qsort(depthOrder, static_cast<size_t>(faceCount), sizeof(DepthEntry), compareDepth);
}

void Mesh::makeCube()
{
    static const float corners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    static const int sides[12][3] = {{0, 1, 2}, {2, 3, 0}, {0, 3, 7}, {7, 4, 0}, {4, 7, 6}, {6, 5, 4},
                                     {5, 6, 2}, {2, 1, 5}, {0, 4, 5}, {5, 1, 0}, {7, 3, 2}, {2, 6, 7}};
    allocVertices(8);
    allocFaces(12);
    for (const auto& c : corners) addVertex(Vertex(Vector3(c[0], c[1], c[2])));
    for (const auto& s : sides) addFace(Face(s[0], s[1], s[2]));
    // The c-a edge is the diagonal of the cube's side.
    for (int i = 0; i < faceCount; i++) faces[i].setEdgeFlags(1, 1, 0);
}

void Mesh::prepareClipBuffers()
{
    freeClipBuffers();
    for (int i = 0; i < faceCount; i++) triangles[i].count = 3;
    // One block, face by face: a face's six stages lie side by side, as clipping walks them.
    clipCorners = new ClipVertex[static_cast<size_t>(faceCount) * kClipStageCount * kClipPolygonSize];
    for (int k = 0; k < kClipStageCount; k++) {
        clipStages[k] = new Polygon[faceCount];
        for (int i = 0; i < faceCount; i++)
            clipStages[k][i].vertices = clipCorners + (static_cast<size_t>(i) * kClipStageCount + k) * kClipPolygonSize;
    }
    // Room for either every vertex times the polygon size or every face's fan, whichever is
    // larger.
    clipOutputCapacity = std::max(kClipPolygonSize * vertexCount, kMaxFanVertices * faceCount);
    clipOutput = new ClipVertex[clipOutputCapacity];
    clipStageSize = faceCount;
}
