// Vesk::Video::Material: the back-end-independent base of a material object: it keeps every render state the
// material node sets; the back end applies them to its device when the material becomes current.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_material.h"

namespace Vesk::Video
{
class Material : public Object, public IMaterial
{
public:
    static constexpr UInt32 kClearColor = 0x1;
    static constexpr UInt32 kClearDepth = 0x2;
    static constexpr UInt32 kClearStencil = 0x4;

    explicit Material(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    // The State has no current material, and the one before becomes the previous.
    Bool Disable() override;
    Bool SetVisibleFaces(IEnums::PolygonFaces faces) override;
    IEnums::PolygonFaces GetVisibleFaces() const override { return mVisibleFaces; }
    Bool SetColorBufferMode(IEnums::ColorBufferMode mode) override;
    IEnums::ColorBufferMode GetColorBufferMode() const override { return mColorBufferMode; }
    Bool SetColorBufferMask(IEnums::ColorBufferMask mask) override;
    IEnums::ColorBufferMask GetColorBufferMask() const override { return mColorBufferMask; }
    Bool SetDepthBufferMode(IEnums::DepthBufferMode mode) override;
    IEnums::DepthBufferMode GetDepthBufferMode() const override { return mDepthBufferMode; }
    Bool SetDepthBufferMask(UInt32 mask) override;
    UInt32 GetDepthBufferMask() const override { return mDepthBufferMask; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override;
    IEnums::DepthTestFunction GetDepthTestFunction() const override { return mDepthTestFunction; }
    Bool SetStencilBufferMode(IEnums::StencilBufferMode mode) override;
    IEnums::StencilBufferMode GetStencilBufferMode() const override { return mStencilBufferMode; }
    Bool SetStencilBufferMask(UInt32 mask) override;
    UInt32 GetStencilBufferMask() const override { return mStencilBufferMask; }
    Bool SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back) override;
    IEnums::StencilTestFunction GetFrontStencilTestFunction() const override { return mFrontStencilTestFunction; }
    IEnums::StencilTestFunction GetBackStencilTestFunction() const override { return mBackStencilTestFunction; }
    Bool SetStencilTestReferenceValue(SInt32 front, SInt32 back) override;
    SInt32 GetFrontStencilTestReferenceValue() const override { return mFrontStencilTestReferenceValue; }
    SInt32 GetBackStencilTestReferenceValue() const override { return mBackStencilTestReferenceValue; }
    Bool SetStencilTestMask(UInt32 front, UInt32 back) override;
    UInt32 GetFrontStencilTestMask() const override { return mFrontStencilTestMask; }
    UInt32 GetBackStencilTestMask() const override { return mBackStencilTestMask; }
    Bool SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                    IEnums::StencilBufferAction back) override;
    IEnums::StencilBufferAction GetFrontStencilBufferActionForFailedStencilTest() const override
    {
        return mFrontFailedStencilAction;
    }
    IEnums::StencilBufferAction GetBackStencilBufferActionForFailedStencilTest() const override
    {
        return mBackFailedStencilAction;
    }
    Bool SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override;
    IEnums::StencilBufferAction GetFrontStencilBufferActionForFailedDepthTest() const override
    {
        return mFrontFailedDepthAction;
    }
    IEnums::StencilBufferAction GetBackStencilBufferActionForFailedDepthTest() const override
    {
        return mBackFailedDepthAction;
    }
    Bool SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override;
    IEnums::StencilBufferAction GetFrontStencilBufferActionForPassedDepthTest() const override
    {
        return mFrontPassedDepthAction;
    }
    IEnums::StencilBufferAction GetBackStencilBufferActionForPassedDepthTest() const override
    {
        return mBackPassedDepthAction;
    }
    Bool SetBlendMode(IEnums::BlendMode mode) override;
    IEnums::BlendMode GetBlendMode() const override { return mBlendMode; }
    Bool SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                          IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha) override;
    IEnums::BlendFunction GetSrcColorBlendFunction() const override { return mSrcColorBlendFunction; }
    IEnums::BlendFunction GetSrcAlphaBlendFunction() const override { return mSrcAlphaBlendFunction; }
    IEnums::BlendFunction GetDstColorBlendFunction() const override { return mDstColorBlendFunction; }
    IEnums::BlendFunction GetDstAlphaBlendFunction() const override { return mDstAlphaBlendFunction; }
    Bool SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha) override;
    IEnums::BlendEquation GetColorBlendEquation() const override { return mColorBlendEquation; }
    IEnums::BlendEquation GetAlphaBlendEquation() const override { return mAlphaBlendEquation; }
    Bool SetClearColorBuffer(Bool clear) override { return SetClearBit(kClearColor, clear); }
    Bool GetClearColorBuffer() const override { return (mClearFlags & kClearColor) != 0; }
    Bool SetClearDepthBuffer(Bool clear) override { return SetClearBit(kClearDepth, clear); }
    Bool GetClearDepthBuffer() const override { return (mClearFlags & kClearDepth) != 0; }
    Bool SetClearStencilBuffer(Bool clear) override { return SetClearBit(kClearStencil, clear); }
    Bool GetClearStencilBuffer() const override { return (mClearFlags & kClearStencil) != 0; }
    Bool SetColorClearValue(const Color& color) override;
    const Color& GetColorClearValue() const override { return mColorClearValue; }
    Bool SetDepthClearValue(Float value) override;
    Float GetDepthClearValue() const override { return mDepthClearValue; }
    Bool SetStencilClearValue(UInt8 value) override;
    UInt8 GetStencilClearValue() const override { return static_cast<UInt8>(mStencilClearValue); }
    Bool SetObjectSortMode(IEnums::ObjectSortMode mode) override;
    IEnums::ObjectSortMode GetObjectSortMode() const override { return mObjectSortMode; }
    Bool SetSortOrder(SInt32 order) override;
    SInt32 GetSortOrder() const override { return mSortOrder; }
    Bool SetVariableDepthOffset(Float offset) override;
    Float GetVariableDepthOffset() const override { return mVariableDepthOffset; }
    Bool SetConstantDepthOffset(Float offset) override;
    Float GetConstantDepthOffset() const override { return mConstantDepthOffset; }
    Bool SetLightStageUnit(SInt32 unit) override;
    SInt32 GetLightStageUnit() const override { return mLightStageUnit; }
    Bool SetLightMaskEnabled(Bool enabled) override;
    Bool IsLightMaskEnabled() const override { return mLightMaskEnabled; }
    Bool SetProgram(IProgram* program) override;
    IProgram* GetProgram() const override { return mProgram; }

    // The three clear bits.
    UInt32 GetClearFlags() const { return mClearFlags; }

private:
    Bool SetClearBit(UInt32 bit, Bool clear);

    IEnums::PolygonFaces mVisibleFaces = IEnums::PolygonFaces::FRONT_ONLY;
    IEnums::ColorBufferMode mColorBufferMode = IEnums::ColorBufferMode::WRITE_ONLY;
    IEnums::ColorBufferMask mColorBufferMask = IEnums::ColorBufferMask::ALL;
    IEnums::DepthBufferMode mDepthBufferMode = IEnums::DepthBufferMode::READ_AND_WRITE;
    UInt32 mDepthBufferMask = 1;
    IEnums::DepthTestFunction mDepthTestFunction = IEnums::DepthTestFunction::LESS_OR_EQUAL;
    IEnums::StencilBufferMode mStencilBufferMode = IEnums::StencilBufferMode::NONE;
    UInt32 mStencilBufferMask = 255;
    IEnums::StencilTestFunction mFrontStencilTestFunction = IEnums::StencilTestFunction::ALWAYS;
    IEnums::StencilTestFunction mBackStencilTestFunction = IEnums::StencilTestFunction::ALWAYS;
    SInt32 mFrontStencilTestReferenceValue = 0;
    SInt32 mBackStencilTestReferenceValue = 0;
    UInt32 mFrontStencilTestMask = 0xFFFFFFFFu;
    UInt32 mBackStencilTestMask = 0xFFFFFFFFu;
    IEnums::StencilBufferAction mFrontFailedStencilAction = IEnums::StencilBufferAction::KEEP;
    IEnums::StencilBufferAction mBackFailedStencilAction = IEnums::StencilBufferAction::KEEP;
    IEnums::StencilBufferAction mFrontFailedDepthAction = IEnums::StencilBufferAction::KEEP;
    IEnums::StencilBufferAction mBackFailedDepthAction = IEnums::StencilBufferAction::KEEP;
    IEnums::StencilBufferAction mFrontPassedDepthAction = IEnums::StencilBufferAction::KEEP;
    IEnums::StencilBufferAction mBackPassedDepthAction = IEnums::StencilBufferAction::KEEP;
    IEnums::BlendMode mBlendMode = IEnums::BlendMode::NONE;
    IEnums::BlendFunction mSrcColorBlendFunction = IEnums::BlendFunction::SRC_ALPHA;
    IEnums::BlendFunction mSrcAlphaBlendFunction = IEnums::BlendFunction::SRC_ALPHA;
    IEnums::BlendFunction mDstColorBlendFunction = IEnums::BlendFunction::ONE_MINUS_SRC_ALPHA;
    IEnums::BlendFunction mDstAlphaBlendFunction = IEnums::BlendFunction::ONE_MINUS_SRC_ALPHA;
    IEnums::BlendEquation mColorBlendEquation = IEnums::BlendEquation::ADD;
    IEnums::BlendEquation mAlphaBlendEquation = IEnums::BlendEquation::ADD;
    UInt32 mClearFlags = 0;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 0.0f};
    Float mDepthClearValue = 1.0f;
    UInt32 mStencilClearValue = 0;
    IEnums::ObjectSortMode mObjectSortMode = IEnums::ObjectSortMode::BY_MATERIAL;
    SInt32 mSortOrder = 0;
    Float mVariableDepthOffset = 0.0f;
    Float mConstantDepthOffset = 0.0f;
    SInt32 mLightStageUnit = -1;
    Bool mLightMaskEnabled = false;
    IProgram* mProgram = nullptr;
};
} // namespace Vesk::Video
