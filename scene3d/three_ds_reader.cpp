/*
 * Reads a 3DS file as a flat sequence of 6-byte chunk headers, each a little-endian 16-bit id and
 * 32-bit length. readChunk maps the id to its text name with chunkName and runs the handler listed
 * under that exact name in handledChunks. A chunk with no row is not skipped, so the next header
 * is read from its first child. Every read goes through readBytes, which tracks position and sets
 * atEnd on a short read, ending the loop in parse. After the walk both files are closed and faces
 * naming missing vertices are removed from every mesh.
 */
#include "scene3d/three_ds_reader.h"

#include "scene3d/three_ds_chunk_names.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

// Chunks read, logged or skipped, found by name; every other chunk is descended into.
const Loader3ds::HandledChunk Loader3ds::handledChunks[] = {
    {"Main chunk", &Loader3ds::readMain},
    {"3DS-Version", &Loader3ds::readVersion},
    {"Rgb color float", &Loader3ds::readRgbFloat},
    {"Rgb color byte", &Loader3ds::readRgbByte},
    {"Rgb color gamma byte", &Loader3ds::readRgbByte},
    {"Rgb color gamma float", &Loader3ds::readRgbFloat},
    {"Percent int", &Loader3ds::readPercentInt},
    {"One unit", &Loader3ds::readOneUnit},
    {"Background bitmap", &Loader3ds::readBackgroundBitmap},
    {"Background gradient colors", &Loader3ds::readGradientPosition},
    {"Shadow map bias", &Loader3ds::readShadowMapBias},
    {"Shadow map size", &Loader3ds::readShadowMapSize},
    {"Shadow map sample range", &Loader3ds::readShadowMapSampleRange},
    {"Raytrace bias", &Loader3ds::readRaytraceBias},
    {"Unknown 0x1500", &Loader3ds::skipChunk},
    {"Fog", &Loader3ds::skipChunk},
    {"Layered fog options", &Loader3ds::skipChunk},
    {"Distance queue", &Loader3ds::skipChunk},
    {"Unknown 0x3000", &Loader3ds::skipChunk},
    {"Mesh version", &Loader3ds::readMeshVersion},
    {"Object block", &Loader3ds::readObjectBlock},
    {"Triangular mesh", &Loader3ds::beginMesh},
    {"Vertices List", &Loader3ds::readVertices},
    {"Unknown 0x4111", &Loader3ds::skipChunk},
    {"Local coordinate system", &Loader3ds::readLocalCoordinates},
    {"Object color in 3D Editor", &Loader3ds::readObjectColour},
    {"Faces description", &Loader3ds::readFaces},
    {"Faces material list", &Loader3ds::readFaceMaterials},
    {"Mapping coordinates list", &Loader3ds::readMappingCoordinates},
    {"Smoothing groups list", &Loader3ds::skipChunk},
    {"Light", &Loader3ds::readLight},
    {"Range end", &Loader3ds::skipChunk},
    {"Range start", &Loader3ds::skipChunk},
    {"Multiplier", &Loader3ds::skipChunk},
    {"Camera", &Loader3ds::readCamera},
    {"Unknown 0x4720", &Loader3ds::skipChunk},
    {"Window settings", &Loader3ds::skipChunk},
    {"Material block", &Loader3ds::beginMaterial},
    {"Material name", &Loader3ds::readMaterialName},
    {"Self illum", &Loader3ds::skipChunk},
    {"Wire thickness", &Loader3ds::skipChunk},
    {"In tranc", &Loader3ds::skipChunk},
    {"Render type", &Loader3ds::readRenderType},
    {"Mapping filename", &Loader3ds::readMappingFilename},
    {"Mapping parameters", &Loader3ds::skipChunk},
    {"Blur percent", &Loader3ds::skipChunk},
    {"Keyframer", &Loader3ds::beginKeyframer},
    {"Information Block: Ambient light", &Loader3ds::skipChunk},
    {"Information Block: Mesh", &Loader3ds::beginMeshTrack},
    {"Information Block: Camera", &Loader3ds::beginCameraTrack},
    {"Information Block: Camera target", &Loader3ds::beginTargetTrack},
    {"Information Block: Omni", &Loader3ds::beginOmniTrack},
    {"Information Block: Spot light target", &Loader3ds::skipChunk},
    {"Information Block: Spot light", &Loader3ds::skipChunk},
    {"Frames", &Loader3ds::readFrames},
    {"Unknown 0xb009", &Loader3ds::skipChunk},
    {"Animation header", &Loader3ds::skipChunk},
    {"Object information", &Loader3ds::readObjectInfo},
    {"Unknown 0xb011", &Loader3ds::skipChunk},
    {"Unknown 0xb014", &Loader3ds::skipChunk},
    {"Object pivot point", &Loader3ds::readPivotPoint},
    {"Object morph angle", &Loader3ds::skipChunk},
    {"Position Track", &Loader3ds::readPositionTrack},
    {"Rotation Track", &Loader3ds::readRotationTrack},
    {"Scale Track", &Loader3ds::readScaleTrack},
    {"Fov Track", &Loader3ds::skipChunk},
    {"Roll Track", &Loader3ds::readRollTrack},
    {"Color track", &Loader3ds::readColorTrack},
    {"Morph track", &Loader3ds::skipChunk},
    {"Hotspot track", &Loader3ds::skipChunk},
    {"Falloff track", &Loader3ds::skipChunk},
    {"Hide track", &Loader3ds::skipChunk},
    {"Hierarchy position", &Loader3ds::readHierarchyPosition},
};

Loader3ds::~Loader3ds()
{
    closeFiles();
    delete[] directory;
}

void Loader3ds::open(const char* path)
{
    // Only the pointer is kept, and parse prints it on failure, so the string must outlive parse.
    inputPath = path;
    input = std::fopen(path, "rb");
    if (input == nullptr) return;
    std::fseek(input, 0, SEEK_END);
    // The file length is found by seeking to the end; skipBytes clamps to it.
    inputLength = std::ftell(input);
    std::fseek(input, 0, SEEK_SET);
    position = 0;
}

void Loader3ds::setDirectory(const char* dir)
{
    delete[] directory;
    // The text is copied, replacing and freeing any earlier copy; the destructor frees the last
    // one.
    const size_t n = std::strlen(dir);
    directory = new char[n + 1];
    std::memcpy(directory, dir, n + 1);
}

void Loader3ds::openLog(const char* path, Scene* into)
{
    logPath = path;
    log = std::fopen(path, "w");
    scene = into;
}

void Loader3ds::closeFiles()
{
    if (input != nullptr) std::fclose(input);
    if (log != nullptr) std::fclose(log);
    // Clearing the handles lets the destructor call this again after parse without closing a file
    // twice.
    input = nullptr;
    log = nullptr;
}

void Loader3ds::parse()
{
    if (input == nullptr || scene == nullptr) {
        std::fprintf(stderr, "3DS file could not be opened: %s\n", inputPath ? inputPath : "");
        closeFiles();
        return;
    }
    // A read-only folder loses only the dump, not the scene.
    if (log == nullptr)
        std::fprintf(stderr, "Scene dump could not be opened, reading without it: %s\n", logPath ? logPath : "");
    // Each pass reads a header and handles it; a failed header read or readChunk returning false
    // ends the walk.
    while (readHeader() && readChunk()) {}
    logLine("\nFile pointer: %.8X\n", static_cast<unsigned>(position));
    closeFiles();
    for (int i = 0; i < scene->getMeshCount(); i++) dropFacesPastVertices(*scene->getMesh(i));
}

// Faces are read before their vertices may be, or against a vertex list that a later one replaced.
void Loader3ds::dropFacesPastVertices(Mesh& mesh)
{
    const int n = mesh.getVertexCount();
    int kept = 0;
    // Compacts in place and keeps order: with 4 vertices, faces (0,1,2), (1,2,5) and (2,3,0) keep
    // the first and third, and faceCount becomes 2.
    for (int i = 0; i < mesh.faceCount; i++) {
        const Face& f = mesh.faces[i];
        if (f.a < n && f.b < n && f.c < n) mesh.faces[kept++] = f;
    }
    mesh.faceCount = kept;
}

bool Loader3ds::readHeader()
{
    uint16_t id = 0;
    uint32_t length = 0;
    // A header cut short by the file's end returns false, so a trailing partial header is ignored.
    if (!readU16(id) || !readU32(length)) return false;
    chunkId = id;
    chunkLength = length;
    return true;
}

bool Loader3ds::readChunk()
{
    const char* name = chunkName(chunkId);
    // The length is printed as signed, so lengths above INT32_MAX show as negative.
    logLine("Chunk: 0x%.4X (%s) with length: %i bytes\n", chunkId, name, static_cast<int32_t>(chunkLength));
    for (const HandledChunk& row : handledChunks) {
        // Matching is by name string, so a row fires only if its text equals chunkName's result
        // exactly; ids named "Unknown" have no row and are descended into.
        if (std::strcmp(row.name, name) == 0) {
            (this->*row.handler)();
            break;
        }
    }
    // The walk continues only while no read has hit the end and position is below fileSize.
    return !atEnd && position < fileSize;
}

char* Loader3ds::readString()
{
    std::string text;
    logLine("Name: ");
    uint8_t c = 0;
    while (readU8(c) && c != 0) {
        text.push_back(static_cast<char>(c));
        if (log != nullptr) std::fputc(c, log);
    }
    logLine("\n");
    // The result is allocated with new[], so the caller frees it with delete[]; an empty name
    // gives a one-byte buffer holding only the terminator.
    char* result = new char[text.size() + 1];
    std::memcpy(result, text.c_str(), text.size() + 1);
    return result;
}

// chunkLength counts the 6 header bytes already read, so a 20-byte chunk skips 14; the min keeps
// the count within int.
void Loader3ds::skipChunk()
{
    // A length below the header's own size would move backwards.
    if (chunkLength > 6) skipBytes(static_cast<int>(std::min<uint32_t>(chunkLength - 6, INT32_MAX)));
}

void Loader3ds::skipBytes(int n)
{
    if (n <= 0) return;
    // A skip past the end stops at the end, where the next read ends the walk.
    position = std::min(position + static_cast<long>(n), inputLength);
    // The stream is moved to the clamped position so later reads start there; atEnd is not set
    // here.
    std::fseek(input, position, SEEK_SET);
}

bool Loader3ds::readBytes(void* into, size_t n)
{
    // atEnd is sticky: once a read falls short, every later read fails without touching the file.
    if (atEnd) return false;
    if (std::fread(into, 1, n, input) != n) {
        atEnd = true;
        // Position is set to the file length so that readChunk's check and the final dump line
        // both see the end.
        position = inputLength;
        return false;
    }
    position += static_cast<long>(n);
    return true;
}

bool Loader3ds::readU8(uint8_t& v) { return readBytes(&v, 1); }

bool Loader3ds::readU16(uint16_t& v)
{
    uint8_t b[2];
    if (!readBytes(b, 2)) return false;
    // Little-endian: bytes 0x34 then 0x12 give 0x1234.
    v = static_cast<uint16_t>(b[0] | b[1] << 8);
    return true;
}

bool Loader3ds::readI16(int16_t& v)
{
    uint16_t u = 0;
    if (!readU16(u)) return false;
    // The bits are reinterpreted, so 0xFFFF gives -1.
    v = static_cast<int16_t>(u);
    return true;
}

bool Loader3ds::readU32(uint32_t& v)
{
    uint8_t b[4];
    if (!readBytes(b, 4)) return false;
    v = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
        static_cast<uint32_t>(b[3]) << 24;
    return true;
}

bool Loader3ds::readF32(float& v)
{
    uint32_t bits = 0;
    if (!readU32(bits)) return false;
    // memcpy copies the 32 bits into the float unchanged.
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

// Stops at the first failed component, leaving any earlier ones already written.
bool Loader3ds::readVector(Vector3& v) { return readF32(v.x) && readF32(v.y) && readF32(v.z); }

void Loader3ds::logLine(const char* format, ...)
{
    if (log == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
}

// Each of these returns the most recently added item, at index count - 1.
Mesh* Loader3ds::lastMesh() const { return scene->getMesh(scene->getMeshCount() - 1); }

Material* Loader3ds::lastMaterial() const { return scene->getMaterial(scene->getMaterialCount() - 1); }

Keyframer* Loader3ds::lastKeyframer() const { return scene->getKeyframer(scene->getKeyframerCount() - 1); }

KeyframeTrack* Loader3ds::lastTrack(const Keyframer* keyframer) const
{
    // Without a keyframer there is no track.
    if (keyframer == nullptr) return nullptr;
    return keyframer->getTrack(keyframer->getTrackCount() - 1);
}
