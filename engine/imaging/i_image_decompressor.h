// Vesk::Util::IImageDecompressor: the decompressor of a family of block-compressed pixel formats, kept by the util
// factory like the decoders (one shared, stateless instance per class and name form; never deleted by callers).
//
// Decompression turns the blocks of a compressed image into a new plain surface that the caller owns.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/reflection/factory_object.h"

namespace Vesk
{
class ConstData;
class IVideoSurface;
} // namespace Vesk

namespace Vesk::Util
{
class IFactory;
class IImageDecompressor;
} // namespace Vesk::Util

namespace Vesk
{
template <> struct FactoryCreateFunction<Util::IImageDecompressor>
{
    using Type = Util::IImageDecompressor* (*)(const Util::IFactory* factory);
};
} // namespace Vesk

namespace Vesk::Util
{
class IImageDecompressor : public IFactoryObject<IImageDecompressor>
{
public:
    // Writes the plain pixels of the blocks in `source` (sizeX x sizeY pixels) to `destination`, rows
    // destinationBytesPerRow apart. Blocks the source does not hold are left as they are. The result is not used.
    using DecompressFunction = UInt32 (*)(UInt8* destination, const UInt8* source, UInt32 destinationSize,
                                          UInt32 sourceSize, UInt32 sizeX, UInt32 sizeY, UInt32 destinationBytesPerRow);

    // True when the decompressor has a target format for this compressed format.
    virtual Bool IsSupported(IEnums::PixelFormat format) const = 0;
    // The format decompression of `source` delivers when `requested` is asked for (UNDEFINED: the default), or
    // UNDEFINED when the request cannot be met.
    virtual IEnums::PixelFormat GetDecompressedPixelFormat(IEnums::PixelFormat source,
                                                           IEnums::PixelFormat requested) const = 0;
    virtual IEnums::PixelFormat GetDefaultDecompressedPixelFormat(IEnums::PixelFormat source) const = 0;
    // A new surface of `target` (UNDEFINED: the default) holding the decompressed image; null for an unsupported
    // pair, empty data or a zero size.
    virtual IVideoSurface* Decompress(const ConstData& data, UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat source,
                                      IEnums::PixelFormat target) const = 0;
    // The function that decompresses `source` into `target`, filling in the default target when it is UNDEFINED;
    // null when source equals target, the source is not supported or the target is not accepted.
    virtual DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const = 0;
};
} // namespace Vesk::Util
