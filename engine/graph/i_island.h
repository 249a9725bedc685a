// Vesk::Graph::IIsland: a node that occupies the island slot of the logic pass with its physics island while its
// subtree is processed: the bodies below it are stepped together. The process-logic tracker hands the island's
// physics object to the simulator.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Physics
{
class IIsland;
}

namespace Vesk::Graph
{
class INode;
class ITransform;

class IIsland : public IStateSlot
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // Null before the node is initialised.
    virtual Physics::IIsland* GetPhysicsIsland() = 0;
};
} // namespace Vesk::Graph
