// What the image decoders share: the validity test of those that know their files by reading the record, filling
// the record of a single-image file, the level sizes, building a level surface from a view of the file, the two
// Decode patterns (by record, for container formats, and straight from the bytes, for whole-file formats) and the
// component mapping of a converting decode.
#pragma once

#include "engine/imaging/i_image_decoder.h"

namespace Vesk::Util
{
using ImageInfo = IImageDecoder::ImageInfo;

// Fields of outside bytes; the caller has checked that they lie inside the data.
inline UInt32 ReadLittle32(const UInt8* bytes)
{
    return static_cast<UInt32>(bytes[0]) | static_cast<UInt32>(bytes[1]) << 8 | static_cast<UInt32>(bytes[2]) << 16 |
           static_cast<UInt32>(bytes[3]) << 24;
}
inline UInt16 ReadBig16(const UInt8* bytes)
{
    return static_cast<UInt16>(bytes[0] << 8 | bytes[1]);
}

// The IsValid of the decoders that know their files by reading the record: whether GetImageInfo reads one.
Bool CanReadImageInfo(const IImageDecoder& decoder, const ConstData& data);

// Level m of a surface is max(sizeX >> m, 1) by max(sizeY >> m, 1) pixels.
UInt32 GetLevelSize(UInt32 size, UInt32 mipLevel);

// One flat image: one layer, face, surface and mip level with one view.
void FillSingleImageInfo(ImageInfo& info, IEnums::ImageFormat imageFormat, IEnums::PixelFormat pixelFormat,
                         UInt32 sizeX, UInt32 sizeY, UInt32 bitsPerPixel, UInt32 flags, const ConstData& view);

// What is wrong with the size a header names: "Width is zero", "Height is zero", or nullptr for a size that has both.
const Char* FindZeroSize(UInt32 sizeX, UInt32 sizeY);

// Resizes the views to surfaces x mip levels; false (nothing resized) when that count does not fit.
Bool ResizeLevelViews(ImageInfo& info);

// A surface of the record's format for level `mipLevel` over view `index`: with DECODE_FLAG_SHARE_DATA it views the
// bytes, otherwise it owns a copy. With `exactSize` a copy needs the view to hold exactly the level's bytes
// ("Destination surface has wrong size" otherwise); without it, a view shorter than the level fails silently.
IVideoSurface* MakeLevelSurface(const ImageInfo& info, UInt32 index, UInt32 mipLevel, UInt32 flags, Bool exactSize);

// The Decode of container formats: reads the record from the bytes and decodes from it.
IVideoSurface* DecodeThroughInfo(const IImageDecoder& decoder, const ConstData& data, UInt32 surface, UInt32 mipLevel,
                                 UInt32 flags, IEnums::PixelFormat pixelFormat);
// The Decode by record of whole-file formats: the record must be the decoder's own and hold a view.
IVideoSurface* DecodeWholeFileInfo(const IImageDecoder& decoder, IEnums::ImageFormat ownFormat, const ImageInfo& info,
                                   UInt32 flags, IEnums::PixelFormat pixelFormat);

// Compressed files name their size in a header that nothing checks against the bytes behind it. A decoder refuses
// to allocate pixels far beyond what the file's bytes can expand to (zlib and JPEG stay well below this factor),
// so a tiny file cannot make it allocate gigabytes.
Bool IsPlausibleDecodeSize(UInt64 pixelBytes, UInt64 fileBytes);

// The map of a converting whole-file decode to `pixelFormat`, from the file kind's Get*CompatiblePixelFormat
// function: the format of the file's pixels and the inverted component map (see MapFileRow), `identity` when it
// moves nothing. False when the file kind does not keep surfaces in `pixelFormat`.
using CompatiblePixelFormatFunction = Bool (*)(IEnums::PixelFormat format, IEnums::PixelFormat& surfaceFormat,
                                               IEnums::PixelFormat& fileFormat, SInt32 componentMap[4]);
Bool GetDecodeComponentMap(CompatiblePixelFormatFunction compatible, IEnums::PixelFormat pixelFormat,
                           IEnums::PixelFormat& fileFormat, SInt32 inverse[4], Bool& identity);

// One row of a converting decode: surface component j = file component inverse[j], or `missing` where none feeds
// it. Channel is UInt8 or Float.
template <typename Channel>
void MapFileRow(const Channel* file, UInt32 fileComponents, Channel* surface, UInt32 surfaceComponents,
                const SInt32 inverse[4], UInt32 width, Channel missing)
{
    for (UInt32 x = 0; x < width; ++x)
    {
        for (UInt32 j = 0; j < surfaceComponents; ++j)
        {
            const SInt32 i = j < 4 ? inverse[j] : -1;
            surface[j] = i >= 0 && static_cast<UInt32>(i) < fileComponents ? file[i] : missing;
        }
        file += fileComponents;
        surface += surfaceComponents;
    }
}
} // namespace Vesk::Util
