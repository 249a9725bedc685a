// Vesk::Video::IFrameBuffer: the renderer's off-screen render target (class "FrameBuffer"). Formats, layer, level,
// samples and the two flags are fixed at Init; the three textures and the sort order may change later. The back end
// builds the native target in Init and fills the passes (one per cube face for a cube target), their transforms and
// the size.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IObject;
class ITexture;

class IFrameBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // What the renderer uses while it draws into the frame buffer: each pass is made the render target in turn
    // (Enable), drawn with its pass transform and finished (FinishPass); Disable (0) returns to the default target
    // after the last pass, and EndFrame comes once per drawn frame.
    virtual Bool Enable(UInt32 pass) = 0;
    virtual Bool Disable(UInt32 pass) = 0;
    virtual Bool FinishPass(UInt32 pass) = 0;
    virtual Bool Flush() = 0;
    virtual Bool EndFrame(UInt32 frameNumber) = 0;
    // Before Init.
    virtual Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) = 0;
    virtual IEnums::DepthBufferFormat GetDepthBufferFormat() const = 0;
    virtual Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) = 0;
    virtual IEnums::StencilBufferFormat GetStencilBufferFormat() const = 0;
    // Only colour index 0 exists.
    virtual Bool SetColorTexture(ITexture* texture, UInt32 index) = 0;
    virtual ITexture* GetColorTexture() const = 0;
    virtual Bool SetDepthTexture(ITexture* texture) = 0;
    virtual ITexture* GetDepthTexture() const = 0;
    virtual Bool SetStencilTexture(ITexture* texture) = 0;
    virtual ITexture* GetStencilTexture() const = 0;
    // Before Init.
    virtual Bool SetDelinearizationEnabled(Bool enabled) = 0;
    virtual Bool IsDelinearizationEnabled() const = 0;
    virtual Bool SetMipMapGenerationEnabled(Bool enabled) = 0;
    virtual Bool IsMipMapGenerationEnabled() const = 0;
    virtual Bool SetTargetLayer(UInt32 layer) = 0;
    virtual UInt32 GetTargetLayer() const = 0;
    virtual Bool SetTargetMipLevel(UInt32 level) = 0;
    virtual UInt32 GetTargetMipLevel() const = 0;
    // 0 is stored as 1.
    virtual Bool SetNumberOfSamples(UInt32 count) = 0;
    virtual UInt32 GetNumberOfSamples() const = 0;
    // The renderer draws frame-buffer items in this order; any time.
    virtual Bool SetSortOrder(SInt32 sortOrder) = 0;
    virtual SInt32 GetSortOrder() const = 0;
    virtual UInt32 GetSizeX() const = 0;
    virtual UInt32 GetSizeY() const = 0;
    virtual UInt32 GetNumberOfPasses() const = 0;
    // Passes 0 to 5; the identity beyond.
    virtual const Math::Matrix<Float>& GetPassTransform(UInt32 pass) const = 0;
    virtual Bool IsValid() const = 0;
    // Forgets the texture wherever a pass attached it.
    virtual Bool DetachTexture(ITexture* texture) = 0;
    virtual ~IFrameBuffer() = default;
};
} // namespace Vesk::Video
