#include "engine/video/d3d11/dx111_state.h"

#include "engine/base/color.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d11/dx111_renderer_context.h"
#include "platform/d3d/d3d11_device.h"

namespace Vesk::Video::Dx111
{
RendererContext::RendererContext(IRenderer* renderer)
{
    mRenderer = dynamic_cast<Renderer*>(renderer);
    if (mRenderer != nullptr)
    {
        mState = mRenderer->GetState();
        mDevice = mRenderer->GetDevice();
        mDeviceContext = mRenderer->GetDeviceContext();
    }
}

void RendererContext::ClearBoundTargets(Bool color, Bool depth, Bool stencil, const Color& colorValue, Float depthValue,
                                        UInt8 stencilValue) const
{
    if (!color && !depth && !stencil)
    {
        return;
    }
    ID3D11RenderTargetView* target = nullptr;
    ID3D11DepthStencilView* depthView = nullptr;
    mDeviceContext->OMGetRenderTargets(1, &target, &depthView);
    if (color && target != nullptr)
    {
        const FLOAT values[4] = {colorValue.red, colorValue.green, colorValue.blue, colorValue.alpha};
        mDeviceContext->ClearRenderTargetView(target, values);
    }
    if ((depth || stencil) && depthView != nullptr)
    {
        const UINT flags = (depth ? D3D11_CLEAR_DEPTH : 0u) | (stencil ? D3D11_CLEAR_STENCIL : 0u);
        mDeviceContext->ClearDepthStencilView(depthView, flags, depthValue, stencilValue);
    }
    ReleaseAndClear(target);
    ReleaseAndClear(depthView);
}

void State::Reset()
{
    Direct3DState::Reset();
    mEmptyCamera = false;
    mEmptyView = false;
    mCurrentRenderTargetView = nullptr;
    mCurrentDepthStencilView = nullptr;
}

RECT State::ToDeviceRect(const Rect& rect) const
{
    const LONG height = static_cast<LONG>(mViewportPixelHeight);
    return RECT{rect.mLeft, height - rect.mTop, rect.mRight, height - rect.mBottom};
}
} // namespace Vesk::Video::Dx111
