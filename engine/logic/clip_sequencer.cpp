#include "engine/logic/clip_sequencer.h"

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/logic/i_variable.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of ClipTransition's table.
enum : UInt32
{
    kTriggerConditions = 0,
    kTriggerVariableIds = 1,
    kTriggerVariableId = 2,
    kFromClipId = 3,
    kToClipId = 4,
    kOutDuration = 5,
    kOutOffset = 6,
    kInDuration = 7,
    kInOffset = 8,
};

// Attribute id of ClipSequencer's table.
constexpr UInt32 kStartClipId = 0;

constexpr UInt32 kClipFinished = static_cast<UInt32>(IEnums::TriggerCondition::CLIP_FINISHED);
constexpr UInt32 kLoopFinished = static_cast<UInt32>(IEnums::TriggerCondition::LOOP_FINISHED);
constexpr UInt32 kVariable = static_cast<UInt32>(IEnums::TriggerCondition::VARIABLE);

template <class Target> void EmptyAfterOne(Target& target)
{
    target.SetNumberOfNodes(1);
    target.SetNumberOfNodes(0);
    target.SetChanged(false);
}

INode* NodeOf(IClip* clip)
{
    return clip == nullptr ? nullptr : clip->GetNodeInterface();
}

void Show(IClip* clip, Bool shown)
{
    if (auto* node = dynamic_cast<ITraversable*>(NodeOf(clip)); node != nullptr)
    {
        node->SetActiveAndVisible(shown);
    }
}
} // namespace

// ---- ClipTransition

ClipTransition::ClipTransition(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CREATE(ClipTransition)

void ClipTransition::SetDefaults()
{
    mTriggerConditions = kClipFinished;
    EmptyAfterOne(mVariables);
    EmptyAfterOne(mFrom);
    EmptyAfterOne(mTo);
    mOutDuration = 0.0;
    mOutOffset = 0.0;
    mInDuration = 0.0;
    mInOffset = 0.0;
}

void ClipTransition::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Bool ClipTransition::SetTriggerConditionEnabled(UInt32 mask, Bool enabled)
{
    return SetBeforeInit(mTriggerConditions, enabled ? (mTriggerConditions | mask) : (mTriggerConditions & ~mask));
}

Bool ClipTransition::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ClipTransition>::GetAttributeInfoTable()))
    {
    case kTriggerConditions:
        return DeserializeEnumMask<IEnums::TriggerCondition>(mTriggerConditions, tracker, true);
    case kTriggerVariableIds:
        return DeserializeNodeTargetIds(mVariables, tracker);
    case kTriggerVariableId:
        return DeserializeNodeTargetIdAt(mVariables, 0, tracker);
    case kFromClipId:
        return DeserializeNodeTargetId(mFrom, tracker);
    case kToClipId:
        return DeserializeNodeTargetId(mTo, tracker);
    case kOutDuration:
        return DeserializeValue(mOutDuration, tracker);
    case kOutOffset:
        return DeserializeValue(mOutOffset, tracker);
    case kInDuration:
        return DeserializeValue(mInDuration, tracker);
    case kInOffset:
        return DeserializeValue(mInOffset, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool ClipTransition::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::ClipTransition>::GetAttributeInfoTable()) !=
        kTriggerVariableId)
    {
        return Node::DeserializeIndexedAttribute(tracker);
    }
    UInt32 index = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), index) || index >= kMaxVariables)
    {
        return false;
    }
    return DeserializeNodeTargetIdAt(mVariables, index, tracker);
}

Bool ClipTransition::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mVariables.Init(tracker), common, "Failed to init condition variable target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFrom.Init(tracker), common, "Failed to init 'from' clip node target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mTo.Init(tracker), common, "Failed to init 'to' clip node target"))
    {
        return false;
    }
    const Bool variables = mVariables.GetNumberOfNodes() != 0;
    if (IsTriggerConditionEnabled(kVariable) && !variables)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              "Must specify 'triggerVariableIds' attribute when using 'VARIABLE' trigger condition");
        return false;
    }
    if (!IsTriggerConditionEnabled(kVariable) && variables)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              "Cannot specify 'triggerVariableIds' attribute when not using 'VARIABLE' trigger "
                              "condition");
        return false;
    }
    return true;
}

Bool ClipTransition::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mVariables.DeInit(tracker), common, "Failed to de-init condition variable target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFrom.DeInit(tracker), common, "Failed to de-init 'from' clip node target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mTo.DeInit(tracker), common, "Failed to de-init 'to' clip node target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

// ---- ClipSequencer

ClipSequencer::~ClipSequencer()
{
    DeInitClipItems();
}

VESK_GRAPH_DEFINE_CREATE(ClipSequencer)

void ClipSequencer::ResetToDefaults()
{
    Node::ResetToDefaults();
    EmptyAfterOne(mStartClip);
}

Bool ClipSequencer::AddChild(INode* child)
{
    const Bool added = Node::AddChild(child);
    mRebuild = mRebuild || added;
    return added;
}

Bool ClipSequencer::InsertChild(INode* child, UInt32 index)
{
    const Bool inserted = Node::InsertChild(child, index);
    mRebuild = mRebuild || inserted;
    return inserted;
}

INode* ClipSequencer::RemoveChild(UInt32 index)
{
    INode* removed = Node::RemoveChild(index);
    if (removed != nullptr)
    {
        ForgetChild(removed);
        mRebuild = true;
    }
    return removed;
}

INode* ClipSequencer::RemoveChild(INode* child)
{
    INode* removed = Node::RemoveChild(child);
    if (removed != nullptr)
    {
        ForgetChild(removed);
        mRebuild = true;
    }
    return removed;
}

void ClipSequencer::ForgetChild(const INode* child)
{
    for (SInt32 i = mItems.GetCount(); i-- > 0;)
    {
        Item* item = mItems[i];
        for (SInt32 t = item->transitions.GetCount(); t-- > 0;)
        {
            if (item->transitions[t]->GetNodeInterface() == child)
            {
                item->transitions.RemoveItems(t, 1);
            }
        }
        if (NodeOf(item->clip) != child)
        {
            continue;
        }
        for (SInt32 a = mActive.GetCount(); a-- > 0;)
        {
            if (mActive[a] == item)
            {
                mActive.RemoveItems(a, 1);
            }
        }
        if (mCurrent == item)
        {
            mCurrent = nullptr;
        }
        mItems.RemoveItems(i, 1);
        delete item;
    }
}

IClip* ClipSequencer::GetActiveClip(UInt32 index) const
{
    return index < GetNumberOfActiveClips() ? mActive[static_cast<SInt32>(index)]->clip : nullptr;
}

Bool ClipSequencer::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::ClipSequencer>::GetAttributeInfoTable()) == kStartClipId)
    {
        return DeserializeNodeTargetId(mStartClip, tracker);
    }
    return Node::DeserializeBaseAttribute(tracker);
}

Bool ClipSequencer::InitSelf(IInitTracker* tracker)
{
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker());
}

Bool ClipSequencer::InitChildren(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::InitChildren(tracker), common, "InitChildren() of superclass failed"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mStartClip.Init(tracker), common, "Failed to init start clip node target"))
    {
        return false;
    }
    mRebuild = true;
    return true;
}

Bool ClipSequencer::DeInitChildren(IDeInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(mStartClip.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init start clip node target"))
    {
        return false;
    }
    DeInitClipItems();
    return Node::DeInitChildren(tracker);
}

ClipSequencer::Item* ClipSequencer::FindItem(const IClip* clip) const
{
    for (Item* item : mItems)
    {
        if (item->clip == clip)
        {
            return item;
        }
    }
    return nullptr;
}

void ClipSequencer::Activate(Item* item)
{
    mCurrent = item;
    Bool listed = false;
    for (const Item* active : mActive)
    {
        listed = listed || active == item;
    }
    if (!listed)
    {
        mActive.Add(item);
    }
    Show(item->clip, true);
}

Bool ClipSequencer::InitClipItems(ITracker* tracker)
{
    for (UInt32 i = 0; i < GetNumberOfChildren(); ++i)
    {
        INode* child = GetChild(i);
        if (auto* clip = dynamic_cast<IClip*>(child); clip != nullptr)
        {
            auto* item = new (std::nothrow) Item();
            if (item == nullptr)
            {
                return false;
            }
            item->index = static_cast<UInt32>(mItems.GetCount());
            item->clip = clip;
            Show(clip, false);
            mItems.Add(item);
            clip->Reset();
            continue;
        }
        auto* transition = dynamic_cast<IClipTransition*>(child);
        if (transition == nullptr)
        {
            continue;
        }
        IClip* from = transition->GetFromClipNodeTarget()->GetNode(0);
        if (from == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "'From' clip from transition child {0} not defined",
                                  ResultArguments(UInt32ToArgument(i)));
            return false;
        }
        Item* item = FindItem(from);
        if (item == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "'From' clip from transition child {0} not found among children",
                                  ResultArguments(UInt32ToArgument(i)));
            return false;
        }
        item->transitions.Add(transition);
    }
    IClip* start = mStartClip.GetNode(0);
    if (start == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "No start clip.");
        return false;
    }
    Item* item = FindItem(start);
    if (item == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Start clip not found among children");
        return false;
    }
    if (!VESK_GRAPH_CHECK(start->TriggerInTransition(0.0, 0.0), tracker,
                          "Failed to trigger in transtion for start clip"))
    {
        return false;
    }
    Activate(item);
    return Evaluate(0.0);
}

Bool ClipSequencer::DeInitClipItems()
{
    for (Item* item : mItems)
    {
        delete item;
    }
    mItems.SetCount(0);
    mActive.SetCount(0);
    mCurrent = nullptr;
    return true;
}

Bool ClipSequencer::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::ProcessLogicSelf(tracker), tracker->GetTracker(),
                          "ProcessLogicSelf() of superclass failed"))
    {
        return false;
    }
    if (mStartClip.IsChanged())
    {
        mStartClip.SetChanged(false);
        mRebuild = true;
    }
    if (mRebuild)
    {
        DeInitClipItems();
        InitClipItems(tracker->GetTracker());
        mRebuild = false;
    }
    Evaluate(tracker->GetLogicTime());
    return true;
}

Bool ClipSequencer::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    for (SInt32 i = 0; i < mActive.GetCount(); ++i)
    {
        if (INode* node = NodeOf(mActive[i]->clip); node != nullptr && !node->ProcessLogic(tracker))
        {
            return false;
        }
    }
    return true;
}

Bool ClipSequencer::ProcessInputChildren(IProcessInputTracker* tracker)
{
    for (SInt32 i = 0; i < mActive.GetCount(); ++i)
    {
        if (INode* node = NodeOf(mActive[i]->clip); node != nullptr && !node->ProcessInput(tracker))
        {
            return false;
        }
    }
    return true;
}

Bool ClipSequencer::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    for (SInt32 i = 0; i < mActive.GetCount(); ++i)
    {
        if (INode* node = NodeOf(mActive[i]->clip); node != nullptr && !node->ProcessOutput(tracker))
        {
            return false;
        }
    }
    return true;
}

Bool ClipSequencer::Holds(const IClipTransition* transition, const IClip* clip) const
{
    const Double outOffset = transition->GetOutOffset();
    const Double stretched = transition->GetOutDuration() - (outOffset < 0.0 ? outOffset : 0.0);
    const Double bound = stretched > 0.0 ? stretched : 0.0;
    if (transition->IsTriggerConditionEnabled(kClipFinished) && !(clip->GetRemainingDuration() <= bound))
    {
        return false;
    }
    if (transition->IsTriggerConditionEnabled(kLoopFinished) && !(clip->GetRemainingLoopDuration() <= bound))
    {
        return false;
    }
    if (transition->IsTriggerConditionEnabled(kVariable))
    {
        const IGenericNodeTarget<IVariable>* variables = transition->GetTriggerVariableNodeTarget();
        for (UInt32 i = 0; i < variables->GetNumberOfNodes(); ++i)
        {
            IVariable* variable = variables->GetNode(i);
            // A variable that cannot give a Bool value counts as false.
            Bool value = false;
            if (variable != nullptr && (!variable->GetValue(value) || !value))
            {
                return false;
            }
        }
    }
    return true;
}

Bool ClipSequencer::Evaluate(Double time)
{
    if (mCurrent == nullptr)
    {
        return false;
    }
    if (time == mLastEvaluatedTime)
    {
        return true;
    }
    mLastEvaluatedTime = time;
    for (SInt32 i = 0; i < mActive.GetCount();)
    {
        if (mActive[i]->clip->IsOutTransitionFinished())
        {
            Show(mActive[i]->clip, false);
            mActive.RemoveItems(i, 1);
            continue;
        }
        ++i;
    }
    while (mCurrent->lastEvaluatedTime != time)
    {
        mCurrent->lastEvaluatedTime = time;
        IClipTransition* fired = nullptr;
        for (IClipTransition* transition : mCurrent->transitions)
        {
            if (Holds(transition, mCurrent->clip))
            {
                fired = transition;
                break;
            }
        }
        if (fired == nullptr)
        {
            return true;
        }
        if (!LeaveClip(fired, time))
        {
            VESK_PRINT_ERROR("ID=%s, Failed to leave state", GetId().Begin());
            return false;
        }
        if (!EnterClip(fired, time))
        {
            VESK_PRINT_ERROR("ID=%s, Failed to enter state", GetId().Begin());
            return false;
        }
    }
    return true;
}

Bool ClipSequencer::LeaveClip(IClipTransition* transition, Double time)
{
    IClip* from = transition->GetFromClipNodeTarget()->GetNode(0);
    if (from == nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, No 'from' clip", GetId().Begin());
        return false;
    }
    if (mCurrent == nullptr || from != mCurrent->clip)
    {
        VESK_PRINT_ERROR("ID=%s, Inconsistent state", GetId().Begin());
        return false;
    }
    const Double offset = transition->GetOutOffset();
    if (!from->TriggerOutTransition(time + (offset > 0.0 ? offset : 0.0), transition->GetOutDuration()))
    {
        VESK_PRINT_ERROR("ID=%s, Failed to trigger out transition", GetId().Begin());
        return false;
    }
    mCurrent = nullptr;
    return true;
}

Bool ClipSequencer::EnterClip(IClipTransition* transition, Double time)
{
    if (mCurrent != nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, Current clip is not null", GetId().Begin());
        return false;
    }
    IClip* to = transition->GetToClipNodeTarget()->GetNode(0);
    if (to == nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, No 'to' clip", GetId().Begin());
        return false;
    }
    Item* item = FindItem(to);
    if (item == nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, Clip not found", GetId().Begin());
        return false;
    }
    if (!to->TriggerInTransition(time + transition->GetInOffset() - transition->GetOutOffset(),
                                 transition->GetInDuration()))
    {
        VESK_PRINT_ERROR("ID=%s, Failed to trigger in transition", GetId().Begin());
        return false;
    }
    Activate(item);
    return true;
}

Bool ClipSequencer::Reset()
{
    IClip* start = mStartClip.GetNode(0);
    Item* item = start == nullptr ? nullptr : FindItem(start);
    if (item == nullptr)
    {
        return false;
    }
    for (Item* active : mActive)
    {
        active->clip->Reset();
        Show(active->clip, false);
    }
    mActive.SetCount(0);
    mCurrent = nullptr;
    if (!start->TriggerInTransition(0.0, 0.0))
    {
        return false;
    }
    Activate(item);
    return Evaluate(0.0);
}
} // namespace Vesk::Graph
