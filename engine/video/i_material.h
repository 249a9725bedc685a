// Vesk::Video::IMaterial: the renderer's set of fixed render states of a material node (class "Material"): the
// program, visible faces, colour, depth and stencil buffer use and tests (front and back faces apart), blending,
// clears, how items with the material are sorted, depth offsets and the light-stage settings. The material node sets
// every value once before Init; no setter validates its value. The back end applies the states when the material
// becomes current and sends only what differs from its cache of the device's states.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class IObject;
class IProgram;

class IMaterial
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool ApplyToProgram(IProgram* program) = 0;
    virtual Bool SetVisibleFaces(IEnums::PolygonFaces faces) = 0;
    virtual IEnums::PolygonFaces GetVisibleFaces() const = 0;
    virtual Bool SetColorBufferMode(IEnums::ColorBufferMode mode) = 0;
    virtual IEnums::ColorBufferMode GetColorBufferMode() const = 0;
    virtual Bool SetColorBufferMask(IEnums::ColorBufferMask mask) = 0;
    virtual IEnums::ColorBufferMask GetColorBufferMask() const = 0;
    virtual Bool SetDepthBufferMode(IEnums::DepthBufferMode mode) = 0;
    virtual IEnums::DepthBufferMode GetDepthBufferMode() const = 0;
    virtual Bool SetDepthBufferMask(UInt32 mask) = 0;
    virtual UInt32 GetDepthBufferMask() const = 0;
    virtual Bool SetDepthTestFunction(IEnums::DepthTestFunction function) = 0;
    virtual IEnums::DepthTestFunction GetDepthTestFunction() const = 0;
    virtual Bool SetStencilBufferMode(IEnums::StencilBufferMode mode) = 0;
    virtual IEnums::StencilBufferMode GetStencilBufferMode() const = 0;
    virtual Bool SetStencilBufferMask(UInt32 mask) = 0;
    virtual UInt32 GetStencilBufferMask() const = 0;
    virtual Bool SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back) = 0;
    virtual IEnums::StencilTestFunction GetFrontStencilTestFunction() const = 0;
    virtual IEnums::StencilTestFunction GetBackStencilTestFunction() const = 0;
    virtual Bool SetStencilTestReferenceValue(SInt32 front, SInt32 back) = 0;
    virtual SInt32 GetFrontStencilTestReferenceValue() const = 0;
    virtual SInt32 GetBackStencilTestReferenceValue() const = 0;
    virtual Bool SetStencilTestMask(UInt32 front, UInt32 back) = 0;
    virtual UInt32 GetFrontStencilTestMask() const = 0;
    virtual UInt32 GetBackStencilTestMask() const = 0;
    virtual Bool SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                            IEnums::StencilBufferAction back) = 0;
    virtual IEnums::StencilBufferAction GetFrontStencilBufferActionForFailedStencilTest() const = 0;
    virtual IEnums::StencilBufferAction GetBackStencilBufferActionForFailedStencilTest() const = 0;
    virtual Bool SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back) = 0;
    virtual IEnums::StencilBufferAction GetFrontStencilBufferActionForFailedDepthTest() const = 0;
    virtual IEnums::StencilBufferAction GetBackStencilBufferActionForFailedDepthTest() const = 0;
    virtual Bool SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back) = 0;
    virtual IEnums::StencilBufferAction GetFrontStencilBufferActionForPassedDepthTest() const = 0;
    virtual IEnums::StencilBufferAction GetBackStencilBufferActionForPassedDepthTest() const = 0;
    virtual Bool SetBlendMode(IEnums::BlendMode mode) = 0;
    virtual IEnums::BlendMode GetBlendMode() const = 0;
    virtual Bool SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                                  IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha) = 0;
    virtual IEnums::BlendFunction GetSrcColorBlendFunction() const = 0;
    virtual IEnums::BlendFunction GetSrcAlphaBlendFunction() const = 0;
    virtual IEnums::BlendFunction GetDstColorBlendFunction() const = 0;
    virtual IEnums::BlendFunction GetDstAlphaBlendFunction() const = 0;
    virtual Bool SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha) = 0;
    virtual IEnums::BlendEquation GetColorBlendEquation() const = 0;
    virtual IEnums::BlendEquation GetAlphaBlendEquation() const = 0;
    // Clears when the material becomes current: bit 0 colour, bit 1 depth, bit 2 stencil buffer.
    virtual Bool SetClearColorBuffer(Bool clear) = 0;
    virtual Bool GetClearColorBuffer() const = 0;
    virtual Bool SetClearDepthBuffer(Bool clear) = 0;
    virtual Bool GetClearDepthBuffer() const = 0;
    virtual Bool SetClearStencilBuffer(Bool clear) = 0;
    virtual Bool GetClearStencilBuffer() const = 0;
    virtual Bool SetColorClearValue(const Color& color) = 0;
    virtual const Color& GetColorClearValue() const = 0;
    virtual Bool SetDepthClearValue(Float value) = 0;
    virtual Float GetDepthClearValue() const = 0;
    virtual Bool SetStencilClearValue(UInt8 value) = 0;
    virtual UInt8 GetStencilClearValue() const = 0;
    virtual Bool SetObjectSortMode(IEnums::ObjectSortMode mode) = 0;
    virtual IEnums::ObjectSortMode GetObjectSortMode() const = 0;
    virtual Bool SetSortOrder(SInt32 order) = 0;
    virtual SInt32 GetSortOrder() const = 0;
    virtual Bool SetVariableDepthOffset(Float offset) = 0;
    virtual Float GetVariableDepthOffset() const = 0;
    virtual Bool SetConstantDepthOffset(Float offset) = 0;
    virtual Float GetConstantDepthOffset() const = 0;
    // The light stage (0 to 3) whose items use the material; -1 for none.
    virtual Bool SetLightStageUnit(SInt32 unit) = 0;
    virtual SInt32 GetLightStageUnit() const = 0;
    virtual Bool SetLightMaskEnabled(Bool enabled) = 0;
    virtual Bool IsLightMaskEnabled() const = 0;
    virtual Bool SetProgram(IProgram* program) = 0;
    virtual IProgram* GetProgram() const = 0;
    virtual ~IMaterial() = default;
};
} // namespace Vesk::Video
