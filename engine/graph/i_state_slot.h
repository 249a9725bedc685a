// Vesk::Graph::IStateSlot and IStateUnit: a node that acts at a numbered slot or unit of the pass trackers' state.
// The setters refuse (false, nothing changed) an index above the kind's maximum; negative slots are stored.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class IStateSlot
{
public:
    virtual Bool SetSlot(SInt32 slot) = 0;
    virtual SInt32 GetSlot() const = 0;
    virtual ~IStateSlot() = default;
};

class IStateUnit
{
public:
    virtual Bool SetUnit(UInt32 unit) = 0;
    virtual UInt32 GetUnit() const = 0;
    virtual ~IStateUnit() = default;
};
} // namespace Vesk::Graph
