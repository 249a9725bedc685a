#include "engine/video/core/frame_buffer.h"

#include "engine/base/error_output.h"
#include "engine/video/i_texture.h"

namespace Vesk::Video
{
namespace
{
const Math::Matrix<Float> kIdentityMatrix;
}

FrameBuffer::FrameBuffer(IRenderer* renderer) : Object(renderer) {}

FrameBuffer::~FrameBuffer()
{
    for (UInt32 i = 0; i < kMaxPasses; ++i)
    {
        if (mAttachedColorTextures[i] != nullptr)
        {
            VESK_PRINT_ERROR("Color texture still attached at target %u", i);
        }
        if (mAttachedDepthTextures[i] != nullptr)
        {
            VESK_PRINT_ERROR("Depth texture still attached at target %u", i);
        }
        if (mAttachedStencilTextures[i] != nullptr)
        {
            VESK_PRINT_ERROR("Stencil texture still attached at target %u", i);
        }
    }
}

VESK_VIDEO_KIND_BASE_RECORD(FrameBuffer)

void FrameBuffer::ResetToDefaults() {}

Bool FrameBuffer::FinishPass(UInt32)
{
    return true;
}

Bool FrameBuffer::EndFrame(UInt32)
{
    return true;
}

Bool FrameBuffer::SetDepthBufferFormat(IEnums::DepthBufferFormat format)
{
    return SetBeforeInit(mDepthBufferFormat, format);
}

Bool FrameBuffer::SetStencilBufferFormat(IEnums::StencilBufferFormat format)
{
    return SetBeforeInit(mStencilBufferFormat, format);
}

Bool FrameBuffer::SetColorTexture(ITexture* texture, UInt32 index)
{
    if (index != 0)
    {
        return false;
    }
    mColorTexture = texture;
    return true;
}

Bool FrameBuffer::SetDepthTexture(ITexture* texture)
{
    mDepthTexture = texture;
    return true;
}

Bool FrameBuffer::SetStencilTexture(ITexture* texture)
{
    mStencilTexture = texture;
    return true;
}

Bool FrameBuffer::SetDelinearizationEnabled(Bool enabled)
{
    return SetBeforeInit(mDelinearization, enabled);
}

Bool FrameBuffer::SetMipMapGenerationEnabled(Bool enabled)
{
    return SetBeforeInit(mMipMapGeneration, enabled);
}

Bool FrameBuffer::SetTargetLayer(UInt32 layer)
{
    return SetBeforeInit(mTargetLayer, layer);
}

Bool FrameBuffer::SetTargetMipLevel(UInt32 level)
{
    return SetBeforeInit(mTargetMipLevel, level);
}

Bool FrameBuffer::SetNumberOfSamples(UInt32 count)
{
    if (IsInitialized())
    {
        return false;
    }
    mNumberOfSamples = count == 0 ? 1 : count;
    return true;
}

Bool FrameBuffer::SetSortOrder(SInt32 sortOrder)
{
    mSortOrder = sortOrder;
    return true;
}

const Math::Matrix<Float>& FrameBuffer::GetPassTransform(UInt32 pass) const
{
    return pass < kMaxPasses ? mPassTransforms[pass] : kIdentityMatrix;
}

Bool FrameBuffer::DetachTexture(ITexture* texture)
{
    for (UInt32 i = 0; i < kMaxPasses; ++i)
    {
        for (ITexture** attached :
             {&mAttachedColorTextures[i], &mAttachedDepthTextures[i], &mAttachedStencilTextures[i]})
        {
            if (*attached == texture)
            {
                *attached = nullptr;
            }
        }
    }
    return true;
}

void FrameBuffer::SetPasses(UInt32 count, IEnums::TextureTarget firstTarget)
{
    mNumberOfPasses = count < kMaxPasses ? count : kMaxPasses;
    mFirstPassTarget = firstTarget;
}

const Char* FrameBuffer::GetAttachmentMismatch() const
{
    const auto sameSize = [](const ITexture* a, const ITexture* b)
    { return a->GetSizeX(0) == b->GetSizeX(0) && a->GetSizeY(0) == b->GetSizeY(0); };
    if (mColorTexture != nullptr)
    {
        if (mDepthTexture != nullptr && mDepthTexture->GetType() != mColorTexture->GetType())
        {
            return "Depth texture must have same type as color texture";
        }
        if (mDepthTexture != nullptr && !sameSize(mDepthTexture, mColorTexture))
        {
            return "Depth texture must have same dimensions as color texture";
        }
        if (mStencilTexture != nullptr && mStencilTexture->GetType() != mColorTexture->GetType())
        {
            return "Stencil texture must have same type as color texture";
        }
        if (mStencilTexture != nullptr && !sameSize(mStencilTexture, mColorTexture))
        {
            return "Stencil texture must have same dimensions as color texture";
        }
    }
    else if (mDepthTexture != nullptr && mStencilTexture != nullptr)
    {
        if (mStencilTexture->GetType() != mDepthTexture->GetType())
        {
            return "Stencil texture must have same type as depth texture";
        }
        if (!sameSize(mStencilTexture, mDepthTexture))
        {
            return "Stencil texture must have same dimensions as depth texture";
        }
    }
    return nullptr;
}

void FrameBuffer::SetTargetSize(UInt32 sizeX, UInt32 sizeY)
{
    mSizeX = sizeX;
    mSizeY = sizeY;
}

void FrameBuffer::SetPassTransform(UInt32 pass, const Math::Matrix<Float>& transform)
{
    if (pass < kMaxPasses)
    {
        mPassTransforms[pass] = transform;
    }
}
} // namespace Vesk::Video
