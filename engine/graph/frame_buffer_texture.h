// Vesk::Graph::FrameBufferTexture: a texture node without an image source, whose content is whatever is rendered into
// it through a frame buffer. At Init it creates an empty render-target video texture of its type, number of layers,
// (prescaled) size and pixel format; consumers then use it like any other texture.
#pragma once

#include "engine/graph/texture.h"

namespace Vesk::Graph
{
class FrameBufferTexture : public SourcelessTexture
{
public:
    explicit FrameBufferTexture(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    // Refused once the node is initialised.
    Bool SetType(IEnums::TextureType type) override;
    IEnums::TextureType GetType() const override { return mType; }
    Bool SetNumberOfLayers(UInt32 count) override;
    UInt32 GetNumberOfLayers() const override { return mNumberOfLayers; }
    UInt32 GetPrescaledSizeX() const { return mPrescaledSizeX; }
    UInt32 GetPrescaledSizeY() const { return mPrescaledSizeY; }

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;

private:
    IEnums::TextureType mType = IEnums::TextureType::FLAT;
    UInt32 mNumberOfLayers = 1;
    UInt32 mPrescaleFactor = 1;
    UInt32 mPrescaledSizeX = 0;
    UInt32 mPrescaledSizeY = 0;
};
} // namespace Vesk::Graph
