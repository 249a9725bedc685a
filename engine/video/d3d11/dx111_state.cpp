#include "engine/video/d3d11/dx111_state.h"

#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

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
