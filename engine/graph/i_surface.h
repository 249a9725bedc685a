// Vesk::Graph::ISurface: a node that occupies a surface slot (0 to 255) of the logic pass with its physics surface
// (friction, bounce) while its subtree is processed. The process-logic tracker hands the surfaces that colliders
// name to the simulator.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Physics
{
class ISurface;
}

namespace Vesk::Graph
{
class INode;

class ISurface : public IStateSlot
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Null before the node is initialised.
    virtual Physics::ISurface* GetPhysicsSurface() = 0;
};
} // namespace Vesk::Graph
