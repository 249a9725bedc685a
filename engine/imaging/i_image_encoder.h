// Vesk::Util::IImageEncoder: the encoder of one image file format, kept by the util factory like the decoders
// (one shared, stateless instance per class and name form; never deleted by callers).
#pragma once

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
class IImageEncoder;
} // namespace Vesk::Util

namespace Vesk
{
template <> struct FactoryCreateFunction<Util::IImageEncoder>
{
    using Type = Util::IImageEncoder* (*)(const Util::IFactory* factory);
};
} // namespace Vesk

namespace Vesk::Util
{
class IImageEncoder : public IFactoryObject<IImageEncoder>
{
public:
    // Encodes the surface's pixels after arranging them in fileFormat through the component map (entry i: the
    // surface component that fills file component i, -1 for none). True on success.
    virtual Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                        IEnums::PixelFormat fileFormat, const SInt32 componentMap[4]) const = 0;
    // Encodes the surface's pixels as they are.
    virtual Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const = 0;
};
} // namespace Vesk::Util
