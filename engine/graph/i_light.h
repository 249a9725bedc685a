// Vesk::Graph::ILight: a light source that lights the geometry drawn after it while it is bound at a light unit.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

namespace Vesk::Graph
{
class INode;

class ILight
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ~ILight() = default;
};
} // namespace Vesk::Graph
