// Vesk::Graph::IControllerLogic: code outside the graph that takes part in the passes of one node through a logic
// controller (logic_controller.h). Each callback receives the engine's logic state, whose auxiliary object is the
// node for the duration of the call. The engine implements no logic object; hosts and script resources bring them.
// Vesk::Graph::IControllerLogicScript: what a script resource (Resource::IScript) offers the script logic
// controller: the logic object for a node. The engine has no script language; a host that brings one implements
// this face on its script resources, beside IScript.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IState;
}

namespace Vesk::Graph
{
class IControllerLogic
{
public:
    virtual Bool OnPreInit(const Logic::IState* state) = 0;
    virtual Bool OnPostInit(const Logic::IState* state) = 0;
    virtual Bool OnPreDeInit(const Logic::IState* state) = 0;
    virtual Bool OnPostDeInit(const Logic::IState* state) = 0;
    virtual void OnPreProcessLogic(const Logic::IState* state) = 0;
    virtual void OnPostProcessLogic(const Logic::IState* state) = 0;
    virtual void OnPreConfigChangedLogic(const Logic::IState* state) = 0;
    virtual void OnPostConfigChangedLogic(const Logic::IState* state) = 0;
    // A logic object made from a changed script replaces the previous one in two steps, around the node's
    // config-changed step.
    virtual Bool OnPreReload(const Logic::IState* state, const SharedPointer<IControllerLogic>& previous) = 0;
    virtual Bool OnPostReload(const Logic::IState* state, const SharedPointer<IControllerLogic>& previous) = 0;
    virtual ~IControllerLogic() = default;
};

class IControllerLogicScript
{
public:
    // A new logic object for the node with the id; empty when the script makes none.
    virtual SharedPointer<IControllerLogic> CreateControllerLogic(const String& ownerNodeId) const = 0;
    virtual ~IControllerLogicScript() = default;
};
} // namespace Vesk::Graph
