// Vesk::Video::FrameBuffer: the back-end-independent base of an off-screen render target: the colour, depth and
// stencil textures, buffer formats, layer and mip level to render into, sample count and sort order, and what the
// back end fills when it builds the native target in Init: the passes (one per cube face for a cube target) with
// their transforms and attached textures, the size and whether the target is complete.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_frame_buffer.h"

namespace Vesk::Video
{
class FrameBuffer : public Object, public IFrameBuffer
{
public:
    static constexpr UInt32 kMaxPasses = 6;

    explicit FrameBuffer(IRenderer* renderer);
    // Reports every texture that a pass still has attached: the back end detaches them before.
    ~FrameBuffer() override;

    VESK_VIDEO_KIND_BASE
    Bool FinishPass(UInt32 pass) override;
    Bool EndFrame(UInt32 frameNumber) override;
    Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) override;
    IEnums::DepthBufferFormat GetDepthBufferFormat() const override { return mDepthBufferFormat; }
    Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) override;
    IEnums::StencilBufferFormat GetStencilBufferFormat() const override { return mStencilBufferFormat; }
    Bool SetColorTexture(ITexture* texture, UInt32 index) override;
    ITexture* GetColorTexture() const override { return mColorTexture; }
    Bool SetDepthTexture(ITexture* texture) override;
    ITexture* GetDepthTexture() const override { return mDepthTexture; }
    Bool SetStencilTexture(ITexture* texture) override;
    ITexture* GetStencilTexture() const override { return mStencilTexture; }
    Bool SetDelinearizationEnabled(Bool enabled) override;
    Bool IsDelinearizationEnabled() const override { return mDelinearization; }
    Bool SetMipMapGenerationEnabled(Bool enabled) override;
    Bool IsMipMapGenerationEnabled() const override { return mMipMapGeneration; }
    Bool SetTargetLayer(UInt32 layer) override;
    UInt32 GetTargetLayer() const override { return mTargetLayer; }
    Bool SetTargetMipLevel(UInt32 level) override;
    UInt32 GetTargetMipLevel() const override { return mTargetMipLevel; }
    Bool SetNumberOfSamples(UInt32 count) override;
    UInt32 GetNumberOfSamples() const override { return mNumberOfSamples; }
    Bool SetSortOrder(SInt32 sortOrder) override;
    SInt32 GetSortOrder() const override { return mSortOrder; }
    UInt32 GetSizeX() const override { return mSizeX; }
    UInt32 GetSizeY() const override { return mSizeY; }
    UInt32 GetNumberOfPasses() const override { return mNumberOfPasses; }
    const Math::Matrix<Float>& GetPassTransform(UInt32 pass) const override;
    Bool IsValid() const override { return mValid; }
    Bool DetachTexture(ITexture* texture) override;

    // The target of pass 0; pass i renders into this target + i.
    IEnums::TextureTarget GetFirstPassTarget() const { return mFirstPassTarget; }
    // The type of the first present of the colour, depth and stencil textures.
    IEnums::TextureType GetTextureType() const { return mTextureType; }
    // The first attached of the colour, depth and stencil textures, which gives the target its size and type; null
    // when none is attached.
    const ITexture* GetFirstAttachment() const
    {
        return mColorTexture != nullptr ? mColorTexture : (mDepthTexture != nullptr ? mDepthTexture : mStencilTexture);
    }

protected:
    // The text of the first texture that does not fit the first attached one (the colour texture, or else the depth
    // texture) in type or in size, the depth texture before the stencil texture and the type before the size; null
    // when they all fit.
    const Char* GetAttachmentMismatch() const;
    // The passes of a flat (1, from FLAT) or cube (6, from CUBE_POS_X) target, as the back end builds them.
    void SetPasses(UInt32 count, IEnums::TextureTarget firstTarget);
    void SetTargetSize(UInt32 sizeX, UInt32 sizeY);
    void SetValid(Bool valid) { mValid = valid; }
    void SetTextureType(IEnums::TextureType type) { mTextureType = type; }
    void SetPassTransform(UInt32 pass, const Math::Matrix<Float>& transform);

    // Per pass, the textures the back end attached as colour, depth and stencil target.
    ITexture* mAttachedColorTextures[kMaxPasses] = {};
    ITexture* mAttachedDepthTextures[kMaxPasses] = {};
    ITexture* mAttachedStencilTextures[kMaxPasses] = {};

private:
    ITexture* mColorTexture = nullptr;
    ITexture* mDepthTexture = nullptr;
    ITexture* mStencilTexture = nullptr;
    IEnums::DepthBufferFormat mDepthBufferFormat = IEnums::DepthBufferFormat::D16;
    IEnums::StencilBufferFormat mStencilBufferFormat = IEnums::StencilBufferFormat::NONE;
    UInt32 mTargetLayer = 0;
    UInt32 mTargetMipLevel = 0;
    UInt32 mNumberOfSamples = 1;
    SInt32 mSortOrder = 0;
    UInt32 mNumberOfPasses = 0;
    IEnums::TextureTarget mFirstPassTarget = IEnums::TextureTarget::DEFAULT;
    IEnums::TextureType mTextureType = IEnums::TextureType::FLAT;
    Math::Matrix<Float> mPassTransforms[kMaxPasses];
    UInt32 mSizeX = 0;
    UInt32 mSizeY = 0;
    Bool mDelinearization = false;
    Bool mMipMapGeneration = false;
    Bool mValid = false;
};
} // namespace Vesk::Video
