// Vesk::Video::Dx111::State: the Direct3D 11 renderer's cache of what is bound on the device: the Direct3D State
// (with it whether a frame buffer object is the target, for which the renderer ignores the winding, and the viewport
// in pixels) and the render-target and depth-stencil views that a frame buffer is about to bind.
//
// Rectangles of the engine are in pixels with the origin at the bottom left; with the viewport height H they become
// Direct3D's {left, H - top, right, H - bottom}.
#pragma once

#include "engine/video/core/direct3d_state.h"
#include "platform/win32/win_types.h"

class ID3D11RenderTargetView;
class ID3D11DepthStencilView;

namespace Vesk::Video::Dx111
{
class State final : public Direct3DState
{
public:
    explicit State(IVideoInterface* videoInterface) : Direct3DState(videoInterface) {}

    // The Direct3D Reset (the base's advances the reset count, GetFrameCounter), then the cameras and views of zero
    // area forgotten and no views bound.
    void Reset() override;
    // The engine rectangle as a Direct3D rectangle under the current viewport height.
    RECT ToDeviceRect(const Rect& rect) const;

    // Borrowed: the objects that fill them own the views.
    ID3D11RenderTargetView* mCurrentRenderTargetView = nullptr;
    ID3D11DepthStencilView* mCurrentDepthStencilView = nullptr;
};
} // namespace Vesk::Video::Dx111
