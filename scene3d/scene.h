#pragma once
// One 3DS file in memory: meshes, materials, cameras, lights and keyframers in file order,
// the object placement and the matrices it is drawn through.
#include "core/matrix.h"
#include "core/vector3.h"
#include "scene3d/bitmap.h"
#include "scene3d/keyframer.h"
#include "scene3d/material.h"
#include "scene3d/mesh.h"
#include "scene3d/point_list.h"
#include "scene3d/pointer_list.h"
#include "scene3d/scene_camera.h"
#include "scene3d/scene_light.h"

#include <cstdint>
#include <memory>
#include <vector>

class Scene {
public:
    static constexpr int kLightBitmapCount = 5;

    PointerList<PointList> pointLists;
    PointerList<PointList4> pointList4s;
    Vector3 translation {0.0f, 0.0f, 0.0f};
    // Radians about x, y and z.
    Vector3 rotation {0.0f, 0.0f, 0.0f};
    PointerList<Mesh> meshes;
    PointerList<Material> materials;
    PointerList<SceneCamera> cameras;
    // Only keyframer 0 drives the animation.
    PointerList<Keyframer> keyframers;
    PointerList<SceneLight> lights;
    Bitmap* lightBitmaps = nullptr;
    Bitmap* canvas = nullptr;
    Matrix* objectMatrix = nullptr;
    Matrix* translationMatrix = nullptr;
    Matrix* viewMatrix = nullptr;
    int renderMode = 0;
    // Object-block names: the block's meshes, lights and cameras point to the one string.
    std::vector<std::unique_ptr<char[]>> objectNames;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Mesh* addMesh() { return meshes.add(new Mesh()); }
    Material* addMaterial() { return materials.add(new Material()); }
    SceneCamera* addCamera() { return cameras.add(new SceneCamera()); }
    Keyframer* addKeyframer() { return keyframers.add(new Keyframer()); }
    SceneLight* addLight();
    // Takes an object-block name over and returns it, for the block's objects to share.
    char* keepName(char* name);

    Mesh* getMesh(int i) const { return meshes.get(i); }
    Material* getMaterial(int i) const { return materials.get(i); }
    SceneCamera* getCamera(int i) const { return cameras.get(i); }
    Keyframer* getKeyframer(int i) const { return keyframers.get(i); }
    SceneLight* getLight(int i) const { return lights.get(i); }
    int getMeshCount() const { return meshes.count; }
    int getMaterialCount() const { return materials.count; }
    int getCameraCount() const { return cameras.count; }
    int getKeyframerCount() const { return keyframers.count; }
    int getLightCount() const { return lights.count; }

    // Once the file is read, in this order.
    void applyMapping();
    void prepareBuffers();

    // Animates and draws the scene into a 512 x 384 buffer; defined with the scene effect.
    void render(uint32_t* pixels, float time);

    void setRenderMode(int mode);
    void computeNormals();
    void morphFrom(Scene* a, Scene* b, float t);
    void loadPointList(const char* path);
    void loadPointList4(const char* path);
};
