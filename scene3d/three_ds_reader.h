#pragma once
// Reads a 3DS file into a Scene in one flat walk over chunk headers and writes a text dump
// of every chunk it meets. Use once: open, setDirectory, openLog, parse.
//
// The file is outside input: every read is checked, a short read ends the walk, records
// that were not read whole are not stored, negative counts read no records, a skip never
// moves backwards or past the file's end, and faces naming vertices the mesh does not have
// are dropped. A file or dump that cannot be opened leaves the scene empty with one line
// on standard error.
#include "core/vector3.h"
#include "scene3d/keyframer.h"
#include "scene3d/scene.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class Loader3ds {
public:
    uint16_t chunkId = 0;
    uint32_t chunkLength = 0;
    FILE* input = nullptr;
    FILE* log = nullptr;
    const char* inputPath = nullptr;
    const char* logPath = nullptr;
    int32_t fileSize = 0;
    Scene* scene = nullptr;
    char* objectName = nullptr;
    int16_t hierarchyPosition = 0;
    char* directory = nullptr;

    Loader3ds() = default;
    ~Loader3ds();
    Loader3ds(const Loader3ds&) = delete;
    Loader3ds& operator=(const Loader3ds&) = delete;

    void open(const char* path);
    // The folder that texture-map names are joined to, up to and including its last '/'.
    void setDirectory(const char* dir);
    // Replaces any earlier file of that name.
    void openLog(const char* path, Scene* into);
    // The whole walk; closes both files at its end.
    void parse();
    // Handles the chunk whose header was just read; true while the walk goes on.
    bool readChunk();
    // Bytes up to a zero byte or the file's end, echoed to the dump; the caller owns it.
    char* readString();
    void skipChunk();
    void skipBytes(int n);

private:
    using Handler = void (Loader3ds::*)();
    struct HandledChunk {
        const char* name;
        Handler handler;
    };
    static const HandledChunk handledChunks[];

    long position = 0;
    long inputLength = 0;
    // Set by the first read that meets the file's end; the walk stops after the chunk.
    bool atEnd = false;
    // File face index -> index in faceMesh's faces, -1 for a dropped face.
    std::vector<int> faceSlots;
    const Mesh* faceMesh = nullptr;

    void closeFiles();
    static void dropFacesPastVertices(Mesh& mesh);
    bool readHeader();
    bool readBytes(void* into, size_t n);
    bool readU8(uint8_t& v);
    bool readU16(uint16_t& v);
    bool readI16(int16_t& v);
    bool readU32(uint32_t& v);
    bool readF32(float& v);
    bool readVector(Vector3& v);
    void logLine(const char* format, ...) __attribute__((format(printf, 2, 3)));

    Mesh* lastMesh() const;
    Material* lastMaterial() const;
    Keyframer* lastKeyframer() const;
    KeyframeTrack* lastTrack(const Keyframer* keyframer) const;

    // Log chunks.
    void readMain();
    void readVersion();
    void readMeshVersion();
    void readRgbFloat();
    void readRgbByte();
    void readPercentInt();
    void readOneUnit();
    void readBackgroundBitmap();
    void readGradientPosition();
    void readShadowMapBias();
    void readShadowMapSize();
    void readShadowMapSampleRange();
    void readRaytraceBias();
    void readObjectColour();
    void readPivotPoint();

    // Objects and materials.
    void readObjectBlock();
    void beginMesh();
    void readVertices();
    void readFaces();
    void readFaceMaterials();
    void readMappingCoordinates();
    void readLocalCoordinates();
    void readLight();
    void readCamera();
    void beginMaterial();
    void readMaterialName();
    void readRenderType();
    void readMappingFilename();

    // Keyframer.
    void beginKeyframer();
    void readFrames();
    void beginMeshTrack();
    void beginCameraTrack();
    void beginTargetTrack();
    void beginOmniTrack();
    void beginTrack(int type);
    void readHierarchyPosition();
    void readObjectInfo();
    bool readTrackHeader(const char* flagFormat, const char* countFormat, int32_t& keyCount);
    bool readSplineFlags(const char* format, SplineParams* into);
    void readPositionTrack();
    void readRotationTrack();
    void readScaleTrack();
    void readRollTrack();
    void readColorTrack();
};
