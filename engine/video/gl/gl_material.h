// Vesk::Video::GlEs20::Material: the engine material's render state (culling, colour, depth and stencil buffer use,
// blending, polygon offset, the light-mask scissor and optional clears) applied to an OpenGL context. The GL enum of
// every mapped value is kept precomputed, and Enable calls GL only where the state cache shows that the context
// holds something else, so enabling the current material again costs one comparison.
//
// Setters run on the logic thread between frames; Enable and Disable on the render thread inside the draw loop.
#pragma once

#include "engine/video/core/material.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
class State;

// The engine-to-GL mappings; values outside the tables give the tables' defaults.
GLenum ToGlBlendFunction(IEnums::BlendFunction function);
GLenum ToGlDepthFunction(IEnums::DepthTestFunction function);
GLenum ToGlStencilFunction(IEnums::StencilTestFunction function);
GLenum ToGlStencilAction(IEnums::StencilBufferAction action);
GLenum ToGlBlendEquation(IEnums::BlendEquation equation);

class Material : public Video::Material
{
public:
    explicit Material(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::Material", base "Vesk::Video::Material".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool Enable() override;
    // The material colours reach programs through the renderer's material constant buffer.
    Bool ApplyToProgram(IProgram*) override { return true; }

    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override;
    Bool SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back) override;
    Bool SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                    IEnums::StencilBufferAction back) override;
    Bool SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override;
    Bool SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override;
    Bool SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                          IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha) override;
    Bool SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha) override;

private:
    State& GetGlState() const;
    void ComputeGlValues();
    void ApplyCulling(State& state);
    void ApplyColor(State& state);
    void ApplyDepth(State& state);
    void ApplyDepthFunction(State& state);
    void ApplyStencil(State& state);
    void ApplyStencilFunctions(State& state);
    void ApplyStencilOperations(State& state);
    void ApplyBlending(State& state);
    void ApplyBlendFactorsAndEquations(State& state);
    void ApplyDepthOffsets(State& state);
    void ApplyLightMask(State& state);
    void ApplyClears();

    GLenum mGlDepthFunction = GL_LEQUAL;
    // Front, then back.
    GLenum mGlStencilFunctions[2] = {GL_ALWAYS, GL_ALWAYS};
    // Stencil-fail front, back; depth-fail front, back; depth-pass front, back.
    GLenum mGlStencilOperations[6] = {GL_KEEP, GL_KEEP, GL_KEEP, GL_KEEP, GL_KEEP, GL_KEEP};
    // Source colour, source alpha, destination colour, destination alpha.
    GLenum mGlBlendFactors[4] = {GL_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    // Colour, alpha.
    GLenum mGlBlendEquations[2] = {GL_FUNC_ADD, GL_FUNC_ADD};
};
} // namespace Vesk::Video::GlEs20
