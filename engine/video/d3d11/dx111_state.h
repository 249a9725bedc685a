// Vesk::Video::Dx111::State: the Direct3D 11 renderer's cache of what is bound on the device: the base State and the
// few values that only the Direct3D 11 objects share: whether a frame buffer object is the target (the camera flips
// its projection and the renderer ignores the winding then), the viewport size in pixels, the camera of zero area,
// and the render-target and depth-stencil views that a frame buffer is about to bind.
//
// Rectangles of the engine are in pixels with the origin at the bottom left; with the viewport height H they become
// Direct3D's {left, H - top, right, H - bottom}.
#pragma once

#include "engine/video/core/state.h"
#include "platform/win32/win_types.h"

class ID3D11RenderTargetView;
class ID3D11DepthStencilView;

namespace Vesk::Video::Dx111
{
class State final : public Video::State
{
public:
    explicit State(IVideoInterface* videoInterface) : Video::State(videoInterface) {}

    // The base Reset (which advances the reset count, GetFrameCounter), then the Direct3D 11 fields.
    void Reset() override;
    // The engine rectangle as a Direct3D rectangle under the current viewport height.
    RECT ToDeviceRect(const Rect& rect) const;

    Bool mFrameBufferTarget = false;
    UInt32 mViewportPixelWidth = 0;
    UInt32 mViewportPixelHeight = 0;
    Bool mEmptyCamera = false;
    Bool mEmptyView = false;
    // Borrowed: the objects that fill them own the views.
    ID3D11RenderTargetView* mCurrentRenderTargetView = nullptr;
    ID3D11DepthStencilView* mCurrentDepthStencilView = nullptr;
};
} // namespace Vesk::Video::Dx111
