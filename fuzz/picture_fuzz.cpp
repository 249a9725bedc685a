// Pictures dropped into a scene or named by a document come from anywhere: any bytes either give a
// picture within the size limits or none.
#include "platform/kesmv/picture_reader.h"

#include <cairo.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cairo_surface_t* image = MvReadPictureMemory(data, size);
    if (!image)
    {
        return 0;
    }
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    if (w <= 0 || h <= 0 || w > kMvMaxPictureSide || h > kMvMaxPictureSide)
    {
        std::abort();
    }
    cairo_surface_destroy(image);
    return 0;
}
