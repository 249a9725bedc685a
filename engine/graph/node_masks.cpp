// The traversal masks of a node, the pending change events and flags, run-time exclusion and the active and
// visible switches.
#include "engine/graph/i_controller.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
UInt32 Node::GetConfigChangedControllerMask() const
{
    UInt32 mask = 0;
    for (const IController* controller : mDetails->mControllers)
    {
        mask |= controller == nullptr ? 0 : controller->GetConfigChangedMask();
    }
    return mask;
}

UInt32 Node::GetLogicControllerMask() const
{
    UInt32 mask = 0;
    for (const IController* controller : mDetails->mControllers)
    {
        mask |= controller == nullptr ? 0 : controller->GetLogicMask();
    }
    return mask;
}

UInt32 Node::GetInputControllerMask() const
{
    UInt32 mask = 0;
    for (const IController* controller : mDetails->mControllers)
    {
        mask |= controller == nullptr ? 0 : controller->GetInputMask();
    }
    return mask;
}

UInt32 Node::GetOutputControllerMask() const
{
    UInt32 mask = 0;
    for (const IController* controller : mDetails->mControllers)
    {
        mask |= controller == nullptr ? 0 : controller->GetOutputMask();
    }
    return mask;
}

UInt32 Node::GetOwnNeed(Pass pass) const
{
    switch (pass)
    {
    case CONFIG_CHANGED:
        return GetConfigChangedControllerMask();
    case LOGIC:
        return GetLogicControllerMask();
    case INPUT:
        return GetInputControllerMask();
    default:
        return GetOutputControllerMask();
    }
}

UInt32 Node::GetSeenMask(const INode* node, Pass pass) const
{
    switch (pass)
    {
    case CONFIG_CHANGED:
        return node->GetConfigChangedMask();
    case LOGIC:
        return node->GetLogicMask();
    case INPUT:
        return node->GetInputMask();
    default:
        return node->GetOutputMask();
    }
}

UInt32 Node::GetConfigChangedMask() const
{
    return (mFlags & (NodeFlag::kActive | NodeFlag::kVisible)) != 0 ? OwnMask(CONFIG_CHANGED) : 0;
}

UInt32 Node::GetLogicMask() const
{
    // An inactive node still runs its controllers, which the timelines above it drive.
    return IsActive() ? OwnMask(LOGIC) : (OwnMask(LOGIC) & TraversalMask::kTimelines);
}

UInt32 Node::GetInputMask() const
{
    return IsActive() ? OwnMask(INPUT) : 0;
}

UInt32 Node::GetOutputMask() const
{
    return IsVisible() ? OwnMask(OUTPUT) : 0;
}

Bool Node::MergeChildMask(Pass pass, UInt32 mask)
{
    mDetails->mChildrenMasks[pass] |= mask;
    if (mask != OwnMask(pass))
    {
        OwnMask(pass) |= mask | TraversalMask::kRecompute;
        PropagateMask(pass);
    }
    return true;
}

void Node::PropagateMask(Pass pass)
{
    if (IsExcluded())
    {
        return;
    }
    const UInt32 seen = GetSeenMask(this, pass);
    for (INode* parent : mDetails->mParents)
    {
        switch (pass)
        {
        case CONFIG_CHANGED:
            parent->MergeChildConfigChangedMask(seen);
            break;
        case LOGIC:
            parent->MergeChildLogicMask(seen);
            break;
        case INPUT:
            parent->MergeChildInputMask(seen);
            break;
        default:
            parent->MergeChildOutputMask(seen);
            break;
        }
    }
}

void Node::RecomputeMask(Pass pass)
{
    UInt32 children = 0;
    for (const INode* child : mChildren)
    {
        children |= GetSeenMask(child, pass);
    }
    mDetails->mChildrenMasks[pass] = children;
    OwnMask(pass) = (GetOwnNeed(pass) | children) & ~TraversalMask::kRecompute;
    const UInt32 mask = OwnMask(pass);
    for (INode* parent : mDetails->mParents)
    {
        switch (pass)
        {
        case CONFIG_CHANGED:
            parent->MergeChildConfigChangedMask(mask);
            break;
        case LOGIC:
            parent->MergeChildLogicMask(mask);
            break;
        case INPUT:
            parent->MergeChildInputMask(mask);
            break;
        default:
            parent->MergeChildOutputMask(mask);
            break;
        }
    }
}

void Node::HandMasksTo(INode* parent) const
{
    parent->MergeChildConfigChangedMask(GetConfigChangedMask());
    parent->MergeChildLogicMask(GetLogicMask());
    parent->MergeChildInputMask(GetInputMask());
    parent->MergeChildOutputMask(GetOutputMask());
}

void Node::HandMasksToParents()
{
    const UInt32 configChanged = GetConfigChangedMask();
    const UInt32 logic = GetLogicMask();
    const UInt32 input = GetInputMask();
    const UInt32 output = GetOutputMask();
    for (INode* parent : mDetails->mParents)
    {
        parent->MergeChildConfigChangedMask(configChanged);
    }
    for (INode* parent : mDetails->mParents)
    {
        parent->MergeChildLogicMask(logic);
    }
    for (INode* parent : mDetails->mParents)
    {
        parent->MergeChildInputMask(input);
    }
    for (INode* parent : mDetails->mParents)
    {
        parent->MergeChildOutputMask(output);
    }
}

Bool Node::SetPendingFlags(UInt32 flags)
{
    flags &= NodeFlag::kPending;
    if ((mFlags & flags) == flags)
    {
        return true;
    }
    mFlags |= flags;
    PropagatePendingFlags(flags);
    return true;
}

Bool Node::ClearPendingFlags(UInt32 flags)
{
    if (IsExcluded())
    {
        return true;
    }
    flags &= NodeFlag::kPending;
    if ((mFlags & flags) == 0)
    {
        return true;
    }
    mFlags &= ~flags;
    ClearChildrenPendingFlags(flags);
    return true;
}

void Node::PropagatePendingFlags(UInt32 flags)
{
    if (IsExcluded())
    {
        return;
    }
    for (INode* parent : mDetails->mParents)
    {
        parent->SetPendingFlags(flags);
    }
}

void Node::ClearChildrenPendingFlags(UInt32 flags)
{
    if (IsExcluded())
    {
        return;
    }
    for (INode* child : mChildren)
    {
        child->ClearPendingFlags(flags);
    }
}

Bool Node::MarkChanged(Bool changed)
{
    UInt32 flags = NodeFlag::kChanged;
    if (((OwnMask(LOGIC) | mDetails->mChildrenMasks[LOGIC]) & TraversalMask::kChangeEvent) != 0)
    {
        AddPendingEvents(LOGIC, TraversalMask::kChangeEvent);
        flags |= NodeFlag::kForceLogic;
    }
    if (((OwnMask(INPUT) | mDetails->mChildrenMasks[INPUT]) & TraversalMask::kChangeEvent) != 0)
    {
        AddPendingEvents(INPUT, TraversalMask::kChangeEvent);
        flags |= NodeFlag::kForceInput;
    }
    if (((OwnMask(OUTPUT) | mDetails->mChildrenMasks[OUTPUT]) & TraversalMask::kChangeEvent) != 0)
    {
        AddPendingEvents(OUTPUT, TraversalMask::kChangeEvent);
        flags |= NodeFlag::kForceOutput;
    }
    return SetPendingFlags(flags);
}

Bool Node::MarkLogicInputChanged()
{
    UInt32 flags = 0;
    if (((OwnMask(LOGIC) | mDetails->mChildrenMasks[LOGIC]) & TraversalMask::kActivationEvent) != 0)
    {
        AddPendingEvents(LOGIC, TraversalMask::kActivationEvent);
        flags |= NodeFlag::kForceLogic;
    }
    if (((OwnMask(INPUT) | mDetails->mChildrenMasks[INPUT]) & TraversalMask::kActivationEvent) != 0)
    {
        AddPendingEvents(INPUT, TraversalMask::kActivationEvent);
        flags |= NodeFlag::kForceInput;
    }
    return SetPendingFlags(flags);
}

Bool Node::MarkOutputChanged()
{
    if (((OwnMask(OUTPUT) | mDetails->mChildrenMasks[OUTPUT]) & TraversalMask::kActivationEvent) != 0)
    {
        AddPendingEvents(OUTPUT, TraversalMask::kActivationEvent);
        return SetPendingFlags(NodeFlag::kForceOutput);
    }
    return SetPendingFlags(0);
}

Bool Node::SetExcluded(Bool excluded)
{
    if (excluded)
    {
        // The parents keep the bits the node gave them until they recompute.
        mFlags &= ~NodeFlag::kIncluded;
        return true;
    }
    mFlags |= NodeFlag::kIncluded;
    const UInt32 pending = mFlags & NodeFlag::kPending;
    for (INode* parent : mDetails->mParents)
    {
        parent->SetPendingFlags(pending);
    }
    SetPendingFlags(pending);
    HandMasksToParents();
    return true;
}

Bool Node::SetActive(Bool active)
{
    if (active == IsActive())
    {
        return true;
    }
    if (active)
    {
        mFlags |= NodeFlag::kActive;
        MarkLogicInputChanged();
    }
    else
    {
        mFlags &= ~NodeFlag::kActive;
    }
    MarkChanged(true);
    PropagateLogicMask();
    PropagateInputMask();
    return true;
}

Bool Node::SetVisible(Bool visible)
{
    if (visible == IsVisible())
    {
        return true;
    }
    if (visible)
    {
        mFlags |= NodeFlag::kVisible;
        MarkOutputChanged();
    }
    else
    {
        mFlags &= ~NodeFlag::kVisible;
    }
    MarkChanged(true);
    PropagateOutputMask();
    return true;
}

Bool Node::SetActiveAndVisible(Bool activeAndVisible)
{
    Bool changed = false;
    if (activeAndVisible)
    {
        if (!IsActive())
        {
            mFlags |= NodeFlag::kActive;
            MarkLogicInputChanged();
            changed = true;
        }
        if (!IsVisible())
        {
            mFlags |= NodeFlag::kVisible;
            MarkOutputChanged();
            changed = true;
        }
    }
    else if ((mFlags & (NodeFlag::kActive | NodeFlag::kVisible)) != 0)
    {
        mFlags &= ~(NodeFlag::kActive | NodeFlag::kVisible);
        changed = true;
    }
    if (changed)
    {
        MarkChanged(true);
        PropagateLogicMask();
        PropagateInputMask();
        PropagateOutputMask();
    }
    return true;
}
} // namespace Vesk::Graph
