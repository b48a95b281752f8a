/*
 * Turns a SceneDesc into the 3DS chunk tree. Main holds version 3, the Editor and, only when
 * hasKeyframer is set, the Keyframer. The Editor lists mesh version, one unit, then materials,
 * meshes, lights and cameras in that order, and the Keyframer lists its frame range, then its
 * nodes in order. writeScene writes the tree through writeChunkFile.
 */
#include "tools/three_ds_scene.h"

#include "tools/three_ds_ids.h"

namespace tools {

Chunk materialBlock(const MaterialDesc& m)
{
    Chunk block {CHUNK_MATERIAL};
    addChild(block, materialNameChunk(m.name));
    Chunk diffuse {CHUNK_MATERIAL_DIFFUSE};
    // Every material gets the same diffuse grey of 200, 200, 200.
    addChild(diffuse, rgbByteChunk(200, 200, 200));
    addChild(block, diffuse);
    addChild(block, renderTypeChunk(m.renderType));
    if (!m.textureFile.empty()) addChild(block, textureMapChunk(m.textureFile));
    return block;
}

Chunk meshObject(const MeshDesc& m)
{
    Chunk trimesh {CHUNK_TRIANGLE_MESH};
    addChild(trimesh, vertexListChunk(m.vertices));
    if (!m.uvs.empty()) addChild(trimesh, mappingChunk(m.uvs));
    // Identity axes at the origin for every mesh.
    addChild(trimesh, localAxesChunk({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}));
    // addChild returns the added child, so the face material list below goes inside the face list
    // rather than the mesh.
    Chunk& faces = addChild(trimesh, faceListChunk(m.faces));
    if (!m.material.empty()) {
        // Indices 0 to n-1, so the one material covers every face.
        std::vector<uint16_t> all(m.faces.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint16_t>(i);
        addChild(faces, faceMaterialChunk(m.material, all));
    }
    Chunk object = objectChunk(m.name);
    addChild(object, trimesh);
    return object;
}

static Chunk nodeChunk(const NodeDesc& n)
{
    Chunk node {n.kind};
    addChild(node, hierarchyChunk(n.hierarchy));
    addChild(node, objectInfoChunk(n.name, 0, 0, n.father));
    // Only mesh nodes get a pivot, at the origin.
    if (n.kind == CHUNK_NODE_MESH) addChild(node, pivotChunk({0, 0, 0}));
    // Position first: the reader files the keys of a Position Track under the node's last
    // track, and a Roll Track opens a track of its own.
    if (!n.position.empty()) addChild(node, trackChunk(CHUNK_POSITION_TRACK, n.position));
    if (!n.rotation.empty()) addChild(node, trackChunk(CHUNK_ROTATION_TRACK, n.rotation));
    if (!n.scale.empty()) addChild(node, trackChunk(CHUNK_SCALE_TRACK, n.scale));
    if (!n.roll.empty()) addChild(node, trackChunk(CHUNK_ROLL_TRACK, n.roll));
    return node;
}

Chunk keyframerChunk(const KeyframerDesc& k)
{
    Chunk kf {CHUNK_KEYFRAMER};
    addChild(kf, framesChunk(k.startFrame, k.endFrame));
    for (const NodeDesc& n : k.nodes) addChild(kf, nodeChunk(n));
    return kf;
}

static Chunk editorChunk(const SceneDesc& scene)
{
    Chunk editor {CHUNK_EDITOR};
    addChild(editor, meshVersionChunk(3));
    addChild(editor, oneUnitChunk(1.0f));
    for (const MaterialDesc& m : scene.materials) addChild(editor, materialBlock(m));
    for (const MeshDesc& m : scene.meshes) addChild(editor, meshObject(m));
    // The light chunk goes inside the Object chunk that carries the light's name; cameras are
    // nested the same way.
    for (const LightDesc& l : scene.lights) addChild(addChild(editor, objectChunk(l.name)), lightChunk(l.position));
    for (const CameraDesc& c : scene.cameras)
        addChild(addChild(editor, objectChunk(c.name)), cameraChunk(c.position, c.target, c.bank, c.lens));
    return editor;
}

Chunk sceneChunk(const SceneDesc& scene)
{
    Chunk main {CHUNK_MAIN};
    addChild(main, versionChunk(3));
    addChild(main, editorChunk(scene));
    // Without hasKeyframer the keyframer field is ignored.
    if (scene.hasKeyframer) addChild(main, keyframerChunk(scene.keyframer));
    return main;
}

bool writeScene(const std::string& path, const SceneDesc& scene) { return writeChunkFile(path, sceneChunk(scene)); }

} // namespace tools
