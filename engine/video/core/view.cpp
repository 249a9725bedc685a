#include "engine/video/core/view.h"

namespace Vesk::Video
{
View::View(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(View)

void View::ResetToDefaults() {}

Bool View::SetDepthOrder(SInt32 order)
{
    mDepthOrder = order;
    return true;
}

Bool View::SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top)
{
    mScreenRect[0] = left;
    mScreenRect[1] = right;
    mScreenRect[2] = bottom;
    mScreenRect[3] = top;
    return true;
}

Bool View::SetFrameBuffer(IFrameBuffer* frameBuffer)
{
    mFrameBuffer = frameBuffer;
    return true;
}
} // namespace Vesk::Video
