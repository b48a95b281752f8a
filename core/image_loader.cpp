/*
 * Decodes an image file through the library and copies its pixels into a PixelArray; a failed open
 * ends the process.
 */
#include "core/image_loader.h"

#include "compat/win32/process.h"
#include "core/file_report.h"
#include "core/pixel_array.h"
#include "core/pixel_fill_blend.h"
#include "core/show_error.h"

CorImage* openImage(const char* fileName, int pixelFormat, int fileFormat)
{
    return CorConvertImage(CorOpenImage(fileName, fileFormat), pixelFormat);
}

void loadImage(PixelArray& into, const char* fileName)
{
    CorImage* image = openImage(fileName, COR_PF_B8G8R8A8, COR_FF_AUTODETECT);
    if (image == nullptr) {
        reportUnreadableFile("image", fileName);
        showError("Error", "Texture file not found!");
        // Status 1 rather than 0, so scripts see the failure.
        ExitProcess(1);
    }
    const int height = image->getHeight();
    const int width = image->getWidth();
    into.create(width, height);
    // The B8G8R8A8 bytes already match the buffer's in-memory order, so a straight copy suffices;
    // it must come before destroy, after which the library's pixels are not read.
    copyPixels(into.pixels, static_cast<const uint32_t*>(image->getPixels()), into.count);
    image->destroy();
}
