// Object, mesh, light, camera and material chunks.
#include "compat/win32/process.h"
#include "core/show_error.h"
#include "scene3d/three_ds_reader.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// A texture-map name stays inside the 3DS file's folder: not absolute and no ".." step.
bool staysInFolder(const char* name)
{
    if (name[0] == '/' || name[0] == '\\') return false;
    const char* part = name;
    while (*part != 0) {
        size_t n = std::strcspn(part, "/\\");
        if (n == 2 && part[0] == '.' && part[1] == '.') return false;
        part += n;
        if (*part != 0) part++;
    }
    return true;
}

// Counts are signed 16-bit in the file; a negative one reads no records.
int recordCount(int16_t n) { return n < 0 ? 0 : n; }

} // namespace

void Loader3ds::readObjectBlock()
{
    // The scene keeps every block's name: meshes, lights and cameras of the block point to it.
    objectName = scene->keepName(readString());
}

void Loader3ds::beginMesh() { scene->addMesh()->setName(objectName); }

void Loader3ds::readVertices()
{
    int16_t n = 0;
    if (!readI16(n)) return;
    logLine("Number of vertices: %i\n", n);
    Mesh* mesh = lastMesh();
    if (mesh != nullptr) mesh->allocVertices(recordCount(n));
    for (int i = 0; i < recordCount(n); i++) {
        Vector3 p;
        if (!readVector(p)) return;
        logLine("Vertex %i: [%.2f, %.2f, %.2f]\n", i, p.x, p.y, p.z);
        if (mesh != nullptr) mesh->addVertex(Vertex(p));
    }
}

void Loader3ds::readFaces()
{
    int16_t n = 0;
    if (!readI16(n)) return;
    logLine("Number of faces: %i\n", n);
    Mesh* mesh = lastMesh();
    faceMesh = mesh;
    faceSlots.assign(static_cast<size_t>(recordCount(n)), -1);
    if (mesh != nullptr) mesh->allocFaces(recordCount(n));
    for (int i = 0; i < recordCount(n); i++) {
        int16_t a = 0, b = 0, c = 0;
        uint16_t flags = 0;
        if (!readI16(a) || !readI16(b) || !readI16(c) || !readU16(flags)) return;
        const int ab = flags >> 2 & 1, bc = flags >> 1 & 1, ca = flags & 1;
        logLine("Face %i: [%i, %i, %i] Flag: [%i, %i, %i]\n", i, a, b, c, ab, bc, ca);
        // Corners past the vertex list are dropped once the walk is over: the list may come later.
        if (mesh == nullptr || a < 0 || b < 0 || c < 0) continue;
        // The allocation above emptied the list, so a repeated face list replaces the earlier one.
        const int slot = mesh->getFaceCount();
        mesh->addFace(Face(a, b, c));
        faceSlots[static_cast<size_t>(i)] = slot;
        mesh->getFace(slot)->setEdgeFlags(static_cast<uint8_t>(ab), static_cast<uint8_t>(bc), static_cast<uint8_t>(ca));
    }
}

void Loader3ds::readFaceMaterials()
{
    char* name = readString();
    Mesh* mesh = lastMesh();
    int index = -1;
    for (int i = 0; i < scene->getMaterialCount(); i++) {
        const Material* material = scene->getMaterial(i);
        if (material->name == nullptr || std::strcmp(material->name, name) != 0) continue;
        if (mesh != nullptr) mesh->setRenderMode(material->renderType);
        index = i;
    }
    delete[] name;
    int16_t n = 0;
    if (!readI16(n)) return;
    logLine("Number of faces: %i\n", n);
    for (int j = 0; j < recordCount(n); j++) {
        int16_t f = 0;
        if (!readI16(f)) return;
        logLine("Face %i: %i\n", j, f);
        // File face numbers, mapped past the faces that were dropped.
        if (index < 0 || mesh == nullptr || mesh != faceMesh || f < 0 || f >= static_cast<int>(faceSlots.size()) ||
            faceSlots[static_cast<size_t>(f)] < 0 || faceSlots[static_cast<size_t>(f)] >= mesh->getFaceCount())
            continue;
        mesh->getFace(faceSlots[static_cast<size_t>(f)])->setMaterial(index);
    }
}

void Loader3ds::readMappingCoordinates()
{
    int16_t n = 0;
    if (!readI16(n)) return;
    logLine("Number of vertices: %i\n", n);
    Mesh* mesh = lastMesh();
    if (mesh != nullptr) {
        mesh->setHasMapping(1);
        mesh->allocUVs(recordCount(n));
    }
    for (int i = 0; i < recordCount(n); i++) {
        float u = 0.0f, v = 0.0f;
        if (!readF32(u) || !readF32(v)) return;
        logLine("Vertex %i: [%.2f, %.2f]\n", i, u, v);
        // The file's v runs upwards, the textures' rows downwards.
        if (mesh != nullptr) mesh->addUV(u, 1.0f - v);
    }
}

void Loader3ds::readLocalCoordinates()
{
    static const char* const formats[4] = {"Vector X1: [%.2f, %.2f, %.2f]\n", "Vector X2: [%.2f, %.2f, %.2f]\n",
                                           "Vector X3: [%.2f, %.2f, %.2f]\n", "Vector O: [%.2f, %.2f, %.2f]\n"};
    Vector3 axes[4];
    for (int k = 0; k < 4; k++) {
        if (!readVector(axes[k])) return;
        logLine(formats[k], axes[k].x, axes[k].y, axes[k].z);
    }
    Mesh* mesh = lastMesh();
    if (mesh == nullptr) return;
    delete mesh->localAxes;
    mesh->localAxes = new Matrix();
    mesh->localAxes->setFromAxes(axes[0], axes[1], axes[2], axes[3]);
}

void Loader3ds::readLight()
{
    Vector3 p;
    if (!readVector(p)) return;
    logLine("Position: [%.2f, %.2f, %.2f]\n", p.x, p.y, p.z);
    SceneLight* light = scene->addLight();
    light->setName(objectName);
    light->position = p;
}

void Loader3ds::readCamera()
{
    SceneCamera* camera = scene->addCamera();
    camera->setName(objectName);
    if (!readVector(camera->position)) return;
    logLine(" Position: [%.2f, %.2f, %.2f]\n", camera->position.x, camera->position.y, camera->position.z);
    if (!readVector(camera->target)) return;
    logLine(" Target: [%.2f, %.2f, %.2f]\n", camera->target.x, camera->target.y, camera->target.z);
    if (!readF32(camera->bank)) return;
    logLine(" Bank: %.2f\n", camera->bank);
    if (readF32(camera->lens)) logLine(" Lens: %.2f\n", camera->lens);
}

void Loader3ds::beginMaterial() { scene->addMaterial(); }

void Loader3ds::readMaterialName()
{
    char* name = readString();
    Material* material = lastMaterial();
    if (material != nullptr)
        material->setName(name);
    else
        delete[] name;
}

void Loader3ds::readRenderType()
{
    int16_t t = 0;
    if (!readI16(t)) return;
    const char* kind = "UNKNOWN";
    if (t == 1)
        kind = "FLAT";
    else if (t == 2)
        kind = "GOURAUD";
    else if (t == 3)
        kind = "PHONG";
    else if (t == 6)
        kind = "METAL";
    logLine("Rendertype: %s\n", kind);
    Material* material = lastMaterial();
    if (material != nullptr) material->setRenderType(t);
}

void Loader3ds::readMappingFilename()
{
    // Owned here, so an ExitProcess that unwinds (a test harness's) leaves nothing behind.
    const std::unique_ptr<char[]> owned(readString());
    const char* name = owned.get();
    Material* material = lastMaterial();
    if (material != nullptr) {
        if (!staysInFolder(name)) {
            // Treated as a map that is not there: the same end as an image that cannot be loaded.
            std::fflush(log);
            std::fprintf(stderr, "morvane: the texture map \"%s\" lies outside the scene's folder \"%s\"\n", name,
                         directory != nullptr ? directory : "");
            showError("Error", "Texture file not found!");
            ExitProcess(1);
        }
        const std::string path = std::string(directory != nullptr ? directory : "") + name;
        material->addTexture(path.c_str());
    }
}
