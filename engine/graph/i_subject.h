// Vesk::Graph::ISubject: what a culler culls for: a camera, shadow camera, light, light group or listener.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

namespace Vesk::Graph
{
class INode;

class ISubject
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ~ISubject() = default;
};
} // namespace Vesk::Graph
