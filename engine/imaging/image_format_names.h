// Names of the image file formats: the lower-case file extension of each format.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk::Util
{
// "png", "jpg", "webp", "dds", "tga", "raw", "ktx", "pvr", "pkm", "astc", "hdr", "pfm"; empty for UNKNOWN and any
// value outside the enum.
String GetImageFormatFileExtension(IEnums::ImageFormat format);
} // namespace Vesk::Util
