// Vesk::Video::View: the back-end-independent base of a view object, a rectangle of a render target (the screen or
// a frame buffer) with a depth order among the views of that target. The back end makes the rectangle the current
// target rectangle in Enable.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_camera.h"

namespace Vesk::Video
{
class View : public Object, public IView
{
public:
    explicit View(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool SetDepthOrder(SInt32 order) override;
    SInt32 GetDepthOrder() const override { return mDepthOrder; }
    Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) override;
    SInt32 GetScreenRectLeft() const override { return mScreenRect[0]; }
    SInt32 GetScreenRectRight() const override { return mScreenRect[1]; }
    SInt32 GetScreenRectBottom() const override { return mScreenRect[2]; }
    SInt32 GetScreenRectTop() const override { return mScreenRect[3]; }
    Bool SetFrameBuffer(IFrameBuffer* frameBuffer) override;
    IFrameBuffer* GetFrameBuffer() const override { return mFrameBuffer; }

private:
    IFrameBuffer* mFrameBuffer = nullptr;
    SInt32 mDepthOrder = 0;
    // Left, right, bottom, top.
    SInt32 mScreenRect[4] = {0, 0, 0, 0};
};
} // namespace Vesk::Video
