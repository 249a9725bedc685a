// Vesk::Util::IFactory: the util factory as image code uses it: the shared codec instances by name (any name form
// of a registered class) or, for decompressors, by the compressed pixel format. The instances stay owned by the
// factory; callers use them and never delete them. Lookups only read and may come from any thread.
#pragma once

#include "engine/core/util_factory_registry.h"

namespace Vesk::Util
{
class IFactory : public IFactoryRegistry
{
public:
    // Counted: only the first start registers the built-in classes and makes the instances. Always true.
    virtual Bool Init() = 0;
    // Counted: only the last stop deletes the instances and unregisters the built-in classes. False, changing
    // nothing, without a matching Init.
    virtual Bool DeInit() = 0;
    virtual const IImageDecoder* GetImageDecoder(const ImageDecoderClassInfo& classInfo) const = 0;
    // The first instance under exactly this name form; null when none.
    virtual const IImageDecoder* GetImageDecoder(const String& className) const = 0;
    virtual const IImageEncoder* GetImageEncoder(const ImageEncoderClassInfo& classInfo) const = 0;
    virtual const IImageEncoder* GetImageEncoder(const String& className) const = 0;
    // The first instance, in instance order, that can decompress the format; null when none can.
    virtual const IImageDecompressor* GetImageDecompressor(IEnums::PixelFormat format) const = 0;
    virtual const IImageDecompressor* GetImageDecompressor(const ImageDecompressorClassInfo& classInfo) const = 0;
    virtual const IImageDecompressor* GetImageDecompressor(const String& className) const = 0;
};
} // namespace Vesk::Util
