// Vesk::Graph::NormalizationCubemapTexture: a cube map whose texels hold the unit direction from the cube's centre
// through them, encoded as colour (r, g, b) = (direction + 1) / 2, so that a shader normalises a vector by looking
// it up. Its faces are "sizeX" texels square, made at Init in the cube-map face order +X, -X, +Y, -Y, +Z, -Z with
// the usual face orientation; it starts with mip maps off.
#pragma once

#include "engine/base/vector.h"
#include "engine/graph/texture.h"

#include <memory>

namespace Vesk::Util
{
class VideoStream;
}

namespace Vesk::Graph
{
class NormalizationCubemapTexture : public SourcelessTexture
{
public:
    static constexpr UInt32 kFaces = 6;

    explicit NormalizationCubemapTexture(const IFactory* factory);
    ~NormalizationCubemapTexture() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::CUBE; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }

    // The unit direction of the texel centre (x, y) of a face of the size; w is 0.
    static Math::Vector<Float> GetTexelDirection(UInt32 face, UInt32 x, UInt32 y, UInt32 size);

protected:
    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;

private:
    std::unique_ptr<Util::VideoStream> mFaces[kFaces];
};
} // namespace Vesk::Graph
