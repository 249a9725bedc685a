// Vesk::Graph::IController: a controller that a node owns and runs around its own steps in every pass: the
// pre-steps before the node's Self step, the post-steps after its Children step. Controllers are made and
// destroyed only by the graph factory, by class name; their classes derive from Vesk::Graph::Controller, whose
// class record is the root of every controller class's record chain. The animation and logic layer implements
// them.
#pragma once

#include "engine/reflection/graph_class_info.h"

namespace Vesk::Graph
{
class IConfigChangedTracker;
class IDeInitTracker;
class IDeserializeAttributeTracker;
class IInitTracker;
class INode;
class IProcessInputTracker;
class IProcessLogicTracker;
class IProcessOutputTracker;

class IController : public IFactoryObject<IController>
{
public:
    // Applies the tracker's current attribute; false when the controller does not know it.
    virtual Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) = 0;
    // The steps around the owner's; false means failure.
    virtual Bool PreInit(IInitTracker* tracker) = 0;
    virtual Bool PostInit(IInitTracker* tracker) = 0;
    virtual Bool PreDeInit(IDeInitTracker* tracker) = 0;
    virtual Bool PostDeInit(IDeInitTracker* tracker) = 0;
    virtual Bool PreConfigChangedLogic(IConfigChangedTracker* tracker) = 0;
    virtual Bool PostConfigChangedLogic(IConfigChangedTracker* tracker) = 0;
    virtual Bool PreConfigChangedOutput(IConfigChangedTracker* tracker) = 0;
    virtual Bool PostConfigChangedOutput(IConfigChangedTracker* tracker) = 0;
    virtual Bool PreProcessLogic(IProcessLogicTracker* tracker) = 0;
    virtual Bool PostProcessLogic(IProcessLogicTracker* tracker) = 0;
    virtual Bool PreProcessInput(IProcessInputTracker* tracker) = 0;
    virtual Bool PostProcessInput(IProcessInputTracker* tracker) = 0;
    virtual Bool PreProcessOutput(IProcessOutputTracker* tracker) = 0;
    virtual Bool PostProcessOutput(IProcessOutputTracker* tracker) = 0;
    // True after a successful PostInit, false before PreDeInit.
    virtual Bool SetEnabled(Bool enabled) = 0;
    // What the controller needs of each pass; ORed into its node's own needs.
    virtual UInt32 GetConfigChangedMask() const = 0;
    virtual UInt32 GetLogicMask() const = 0;
    virtual UInt32 GetInputMask() const = 0;
    virtual UInt32 GetOutputMask() const = 0;
    // Set by the graph root around the initialisation of a controller attached to a running graph.
    virtual Bool SetInitialized(Bool initialized) = 0;
    virtual Bool IsInitialized() const = 0;
    // The owner; null when it has none.
    virtual INode* GetNode() const = 0;
};
} // namespace Vesk::Graph
