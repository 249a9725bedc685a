// Names of the image file formats (the lower-case file extension of each format) and the encoding of a surface in a
// format chosen by value.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
// "png", "jpg", "webp", "dds", "tga", "raw", "ktx", "pvr", "pkm", "astc", "hdr", "pfm"; empty for UNKNOWN and any
// value outside the enum.
String GetImageFormatFileExtension(IEnums::ImageFormat format);

// Encodes the surface as PNG (with the compression), JPG (at the quality), WEBP (both), DDS or RAW (packed rows);
// false for a null surface and for the formats that can only be read. `compression` is an IEnums::CompressionType.
Bool EncodeVideoSurface(IEnums::ImageFormat format, Data& out, const IVideoSurface* surface, SInt32 compression,
                        Float quality);
// The same with the pixels first arranged in `targetFormat` through the component map. A target equal to the
// surface's format with the identity map encodes as above; otherwise only PNG, JPG and WEBP can convert.
Bool EncodeVideoSurface(IEnums::ImageFormat format, Data& out, const IVideoSurface* surface,
                        IEnums::PixelFormat targetFormat, const SInt32 componentMap[4], SInt32 compression,
                        Float quality);
} // namespace Vesk::Util
