// Vesk::Graph::IDeserializeAttributeTracker: the attribute source that the graph factory hands a new node (or
// controller) while it reads the node's attributes one at a time. It knows the current attribute, collects the
// messages of reading it, and carries two answers back to the factory: whether the node is to be dropped (its
// include or exclude condition ruled it out) and whether the node builds its children itself.
//
// Only what the graph factory and its callers need is declared so far; the scene-graph base completes the
// interface (levels, value readers, condition tests, id resolution) with its tracker class, which also selects the
// current attribute (SetCurrentIndex). The factory makes one tracker per node it builds.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
class Result;
} // namespace Vesk

namespace Vesk::Resource
{
class IGraphNode;
}

namespace Vesk::Graph
{
class IFactory;

class IDeserializeAttributeTracker
{
public:
    // The factory that builds the node; nodes create their controllers through it.
    virtual const IFactory* GetFactory() const = 0;
    // The description element being built; null for a node built from a class name and attribute lists.
    virtual const Resource::IGraphNode* GetResourceNode() const = 0;
    virtual const IAttributes* GetAttributes() const = 0;
    // The instance parameters that expressions in values are evaluated against; may be null.
    virtual const IAttributes* GetParameters() const = 0;
    virtual UInt32 GetCurrentIndex() const = 0;
    virtual void SetExcluded(Bool excluded) = 0;
    virtual void SetChildrenSkipped(Bool skipped) = 0;
    virtual Bool IsExcluded() const = 0;
    virtual Bool AreChildrenSkipped() const = 0;
    // The messages of the current attribute; the factory empties it before each attribute.
    virtual Result& GetResultList() = 0;
    virtual ~IDeserializeAttributeTracker() = default;
};
} // namespace Vesk::Graph
