// Vesk::Resource::IGraphNode: one element of a graph description: the class it names, its attribute list and its
// child elements. The graph factory builds scene-graph nodes from these trees; the template node keeps its own
// element for later instancing. Nodes belong to their graph resource.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
}

namespace Vesk::Resource
{
class IGraph;

class IGraphNode
{
public:
    // The class name as the description gives it.
    virtual String GetClassName() const = 0;
    virtual UInt32 GetNumberOfChildren() const = 0;
    // Null when the index is not below the number of children.
    virtual const IGraphNode* GetChild(UInt32 index) const = 0;
    virtual const IAttributes* GetAttributes() const = 0;
    // Null when the node belongs to no graph.
    virtual const IGraph* GetGraph() const = 0;
    virtual ~IGraphNode() = default;
};
} // namespace Vesk::Resource
