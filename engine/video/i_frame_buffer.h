// Vesk::Video::IFrameBuffer: the renderer's off-screen render target (class "FrameBuffer"). Formats, layer, level,
// samples and the two flags are fixed at Init; the three textures and the sort order may change later.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IObject;
class ITexture;

class IFrameBuffer
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) = 0;
    virtual Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) = 0;
    // Only colour index 0 exists.
    virtual Bool SetColorTexture(ITexture* texture, UInt32 index) = 0;
    virtual Bool SetDepthTexture(ITexture* texture) = 0;
    virtual Bool SetStencilTexture(ITexture* texture) = 0;
    virtual Bool SetDelinearizationEnabled(Bool enabled) = 0;
    virtual Bool SetMipMapGenerationEnabled(Bool enabled) = 0;
    virtual Bool SetTargetLayer(UInt32 layer) = 0;
    virtual Bool SetTargetMipLevel(UInt32 level) = 0;
    // 0 is stored as 1.
    virtual Bool SetNumberOfSamples(UInt32 count) = 0;
    virtual Bool SetSortOrder(SInt32 sortOrder) = 0;
    virtual SInt32 GetSortOrder() const = 0;
    // What the renderer uses while it draws into the frame buffer: each pass is made the render target in turn
    // (Enable), drawn with its pass transform and finished (FinishPass); Disable (0) returns to the default target
    // after the last pass, and EndFrame comes once per drawn frame.
    virtual Bool IsValid() const = 0;
    virtual UInt32 GetNumberOfPasses() const = 0;
    virtual Bool Enable(UInt32 pass) = 0;
    virtual Bool Disable(UInt32 pass) = 0;
    virtual Bool FinishPass(UInt32 pass) = 0;
    virtual Bool EndFrame(UInt32 frameNumber) = 0;
    virtual const Math::Matrix<Float>& GetPassTransform(UInt32 pass) const = 0;
    virtual UInt32 GetSizeX() const = 0;
    virtual UInt32 GetSizeY() const = 0;
    virtual ~IFrameBuffer() = default;
};
} // namespace Vesk::Video
