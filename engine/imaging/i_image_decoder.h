// Vesk::Util::IImageDecoder: the decoder of one image file format. The util factory keeps one shared instance per
// registered decoder class and name form; decoders keep no state between calls, so one instance serves every
// caller and thread at once. Callers reach them through the util factory and never delete them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/reflection/factory_object.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
class IFactory;
class IImageDecoder;
} // namespace Vesk::Util

namespace Vesk
{
// A codec's create function takes the util factory, which the codec keeps, and returns a new codec.
template <> struct FactoryCreateFunction<Util::IImageDecoder>
{
    using Type = Util::IImageDecoder* (*)(const Util::IFactory* factory);
};
} // namespace Vesk

namespace Vesk::Util
{
class IImageDecoder : public IFactoryObject<IImageDecoder>
{
public:
    // What a decoder learns from the bytes of a file. The level views point into the caller's bytes and own
    // nothing, so the record is usable only while those bytes live. A caller starts from a zeroed record.
    struct ImageInfo
    {
        IEnums::ImageFormat imageFormat = IEnums::ImageFormat::UNKNOWN;
        IEnums::PixelFormat pixelFormat = IEnums::PixelFormat::UNDEFINED;
        IEnums::TextureType textureType = IEnums::TextureType::DEFAULT;
        UInt32 sizeX = 0;
        UInt32 sizeY = 0;
        UInt32 bitsPerPixel = 0;
        UInt32 redShift = 0;
        UInt32 greenShift = 0;
        UInt32 blueShift = 0;
        UInt32 alphaShift = 0;
        UInt32 numberOfLayers = 0;
        UInt32 numberOfFaces = 0;
        UInt32 numberOfSurfaces = 0;
        UInt32 numberOfMipLevels = 0;
        UInt32 flags = 0;
        // One view per stored level: surface s, mip level m at m + s * numberOfMipLevels.
        Array<ConstData> data;
    };

    static constexpr UInt32 IMAGE_INFO_FLIP_X = 1;
    static constexpr UInt32 IMAGE_INFO_FLIP_Y = 2;
    static constexpr UInt32 IMAGE_INFO_INDEXED = 4;
    static constexpr UInt32 IMAGE_INFO_COMPRESSED = 8;
    static constexpr UInt32 IMAGE_INFO_BIG_ENDIAN = 16;

    static constexpr UInt32 DECODE_FLAG_SHARE_DATA = 1;
    static constexpr UInt32 DECODE_FLAG_USE_PIXEL_FORMAT = 2;
    static constexpr UInt32 DECODE_FLAG_CONVERT_PIXEL_FORMAT = 4;

    // Whether the bytes are a file of this decoder's format.
    virtual Bool IsValid(const ConstData& data) const = 0;
    // Fills the record; false when the bytes are not of this format or not supported (fields may be written then).
    virtual Bool GetImageInfo(const ConstData& data, ImageInfo& info) const = 0;
    // A new surface of one level that the caller owns and deletes; null on failure.
    virtual IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                  IEnums::PixelFormat pixelFormat) const = 0;
    virtual IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                  IEnums::PixelFormat pixelFormat) const = 0;
};
} // namespace Vesk::Util
