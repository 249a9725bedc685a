// Vesk::Graph::INode: a scene-graph node. Nodes are made and destroyed only by the graph factory, by class name.
//
// Only what the engine core's graph factory needs is declared so far: the node's identity, its attribute reading,
// its children and parents, and the finish-request flags that the graph root's finish steps clear. The scene-graph base
// completes the interface (passes, attribute reading, structure changes and the rest) when it lands; its classes derive
// from Vesk::Graph::Node, whose class record is the root of every node class's record chain.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/graph_class_info.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;

class INode : public IFactoryObject<INode>
{
public:
    virtual const String& GetId() const = 0;
    // Called by the graph factory once with the tracker before the first attribute; false ends the creation.
    virtual Bool PrepareDeserialization(IDeserializeAttributeTracker* tracker) = 0;
    // Applies the tracker's current attribute; false when no class level of the node knows it.
    virtual Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) = 0;
    // Appends the child; false when refused.
    virtual Bool AddChild(INode* child) = 0;
    // Takes the child at the index out of this node and this node out of the child's parents; null when the index
    // is not below the number of children or the change is refused.
    virtual INode* RemoveChild(UInt32 index) = 0;
    virtual UInt32 GetNumberOfChildren() const = 0;
    virtual UInt32 GetNumberOfParents() const = 0;
    // True while the node waits for its finish-logic (0x800), finish-input (0x1000) or finish-output (0x2000) step
    // of the current frame.
    virtual Bool GetFlag0x800() const = 0;
    virtual Bool GetFlag0x1000() const = 0;
    virtual Bool GetFlag0x2000() const = 0;
};
} // namespace Vesk::Graph
