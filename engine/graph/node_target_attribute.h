// Reading a node target's id from an attribute: an id names the one node of the target, an empty id empties it.
// The value is read only when the attribute has one; always true.
#pragma once

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
template <class I, UInt32 MinCount>
Bool DeserializeNodeTargetId(NodeTarget<I, MinCount>& target, IDeserializeAttributeTracker* tracker)
{
    String id;
    if (tracker->HasValue() && tracker->GetValue(id, true))
    {
        target.SetNumberOfNodes(id.GetLength() == 0 ? 0 : 1);
        target.SetNodeId(id, 0);
    }
    return true;
}
} // namespace Vesk::Graph
