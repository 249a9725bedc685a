// Vesk::Graph::ICamera: a view that the geometry drawn after it is seen through while it is bound at a camera slot.
// The scene-graph base holds cameras in node targets and in the slots of the input and output trackers; the camera
// classes add their own operations to the interface when they land.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class INode;

class ICamera
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    // A camera with automatic deactivation is only bound by a camera state; any other is made current at once.
    virtual Bool IsAutoDeactivationEnabled() const = 0;
    virtual ~ICamera() = default;
};
} // namespace Vesk::Graph
