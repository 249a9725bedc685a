// Vesk::Graph::ITimeline: a running time line whose logic steps advance the controllers below it.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::Graph
{
class INode;

class ITimeline
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    // The state after the timeline's last update, and its current time in seconds.
    virtual IEnums::AnimationState GetState() const = 0;
    virtual Double GetCurrentTime() const = 0;
    virtual ~ITimeline() = default;
};
} // namespace Vesk::Graph
