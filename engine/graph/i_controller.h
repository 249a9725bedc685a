// Vesk::Graph::IController: a controller that a node owns. Controllers are made and destroyed only by the graph
// factory, by class name.
//
// Only what the engine core's graph factory needs is declared so far; the scene-graph base completes the
// interface when it lands. Its classes derive from Vesk::Graph::Controller, whose class record is the root of
// every controller class's record chain.
#pragma once

#include "engine/reflection/graph_class_info.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;
class INode;

class IController : public IFactoryObject<IController>
{
public:
    // Applies the tracker's current attribute; false when the controller does not know it.
    virtual Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) = 0;
    // The owner; null when it has none.
    virtual INode* GetNode() const = 0;
};
} // namespace Vesk::Graph
