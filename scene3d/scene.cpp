/*
 * Owns a scene's drawing state and runs whole-scene passes over its meshes. Construction sizes the
 * canvas and creates the three matrices. Light bitmaps appear with the first light. The remaining
 * methods walk every mesh in list order: copying coordinate pairs into faces, preparing clip
 * buffers, setting render modes and rebuilding normals. Morphing touches only the first mesh.
 */
#include "scene3d/scene.h"

Scene::Scene()
    : canvas(new Bitmap()), objectMatrix(new Matrix()), translationMatrix(new Matrix()), viewMatrix(new Matrix())
{
    // The canvas matches the 512 x 384 frame that render draws into.
    canvas->create(512, 384);
}

Scene::~Scene()
{
    delete[] lightBitmaps;
    delete canvas;
    delete objectMatrix;
    delete translationMatrix;
    delete viewMatrix;
}

SceneLight* Scene::addLight()
{
    // Created on the first light only, so a scene without lights holds no bitmaps and the
    // destructor deletes a null pointer.
    if (lightBitmaps == nullptr) lightBitmaps = new Bitmap[kLightBitmapCount];
    return lights.add(new SceneLight());
}

char* Scene::keepName(char* name)
{
    // The unique_ptr takes ownership, so name must come from new[]. The returned pointer stays
    // valid for the scene's life even when the vector reallocates.
    objectNames.emplace_back(name);
    return name;
}

namespace {

// A corner without a coordinate pair (a list shorter than the vertex list) maps to (0, 0).
Vector2 uvAt(const Mesh& mesh, int corner)
{
    if (corner >= 0 && corner < mesh.uvCount) return mesh.uvs[corner];
    return Vector2(0.0f, 0.0f);
}

} // namespace

void Scene::applyMapping()
{
    for (int m = 0; m < meshes.count; m++) {
        Mesh& mesh = *meshes.items[m];
        // Faces of unmapped meshes keep whatever coordinates they already had.
        if (!mesh.hasMapping()) continue;
        for (int i = 0; i < mesh.faceCount; i++) {
            Face& face = mesh.faces[i];
            const Vector2 t0 = uvAt(mesh, face.a);
            const Vector2 t1 = uvAt(mesh, face.b);
            const Vector2 t2 = uvAt(mesh, face.c);
            face.setUVs(&t0, &t1, &t2);
        }
    }
}

void Scene::prepareBuffers()
{
    for (int m = 0; m < meshes.count; m++) meshes.items[m]->prepareClipBuffers();
}

void Scene::setRenderMode(int mode)
{
    renderMode = mode;
    // Stored on the scene as well as pushed to each existing mesh, and meshes added later are not
    // updated.
    for (int m = 0; m < meshes.count; m++) meshes.items[m]->setRenderMode(mode);
}

void Scene::computeNormals()
{
    for (int m = 0; m < meshes.count; m++) {
        Mesh& mesh = *meshes.items[m];
        for (int i = 0; i < mesh.faceCount; i++) {
            const Face& f = mesh.faces[i];
            mesh.faceNormals[i] =
                triangleNormal(mesh.vertices[f.a].position, mesh.vertices[f.b].position, mesh.vertices[f.c].position);
        }
        // Zeroed first so a repeated call does not add onto the previous normals.
        for (int i = 0; i < mesh.vertexCount; i++) mesh.vertices[i].normal.set(0.0f);
        for (int i = 0; i < mesh.faceCount; i++) {
            const Face& f = mesh.faces[i];
            mesh.vertices[f.a].normal += mesh.faceNormals[i];
            mesh.vertices[f.b].normal += mesh.faceNormals[i];
            mesh.vertices[f.c].normal += mesh.faceNormals[i];
        }
        // By 3 whatever the number of faces sharing the vertex, and not normalised.
        for (int i = 0; i < mesh.vertexCount; i++) {
            Vector3& n = mesh.vertices[i].normal;
            n.set(n.x / 3.0f, n.y / 3.0f, n.z / 3.0f);
        }
    }
}

void Scene::morphFrom(Scene* a, Scene* b, float t)
{
    // Any scene without meshes leaves this one unchanged, and only mesh 0 of each takes part.
    if (meshes.count == 0 || a->meshes.count == 0 || b->meshes.count == 0) return;
    meshes.items[0]->morph(a->meshes.items[0], b->meshes.items[0], t);
}
