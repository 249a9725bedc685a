#include "engine/video/d3d11/dx111_material.h"

#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "platform/d3d/d3d11_device.h"

namespace Vesk::Video::Dx111
{
namespace
{
void SetDepth(D3D11_DEPTH_STENCIL_DESC& desc, BOOL enable, D3D11_DEPTH_WRITE_MASK write, D3D11_COMPARISON_FUNC test)
{
    desc.DepthEnable = enable;
    desc.DepthWriteMask = write;
    desc.DepthFunc = test;
}
} // namespace

D3D11_BLEND GetDxBlend(IEnums::BlendFunction function)
{
    using B = IEnums::BlendFunction;
    switch (function)
    {
    case B::ZERO:
        return D3D11_BLEND_ZERO;
    case B::SRC_COLOR:
        return D3D11_BLEND_SRC_COLOR;
    case B::ONE_MINUS_SRC_COLOR:
        return D3D11_BLEND_INV_SRC_COLOR;
    case B::DST_COLOR:
        return D3D11_BLEND_DEST_COLOR;
    case B::ONE_MINUS_DST_COLOR:
        return D3D11_BLEND_INV_DEST_COLOR;
    case B::SRC_ALPHA:
        return D3D11_BLEND_SRC_ALPHA;
    case B::ONE_MINUS_SRC_ALPHA:
        return D3D11_BLEND_INV_SRC_ALPHA;
    case B::DST_ALPHA:
        return D3D11_BLEND_DEST_ALPHA;
    case B::ONE_MINUS_DST_ALPHA:
        return D3D11_BLEND_INV_DEST_ALPHA;
    case B::SRC_ALPHA_SATURATE:
        return D3D11_BLEND_SRC_ALPHA_SAT;
    default:
        return D3D11_BLEND_ONE;
    }
}

// DepthTestFunction and StencilTestFunction share their values.
D3D11_COMPARISON_FUNC GetDxComparison(UInt32 function)
{
    static constexpr D3D11_COMPARISON_FUNC functions[] = {
        D3D11_COMPARISON_LESS_EQUAL, D3D11_COMPARISON_NEVER,     D3D11_COMPARISON_LESS,
        D3D11_COMPARISON_LESS_EQUAL, D3D11_COMPARISON_GREATER,   D3D11_COMPARISON_GREATER_EQUAL,
        D3D11_COMPARISON_EQUAL,      D3D11_COMPARISON_NOT_EQUAL, D3D11_COMPARISON_ALWAYS};
    return function < 9 ? functions[function] : D3D11_COMPARISON_LESS_EQUAL;
}

D3D11_STENCIL_OP GetDxStencilOp(IEnums::StencilBufferAction action)
{
    using S = IEnums::StencilBufferAction;
    switch (action)
    {
    case S::ZERO:
        return D3D11_STENCIL_OP_ZERO;
    case S::REPLACE:
        return D3D11_STENCIL_OP_REPLACE;
    case S::CLAMPED_INCREMENT:
        return D3D11_STENCIL_OP_INCR_SAT;
    case S::WRAPPED_INCREMENT:
        return D3D11_STENCIL_OP_INCR;
    case S::CLAMPED_DECREMENT:
        return D3D11_STENCIL_OP_DECR_SAT;
    case S::WRAPPED_DECREMENT:
        return D3D11_STENCIL_OP_DECR;
    case S::INVERT:
        return D3D11_STENCIL_OP_INVERT;
    default:
        return D3D11_STENCIL_OP_KEEP;
    }
}

D3D11_BLEND_OP GetDxBlendOp(IEnums::BlendEquation equation)
{
    switch (equation)
    {
    case IEnums::BlendEquation::SUBTRACT:
        return D3D11_BLEND_OP_SUBTRACT;
    case IEnums::BlendEquation::REVERSE_SUBTRACT:
        return D3D11_BLEND_OP_REV_SUBTRACT;
    default:
        return D3D11_BLEND_OP_ADD;
    }
}

Material::~Material()
{
    ReleaseStates();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, Material, Video::Material)

Bool Material::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    if (!InvokeOnRenderThread(new Util::MethodCall0<Material>(this, &Material::CreateStates), false))
    {
        return false;
    }
    return Object::Init();
}

Bool Material::DeInit()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<Material>(this, &Material::ReleaseStates), false))
    {
        return false;
    }
    return Object::DeInit();
}

Bool Material::CreateStates()
{
    return Update(0.0f);
}

Bool Material::ReleaseStates()
{
    ReleaseAndClear(mBlendState);
    ReleaseAndClear(mDepthStencilState);
    return true;
}

D3D11_BLEND_DESC Material::GetBlendDesc() const
{
    D3D11_BLEND_DESC desc{};
    D3D11_RENDER_TARGET_BLEND_DESC& target = desc.RenderTarget[0];
    target.BlendEnable = GetBlendMode() == IEnums::BlendMode::ALPHA ? TRUE : FALSE;
    target.SrcBlend = GetDxBlend(GetSrcColorBlendFunction());
    target.DestBlend = GetDxBlend(GetDstColorBlendFunction());
    target.BlendOp = GetDxBlendOp(GetColorBlendEquation());
    target.SrcBlendAlpha = GetDxBlend(GetSrcAlphaBlendFunction());
    target.DestBlendAlpha = GetDxBlend(GetDstAlphaBlendFunction());
    target.BlendOpAlpha = GetDxBlendOp(GetAlphaBlendEquation());
    target.RenderTargetWriteMask = GetColorBufferMode() == IEnums::ColorBufferMode::WRITE_ONLY
                                       ? static_cast<UINT8>(static_cast<UInt32>(GetColorBufferMask()) & 0xF)
                                       : UINT8{0};
    // The other targets are not used: independent blending is off. They hold valid values all the same.
    for (UInt32 i = 1; i < 8; ++i)
    {
        desc.RenderTarget[i] = D3D11_RENDER_TARGET_BLEND_DESC{
            FALSE,           D3D11_BLEND_ONE,  D3D11_BLEND_ZERO,   D3D11_BLEND_OP_ADD,
            D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_COLOR_WRITE_ENABLE_ALL};
    }
    return desc;
}

D3D11_DEPTH_STENCIL_DESC Material::GetDepthStencilDesc() const
{
    D3D11_DEPTH_STENCIL_DESC desc{};
    const D3D11_DEPTH_WRITE_MASK depthWrite =
        GetDepthBufferMask() != 0 ? D3D11_DEPTH_WRITE_MASK_ALL : D3D11_DEPTH_WRITE_MASK_ZERO;
    const D3D11_COMPARISON_FUNC depthTest = GetDxComparison(static_cast<UInt32>(GetDepthTestFunction()));
    using DM = IEnums::DepthBufferMode;
    switch (GetDepthBufferMode())
    {
    case DM::READ_ONLY:
        SetDepth(desc, TRUE, D3D11_DEPTH_WRITE_MASK_ZERO, depthTest);
        break;
    case DM::WRITE_ONLY:
        SetDepth(desc, TRUE, depthWrite, D3D11_COMPARISON_ALWAYS);
        break;
    case DM::READ_AND_WRITE:
        SetDepth(desc, TRUE, depthWrite, depthTest);
        break;
    default:
        SetDepth(desc, FALSE, D3D11_DEPTH_WRITE_MASK_ZERO, D3D11_COMPARISON_ALWAYS);
        break;
    }
    const D3D11_COMPARISON_FUNC front = GetDxComparison(static_cast<UInt32>(GetFrontStencilTestFunction()));
    const D3D11_COMPARISON_FUNC back = GetDxComparison(static_cast<UInt32>(GetBackStencilTestFunction()));
    const UINT8 stencilWrite = static_cast<UINT8>(GetStencilBufferMask() & 0xFF);
    // Direct3D 11 has one read mask for both faces: the front face's test mask, as the other back ends apply it.
    const UINT8 stencilRead = static_cast<UINT8>(GetFrontStencilTestMask() & 0xFF);
    using SM = IEnums::StencilBufferMode;
    D3D11_COMPARISON_FUNC frontFunction = D3D11_COMPARISON_ALWAYS;
    D3D11_COMPARISON_FUNC backFunction = D3D11_COMPARISON_ALWAYS;
    switch (GetStencilBufferMode())
    {
    case SM::READ_ONLY:
        desc.StencilEnable = TRUE;
        desc.StencilReadMask = stencilRead;
        desc.StencilWriteMask = 0;
        frontFunction = front;
        backFunction = back;
        break;
    case SM::WRITE_ONLY:
        desc.StencilEnable = TRUE;
        desc.StencilReadMask = 0;
        desc.StencilWriteMask = stencilWrite;
        break;
    case SM::READ_AND_WRITE:
        desc.StencilEnable = TRUE;
        desc.StencilReadMask = stencilRead;
        desc.StencilWriteMask = stencilWrite;
        frontFunction = front;
        backFunction = back;
        break;
    default:
        desc.StencilEnable = FALSE;
        desc.StencilReadMask = 0;
        desc.StencilWriteMask = 0;
        break;
    }
    desc.FrontFace = {GetDxStencilOp(GetFrontStencilBufferActionForFailedStencilTest()),
                      GetDxStencilOp(GetFrontStencilBufferActionForFailedDepthTest()),
                      GetDxStencilOp(GetFrontStencilBufferActionForPassedDepthTest()), frontFunction};
    desc.BackFace = {GetDxStencilOp(GetBackStencilBufferActionForFailedStencilTest()),
                     GetDxStencilOp(GetBackStencilBufferActionForFailedDepthTest()),
                     GetDxStencilOp(GetBackStencilBufferActionForPassedDepthTest()), backFunction};
    return desc;
}

Bool Material::Update(Float)
{
    ReleaseStates();
    const D3D11_BLEND_DESC blend = GetBlendDesc();
    const D3D11_DEPTH_STENCIL_DESC depth = GetDepthStencilDesc();
    const Bool blendMade = SUCCEEDED(mContext.mDevice->CreateBlendState(&blend, &mBlendState));
    const Bool depthMade = SUCCEEDED(mContext.mDevice->CreateDepthStencilState(&depth, &mDepthStencilState));
    return blendMade && depthMade;
}

Bool Material::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousMaterial = state.mCurrentMaterial;
    if (state.mCurrentMaterial == this)
    {
        return true;
    }
    ID3D11DeviceContext* context = mContext.mDeviceContext;
    context->OMSetBlendState(mBlendState, nullptr, 0xFFFFFFFFu);
    const SInt32 reference = GetFrontStencilTestReferenceValue();
    context->OMSetDepthStencilState(mDepthStencilState, static_cast<UINT>(reference < 0 ? 0 : reference & 0xFF));
    ApplyLightMask();
    mContext.ClearBoundTargets(GetClearColorBuffer(), GetClearDepthBuffer(), GetClearStencilBuffer(),
                               GetColorClearValue(), GetDepthClearValue(), GetStencilClearValue());
    state.mCurrentMaterial = this;
    return true;
}

void Material::ApplyLightMask()
{
    State& state = *mContext.mState;
    const State::Rect* rect = nullptr;
    if (IsLightMaskEnabled() && state.mLightRectValid)
    {
        if (!state.mLightScissorActive)
        {
            rect = &state.mLightRect;
            state.mLightScissorActive = true;
        }
    }
    else if (state.mLightScissorActive)
    {
        rect = &state.mCameraRect;
        state.mLightScissorActive = false;
    }
    if (rect == nullptr)
    {
        return;
    }
    mScissor = state.ToDeviceRect(*rect);
    mContext.mDeviceContext->RSSetScissorRects(1, &mScissor);
    mContext.mRenderer->SetScissorEnabled(true);
    state.mScissorEmpty = rect->IsEmpty();
}
} // namespace Vesk::Video::Dx111
