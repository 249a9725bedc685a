// Vesk::Graph::ITimelineWeight: what a timeline tells the time controllers below it besides its time: the trigger
// groups it answers (a controller listens only when they meet its response groups), the clip of the animation it
// plays, and its blend factor. A timeline without this face answers every group, clip 0 and weight 1.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class ITimelineWeight
{
public:
    virtual UInt32 GetTriggerGroups() const = 0;
    virtual UInt32 GetClipIndex() const = 0;
    virtual Float GetBlendFactor() const = 0;
    virtual ~ITimelineWeight() = default;
};
} // namespace Vesk::Graph
