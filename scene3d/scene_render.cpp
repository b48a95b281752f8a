#include "scene3d/scene_render.h"

#include "core/frame_size.h"
#include "scene3d/scene.h"

#include <cmath>

float sceneTime = 0.0f;
float sceneTimeOffset = 0.0f;
float sceneFrame = 0.0f;

namespace {

const Vector3 kUp(0.0f, 0.0f, -1.0f);

// 30 frames per second wrapped at the end frame. An end frame of 0 (no Frames chunk)
// leaves the frame unwrapped rather than a remainder by zero.
float keyframeAt(float time, const Keyframer& keyframer)
{
    const float f = static_cast<float>(static_cast<double>(time) * 30.0);
    const float end = static_cast<float>(keyframer.endFrame);
    if (end == 0.0f) return f;
    return static_cast<float>(std::fmod(f, end));
}

void drawMesh(Mesh& mesh, uint32_t* pixels, Material** materials)
{
    mesh.render(pixels, kFrameWidth, kFrameHeight, materials);
}

// The effect's rotation, then its translation.
void placeObjects(Scene& scene)
{
    Matrix turn;
    turn.setRotationEuler(scene.rotation);
    scene.objectMatrix->setIdentity();
    scene.objectMatrix->multiply(turn);
    scene.translationMatrix->setTranslation(scene.translation);
    scene.objectMatrix->multiply(scene.translationMatrix);
}

// Every mesh is seen from the last camera track's eye towards the last target track's point.
// A sample repeats itself at the same frame, so one per track and frame is enough.
void aimCamera(Scene& scene, const Keyframer& keyframer, float frame)
{
    // A track list without a camera or target track keeps the camera record's own value.
    Vector3 eye = scene.cameras.items[0]->position;
    Vector3 target = scene.cameras.items[0]->target;
    for (int t = 0; t < keyframer.getTrackCount(); ++t) {
        KeyframeTrack& track = *keyframer.getTrack(t);
        if (track.getType() == kTrackCamera) track.samplePosition(&eye, frame);
        if (track.getType() == kTrackCameraTarget) track.samplePosition(&target, frame);
    }
    scene.viewMatrix->lookAt(eye, target, kUp, 0.0f);
}

// Case A: keyframer 0 drives a camera, or places the objects from the effect's keys. An empty
// track list leaves the view matrix as it was.
void renderKeyframed(Scene& scene, uint32_t* pixels, float time, float frame)
{
    const Keyframer& keyframer = *scene.keyframers.items[0];
    const bool hasCamera = scene.getCameraCount() > 0;
    const int tracks = keyframer.getTrackCount();
    if (tracks > 0 && scene.meshes.count > 0) {
        if (hasCamera)
            aimCamera(scene, keyframer, frame);
        else
            placeObjects(scene);
    }
    for (int m = 0; m < scene.meshes.count; ++m) {
        Mesh& mesh = *scene.meshes.items[m];
        // Once per track: n tracks compose the placement n times. Each pass rounds, so the n
        // passes are not one matrix; a mesh without vertices has nothing to pass through them.
        if (!hasCamera && mesh.vertexCount > 0)
            for (int t = 0; t < tracks; ++t) mesh.transform(scene.objectMatrix);
        mesh.transform(scene.viewMatrix);
        drawMesh(mesh, pixels, scene.materials.items);
        mesh.lastRenderTime = time;
    }
}

// Case B: the first camera record's position and target.
void renderFromCamera(Scene& scene, uint32_t* pixels, float time)
{
    const SceneCamera& camera = *scene.cameras.items[0];
    scene.viewMatrix->lookAt(camera.position, camera.target, kUp, 0.0f);
    for (int m = 0; m < scene.meshes.count; ++m) {
        Mesh& mesh = *scene.meshes.items[m];
        mesh.transform(scene.viewMatrix);
        drawMesh(mesh, pixels, scene.materials.items);
        mesh.lastRenderTime = time;
    }
}

// Case C: a fixed spin 144 units in front of the eye.
void renderSpinning(Scene& scene, uint32_t* pixels, float time)
{
    const double t = time;
    scene.objectMatrix->setRotationEuler(
        Vector3(static_cast<float>(0.4 * t), static_cast<float>(0.75 * t), static_cast<float>(0.9 * t)));
    scene.translationMatrix->setTranslation(Vector3(0.0f, 0.0f, -144.0f));
    scene.objectMatrix->multiply(scene.translationMatrix);
    for (int m = 0; m < scene.meshes.count; ++m) {
        Mesh& mesh = *scene.meshes.items[m];
        mesh.resetVertices();
        mesh.transform(scene.objectMatrix);
        drawMesh(mesh, pixels, scene.materials.items);
    }
}

} // namespace

void Scene::render(uint32_t* pixels, float time)
{
    sceneTime = time - sceneTimeOffset;
    const Keyframer* keyframer = getKeyframer(0);
    float frame = 0.0f;
    if (keyframer != nullptr) {
        frame = keyframeAt(sceneTime, *keyframer);
        sceneFrame = frame;
    }
    for (int m = 0; m < meshes.count; ++m) meshes.items[m]->resetVertices();
    if (keyframer != nullptr && keyframer->present)
        renderKeyframed(*this, pixels, time, frame);
    else if (getCameraCount() > 0)
        renderFromCamera(*this, pixels, time);
    else
        renderSpinning(*this, pixels, time);
}
