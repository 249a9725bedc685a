#include "engine/imaging/image_format_names.h"

#include <iterator>

namespace Vesk::Util
{
String GetImageFormatFileExtension(IEnums::ImageFormat format)
{
    static const char* const kExtensions[] = {"png", "jpg", "webp", "dds",  "tga", "raw",
                                              "ktx", "pvr", "pkm",  "astc", "hdr", "pfm"};
    const UInt32 value = static_cast<UInt32>(format);
    if (value < 1 || value > std::size(kExtensions))
    {
        return String();
    }
    return String(kExtensions[value - 1]);
}
} // namespace Vesk::Util
