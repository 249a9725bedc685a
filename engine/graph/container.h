// Vesk::Graph::Container: a plain grouping node. It reads the Node's attributes and accepts every other attribute
// name without complaint; after its children are initialised it answers the container test with true only when it
// has children and all of them are containers themselves.
#pragma once

#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Container : public Node
{
public:
    explicit Container(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    Bool IsContainer() const override { return mIsContainer; }

protected:
    VESK_GRAPH_PLAIN_STEPS(Container)
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;

private:
    Bool mIsContainer = false;
};
} // namespace Vesk::Graph
