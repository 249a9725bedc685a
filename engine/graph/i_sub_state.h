// Vesk::Graph::ISubState: a node that bounds the effect of state nodes: the kinds of traversal state it preserves
// are saved before its children and put back after them. By default (AUTO) it preserves exactly the kinds that
// state nodes below it change; the preserved set is resolved once, when its children are initialised.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class INode;

class ISubState
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The setters refuse (false) while the node is initialised; the value is stored as given.
    virtual Bool SetIncludePreservedStates(UInt32 states) = 0;
    // The resolved set once the node is initialised.
    virtual UInt32 GetIncludePreservedStates() const = 0;
    virtual Bool SetExcludePreservedStates(UInt32 states) = 0;
    virtual UInt32 GetExcludePreservedStates() const = 0;
    virtual ~ISubState() = default;
};
} // namespace Vesk::Graph
