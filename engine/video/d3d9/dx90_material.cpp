#include "engine/video/d3d9/dx90_material.h"

#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_state.h"
#include "platform/d3d/dx9_device.h"

#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
template <class E> UInt32 Value(E value)
{
    return static_cast<UInt32>(value);
}

DWORD FloatBits(Float value)
{
    DWORD bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Equal as the cache compares: a NaN never equals anything.
Bool SameFloat(Float a, Float b)
{
    return a == b;
}

// The depth and stencil test functions share their values: NEVER (1) to ALWAYS (8); fallback for any other.
DWORD ToDxComparison(UInt32 value, DWORD fallback)
{
    static constexpr DWORD table[] = {D3DCMP_NEVER,        D3DCMP_LESS,  D3DCMP_LESSEQUAL, D3DCMP_GREATER,
                                      D3DCMP_GREATEREQUAL, D3DCMP_EQUAL, D3DCMP_NOTEQUAL,  D3DCMP_ALWAYS};
    return value >= 1 && value <= 8 ? table[value - 1] : fallback;
}

constexpr UInt32 kModeNone = 1;
constexpr UInt32 kModeReadOnly = 2;
constexpr UInt32 kModeWriteOnly = 3;
constexpr UInt32 kFront = 0;
constexpr UInt32 kBack = 1;

// The clockwise or counter-clockwise set of stencil states.
struct StencilStates
{
    D3DRENDERSTATETYPE mFunction;
    D3DRENDERSTATETYPE mFail;
    D3DRENDERSTATETYPE mDepthFail;
    D3DRENDERSTATETYPE mPass;
};
constexpr StencilStates kClockwiseStencil = {D3DRS_STENCILFUNC, D3DRS_STENCILFAIL, D3DRS_STENCILZFAIL,
                                             D3DRS_STENCILPASS};
constexpr StencilStates kCounterClockwiseStencil = {D3DRS_CCW_STENCILFUNC, D3DRS_CCW_STENCILFAIL,
                                                    D3DRS_CCW_STENCILZFAIL, D3DRS_CCW_STENCILPASS};
} // namespace

DWORD ToDxDepthFunction(IEnums::DepthTestFunction function)
{
    return ToDxComparison(Value(function), D3DCMP_LESSEQUAL);
}

DWORD ToDxStencilFunction(IEnums::StencilTestFunction function)
{
    return ToDxComparison(Value(function), D3DCMP_ALWAYS);
}

DWORD ToDxStencilOperation(IEnums::StencilBufferAction action)
{
    static constexpr DWORD table[] = {D3DSTENCILOP_KEEP,    D3DSTENCILOP_ZERO,  D3DSTENCILOP_REPLACE,
                                      D3DSTENCILOP_INCRSAT, D3DSTENCILOP_INCR,  D3DSTENCILOP_DECRSAT,
                                      D3DSTENCILOP_DECR,    D3DSTENCILOP_INVERT};
    const UInt32 value = Value(action);
    return value >= 1 && value <= 8 ? table[value - 1] : D3DSTENCILOP_KEEP;
}

DWORD ToDxBlend(IEnums::BlendFunction function)
{
    static constexpr DWORD table[] = {
        D3DBLEND_ZERO,         D3DBLEND_ONE,      D3DBLEND_SRCCOLOR,    D3DBLEND_INVSRCCOLOR, D3DBLEND_DESTCOLOR,
        D3DBLEND_INVDESTCOLOR, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA,   D3DBLEND_INVDESTALPHA};
    const UInt32 value = Value(function);
    if (value >= 1 && value <= 10)
    {
        return table[value - 1];
    }
    return value == 15 ? D3DBLEND_SRCALPHASAT : D3DBLEND_ONE;
}

DWORD ToDxBlendOperation(IEnums::BlendEquation equation)
{
    switch (equation)
    {
    case IEnums::BlendEquation::SUBTRACT:
        return D3DBLENDOP_SUBTRACT;
    case IEnums::BlendEquation::REVERSE_SUBTRACT:
        return D3DBLENDOP_REVSUBTRACT;
    default:
        return D3DBLENDOP_ADD;
    }
}

Material::Material(IRenderer* renderer) : Video::Material(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, Material, Video::Material)

Bool Material::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousMaterial = state.mCurrentMaterial;
    if (state.mCurrentMaterial == this)
    {
        return true;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    ApplyCull(device);
    ApplyColor(device);
    ApplyDepth(device);
    ApplyStencil(device);
    ApplyBlend(device);
    ApplyDepthOffsets(device);
    ApplyScissor(device);
    ApplyClear(device);
    state.mCurrentMaterial = this;
    return true;
}

void Material::ApplyCull(IDirect3DDevice9* device)
{
    State& state = *mContext.mState;
    const UInt32 faces = Value(GetVisibleFaces());
    if (faces == state.mRenderStates.mVisibleFaces)
    {
        return;
    }
    // Drawing into a frame buffer object flips Y, which turns the winding around.
    const Bool same = state.mFrameBufferTarget == state.mClockwiseFrontFaces;
    DWORD cull = D3DCULL_NONE;
    switch (GetVisibleFaces())
    {
    case IEnums::PolygonFaces::NONE:
    case IEnums::PolygonFaces::FRONT_AND_BACK:
        cull = D3DCULL_NONE;
        break;
    case IEnums::PolygonFaces::BACK_ONLY:
        cull = same ? D3DCULL_CCW : D3DCULL_CW;
        break;
    default:
        cull = same ? D3DCULL_CW : D3DCULL_CCW;
        break;
    }
    device->SetRenderState(D3DRS_CULLMODE, cull);
    state.mRenderStates.mVisibleFaces = faces;
}

void Material::ApplyColor(IDirect3DDevice9* device)
{
    State::RenderStateCache& cache = mContext.mState->mRenderStates;
    const UInt32 mode = Value(GetColorBufferMode());
    const UInt32 mask = Value(GetColorBufferMask());
    auto maskStep = [&]
    {
        if (cache.mColorBufferMask != mask)
        {
            device->SetRenderState(D3DRS_COLORWRITEENABLE, mask & 0xFu);
            cache.mColorBufferMask = mask;
        }
    };
    if (mode != cache.mColorBufferMode)
    {
        if (mode == kModeNone)
        {
            if (cache.mColorBufferMask != 0)
            {
                device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
                cache.mColorBufferMask = 0;
            }
        }
        else
        {
            maskStep();
        }
        cache.mColorBufferMode = mode;
    }
    else if (mode != kModeNone)
    {
        maskStep();
    }
}

void Material::ApplyDepth(IDirect3DDevice9* device)
{
    State::RenderStateCache& cache = mContext.mState->mRenderStates;
    const UInt32 mode = Value(GetDepthBufferMode());
    const UInt32 mask = GetDepthBufferMask() & 1u;
    const UInt32 function = Value(GetDepthTestFunction());
    const UInt32 always = Value(IEnums::DepthTestFunction::ALWAYS);
    auto writeStep = [&]
    {
        if (cache.mDepthBufferMask != mask)
        {
            device->SetRenderState(D3DRS_ZWRITEENABLE, mask);
            cache.mDepthBufferMask = mask;
        }
    };
    auto functionStep = [&]
    {
        if (cache.mDepthTestFunction != function)
        {
            device->SetRenderState(D3DRS_ZFUNC, ToDxDepthFunction(GetDepthTestFunction()));
            cache.mDepthTestFunction = function;
        }
    };
    // A changed mode switches the depth test on or off; a write-only mode then also makes the test pass always.
    const Bool modeChanged = mode != cache.mDepthBufferMode;
    if (modeChanged)
    {
        device->SetRenderState(D3DRS_ZENABLE, mode == kModeNone ? D3DZB_FALSE : D3DZB_TRUE);
        cache.mDepthBufferMode = mode;
    }
    if (mode == kModeReadOnly)
    {
        // A camera's depth clear turns writing on; a read-only material turns it off again.
        if (cache.mDepthBufferMask != 0)
        {
            device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
            cache.mDepthBufferMask = 0;
        }
        functionStep();
    }
    else if (mode == kModeWriteOnly)
    {
        writeStep();
        if (modeChanged && cache.mDepthTestFunction != always)
        {
            device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
            cache.mDepthTestFunction = always;
        }
    }
    else if (mode != kModeNone)
    {
        writeStep();
        functionStep();
    }
}

void Material::ApplyStencil(IDirect3DDevice9* device)
{
    State& state = *mContext.mState;
    State::RenderStateCache& cache = state.mRenderStates;
    const StencilStates& sides0 = state.mClockwiseFrontFaces ? kClockwiseStencil : kCounterClockwiseStencil;
    const StencilStates& sides1 = state.mClockwiseFrontFaces ? kCounterClockwiseStencil : kClockwiseStencil;
    const StencilStates* sides[2] = {&sides0, &sides1};
    const UInt32 mode = Value(GetStencilBufferMode());
    const UInt32 writeMask = GetStencilBufferMask();
    const UInt32 functions[2] = {Value(GetFrontStencilTestFunction()), Value(GetBackStencilTestFunction())};
    const SInt32 references[2] = {GetFrontStencilTestReferenceValue(), GetBackStencilTestReferenceValue()};
    const UInt32 masks[2] = {GetFrontStencilTestMask(), GetBackStencilTestMask()};
    const IEnums::StencilBufferAction actions[2][3] = {
        {GetFrontStencilBufferActionForFailedStencilTest(), GetFrontStencilBufferActionForFailedDepthTest(),
         GetFrontStencilBufferActionForPassedDepthTest()},
        {GetBackStencilBufferActionForFailedStencilTest(), GetBackStencilBufferActionForFailedDepthTest(),
         GetBackStencilBufferActionForPassedDepthTest()}};

    auto writeMaskStep = [&]
    {
        if (cache.mStencilWriteMask != writeMask)
        {
            device->SetRenderState(D3DRS_STENCILWRITEMASK, writeMask);
            cache.mStencilWriteMask = writeMask;
        }
    };
    auto functionStep = [&]
    {
        if (cache.mStencilTestFunction[kFront] != functions[kFront] ||
            cache.mStencilReference[kFront] != references[kFront] || cache.mStencilTestMask[kFront] != masks[kFront])
        {
            device->SetRenderState(sides[kFront]->mFunction, ToDxStencilFunction(GetFrontStencilTestFunction()));
            device->SetRenderState(D3DRS_STENCILREF, static_cast<DWORD>(references[kFront]));
            device->SetRenderState(D3DRS_STENCILMASK, masks[kFront]);
            cache.mStencilTestFunction[kFront] = functions[kFront];
            cache.mStencilReference[kFront] = references[kFront];
            cache.mStencilTestMask[kFront] = masks[kFront];
        }
        // Direct3D 9 has one reference and one mask for both faces.
        if (cache.mStencilTestFunction[kBack] != functions[kBack] ||
            cache.mStencilReference[kBack] != references[kBack] || cache.mStencilTestMask[kBack] != masks[kBack])
        {
            device->SetRenderState(sides[kBack]->mFunction, ToDxStencilFunction(GetBackStencilTestFunction()));
            cache.mStencilTestFunction[kBack] = functions[kBack];
            cache.mStencilReference[kBack] = references[kBack];
            cache.mStencilTestMask[kBack] = masks[kBack];
        }
    };
    auto operationStep = [&]
    {
        for (UInt32 side = kFront; side <= kBack; ++side)
        {
            UInt32* cached[3] = {&cache.mStencilFailAction[side], &cache.mStencilDepthFailAction[side],
                                 &cache.mStencilPassAction[side]};
            if (*cached[0] == Value(actions[side][0]) && *cached[1] == Value(actions[side][1]) &&
                *cached[2] == Value(actions[side][2]))
            {
                continue;
            }
            device->SetRenderState(sides[side]->mFail, ToDxStencilOperation(actions[side][0]));
            device->SetRenderState(sides[side]->mDepthFail, ToDxStencilOperation(actions[side][1]));
            device->SetRenderState(sides[side]->mPass, ToDxStencilOperation(actions[side][2]));
            for (UInt32 i = 0; i < 3; ++i)
            {
                *cached[i] = Value(actions[side][i]);
            }
        }
    };

    // A camera's stencil clear turns writing on; a read-only material turns it off again.
    auto readOnlySteps = [&]
    {
        if (cache.mStencilWriteMask != 0)
        {
            device->SetRenderState(D3DRS_STENCILWRITEMASK, 0);
            cache.mStencilWriteMask = 0;
        }
        functionStep();
        operationStep();
    };

    if (mode == cache.mStencilBufferMode)
    {
        if (mode == kModeReadOnly)
        {
            readOnlySteps();
        }
        else if (mode == kModeWriteOnly)
        {
            writeMaskStep();
        }
        else if (mode != kModeNone)
        {
            writeMaskStep();
            functionStep();
            operationStep();
        }
        return;
    }
    if (mode == kModeNone)
    {
        device->SetRenderState(D3DRS_STENCILENABLE, FALSE);
        cache.mStencilBufferMode = mode;
        return;
    }
    device->SetRenderState(D3DRS_TWOSIDEDSTENCILMODE, TRUE);
    device->SetRenderState(D3DRS_STENCILENABLE, TRUE);
    if (mode == kModeReadOnly)
    {
        readOnlySteps();
    }
    else if (mode == kModeWriteOnly)
    {
        writeMaskStep();
        const UInt32 always = Value(IEnums::StencilTestFunction::ALWAYS);
        const UInt32 keep = Value(IEnums::StencilBufferAction::KEEP);
        device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
        device->SetRenderState(D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS);
        const D3DRENDERSTATETYPE operations[] = {D3DRS_STENCILFAIL,     D3DRS_STENCILZFAIL,     D3DRS_STENCILPASS,
                                                 D3DRS_CCW_STENCILFAIL, D3DRS_CCW_STENCILZFAIL, D3DRS_CCW_STENCILPASS};
        for (D3DRENDERSTATETYPE operation : operations)
        {
            device->SetRenderState(operation, D3DSTENCILOP_KEEP);
        }
        for (UInt32 side = kFront; side <= kBack; ++side)
        {
            cache.mStencilTestFunction[side] = always;
            cache.mStencilReference[side] = 0;
            cache.mStencilTestMask[side] = 0xFFFFFFFFu;
            cache.mStencilFailAction[side] = keep;
            cache.mStencilDepthFailAction[side] = keep;
            cache.mStencilPassAction[side] = keep;
        }
    }
    else
    {
        writeMaskStep();
        functionStep();
        operationStep();
    }
    cache.mStencilBufferMode = mode;
}

void Material::ApplyBlend(IDirect3DDevice9* device)
{
    State::RenderStateCache& cache = mContext.mState->mRenderStates;
    const UInt32 mode = Value(GetBlendMode());
    const UInt32 alpha = Value(IEnums::BlendMode::ALPHA);
    const UInt32 functions[4] = {Value(GetSrcColorBlendFunction()), Value(GetSrcAlphaBlendFunction()),
                                 Value(GetDstColorBlendFunction()), Value(GetDstAlphaBlendFunction())};
    auto functionStep = [&]
    {
        if (std::memcmp(cache.mBlendFunctions, functions, sizeof(functions)) != 0)
        {
            device->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
            device->SetRenderState(D3DRS_SRCBLEND, ToDxBlend(GetSrcColorBlendFunction()));
            device->SetRenderState(D3DRS_DESTBLEND, ToDxBlend(GetDstColorBlendFunction()));
            device->SetRenderState(D3DRS_SRCBLENDALPHA, ToDxBlend(GetSrcAlphaBlendFunction()));
            device->SetRenderState(D3DRS_DESTBLENDALPHA, ToDxBlend(GetDstAlphaBlendFunction()));
            std::memcpy(cache.mBlendFunctions, functions, sizeof(functions));
        }
        // The equations are sent as well: the back end declares separate blend equations.
        const IEnums::BlendEquation equations[2] = {GetColorBlendEquation(), GetAlphaBlendEquation()};
        const D3DRENDERSTATETYPE operations[2] = {D3DRS_BLENDOP, D3DRS_BLENDOPALPHA};
        for (UInt32 i = 0; i < 2; ++i)
        {
            if (cache.mBlendEquations[i] != Value(equations[i]))
            {
                device->SetRenderState(operations[i], ToDxBlendOperation(equations[i]));
                cache.mBlendEquations[i] = Value(equations[i]);
            }
        }
    };
    if (mode != cache.mBlendMode)
    {
        if (mode == alpha)
        {
            device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
            functionStep();
        }
        else
        {
            device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        }
        cache.mBlendMode = mode;
    }
    else if (mode == alpha)
    {
        functionStep();
    }
}

void Material::ApplyDepthOffsets(IDirect3DDevice9* device)
{
    Float* cached = mContext.mState->mDepthOffsets;
    const Float variable = GetVariableDepthOffset();
    const Float constant = GetConstantDepthOffset();
    if (SameFloat(cached[0], variable) && SameFloat(cached[1], constant))
    {
        return;
    }
    device->SetRenderState(D3DRS_SLOPESCALEDEPTHBIAS, FloatBits(variable));
    device->SetRenderState(D3DRS_DEPTHBIAS, FloatBits(constant));
    cached[0] = variable;
    cached[1] = constant;
}

void Material::ApplyScissor(IDirect3DDevice9* device)
{
    State& state = *mContext.mState;
    if (IsLightMaskEnabled() && state.mLightRectValid)
    {
        if (!state.mLightScissorActive)
        {
            const RECT rect = state.ToDeviceRect(state.mLightRect);
            device->SetScissorRect(&rect);
            device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
            state.mLightScissorActive = true;
            state.mEmptyCamera = state.mLightRect.IsEmpty();
        }
        return;
    }
    if (state.mLightScissorActive)
    {
        const RECT rect = state.ToDeviceRect(state.mCameraRect);
        device->SetScissorRect(&rect);
        device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
        state.mLightScissorActive = false;
        state.mEmptyCamera = state.mCameraRect.IsEmpty();
    }
}

void Material::ApplyClear(IDirect3DDevice9* device)
{
    const DWORD flags = GetClearFlags() & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL);
    if (flags == 0)
    {
        return;
    }
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
    device->Clear(0, nullptr, flags, ToD3dColor(GetColorClearValue()), GetDepthClearValue(), GetStencilClearValue());
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
}
} // namespace Vesk::Video::Dx90
