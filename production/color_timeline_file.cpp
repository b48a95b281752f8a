/*
 * Keeps colour timeline layers in memory, stores them in a little-endian binary file and turns
 * them into effects. The helpers pack 32-bit integers one byte at a time, floats through their bit
 * pattern, and keys as 33-byte records. write needs a stream from openForWriting. read opens the
 * file itself, appends layers through readLayer, and leaves the stream open until close or the
 * destructor. buildEffects works from the layers alone and never touches the file.
 */
#include "production/color_timeline_file.h"

#include "core/effect_manager.h"
#include "effects/fx_fill_color.h"
#include "effects/fx_image.h"

#include <bit>

namespace {

// Writes the least significant byte first whatever the host's byte order, so 0x01020304 goes out
// as 04 03 02 01.
void putInt32(uint8_t* out, uint32_t v)
{
    out[0] = static_cast<uint8_t>(v);
    out[1] = static_cast<uint8_t>(v >> 8);
    out[2] = static_cast<uint8_t>(v >> 16);
    out[3] = static_cast<uint8_t>(v >> 24);
}

// The inverse of putInt32: the bytes 04 03 02 01 give 0x01020304.
uint32_t getInt32(const uint8_t* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16 |
           static_cast<uint32_t>(in[3]) << 24;
}

// bit_cast keeps the float's exact bits, so 1.0f is stored as its pattern 0x3F800000, written as
// 00 00 80 3F.
void putFloat(uint8_t* out, float v) { putInt32(out, std::bit_cast<uint32_t>(v)); }
float getFloat(const uint8_t* in) { return std::bit_cast<float>(getInt32(in)); }

// Twelve bytes: r, g and b at offsets 0, 4 and 8.
void putColor(uint8_t* out, const Color& c)
{
    putFloat(out, c.r);
    putFloat(out + 4, c.g);
    putFloat(out + 8, c.b);
}

// Channels only: the packed value stays the default colour's.
void getColor(const uint8_t* in, Color& c)
{
    c.r = getFloat(in);
    c.g = getFloat(in + 4);
    c.b = getFloat(in + 8);
}

// Lays out flag at 0, from at 1 to 12, to at 13 to 24, start at 25 and end at 29, which is 33
// bytes in all, so out must hold kTimelineKeyBytes.
void encodeKey(const ColorTimelineKey& key, uint8_t* out)
{
    out[0] = key.flag;
    putColor(out + 1, key.from);
    putColor(out + 13, key.to);
    putFloat(out + 25, key.start);
    putFloat(out + 29, key.end);
}

void decodeKey(const uint8_t* in, ColorTimelineKey& key)
{
    key.flag = in[0];
    getColor(in + 1, key.from);
    getColor(in + 13, key.to);
    key.start = getFloat(in + 25);
    key.end = getFloat(in + 29);
}

// A short read, including one at end of file, gives false; callers then stop reading.
bool readExactly(FILE* file, uint8_t* buffer, size_t n) { return std::fread(buffer, 1, n, file) == n; }

} // namespace

ColorTimelineFile::~ColorTimelineFile() { close(); }

// Closes any earlier stream first, so at most one is open; "wb" empties an existing file.
void ColorTimelineFile::openForWriting(const char* fileName)
{
    close();
    file = std::fopen(fileName, "wb");
}

void ColorTimelineFile::close()
{
    if (file != nullptr) std::fclose(file);
    file = nullptr;
}

ColorTimelineLayer* ColorTimelineFile::getLayer(int index) const
{
    return index >= 0 && index < getLayerCount() ? layers[index].get() : nullptr;
}

// The returned pointer stays valid after later additions, because only the unique_ptr moves when
// the vector grows.
ColorTimelineLayer* ColorTimelineFile::addLayer()
{
    layers.push_back(std::make_unique<ColorTimelineLayer>());
    return layers.back().get();
}

// One fill layer with two keys writes 4 + 8 + 2 × 33 = 78 bytes. The bytes may sit in the stdio
// buffer until close.
void ColorTimelineFile::write()
{
    if (file == nullptr) return;
    // Sized for the largest record; the count and the layer headers use only its first 4 or 8
    // bytes.
    uint8_t buffer[kTimelineKeyBytes];
    putInt32(buffer, static_cast<uint32_t>(getLayerCount()));
    std::fwrite(buffer, 1, 4, file);
    for (const std::unique_ptr<ColorTimelineLayer>& layer : layers) {
        putInt32(buffer, static_cast<uint32_t>(layer->type));
        putInt32(buffer + 4, static_cast<uint32_t>(layer->getKeyCount()));
        std::fwrite(buffer, 1, kTimelineLayerHeaderBytes, file);
        for (const std::unique_ptr<ColorTimelineKey>& key : layer->keys) {
            encodeKey(*key, buffer);
            std::fwrite(buffer, 1, kTimelineKeyBytes, file);
        }
    }
}

// The existing layers are not cleared, so reading twice appends the second file's layers after the
// first's.
void ColorTimelineFile::read(const char* fileName)
{
    close();
    file = std::fopen(fileName, "rb");
    if (file == nullptr) return;
    uint8_t buffer[4];
    if (!readExactly(file, buffer, sizeof buffer)) return;
    // Layers are added only as the file delivers them, so a count larger than the file
    // allocates nothing, and a negative one reads no layer.
    const int32_t count = static_cast<int32_t>(getInt32(buffer));
    for (int32_t i = 0; i < count; ++i)
        if (!readLayer()) return;
}

// The layer is added as soon as its 8-byte header is complete, so a file that ends partway through
// the keys keeps that layer with the keys read so far. False tells read to stop.
bool ColorTimelineFile::readLayer()
{
    uint8_t buffer[kTimelineKeyBytes];
    if (!readExactly(file, buffer, kTimelineLayerHeaderBytes)) return false;
    ColorTimelineLayer* layer = addLayer();
    layer->type = static_cast<int32_t>(getInt32(buffer));
    // A negative key count reads no key, as it writes none; the next layer follows directly.
    const int32_t keyCount = static_cast<int32_t>(getInt32(buffer + 4));
    for (int32_t k = 0; k < keyCount; ++k) {
        if (!readExactly(file, buffer, kTimelineKeyBytes)) return false;
        // The blank key is appended first, then filled in place through keys.back().
        layer->addKey();
        decodeKey(buffer, *layer->keys.back());
    }
    return true;
}

// Each effect is created with new at a fixed 512 x 384 and passed to addEffect. Layer types other
// than fill and image build nothing.
void ColorTimelineFile::buildEffects(EffectManager* manager) const
{
    if (manager == nullptr) return;
    for (const std::unique_ptr<ColorTimelineLayer>& layer : layers) {
        if (layer->type == kTimelineFill) {
            FX_FillColor* fill = new FX_FillColor(512, 384, kBlendCopy);
            for (const std::unique_ptr<ColorTimelineKey>& key : layer->keys) {
                // Keys with flag 1 add an interpolated colour key; any other flag sets the fill's
                // own colour. Two fixed keys, red then blue, leave blue.
                if (key->flag == 1)
                    fill->addColorKey(LinearInterpolator<Color>(key->from, key->to, key->start, key->end));
                else
                    fill->Color::set(key->from); // a later fixed key overrides an earlier one
            }
            manager->addEffect(fill);
        } else if (layer->type == kTimelineImage) {
            // The keys of an image layer are not used.
            manager->addEffect(new FX_Image(512, 384, nullptr));
        }
    }
}
