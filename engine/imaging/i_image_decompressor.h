// Vesk::Util::IImageDecompressor: the decompressor of a family of block-compressed pixel formats, kept by the util
// factory like the decoders (one shared, stateless instance per class and name form; never deleted by callers).
//
// Only what the engine core asks is declared so far; the imaging subsystem completes the interface with the
// decompression itself.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/reflection/factory_object.h"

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
    // True when the decompressor has a target format for this compressed format.
    virtual Bool IsSupported(IEnums::PixelFormat format) const = 0;
};
} // namespace Vesk::Util
