// Vesk::Graph::StaticGeometryGroup: a grouping node for geometry that does not move. It reads the Node's attributes
// and passes its children through every pass like any group; it merges nothing into shared buffers, so its
// children draw as they would under a plain group.
#pragma once

#include "engine/graph/node.h"

namespace Vesk::Graph
{
class StaticGeometryGroup : public Node
{
public:
    explicit StaticGeometryGroup(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();

protected:
    VESK_GRAPH_PLAIN_STEPS(StaticGeometryGroup)
};
} // namespace Vesk::Graph
