#include "engine/video/gl/gl_material.h"

#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
UInt32 Word(auto value)
{
    return static_cast<UInt32>(value);
}

GLenum ToGlComparison(UInt32 function, GLenum fallback)
{
    switch (function)
    {
    case 1:
        return GL_NEVER;
    case 2:
        return GL_LESS;
    case 3:
        return GL_LEQUAL;
    case 4:
        return GL_GREATER;
    case 5:
        return GL_GEQUAL;
    case 6:
        return GL_EQUAL;
    case 7:
        return GL_NOTEQUAL;
    case 8:
        return GL_ALWAYS;
    default:
        return fallback;
    }
}

void SetEnabled(GLenum capability, Bool enabled)
{
    if (enabled)
    {
        glEnable(capability);
    }
    else
    {
        glDisable(capability);
    }
}

void SetScissor(const Video::State::Rect& rect)
{
    glScissor(rect.mLeft, rect.mBottom, rect.mRight - rect.mLeft, rect.mTop - rect.mBottom);
}
} // namespace

GLenum ToGlBlendFunction(IEnums::BlendFunction function)
{
    using F = IEnums::BlendFunction;
    switch (function)
    {
    case F::ZERO:
        return GL_ZERO;
    case F::SRC_COLOR:
        return GL_SRC_COLOR;
    case F::ONE_MINUS_SRC_COLOR:
        return GL_ONE_MINUS_SRC_COLOR;
    case F::DST_COLOR:
        return GL_DST_COLOR;
    case F::ONE_MINUS_DST_COLOR:
        return GL_ONE_MINUS_DST_COLOR;
    case F::SRC_ALPHA:
        return GL_SRC_ALPHA;
    case F::ONE_MINUS_SRC_ALPHA:
        return GL_ONE_MINUS_SRC_ALPHA;
    case F::DST_ALPHA:
        return GL_DST_ALPHA;
    case F::ONE_MINUS_DST_ALPHA:
        return GL_ONE_MINUS_DST_ALPHA;
    case F::CONSTANT_COLOR:
        return GL_CONSTANT_COLOR;
    case F::ONE_MINUS_CONSTANT_COLOR:
        return GL_ONE_MINUS_CONSTANT_COLOR;
    case F::CONSTANT_ALPHA:
        return GL_CONSTANT_ALPHA;
    case F::ONE_MINUS_CONSTANT_ALPHA:
        return GL_ONE_MINUS_CONSTANT_ALPHA;
    case F::SRC_ALPHA_SATURATE:
        return GL_SRC_ALPHA_SATURATE;
    default:
        return GL_ONE;
    }
}

GLenum ToGlDepthFunction(IEnums::DepthTestFunction function)
{
    return ToGlComparison(Word(function), GL_LEQUAL);
}

GLenum ToGlStencilFunction(IEnums::StencilTestFunction function)
{
    return ToGlComparison(Word(function), GL_ALWAYS);
}

GLenum ToGlStencilAction(IEnums::StencilBufferAction action)
{
    using A = IEnums::StencilBufferAction;
    switch (action)
    {
    case A::ZERO:
        return GL_ZERO;
    case A::REPLACE:
        return GL_REPLACE;
    case A::CLAMPED_INCREMENT:
        return GL_INCR;
    case A::WRAPPED_INCREMENT:
        return GL_INCR_WRAP;
    case A::CLAMPED_DECREMENT:
        return GL_DECR;
    case A::WRAPPED_DECREMENT:
        return GL_DECR_WRAP;
    case A::INVERT:
        return GL_INVERT;
    default:
        return GL_KEEP;
    }
}

GLenum ToGlBlendEquation(IEnums::BlendEquation equation)
{
    switch (equation)
    {
    case IEnums::BlendEquation::SUBTRACT:
        return GL_FUNC_SUBTRACT;
    case IEnums::BlendEquation::REVERSE_SUBTRACT:
        return GL_FUNC_REVERSE_SUBTRACT;
    default:
        return GL_FUNC_ADD;
    }
}

Material::Material(IRenderer* renderer) : Video::Material(renderer)
{
    ComputeGlValues();
}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Material, Video::Material)

const IObject::ClassInfo& Material::GetClassInfo() const
{
    return GetStaticClassInfo();
}

void Material::ComputeGlValues()
{
    mGlDepthFunction = ToGlDepthFunction(GetDepthTestFunction());
    mGlStencilFunctions[0] = ToGlStencilFunction(GetFrontStencilTestFunction());
    mGlStencilFunctions[1] = ToGlStencilFunction(GetBackStencilTestFunction());
    mGlStencilOperations[0] = ToGlStencilAction(GetFrontStencilBufferActionForFailedStencilTest());
    mGlStencilOperations[1] = ToGlStencilAction(GetBackStencilBufferActionForFailedStencilTest());
    mGlStencilOperations[2] = ToGlStencilAction(GetFrontStencilBufferActionForFailedDepthTest());
    mGlStencilOperations[3] = ToGlStencilAction(GetBackStencilBufferActionForFailedDepthTest());
    mGlStencilOperations[4] = ToGlStencilAction(GetFrontStencilBufferActionForPassedDepthTest());
    mGlStencilOperations[5] = ToGlStencilAction(GetBackStencilBufferActionForPassedDepthTest());
    mGlBlendFactors[0] = ToGlBlendFunction(GetSrcColorBlendFunction());
    mGlBlendFactors[1] = ToGlBlendFunction(GetSrcAlphaBlendFunction());
    mGlBlendFactors[2] = ToGlBlendFunction(GetDstColorBlendFunction());
    mGlBlendFactors[3] = ToGlBlendFunction(GetDstAlphaBlendFunction());
    mGlBlendEquations[0] = ToGlBlendEquation(GetColorBlendEquation());
    mGlBlendEquations[1] = ToGlBlendEquation(GetAlphaBlendEquation());
}

Bool Material::SetDepthTestFunction(IEnums::DepthTestFunction function)
{
    Video::Material::SetDepthTestFunction(function);
    mGlDepthFunction = ToGlDepthFunction(function);
    return true;
}

Bool Material::SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back)
{
    Video::Material::SetStencilTestFunction(front, back);
    mGlStencilFunctions[0] = ToGlStencilFunction(front);
    mGlStencilFunctions[1] = ToGlStencilFunction(back);
    return true;
}

Bool Material::SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                          IEnums::StencilBufferAction back)
{
    Video::Material::SetStencilBufferActionForFailedStencilTest(front, back);
    mGlStencilOperations[0] = ToGlStencilAction(front);
    mGlStencilOperations[1] = ToGlStencilAction(back);
    return true;
}

Bool Material::SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                        IEnums::StencilBufferAction back)
{
    Video::Material::SetStencilBufferActionForFailedDepthTest(front, back);
    mGlStencilOperations[2] = ToGlStencilAction(front);
    mGlStencilOperations[3] = ToGlStencilAction(back);
    return true;
}

Bool Material::SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                        IEnums::StencilBufferAction back)
{
    Video::Material::SetStencilBufferActionForPassedDepthTest(front, back);
    mGlStencilOperations[4] = ToGlStencilAction(front);
    mGlStencilOperations[5] = ToGlStencilAction(back);
    return true;
}

Bool Material::SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                                IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha)
{
    Video::Material::SetBlendFunction(srcColor, srcAlpha, dstColor, dstAlpha);
    mGlBlendFactors[0] = ToGlBlendFunction(srcColor);
    mGlBlendFactors[1] = ToGlBlendFunction(srcAlpha);
    mGlBlendFactors[2] = ToGlBlendFunction(dstColor);
    mGlBlendFactors[3] = ToGlBlendFunction(dstAlpha);
    return true;
}

Bool Material::SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha)
{
    Video::Material::SetBlendEquation(color, alpha);
    mGlBlendEquations[0] = ToGlBlendEquation(color);
    mGlBlendEquations[1] = ToGlBlendEquation(alpha);
    return true;
}

State& Material::GetGlState() const
{
    return *static_cast<State*>(GetState());
}

Bool Material::Enable()
{
    State& state = GetGlState();
    state.mPreviousMaterial = state.mCurrentMaterial;
    if (state.mCurrentMaterial == this)
    {
        return true;
    }
    ApplyCulling(state);
    ApplyColor(state);
    ApplyDepth(state);
    ApplyStencil(state);
    ApplyBlending(state);
    ApplyDepthOffsets(state);
    ApplyLightMask(state);
    ApplyClears();
    state.mCurrentMaterial = this;
    return true;
}

void Material::ApplyCulling(State& state)
{
    const UInt32 faces = Word(GetVisibleFaces());
    if (state.mRenderStates.mVisibleFaces == faces)
    {
        return;
    }
    switch (GetVisibleFaces())
    {
    case IEnums::PolygonFaces::NONE:
        glCullFace(GL_FRONT_AND_BACK);
        glEnable(GL_CULL_FACE);
        break;
    case IEnums::PolygonFaces::BACK_ONLY:
        glCullFace(GL_FRONT);
        glEnable(GL_CULL_FACE);
        break;
    case IEnums::PolygonFaces::FRONT_AND_BACK:
        glDisable(GL_CULL_FACE);
        break;
    default:
        glCullFace(GL_BACK);
        glEnable(GL_CULL_FACE);
        break;
    }
    state.mRenderStates.mVisibleFaces = faces;
}

void Material::ApplyColor(State& state)
{
    const UInt32 mode = Word(GetColorBufferMode());
    const Bool writes = GetColorBufferMode() != IEnums::ColorBufferMode::NONE;
    // The mask is compared even when the mode is unchanged: a camera's clear forces every mask on behind the
    // material's back, and a material that writes nothing must not write after it.
    state.SetColorMask(writes ? Word(GetColorBufferMask()) & 0xFu : 0u);
    state.mRenderStates.mColorBufferMode = mode;
}

void Material::ApplyDepthFunction(State& state)
{
    const UInt32 function = Word(GetDepthTestFunction());
    if (state.mRenderStates.mDepthTestFunction != function)
    {
        glDepthFunc(mGlDepthFunction);
        state.mRenderStates.mDepthTestFunction = function;
    }
}

void Material::ApplyDepth(State& state)
{
    using M = IEnums::DepthBufferMode;
    const M mode = GetDepthBufferMode();
    const UInt32 writeFlag = GetDepthBufferMask() & 1u;
    const Bool changed = state.mRenderStates.mDepthBufferMode != Word(mode);
    if (changed && mode != M::NONE)
    {
        glEnable(GL_DEPTH_TEST);
    }
    switch (mode)
    {
    case M::NONE:
        if (changed)
        {
            glDisable(GL_DEPTH_TEST);
        }
        break;
    case M::READ_ONLY:
        // Compared even when the mode is unchanged, for the same reason as the colour mask.
        state.SetDepthMask(0);
        ApplyDepthFunction(state);
        break;
    case M::WRITE_ONLY:
        state.SetDepthMask(writeFlag);
        if (changed && state.mRenderStates.mDepthTestFunction != Word(IEnums::DepthTestFunction::ALWAYS))
        {
            glDepthFunc(GL_ALWAYS);
            state.mRenderStates.mDepthTestFunction = Word(IEnums::DepthTestFunction::ALWAYS);
        }
        break;
    default:
        state.SetDepthMask(writeFlag);
        ApplyDepthFunction(state);
        break;
    }
    state.mRenderStates.mDepthBufferMode = Word(mode);
}

void Material::ApplyStencilFunctions(State& state)
{
    Video::State::RenderStateCache& cache = state.mRenderStates;
    const UInt32 functions[2] = {Word(GetFrontStencilTestFunction()), Word(GetBackStencilTestFunction())};
    const SInt32 references[2] = {GetFrontStencilTestReferenceValue(), GetBackStencilTestReferenceValue()};
    const UInt32 masks[2] = {GetFrontStencilTestMask(), GetBackStencilTestMask()};
    const GLenum faces[2] = {GL_FRONT, GL_BACK};
    for (UInt32 face = 0; face < 2; ++face)
    {
        if (cache.mStencilTestFunction[face] != functions[face] || cache.mStencilReference[face] != references[face] ||
            cache.mStencilTestMask[face] != masks[face])
        {
            glStencilFuncSeparate(faces[face], mGlStencilFunctions[face], references[face], masks[face]);
            cache.mStencilTestFunction[face] = functions[face];
            cache.mStencilReference[face] = references[face];
            cache.mStencilTestMask[face] = masks[face];
        }
    }
}

void Material::ApplyStencilOperations(State& state)
{
    Video::State::RenderStateCache& cache = state.mRenderStates;
    const UInt32 stencilFail[2] = {Word(GetFrontStencilBufferActionForFailedStencilTest()),
                                   Word(GetBackStencilBufferActionForFailedStencilTest())};
    const UInt32 depthFail[2] = {Word(GetFrontStencilBufferActionForFailedDepthTest()),
                                 Word(GetBackStencilBufferActionForFailedDepthTest())};
    const UInt32 depthPass[2] = {Word(GetFrontStencilBufferActionForPassedDepthTest()),
                                 Word(GetBackStencilBufferActionForPassedDepthTest())};
    const GLenum faces[2] = {GL_FRONT, GL_BACK};
    for (UInt32 face = 0; face < 2; ++face)
    {
        if (cache.mStencilFailAction[face] != stencilFail[face] ||
            cache.mStencilDepthFailAction[face] != depthFail[face] || cache.mStencilPassAction[face] != depthPass[face])
        {
            glStencilOpSeparate(faces[face], mGlStencilOperations[face], mGlStencilOperations[2 + face],
                                mGlStencilOperations[4 + face]);
            cache.mStencilFailAction[face] = stencilFail[face];
            cache.mStencilDepthFailAction[face] = depthFail[face];
            cache.mStencilPassAction[face] = depthPass[face];
        }
    }
}

void Material::ApplyStencil(State& state)
{
    using M = IEnums::StencilBufferMode;
    const M mode = GetStencilBufferMode();
    const Bool changed = state.mRenderStates.mStencilBufferMode != Word(mode);
    if (changed && mode != M::NONE)
    {
        glEnable(GL_STENCIL_TEST);
    }
    switch (mode)
    {
    case M::NONE:
        if (changed)
        {
            glDisable(GL_STENCIL_TEST);
        }
        break;
    case M::READ_ONLY:
        state.SetStencilMask(0);
        ApplyStencilFunctions(state);
        ApplyStencilOperations(state);
        break;
    case M::WRITE_ONLY:
        state.SetStencilMask(GetStencilBufferMask());
        if (changed)
        {
            // Writes go through whatever the test says, and the operations keep what the buffer holds.
            Video::State::RenderStateCache& cache = state.mRenderStates;
            glStencilFuncSeparate(GL_FRONT_AND_BACK, GL_ALWAYS, 0, 0xFFFFFFFFu);
            glStencilOpSeparate(GL_FRONT_AND_BACK, GL_KEEP, GL_KEEP, GL_KEEP);
            for (UInt32 face = 0; face < 2; ++face)
            {
                cache.mStencilTestFunction[face] = Word(IEnums::StencilTestFunction::ALWAYS);
                cache.mStencilReference[face] = 0;
                cache.mStencilTestMask[face] = 0xFFFFFFFFu;
                cache.mStencilFailAction[face] = Word(IEnums::StencilBufferAction::KEEP);
                cache.mStencilDepthFailAction[face] = Word(IEnums::StencilBufferAction::KEEP);
                cache.mStencilPassAction[face] = Word(IEnums::StencilBufferAction::KEEP);
            }
        }
        break;
    default:
        state.SetStencilMask(GetStencilBufferMask());
        ApplyStencilFunctions(state);
        ApplyStencilOperations(state);
        break;
    }
    state.mRenderStates.mStencilBufferMode = Word(mode);
}

void Material::ApplyBlendFactorsAndEquations(State& state)
{
    Video::State::RenderStateCache& cache = state.mRenderStates;
    const UInt32 functions[4] = {Word(GetSrcColorBlendFunction()), Word(GetSrcAlphaBlendFunction()),
                                 Word(GetDstColorBlendFunction()), Word(GetDstAlphaBlendFunction())};
    if (cache.mBlendFunctions[0] != functions[0] || cache.mBlendFunctions[1] != functions[1] ||
        cache.mBlendFunctions[2] != functions[2] || cache.mBlendFunctions[3] != functions[3])
    {
        glBlendFuncSeparate(mGlBlendFactors[0], mGlBlendFactors[2], mGlBlendFactors[1], mGlBlendFactors[3]);
        for (UInt32 i = 0; i < 4; ++i)
        {
            cache.mBlendFunctions[i] = functions[i];
        }
    }
    const UInt32 equations[2] = {Word(GetColorBlendEquation()), Word(GetAlphaBlendEquation())};
    if (cache.mBlendEquations[0] != equations[0] || cache.mBlendEquations[1] != equations[1])
    {
        glBlendEquationSeparate(mGlBlendEquations[0], mGlBlendEquations[1]);
        cache.mBlendEquations[0] = equations[0];
        cache.mBlendEquations[1] = equations[1];
    }
}

void Material::ApplyBlending(State& state)
{
    const Bool alpha = GetBlendMode() == IEnums::BlendMode::ALPHA;
    if (state.mRenderStates.mBlendMode != Word(GetBlendMode()))
    {
        SetEnabled(GL_BLEND, alpha);
        if (alpha)
        {
            ApplyBlendFactorsAndEquations(state);
        }
        state.mRenderStates.mBlendMode = Word(GetBlendMode());
    }
    else if (alpha)
    {
        ApplyBlendFactorsAndEquations(state);
    }
}

void Material::ApplyDepthOffsets(State& state)
{
    const Float variable = GetVariableDepthOffset();
    const Float constant = GetConstantDepthOffset();
    if (state.mDepthOffsets[0] == variable && state.mDepthOffsets[1] == constant)
    {
        return;
    }
    if (variable != 0.0f || constant != 0.0f)
    {
        glEnable(GL_POLYGON_OFFSET_FILL);
        state.SetPolygonOffset(variable, constant);
    }
    else
    {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    state.mDepthOffsets[0] = variable;
    state.mDepthOffsets[1] = constant;
}

void Material::ApplyLightMask(State& state)
{
    if (IsLightMaskEnabled() && state.mLightRectValid)
    {
        if (!state.mLightScissorActive)
        {
            SetScissor(state.mLightRect);
            state.mLightScissorActive = true;
            state.mScissorEmpty = state.mLightRect.IsEmpty();
        }
    }
    else if (state.mLightScissorActive)
    {
        SetScissor(state.mCameraRect);
        state.mLightScissorActive = false;
        state.mScissorEmpty = state.mCameraRect.IsEmpty();
    }
}

void Material::ApplyClears()
{
    const UInt32 flags = GetClearFlags();
    if (flags == 0)
    {
        return;
    }
    GLbitfield bits = 0;
    if ((flags & kClearColor) != 0)
    {
        const Color& color = GetColorClearValue();
        glClearColor(color.red, color.green, color.blue, color.alpha);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & kClearDepth) != 0)
    {
        glClearDepthf(GetDepthClearValue());
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & kClearStencil) != 0)
    {
        glClearStencil(GetStencilClearValue());
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    // The clear covers the whole frame buffer, not only the scissor rectangle, under the masks just set.
    glDisable(GL_SCISSOR_TEST);
    glClear(bits);
    glEnable(GL_SCISSOR_TEST);
}
} // namespace Vesk::Video::GlEs20
