#include "engine/graph/switch.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace SwitchAttribute
{
enum : UInt32
{
    SELECTED_CHILD_ID,
    INDEX,
};
} // namespace SwitchAttribute

void Show(INode* child, Bool shown)
{
    if (ITraversable* traversable = dynamic_cast<ITraversable*>(child); traversable != nullptr)
    {
        traversable->SetActiveAndVisible(shown);
    }
}
} // namespace

Switch::Switch(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Switch)

void Switch::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSelectedChildId.Clear();
    mIndex = -1;
    mSelectedChild = nullptr;
}

Bool Switch::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Switch>::GetAttributeInfoTable()))
    {
    case SwitchAttribute::SELECTED_CHILD_ID:
        return DeserializeValue(mSelectedChildId, tracker);
    case SwitchAttribute::INDEX:
        return DeserializeValue(mIndex, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Switch::SetIndex(SInt32 index)
{
    mSelectedChild = nullptr;
    mIndex = -1;
    const SInt32 count = static_cast<SInt32>(GetNumberOfChildren());
    for (SInt32 i = 0; i < count; ++i)
    {
        INode* child = GetChild(static_cast<UInt32>(i));
        if (i == index)
        {
            mSelectedChild = child;
            mIndex = i;
        }
        Show(child, i == index);
    }
    MarkChanged(true);
    return index < count;
}

Bool Switch::SetSelectedChildId(const String& id)
{
    mSelectedChild = nullptr;
    mIndex = -1;
    const SInt32 count = static_cast<SInt32>(GetNumberOfChildren());
    for (SInt32 i = 0; i < count; ++i)
    {
        INode* child = GetChild(static_cast<UInt32>(i));
        const Bool selected = id.GetLength() != 0 && child->GetId() == id;
        if (selected)
        {
            mSelectedChild = child;
            mIndex = i;
        }
        Show(child, selected);
    }
    return id.GetLength() == 0 || mSelectedChild != nullptr;
}

Bool Switch::InsertChild(INode* child, UInt32 index)
{
    if (!Node::InsertChild(child, index))
    {
        return false;
    }
    if (mSelectedChild != nullptr && static_cast<SInt32>(index) <= mIndex)
    {
        ++mIndex;
    }
    return true;
}

INode* Switch::RemoveChild(UInt32 index)
{
    INode* removed = Node::RemoveChild(index);
    if (removed == nullptr || mSelectedChild == nullptr)
    {
        return removed;
    }
    if (static_cast<SInt32>(index) == mIndex)
    {
        mSelectedChild = nullptr;
        mIndex = -1;
    }
    else if (static_cast<SInt32>(index) < mIndex)
    {
        --mIndex;
    }
    return removed;
}

Bool Switch::IsSelectedChildId(const String& id) const
{
    return mSelectedChild != nullptr && mSelectedChild->GetId() == id;
}

Bool Switch::IsSelectedChildId(const Char* id) const
{
    return id != nullptr && IsSelectedChildId(String(id));
}

Bool Switch::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    const Bool idGiven = mSelectedChildId.GetLength() != 0;
    if (mIndex < 0)
    {
        if (idGiven && !SetSelectedChildId(mSelectedChildId))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Selected child \"{0}\" not found",
                                  ResultArguments(StringToArgument(mSelectedChildId.Begin())));
            return false;
        }
        return true;
    }
    if (idGiven)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              "Cannot specify both index ({0}) and ID (\"{1}\") for selected child",
                              ResultArguments(SInt32ToArgument(mIndex), StringToArgument(mSelectedChildId.Begin())));
        return false;
    }
    const SInt32 index = mIndex;
    if (!SetIndex(index))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Selected child index {0} out of range",
                              ResultArguments(SInt32ToArgument(index)));
        return false;
    }
    return true;
}

Bool Switch::InitChildren(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::InitChildren(tracker), tracker->GetTracker(), "InitChildren() of superclass failed"))
    {
        return false;
    }
    return SetIndex(mIndex);
}

template <class Tracker> Bool Switch::ProcessSelected(Tracker* tracker, Bool (INode::*step)(Tracker*))
{
    if (mIndex < 0 || mSelectedChild == nullptr)
    {
        return true;
    }
    if (!(mSelectedChild->*step)(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed for child {0}",
                              ResultArguments(SInt32ToArgument(mIndex)));
        return false;
    }
    return true;
}

Bool Switch::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    return ProcessSelected(tracker, &INode::ProcessLogic);
}

Bool Switch::ProcessInputChildren(IProcessInputTracker* tracker)
{
    return ProcessSelected(tracker, &INode::ProcessInput);
}

Bool Switch::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    return ProcessSelected(tracker, &INode::ProcessOutput);
}
} // namespace Vesk::Graph
