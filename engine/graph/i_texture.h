// Vesk::Graph::ITexture: an image that geometry reads through the texture slot of a texture unit.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers; the classes that
// implement the interface add their own operations to it when they land.
#pragma once

namespace Vesk::Graph
{
class INode;

class ITexture
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ~ITexture() = default;
};
} // namespace Vesk::Graph
