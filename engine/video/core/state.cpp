#include "engine/video/core/state.h"

#include "engine/base/vector.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Video
{
void State::RenderStateCache::Reset()
{
    *this = RenderStateCache();
    mColorBufferMask = kUndefinedMask;
    mDepthBufferMask = kUndefinedMask;
    mStencilWriteMask = kUndefinedMask;
}

void State::RenderStateCache::ResetBufferMasks()
{
    mColorBufferMode = 0;
    mColorBufferMask = kUndefinedMask;
    mDepthBufferMode = 0;
    mDepthBufferMask = kUndefinedMask;
    mStencilBufferMode = 0;
    mStencilWriteMask = kUndefinedMask;
}

State::State(IVideoInterface* videoInterface) : mVideoInterface(videoInterface) {}

State::~State() = default;

void State::Reset()
{
    for (UInt32& word : mViewportWords)
    {
        word = 0;
    }
    mViewportWidth = mViewportHeight = 0;
    mViewportInverseWidth = mViewportInverseHeight = 0;

    mCurrentModelTransform = nullptr;
    mCurrentTargetTransform = nullptr;
    mCurrentCamera = nullptr;
    mCurrentVertices = nullptr;
    mCurrentMaterial = nullptr;
    mCurrentConstants = nullptr;
    mCurrentProgram = nullptr;
    for (UInt32 i = 0; i < kMaxTextureUnits; ++i)
    {
        mCurrentTextures[i] = nullptr;
        mPreviousTextures[i] = nullptr;
    }
    for (UInt32 i = 0; i < kMaxLights; ++i)
    {
        mCurrentLights[i] = nullptr;
        mPreviousLights[i] = nullptr;
    }
    for (IBone*& bone : mCurrentBones)
    {
        bone = nullptr;
    }
    mPreviousCamera = nullptr;
    mPreviousVertices = nullptr;
    mPreviousMaterial = nullptr;
    mPreviousConstants = nullptr;
    mPreviousProgram = nullptr;

    ++mFrameCounter;

    mNumberOfEnabledTextureUnits = 0;
    mNumberOfEnabledLights = 0;
    mFurtherWords[0] = mFurtherWords[1] = 0;
    for (auto& words : mTextureUnitWords)
    {
        for (UInt32& word : words)
        {
            word = 0;
        }
    }
    mNativeBinding[0] = mNativeBinding[1] = -1;
    mNativeBindingWords[0] = mNativeBindingWords[1] = 0;
    for (TextureUnitRecord& record : mTextureUnits)
    {
        record = TextureUnitRecord();
    }
    mNumberOfBoundSamplers = 0;
    for (SInt32& slot : mSamplerSlots)
    {
        slot = -1;
    }

    mRenderStates.Reset();
    mViewRect = Rect();
    mCameraRect = Rect();
    mLightRect = Rect();
    mLightRectValid = false;
    mLightScissorActive = false;
    mScissorEmpty = false;
    mDepthOffsets[0] = mDepthOffsets[1] = 0;
}

void State::ResetTextureUnits()
{
    for (TextureUnitRecord& record : mTextureUnits)
    {
        record.mBound = false;
    }
    for (SInt32& slot : mSamplerSlots)
    {
        slot = -1;
    }
    mNumberOfBoundSamplers = 0;
}

IVideoInterface* State::GetVideoInterface() const
{
    return mVideoInterface;
}

void State::SetViewportSize(UInt32 width, UInt32 height)
{
    mViewportWidth = static_cast<Float>(width);
    mViewportHeight = static_cast<Float>(height);
    mViewportInverseWidth = width == 0 ? 0.0f : 1.0f / mViewportWidth;
    mViewportInverseHeight = height == 0 ? 0.0f : 1.0f / mViewportHeight;
}

void State::SetLightRect(const Math::Vector<Float>& bounds, UInt32 width, UInt32 height)
{
    // Bounds of a degenerate light (a spot without an opening projects to infinity) are clamped before the
    // conversion, which is undefined outside the integers; an edge that is not a number stays the camera's.
    const auto toPixel = [](Float ndc, UInt32 size, SInt32 otherwise)
    {
        const double pixel = (static_cast<double>(ndc) + 1.0) * static_cast<double>(size) * 0.5;
        return std::isnan(pixel) ? otherwise : static_cast<SInt32>(std::clamp(pixel, -2147483648.0, 2147483647.0));
    };
    const Rect& camera = mCameraRect;
    mLightRect.mLeft = std::min(camera.mRight, std::max(camera.mLeft, toPixel(bounds.x, width, camera.mLeft)));
    mLightRect.mBottom = std::min(camera.mTop, std::max(camera.mBottom, toPixel(bounds.y, height, camera.mBottom)));
    mLightRect.mRight = std::min(camera.mRight, std::max(camera.mLeft, toPixel(bounds.z, width, camera.mRight)));
    mLightRect.mTop = std::min(camera.mTop, std::max(camera.mBottom, toPixel(bounds.w, height, camera.mTop)));
    mLightRectValid = true;
}

Bool State::ClampCameraRect(const Rect& screen)
{
    Rect& rect = mCameraRect;
    rect.mLeft = std::max(screen.mLeft, mViewRect.mLeft);
    rect.mBottom = std::max(screen.mBottom, mViewRect.mBottom);
    rect.mRight = std::max(rect.mLeft, std::min(screen.mRight, mViewRect.mRight));
    rect.mTop = std::max(rect.mBottom, std::min(screen.mTop, mViewRect.mTop));
    return rect.IsEmpty();
}
} // namespace Vesk::Video
