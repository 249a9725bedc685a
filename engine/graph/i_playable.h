// Vesk::Graph::IPlayable: a node whose sound or motion plays along the timeline of its timeline unit.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class IPlayable
{
public:
    virtual Bool SetEndlessLoopEnabled(Bool enabled) = 0;
    virtual Bool IsEndlessLoopEnabled() const = 0;
    virtual Bool SetTimelineStallingEnabled(Bool enabled) = 0;
    virtual Bool IsTimelineStallingEnabled() const = 0;
    // Seconds of one run through.
    virtual Double GetDuration() const = 0;
    virtual ~IPlayable() = default;
};
} // namespace Vesk::Graph
