#include "engine/video/core/material.h"

#include "engine/video/core/state.h"

namespace Vesk::Video
{
Material::Material(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Material)

void Material::ResetToDefaults() {}

Bool Material::SetClearBit(UInt32 bit, Bool clear)
{
    mClearFlags = clear ? (mClearFlags | bit) : (mClearFlags & ~bit);
    return true;
}

Bool Material::SetColorClearValue(const Color& color)
{
    mColorClearValue = color;
    return true;
}

Bool Material::SetDepthClearValue(Float value)
{
    mDepthClearValue = value;
    return true;
}

Bool Material::SetStencilClearValue(UInt8 value)
{
    mStencilClearValue = value;
    return true;
}

Bool Material::SetVisibleFaces(IEnums::PolygonFaces faces)
{
    mVisibleFaces = faces;
    return true;
}

Bool Material::SetColorBufferMode(IEnums::ColorBufferMode mode)
{
    mColorBufferMode = mode;
    return true;
}

Bool Material::SetColorBufferMask(IEnums::ColorBufferMask mask)
{
    mColorBufferMask = mask;
    return true;
}

Bool Material::SetDepthBufferMode(IEnums::DepthBufferMode mode)
{
    mDepthBufferMode = mode;
    return true;
}

Bool Material::SetDepthBufferMask(UInt32 mask)
{
    mDepthBufferMask = mask;
    return true;
}

Bool Material::SetDepthTestFunction(IEnums::DepthTestFunction function)
{
    mDepthTestFunction = function;
    return true;
}

Bool Material::SetStencilBufferMode(IEnums::StencilBufferMode mode)
{
    mStencilBufferMode = mode;
    return true;
}

Bool Material::SetStencilBufferMask(UInt32 mask)
{
    mStencilBufferMask = mask;
    return true;
}

Bool Material::SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back)
{
    mFrontStencilTestFunction = front;
    mBackStencilTestFunction = back;
    return true;
}

Bool Material::SetStencilTestReferenceValue(SInt32 front, SInt32 back)
{
    mFrontStencilTestReferenceValue = front;
    mBackStencilTestReferenceValue = back;
    return true;
}

Bool Material::SetStencilTestMask(UInt32 front, UInt32 back)
{
    mFrontStencilTestMask = front;
    mBackStencilTestMask = back;
    return true;
}

Bool Material::SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back)
{
    mFrontFailedStencilAction = front;
    mBackFailedStencilAction = back;
    return true;
}

Bool Material::SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                        IEnums::StencilBufferAction back)
{
    mFrontFailedDepthAction = front;
    mBackFailedDepthAction = back;
    return true;
}

Bool Material::SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                        IEnums::StencilBufferAction back)
{
    mFrontPassedDepthAction = front;
    mBackPassedDepthAction = back;
    return true;
}

Bool Material::SetBlendMode(IEnums::BlendMode mode)
{
    mBlendMode = mode;
    return true;
}

Bool Material::SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                                IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha)
{
    mSrcColorBlendFunction = srcColor;
    mSrcAlphaBlendFunction = srcAlpha;
    mDstColorBlendFunction = dstColor;
    mDstAlphaBlendFunction = dstAlpha;
    return true;
}

Bool Material::SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha)
{
    mColorBlendEquation = color;
    mAlphaBlendEquation = alpha;
    return true;
}

Bool Material::SetObjectSortMode(IEnums::ObjectSortMode mode)
{
    mObjectSortMode = mode;
    return true;
}

Bool Material::SetSortOrder(SInt32 order)
{
    mSortOrder = order;
    return true;
}

Bool Material::SetVariableDepthOffset(Float offset)
{
    mVariableDepthOffset = offset;
    return true;
}

Bool Material::SetConstantDepthOffset(Float offset)
{
    mConstantDepthOffset = offset;
    return true;
}

Bool Material::SetLightStageUnit(SInt32 unit)
{
    mLightStageUnit = unit;
    return true;
}

Bool Material::SetLightMaskEnabled(Bool enabled)
{
    mLightMaskEnabled = enabled;
    return true;
}

Bool Material::SetProgram(IProgram* program)
{
    mProgram = program;
    return true;
}

Bool Material::Disable()
{
    State& state = *GetState();
    state.mPreviousMaterial = state.mCurrentMaterial;
    state.mCurrentMaterial = nullptr;
    return true;
}
} // namespace Vesk::Video
