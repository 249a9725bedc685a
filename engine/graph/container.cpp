#include "engine/graph/container.h"

#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
// The container's member lies in the rest of the node's first cache line: a container is one line.
static_assert(sizeof(Container) == sizeof(Node));

Container::Container(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Container)

void Container::ResetToDefaults()
{
    Node::ResetToDefaults();
}

Bool Container::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    Node::DeserializeBaseAttribute(tracker);
    return true;
}

Bool Container::InitChildren(IInitTracker* tracker)
{
    if (!Node::InitChildren(tracker))
    {
        return false;
    }
    Bool allContainers = GetNumberOfChildren() != 0;
    for (const INode* child : GetChildren())
    {
        allContainers = allContainers && child->IsContainer();
    }
    mIsContainer = allContainers;
    return true;
}
} // namespace Vesk::Graph
