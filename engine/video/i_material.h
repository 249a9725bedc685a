// Vesk::Video::IMaterial: the renderer's set of fixed render states of a material node (class "Material"): the
// program, visible faces, colour, depth and stencil buffer use and tests, blending, clears, sorting, depth offsets and
// the light-stage settings. The material node sets every value once before Init; no setter validates its value.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"

namespace Vesk::Video
{
class IObject;
class IProgram;

class IMaterial
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetVisibleFaces(IEnums::PolygonFaces faces) = 0;
    virtual Bool SetColorBufferMode(IEnums::ColorBufferMode mode) = 0;
    virtual Bool SetColorBufferMask(IEnums::ColorBufferMask mask) = 0;
    virtual Bool SetDepthBufferMode(IEnums::DepthBufferMode mode) = 0;
    virtual Bool SetDepthBufferMask(UInt32 mask) = 0;
    virtual Bool SetDepthTestFunction(IEnums::DepthTestFunction function) = 0;
    virtual Bool SetStencilBufferMode(IEnums::StencilBufferMode mode) = 0;
    virtual Bool SetStencilBufferMask(UInt32 mask) = 0;
    virtual Bool SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back) = 0;
    virtual Bool SetStencilTestReferenceValue(SInt32 front, SInt32 back) = 0;
    virtual Bool SetStencilTestMask(UInt32 front, UInt32 back) = 0;
    virtual Bool SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                            IEnums::StencilBufferAction back) = 0;
    virtual Bool SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back) = 0;
    virtual Bool SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back) = 0;
    virtual Bool SetBlendMode(IEnums::BlendMode mode) = 0;
    virtual Bool SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                                  IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha) = 0;
    virtual Bool SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha) = 0;
    virtual Bool SetClearColorBuffer(Bool clear) = 0;
    virtual Bool SetClearDepthBuffer(Bool clear) = 0;
    virtual Bool SetClearStencilBuffer(Bool clear) = 0;
    virtual Bool SetColorClearValue(const Color& color) = 0;
    virtual Bool SetDepthClearValue(Float value) = 0;
    virtual Bool SetStencilClearValue(UInt8 value) = 0;
    virtual Bool SetObjectSortMode(IEnums::ObjectSortMode mode) = 0;
    virtual Bool SetSortOrder(SInt32 order) = 0;
    virtual Bool SetVariableDepthOffset(Float offset) = 0;
    virtual Bool SetConstantDepthOffset(Float offset) = 0;
    virtual Bool SetLightStageUnit(SInt32 unit) = 0;
    virtual Bool SetLightMaskEnabled(Bool enabled) = 0;
    virtual Bool SetProgram(IProgram* program) = 0;
    // What the renderer sorts and groups draw items by.
    virtual SInt32 GetSortOrder() const = 0;
    // -1: the default light stage.
    virtual SInt32 GetLightStageUnit() const = 0;
    virtual IEnums::ObjectSortMode GetObjectSortMode() const = 0;
    virtual IProgram* GetProgram() const = 0;
    virtual ~IMaterial() = default;
};
} // namespace Vesk::Video
