// Vesk::Graph::IParameters: a set of shader parameters that geometry bound to its parameters slot is drawn with.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

namespace Vesk::Graph
{
class INode;

class IParameters
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ~IParameters() = default;
};
} // namespace Vesk::Graph
