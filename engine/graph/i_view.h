// Vesk::Graph::IView: the rectangle of a render target (the screen or a frame buffer) that cameras draw into.
// Cameras hold their view by id and draw into its video view.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Video
{
class IView;
}
namespace Vesk::Audio
{
class IView;
}

namespace Vesk::Graph
{
class INode;

class IView
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Null before Init.
    virtual Video::IView* GetViewObject() const = 0;
    // The audio view that listeners tied to this view belong to; null before Init or without an audio renderer.
    // The index is not looked at.
    virtual Audio::IView* GetAudioViewObject(UInt32 index) const = 0;
    // The view's rectangle on its target in pixels, origin bottom left.
    virtual SInt32 GetScreenRectLeft() const = 0;
    virtual SInt32 GetScreenRectRight() const = 0;
    virtual SInt32 GetScreenRectBottom() const = 0;
    virtual SInt32 GetScreenRectTop() const = 0;
    virtual ~IView() = default;
};
} // namespace Vesk::Graph
