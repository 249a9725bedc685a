// Vesk::Graph::IListener: the audio listener whose place the sounds of the frame are heard from.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

namespace Vesk::Graph
{
class INode;

class IListener
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ~IListener() = default;
};
} // namespace Vesk::Graph
