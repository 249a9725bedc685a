// Reading the ids of node targets from attributes; a value is read only when the attribute has one.
// DeserializeNodeTargetId: an id names the one node of the target, an empty id empties it; always true.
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

// Reading the id list of a node list target (a "...Ids" attribute): the lists take the ids' count, every node entry
// emptied. Always true.
template <class I> Bool DeserializeNodeTargetIds(GenericNodeTarget<I>& target, IDeserializeAttributeTracker* tracker)
{
    Array<String> ids;
    if (tracker->HasValue() && tracker->GetValues(ids, true, true))
    {
        target.SetNumberOfNodes(0);
        target.SetNumberOfNodes(static_cast<UInt32>(ids.GetCount()));
        for (SInt32 i = 0; i < ids.GetCount(); ++i)
        {
            target.SetNodeId(ids[i], static_cast<UInt32>(i));
        }
    }
    return true;
}

// Reading one id of a node list target (a "...Id" attribute) into the entry at the index; the lists grow to hold it.
template <class I>
Bool DeserializeNodeTargetIdAt(GenericNodeTarget<I>& target, UInt32 index, IDeserializeAttributeTracker* tracker)
{
    String id;
    if (tracker->HasValue() && tracker->GetValue(id, true))
    {
        if (target.GetNumberOfNodes() <= index)
        {
            target.SetNumberOfNodes(index + 1);
        }
        target.SetNodeId(id, index);
    }
    return true;
}
} // namespace Vesk::Graph
