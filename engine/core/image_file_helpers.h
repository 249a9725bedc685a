// Image helpers for code that holds only a file name or a block of file bytes: they recognise the format by
// asking each registered image decoder of the util factory in one fixed order (PNG, JPG, WEBP, DDS, KTX, PVR,
// TGA, PKM, ASTC, HDR, PFM), read the image information, decode into a video surface and write a surface as a
// JPEG file. A decoder or encoder that is not registered simply takes no part. Nothing is printed here; failures
// give UNKNOWN, false or null.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/imaging/i_image_decoder.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
// The format of the first decoder in the fixed order that accepts the file's first 1024 bytes (the name plays no
// part); UNKNOWN when none does or the file cannot be read.
IEnums::ImageFormat GetImageFileFormat(const String& path);
Bool IsImageFile(const String& path);

// The information from the first decoder in the fixed order whose reader succeeds; when none does, the record is
// reset to all zero and the result is false. The record's level views point into the bytes.
Bool GetImageInfo(const ConstData& data, IImageDecoder::ImageInfo& info);

// A new surface, owned by the caller, from the first decoder in the fixed order that gives one; null when none
// does. The flags reach the PNG decoder only; every other decoder is called with flags 0.
IVideoSurface* DecodeVideoSurface(const ConstData& data, SInt32 flags);
// The same after GetImageInfo, which must succeed.
IVideoSurface* DecodeVideoSurface(const ConstData& data, IImageDecoder::ImageInfo& info, SInt32 flags);
// Reads the whole file and decodes it; null when the file cannot be read.
IVideoSurface* ReadVideoSurfaceFromFile(const String& path, SInt32 flags);
// As above with GetImageInfo first; when the file cannot be read the record's format is set to UNKNOWN. The
// record's level views point into the file's bytes, which are gone when this returns: only its other fields are
// of use afterwards.
IVideoSurface* ReadVideoSurfaceFromFile(const String& path, IImageDecoder::ImageInfo& info, SInt32 flags);

// For a surface in `wanted` written as a file of this format: the format the surface is held and recorded in,
// the format of the file's pixels and the map from file components to surface components (-1 for none). PNG, JPG
// and WEBP answer through their codec's mapping, false while it has not landed; TGA answers false; every other
// format keeps the wanted format and the identity map.
Bool GetCompatiblePixelFormat(IEnums::ImageFormat imageFormat, IEnums::PixelFormat wanted,
                              IEnums::PixelFormat& surfaceFormat, IEnums::PixelFormat& fileFormat,
                              SInt32 componentMap[4]);
using CompatiblePixelFormatFunction = Bool (*)(IEnums::PixelFormat wanted, IEnums::PixelFormat& surfaceFormat,
                                               IEnums::PixelFormat& fileFormat, SInt32 componentMap[4]);
// Called by the PNG, JPG and WEBP codec code when it lands, before first use. False for any other format, or
// for a format bound to another function already.
Bool BindCompatiblePixelFormatFunction(IEnums::ImageFormat imageFormat, CompatiblePixelFormatFunction function);

// Encodes the surface (its mip level 0) with the registered JPEG encoder at the quality and writes the file. Fails
// without touching the file when no JPEG encoder is registered or encoding fails, so an existing picture is never
// replaced by an empty file.
Bool WriteJpgImageToFile(const String& path, const IVideoSurface* surface, Float quality);
} // namespace Vesk::Util
