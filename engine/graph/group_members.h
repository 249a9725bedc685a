// The member list of a group node (a list of nodes of one kind that stands in for one node of that kind): the
// "...Ids" attribute (id 0 of every group class's table) and the "...Id" attribute (id 1) in its plain and indexed
// forms fill a node list target, which the group initialises in its InitSelf. Members are ordinary nodes elsewhere
// in the graph: the group neither owns nor processes them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_target.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"

namespace Vesk::Graph
{
// The first rows of every group class's attribute table; the slot or unit follows them.
inline constexpr UInt32 kGroupMemberIdsAttribute = 0;
inline constexpr UInt32 kGroupMemberIdAttribute = 1;
inline constexpr UInt32 kGroupSlotAttribute = 2;

// Where an object that a group answers comes from: the member and the object's index there. The group asks the
// member for the object each time it is asked: a member set up again (the host re-initialises it) makes its objects
// anew and destroys the old ones, and the group may be read before its own next step.
template <class I> struct GroupObjectSource
{
    const I* mMember = nullptr;
    UInt32 mIndex = 0;
};

// The source of a group's object index in the group's list of sources; null beyond the list.
template <class I> const GroupObjectSource<I>* FindSource(const Array<GroupObjectSource<I>>& sources, UInt32 index)
{
    return index < static_cast<UInt32>(sources.GetCount()) ? &sources[static_cast<SInt32>(index)] : nullptr;
}

template <class I, UInt32 Min, UInt32 Max> class GroupMembers
{
public:
    using Target = NodeArrayTarget<I, Min, Max, 0>;

    Target& GetTarget() { return mTarget; }
    const Target& GetTarget() const { return mTarget; }
    UInt32 GetCount() const { return mTarget.GetNumberOfNodes(); }
    // Null for an empty entry and beyond the list.
    I* Get(UInt32 index) const { return index < GetCount() ? mTarget.GetNode(index) : nullptr; }

    // Reads the attribute when it is one of the list's; known tells whether it was.
    Bool Deserialize(UInt32 attributeId, IDeserializeAttributeTracker* tracker, Bool& known)
    {
        known = attributeId == kGroupMemberIdsAttribute || attributeId == kGroupMemberIdAttribute;
        if (attributeId == kGroupMemberIdsAttribute)
        {
            return DeserializeNodeTargetIds(mTarget, tracker);
        }
        return known && DeserializeNodeTargetIdAt(mTarget, 0, tracker);
    }
    // A group's reading of a plain attribute: the list's two, the group's slot or unit (index; null for a group
    // without one), else what `other` (the group's base class) reads.
    template <class Index, class Other>
    Bool Deserialize(UInt32 attributeId, IDeserializeAttributeTracker* tracker, Index* index, Other other)
    {
        if (index != nullptr && attributeId == kGroupSlotAttribute)
        {
            return DeserializeValue(*index, tracker);
        }
        Bool known = false;
        const Bool read = Deserialize(attributeId, tracker, known);
        return known ? read : other();
    }
    // The indexed form of the single id, known when the tracker's parent attribute in the group class's table is
    // that id: the attribute's name is the entry number. False for an entry beyond the maximum.
    Bool DeserializeIndexed(const AttributeInfoTable* table, IDeserializeAttributeTracker* tracker, Bool& known)
    {
        known = tracker->GetParentAttributeId(table) == kGroupMemberIdAttribute;
        UInt32 index = 0;
        if (!known || !Util::StringToUInt32(tracker->GetAttributeName(), index) || index >= Max)
        {
            return false;
        }
        return DeserializeNodeTargetIdAt(mTarget, index, tracker);
    }
    // A group's reading of an indexed attribute: the list's, else what `other` (the group's base class) reads.
    template <class Other>
    Bool DeserializeIndexed(const AttributeInfoTable* table, IDeserializeAttributeTracker* tracker, Other other)
    {
        Bool known = false;
        const Bool read = DeserializeIndexed(table, tracker, known);
        return known ? read : other();
    }
    // Initialises the list; when that fails, reports failure for the group node under the caller's signature.
    Bool Init(IInitTracker* tracker, const INode* group, const Char* signature, const Char* failure)
    {
        if (mTarget.Init(tracker))
        {
            return true;
        }
        AddResult(tracker->GetTracker(), group, nullptr, ITrackerResult::kError, signature, __LINE__, failure);
        return false;
    }
    // De-initialises the list; when that fails, reports failure for the group node under the caller's signature.
    Bool DeInit(IDeInitTracker* tracker, const INode* group, const Char* signature, const Char* failure)
    {
        if (mTarget.DeInit(tracker))
        {
            return true;
        }
        AddResult(tracker->GetTracker(), group, nullptr, ITrackerResult::kError, signature, __LINE__, failure);
        return false;
    }
    // Whether any present member's node is marked changed; stops at the first.
    Bool IsAnyMemberChanged() const
    {
        for (UInt32 i = 0; i < GetCount(); ++i)
        {
            const I* member = mTarget.GetNode(i);
            if (member != nullptr && member->GetNodeInterface()->IsChanged())
            {
                return true;
            }
        }
        return false;
    }
    void Reset() { mTarget.SetNumberOfNodes(0); }

private:
    Target mTarget;
};
} // namespace Vesk::Graph
