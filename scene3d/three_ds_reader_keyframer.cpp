// Keyframer chunks: nodes, frame range and key tracks.
#include "scene3d/three_ds_reader.h"

#include <cstring>

// Only keyframer 0 is marked present, and readObjectInfo also looks its tracks up in keyframer 0.
void Loader3ds::beginKeyframer()
{
    scene->addKeyframer();
    scene->getKeyframer(0)->present = 1;
}

// Each value is stored as soon as it is read, so a failed read of the end frame still leaves the
// start frame set; with no keyframer both are only logged.
void Loader3ds::readFrames()
{
    Keyframer* keyframer = lastKeyframer();
    uint32_t start = 0, end = 0;
    if (!readU32(start)) return;
    logLine(" Start: %i\n", static_cast<int32_t>(start));
    if (keyframer != nullptr) keyframer->startFrame = start;
    if (!readU32(end)) return;
    logLine(" End: %i\n", static_cast<int32_t>(end));
    if (keyframer != nullptr) keyframer->endFrame = end;
}

// Appends a new track of this type to the last keyframer; the position and rotation readers then
// write into the last track, so a track's begin chunk must come before its key chunks.
void Loader3ds::beginTrack(int type)
{
    Keyframer* keyframer = lastKeyframer();
    if (keyframer != nullptr) keyframer->addTrack()->setType(type);
}

void Loader3ds::beginMeshTrack() { beginTrack(kTrackMesh); }

void Loader3ds::beginCameraTrack() { beginTrack(kTrackCamera); }

void Loader3ds::beginTargetTrack() { beginTrack(kTrackCameraTarget); }

void Loader3ds::beginOmniTrack() { beginTrack(kTrackOmniLight); }

// Kept in a member until readObjectInfo copies it to the camera whose name matches the node name.
void Loader3ds::readHierarchyPosition()
{
    int16_t v = 0;
    if (!readI16(v)) return;
    hierarchyPosition = v;
    logLine("Hierarchy: %i\n", v);
}

// The node name is matched against every camera before its ownership passes to the last track of
// keyframer 0, which then holds it; with no track it is freed here.
void Loader3ds::readObjectInfo()
{
    char* name = readString();
    KeyframeTrack* track = lastTrack(scene->getKeyframer(0));
    SceneCamera* camera = nullptr;
    for (int i = 0; i < scene->getCameraCount(); i++) {
        SceneCamera* c = scene->getCamera(i);
        // The loop does not stop at a match, so when several cameras share the name the last one
        // is the one updated.
        if (c->name != nullptr && std::strcmp(c->name, name) == 0) camera = c;
    }
    if (track != nullptr)
        track->setName(name);
    else
        delete[] name;
    // The two flag words are only logged; which bits are shown comes from the masks below.
    uint16_t flags1 = 0, flags2 = 0;
    int16_t father = 0;
    if (!readU16(flags1)) return;
    logLine(" Hidden: %s\n", (flags1 & 0x800) ? "yes" : "no");
    if (!readU16(flags2)) return;
    logLine(" Show path: %s\n", (flags2 & 0x1) ? "yes" : "no");
    logLine(" Animate smoothing: %s\n", (flags2 & 0x2) ? "yes" : "no");
    logLine(" Object motion blur: %s\n", (flags2 & 0x10) ? "yes" : "no");
    logLine(" Morph materials: %s\n", (flags2 & 0x40) ? "yes" : "no");
    if (!readI16(father)) return;
    logLine("Hierarchy father: %i\n", father);
    // Set only when all three reads succeeded, and with whatever hierarchy number was read last,
    // not the father value.
    if (camera != nullptr) camera->hierarchy = hierarchyPosition;
}

// The header is a 16-bit flag word, eight skipped bytes and a 32-bit key count; a count above
// INT32_MAX turns negative, and the callers' loops then read no keys.
bool Loader3ds::readTrackHeader(const char* flagFormat, const char* countFormat, int32_t& keyCount)
{
    uint16_t flags = 0;
    uint8_t unused[8];
    uint32_t count = 0;
    if (!readU16(flags)) return false;
    logLine(flagFormat, static_cast<int16_t>(flags));
    if (!readBytes(unused, sizeof unused) || !readU32(count)) return false;
    keyCount = static_cast<int32_t>(count);
    logLine(countFormat, keyCount);
    return true;
}

// Bits 0 to 4 of the flag word each call for one float, read in the order tension, continuity,
// bias, easeTo, easeFrom; for example, flags 0x5 reads tension, then bias. Unflagged fields keep
// their values.
bool Loader3ds::readSplineFlags(const char* format, SplineParams* into)
{
    uint16_t flags = 0;
    if (!readU16(flags)) return false;
    logLine(format, static_cast<int16_t>(flags));
    SplineParams dropped;
    // With no target the floats are still read into a local, so the stream stays in step.
    SplineParams& p = into != nullptr ? *into : dropped;
    float* const fields[5] = {&p.tension, &p.continuity, &p.bias, &p.easeTo, &p.easeFrom};
    for (int bit = 0; bit < 5; bit++) {
        if ((flags & (1 << bit)) != 0 && !readF32(*fields[bit])) return false;
    }
    return true;
}

// Unlike the other key readers this one uses break on a failed read, so the tangents are still
// computed over the keys stored so far.
void Loader3ds::readPositionTrack()
{
    KeyframeTrack* track = lastTrack(lastKeyframer());
    int32_t keyCount = 0;
    if (!readTrackHeader(" Flag: %i\n", " Number of keys: %i\n", keyCount)) return;
    for (int32_t k = 0; k < keyCount; k++) {
        uint32_t frame = 0;
        SplineParams spline;
        Vector3 p;
        if (!readU32(frame)) break;
        logLine("  Frame number: %i\n", static_cast<int32_t>(frame));
        if (!readSplineFlags("   Acceleration data present: %i\n", &spline) || !readVector(p)) break;
        logLine("    Position: [%.2f, %.2f, %.2f]\n", p.x, p.y, p.z);
        if (track == nullptr) continue;
        PositionKey* key = track->addPositionKey();
        key->frame = static_cast<int>(frame);
        key->spline = spline;
        key->position = p;
    }
    // Runs once after every key is in, since it works over the whole list.
    if (track != nullptr) track->computeTangents();
}

// The spline values are read and dropped, and the angle is only logged; each key keeps its frame
// and axis.
void Loader3ds::readRotationTrack()
{
    KeyframeTrack* track = lastTrack(lastKeyframer());
    int32_t keyCount = 0;
    if (!readTrackHeader("Flag: %i\n", "Number of keys: %i\n", keyCount)) return;
    for (int32_t k = 0; k < keyCount; k++) {
        uint32_t frame = 0;
        float angle = 0.0f;
        Vector3 axis;
        if (!readU32(frame)) return;
        logLine("Key number: %i\n", static_cast<int32_t>(frame));
        if (!readSplineFlags("Acceleration data present: %i\n", nullptr) || !readF32(angle)) return;
        logLine("Angle: %.2f\n", angle);
        if (!readVector(axis)) return;
        logLine("Axis: [%.2f, %.2f, %.2f]\n", axis.x, axis.y, axis.z);
        if (track == nullptr) continue;
        RotationKey* key = track->addRotationKey();
        key->frame = static_cast<int>(frame);
        key->axis = axis;
    }
}

// Scale keys are read only to log them and move past them; nothing is stored.
void Loader3ds::readScaleTrack()
{
    int32_t keyCount = 0;
    if (!readTrackHeader("Flag: %i\n", "Number of keys: %i\n", keyCount)) return;
    for (int32_t k = 0; k < keyCount; k++) {
        uint32_t frame = 0;
        Vector3 size;
        if (!readU32(frame)) return;
        logLine("Key number: %i\n", static_cast<int32_t>(frame));
        if (!readSplineFlags("Acceleration data present: %i\n", nullptr) || !readVector(size)) return;
        logLine("Size: [%.2f, %.2f, %.2f]\n", size.x, size.y, size.z);
    }
}

void Loader3ds::readRollTrack()
{
    // Roll keys get a track of their own, apart from their node's track.
    Keyframer* keyframer = lastKeyframer();
    KeyframeTrack* track = nullptr;
    // Without a keyframer the keys are still read and logged, so the stream stays in step.
    if (keyframer != nullptr) {
        track = keyframer->addTrack();
        track->setType(kTrackRoll);
    }
    int32_t keyCount = 0;
    if (!readTrackHeader("Flag: %i\n", "Number of keys: %i\n", keyCount)) return;
    for (int32_t k = 0; k < keyCount; k++) {
        uint32_t frame = 0;
        SplineParams spline;
        float angle = 0.0f;
        if (!readU32(frame)) return;
        logLine("Key number: %i\n", static_cast<int32_t>(frame));
        if (!readSplineFlags("Acceleration data present: %i\n", &spline) || !readF32(angle)) return;
        logLine("Angle: %.2f\n", angle);
        if (track == nullptr) continue;
        RollKey* key = track->addRollKey();
        key->frame = static_cast<int>(frame);
        key->spline = spline;
        key->angle = angle;
    }
}

// Colour keys are read and dropped without being logged.
void Loader3ds::readColorTrack()
{
    int32_t keyCount = 0;
    if (!readTrackHeader("Flag: %i\n", "Number of keys: %i\n", keyCount)) return;
    for (int32_t k = 0; k < keyCount; k++) {
        uint32_t frame = 0;
        Vector3 colour;
        if (!readU32(frame)) return;
        logLine("Key number: %i\n", static_cast<int32_t>(frame));
        if (!readSplineFlags("Acceleration data present: %i\n", nullptr) || !readVector(colour)) return;
    }
}
