#pragma once
// A colour timeline kept outside the program: layers of colour keys, written to and read from a
// little-endian binary file, and turned into fill and image effects.
//
// File: int32 layer count, then per layer int32 type, int32 key count and 33-byte keys:
// uint8 flag, float32 from r, g, b, to r, g, b, start, end.
#include "production/color_timeline_layer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class EffectManager;

constexpr int kTimelineKeyBytes = 33;
constexpr int kTimelineLayerHeaderBytes = 8;

class ColorTimelineFile {
public:
    std::vector<std::unique_ptr<ColorTimelineLayer>> layers;
    FILE* file = nullptr; // at most one open stream

    ColorTimelineFile() = default;
    // Closes a stream left open; the layers go with the object.
    ~ColorTimelineFile();
    ColorTimelineFile(const ColorTimelineFile&) = delete;
    ColorTimelineFile& operator=(const ColorTimelineFile&) = delete;

    // Empties or creates the file; on failure file stays null and write writes nothing.
    void openForWriting(const char* fileName);
    void close();

    int getLayerCount() const { return static_cast<int>(layers.size()); }
    // None when index is outside 0..layer count - 1.
    ColorTimelineLayer* getLayer(int index) const;
    ColorTimelineLayer* addLayer();

    // The whole timeline into the open file.
    void write();
    // Appends the file's layers; the file stays open until close. A missing file loads
    // nothing; a short or damaged one loads its complete layer headers and keys up to where it
    // ends or goes wrong.
    void read(const char* fileName);
    // One FX_FillColor (mode 0) per fill layer, one FX_Image without texture per image layer,
    // added to the manager in layer order, with no time window set.
    void buildEffects(EffectManager* manager) const;

private:
    bool readLayer();
};
