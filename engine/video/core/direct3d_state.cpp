#include "engine/video/core/direct3d_state.h"

#include "engine/video/i_light.h"

namespace Vesk::Video
{
void Direct3DState::Reset()
{
    State::Reset();
    mFrameBufferTarget = false;
    mViewportPixelWidth = 0;
    mViewportPixelHeight = 0;
}

void Direct3DState::SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height)
{
    mViewportWords[0] = x;
    mViewportWords[1] = y;
    mViewportWords[2] = width;
    mViewportWords[3] = height;
    mViewportPixelWidth = width;
    mViewportPixelHeight = height;
    SetViewportSize(width, height);
}

void Direct3DState::SetKeyLight(ILight* keyLight)
{
    if (keyLight != nullptr)
    {
        SetLightRect(keyLight->GetScreenBounds(mCurrentCamera), mViewportPixelWidth, mViewportPixelHeight);
    }
    else
    {
        mLightRectValid = false;
    }
}
} // namespace Vesk::Video
