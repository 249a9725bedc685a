#include "engine/video/d3d9/dx90_state.h"

#include "engine/video/d3d9/dx90_renderer.h"
#include "platform/d3d/dx9_device.h"

namespace Vesk::Video
{
RendererContext::RendererContext(IRenderer* renderer)
{
    mRenderer = dynamic_cast<Dx90::Renderer*>(renderer);
    if (mRenderer != nullptr)
    {
        mState = mRenderer->GetState();
        mDevice = mRenderer->GetDevice();
    }
}

IDirect3DDevice9* RendererContext::GetDevice()
{
    if (mRenderer != nullptr)
    {
        mDevice = mRenderer->GetDevice();
    }
    return mDevice;
}
} // namespace Vesk::Video

namespace Vesk::Video::Dx90
{
State::State(IVideoInterface* videoInterface, Renderer* renderer) : Direct3DState(videoInterface), mRenderer(renderer)
{
}

void State::Reset()
{
    Direct3DState::Reset();
    mClockwiseFrontFaces = false;
    if (IDirect3DDevice9* device = mRenderer != nullptr ? mRenderer->GetDevice() : nullptr)
    {
        device->SetRenderState(D3DRS_SLOPESCALEDEPTHBIAS, 0);
        device->SetRenderState(D3DRS_DEPTHBIAS, 0);
    }
}

void State::ResetTextureUnits()
{
    Video::State::ResetTextureUnits();
}

RECT State::ToDeviceRect(const Rect& rect) const
{
    const LONG height = static_cast<LONG>(mViewportPixelHeight);
    return RECT{rect.mLeft, height - rect.mTop, rect.mRight, height - rect.mBottom};
}

View::View(IRenderer* renderer) : Video::View(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, View, Video::View)

Bool View::Enable()
{
    State& state = *mContext.mState;
    state.mViewRect = State::Rect{GetScreenRectLeft(), GetScreenRectBottom(), GetScreenRectRight(), GetScreenRectTop()};
    IDirect3DDevice9* device = mContext.GetDevice();
    const RECT scissor = state.ToDeviceRect(state.mViewRect);
    device->SetScissorRect(&scissor);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    state.mLightScissorActive = false;
    state.mEmptyView = state.mViewRect.IsEmpty();
    return true;
}
} // namespace Vesk::Video::Dx90
