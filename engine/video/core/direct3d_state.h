// Vesk::Video::Direct3DState: what the State caches of the Direct3D 9 and the Direct3D 11 back ends keep alike beyond
// the base State: whether a frame buffer object is the target (the camera flips its projection then), the viewport
// in pixels as the back end set it on its device, the camera and the view of zero area, and the light rectangle of a
// light stage in the pixels of that viewport. What differs (the device objects each back end binds) stays in the
// back ends' own State classes.
#pragma once

#include "engine/video/core/state.h"

namespace Vesk::Video
{
class ILight;

class Direct3DState : public State
{
public:
    using State::State;

    // The base Reset, then no frame-buffer target and no viewport.
    void Reset() override;

    // The viewport the back end has just set on its device: the words programs read, the size in pixels and the
    // size with its reciprocals.
    void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height);
    // The light rectangle of a light stage: from the key light's screen bounds under the current camera, in the
    // pixels of the viewport drawn into (a frame buffer's size differs from the display's); without a key light
    // there is none.
    void SetKeyLight(ILight* keyLight);

    Bool mFrameBufferTarget = false;
    UInt32 mViewportPixelWidth = 0;
    UInt32 mViewportPixelHeight = 0;
    Bool mEmptyCamera = false;
    Bool mEmptyView = false;
};
} // namespace Vesk::Video
