// The passes of a node: Init, DeInit, Suspend, Resume, the two config-changed passes, the three process passes and
// their finish steps, with the Children steps that carry them down the graph.
#include "engine/base/error_output.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
namespace
{
// The stages a tracing node reports in a process pass.
enum Stage : UInt32
{
    BEFORE_PRE_STEPS,
    AFTER_PRE_STEPS,
    BEFORE_SELF,
    AFTER_SELF,
    BEFORE_CHILDREN,
    AFTER_CHILDREN,
    BEFORE_POST_STEPS,
    AFTER_POST_STEPS
};

// Holds the root's lock for a scope; without a root there is nothing to lock.
class RootLock
{
public:
    explicit RootLock(IRoot* root) : mRoot(root)
    {
        if (mRoot != nullptr)
        {
            mRoot->Lock();
        }
    }
    ~RootLock()
    {
        if (mRoot != nullptr)
        {
            mRoot->Unlock();
        }
    }
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;

private:
    IRoot* mRoot;
};
} // namespace

// What differs between the process passes and between the config-changed passes: the controller steps, the
// node's steps, the flags a node needs to take part, and the texts of the failure lines.
template <class Steps> struct PassSteps : Steps
{
};

namespace
{
struct LogicSteps
{
    using Tracker = IProcessLogicTracker;
    static constexpr UInt32 kEntry = NodeFlag::kIncluded | NodeFlag::kInitialized;
    static constexpr UInt32 kForce = NodeFlag::kForceLogic;
    static constexpr Bool kSelfOnlyWhenActive = true;
    static constexpr const Char* kPre = "ID=%s, PreProcessLogic() of controller #%d failed";
    static constexpr const Char* kSelf = "ID=%s, ProcessLogicSelf() failed";
    static constexpr const Char* kChildren = "ID=%s, ProcessLogicChildren() failed";
    static constexpr const Char* kPost = "ID=%s, PostProcessLogic() of controller #%d failed";
    static Bool Pre(IController* c, Tracker* t) { return c->PreProcessLogic(t); }
    static Bool Post(IController* c, Tracker* t) { return c->PostProcessLogic(t); }
};
struct InputSteps
{
    using Tracker = IProcessInputTracker;
    static constexpr UInt32 kEntry = NodeFlag::kIncluded | NodeFlag::kInitialized | NodeFlag::kActive;
    static constexpr UInt32 kForce = NodeFlag::kForceInput;
    static constexpr Bool kSelfOnlyWhenActive = false;
    static constexpr const Char* kPre = "ID=%s, PreProcessInput() of controller #%d failed";
    static constexpr const Char* kSelf = "ID=%s, ProcessInputSelf() failed";
    static constexpr const Char* kChildren = "ID=%s, ProcessInputChildren() failed";
    static constexpr const Char* kPost = "ID=%s, PostProcessInput() of controller #%d failed";
    static Bool Pre(IController* c, Tracker* t) { return c->PreProcessInput(t); }
    static Bool Post(IController* c, Tracker* t) { return c->PostProcessInput(t); }
};
struct OutputSteps
{
    using Tracker = IProcessOutputTracker;
    static constexpr UInt32 kEntry = NodeFlag::kIncluded | NodeFlag::kInitialized | NodeFlag::kVisible;
    static constexpr UInt32 kForce = NodeFlag::kForceOutput;
    static constexpr Bool kSelfOnlyWhenActive = false;
    static constexpr const Char* kPre = "ID=%s, PreProcessOutput() of controller #%d failed";
    static constexpr const Char* kSelf = "ID=%s, ProcessOutputSelf() failed";
    static constexpr const Char* kChildren = "ID=%s, ProcessOutputChildren() failed";
    static constexpr const Char* kPost = "ID=%s, PostProcessOutput() of controller #%d failed";
    static Bool Pre(IController* c, Tracker* t) { return c->PreProcessOutput(t); }
    static Bool Post(IController* c, Tracker* t) { return c->PostProcessOutput(t); }
};
struct ConfigChangedLogicSteps
{
    static constexpr const Char* kPre = "ID=%s, PreConfigChangedLogic() of controller #%d failed";
    static constexpr const Char* kSelf = "ID=%s, ConfigChangedLogicSelf() failed";
    static constexpr const Char* kChildren = "ID=%s, ConfigChangedLogicChildren() failed";
    static constexpr const Char* kPost = "ID=%s, PostConfigChangedLogic() of controller #%d failed";
    static Bool Pre(IController* c, IConfigChangedTracker* t) { return c->PreConfigChangedLogic(t); }
    static Bool Post(IController* c, IConfigChangedTracker* t) { return c->PostConfigChangedLogic(t); }
};
struct ConfigChangedOutputSteps
{
    static constexpr const Char* kPre = "ID=%s, PreConfigChangedOutput() of controller #%d failed";
    static constexpr const Char* kSelf = "ID=%s, ConfigChangedOutputSelf() failed";
    static constexpr const Char* kChildren = "ID=%s, ConfigChangedOutputChildren() failed";
    static constexpr const Char* kPost = "ID=%s, PostConfigChangedOutput() of controller #%d failed";
    static Bool Pre(IController* c, IConfigChangedTracker* t) { return c->PreConfigChangedOutput(t); }
    static Bool Post(IController* c, IConfigChangedTracker* t) { return c->PostConfigChangedOutput(t); }
};
} // namespace

// The node's own steps, reached through the friend so that they stay protected.
template <> struct PassSteps<LogicSteps> : LogicSteps
{
    static constexpr UInt32 kPass = 1;
    static Bool Self(Node* n, Tracker* t) { return n->ProcessLogicSelf(t); }
    static Bool Children(Node* n, Tracker* t) { return n->ProcessLogicChildren(t); }
    static Bool NodeChildren(Node* n, Tracker* t) { return n->Node::ProcessLogicChildren(t); }
    static Bool TransformSelf(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessLogicSelf(t);
    }
    [[gnu::always_inline]] static Bool TransformChildren(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessLogicChildren(t);
    }
    static void TransformPop(Node* n, Tracker* t) { static_cast<Transform*>(n)->PopTransformState(t); }
    static constexpr UInt32 kPlainSelf = Node::PLAIN_LOGIC_SELF;
    static constexpr UInt32 kPlainChildren = Node::PLAIN_LOGIC_CHILDREN;
    static constexpr UInt32 kTransformSelf = Node::TRANSFORM_LOGIC_SELF;
    static constexpr UInt32 kTransformChildren = Node::TRANSFORM_LOGIC_CHILDREN;
    static constexpr UInt32 kEventsPending = Node::EventsPendingBit(Node::LOGIC);
    static UInt32 TakeEvents(Node* n) { return n->TakePendingEvents(Node::LOGIC); }
};
template <> struct PassSteps<InputSteps> : InputSteps
{
    static constexpr UInt32 kPass = 2;
    static Bool Self(Node* n, Tracker* t) { return n->ProcessInputSelf(t); }
    static Bool Children(Node* n, Tracker* t) { return n->ProcessInputChildren(t); }
    static Bool NodeChildren(Node* n, Tracker* t) { return n->Node::ProcessInputChildren(t); }
    static Bool TransformSelf(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessInputSelf(t);
    }
    [[gnu::always_inline]] static Bool TransformChildren(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessInputChildren(t);
    }
    static void TransformPop(Node* n, Tracker* t) { static_cast<Transform*>(n)->PopTransformState(t); }
    static constexpr UInt32 kPlainSelf = Node::PLAIN_INPUT_SELF;
    static constexpr UInt32 kPlainChildren = Node::PLAIN_INPUT_CHILDREN;
    static constexpr UInt32 kTransformSelf = Node::TRANSFORM_INPUT_SELF;
    static constexpr UInt32 kTransformChildren = Node::TRANSFORM_INPUT_CHILDREN;
    static constexpr UInt32 kEventsPending = Node::EventsPendingBit(Node::INPUT);
    static UInt32 TakeEvents(Node* n) { return n->TakePendingEvents(Node::INPUT); }
};
template <> struct PassSteps<OutputSteps> : OutputSteps
{
    static constexpr UInt32 kPass = 3;
    static Bool Self(Node* n, Tracker* t) { return n->ProcessOutputSelf(t); }
    static Bool Children(Node* n, Tracker* t) { return n->ProcessOutputChildren(t); }
    static Bool NodeChildren(Node* n, Tracker* t) { return n->Node::ProcessOutputChildren(t); }
    static Bool TransformSelf(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessOutputSelf(t);
    }
    [[gnu::always_inline]] static Bool TransformChildren(Node* n, Tracker* t)
    {
        return static_cast<Transform*>(n)->Transform::ProcessOutputChildren(t);
    }
    static void TransformPop(Node* n, Tracker* t) { static_cast<Transform*>(n)->PopTransformState(t); }
    static constexpr UInt32 kPlainSelf = Node::PLAIN_OUTPUT_SELF;
    static constexpr UInt32 kPlainChildren = Node::PLAIN_OUTPUT_CHILDREN;
    static constexpr UInt32 kTransformSelf = Node::TRANSFORM_OUTPUT_SELF;
    static constexpr UInt32 kTransformChildren = Node::TRANSFORM_OUTPUT_CHILDREN;
    static constexpr UInt32 kEventsPending = Node::EventsPendingBit(Node::OUTPUT);
    static UInt32 TakeEvents(Node* n) { return n->TakePendingEvents(Node::OUTPUT); }
};
template <> struct PassSteps<ConfigChangedLogicSteps> : ConfigChangedLogicSteps
{
    static Bool Self(Node* n, IConfigChangedTracker* t) { return n->ConfigChangedLogicSelf(t); }
    static Bool Children(Node* n, IConfigChangedTracker* t) { return n->ConfigChangedLogicChildren(t); }
};
template <> struct PassSteps<ConfigChangedOutputSteps> : ConfigChangedOutputSteps
{
    static Bool Self(Node* n, IConfigChangedTracker* t) { return n->ConfigChangedOutputSelf(t); }
    static Bool Children(Node* n, IConfigChangedTracker* t) { return n->ConfigChangedOutputChildren(t); }
};

Node::PlainSteps Node::GetPlainSteps() const
{
    return {&typeid(Node), PLAIN_LOGIC_SELF | PLAIN_LOGIC_CHILDREN | PLAIN_INPUT_SELF | PLAIN_INPUT_CHILDREN |
                               PLAIN_OUTPUT_SELF | PLAIN_OUTPUT_CHILDREN};
}

Bool Node::Init(IInitTracker* tracker)
{
    if (tracker->IsInitSkipped() || IsInitialized())
    {
        return true;
    }
    if (mDetails->mParents.GetCount() != 0)
    {
        mDetails->mRootNamespace = mDetails->mParents[0]->GetRootNamespace();
        mDetails->mNamespace = mDetails->mParents[0]->GetNamespace();
    }
    ITracker* common = tracker->GetTracker();
    INamespace* previousNamespace = tracker->SetCurrentNamespace(GetNamespace());
    INode* previousNode = common->SetCurrentNode(this);
    Bool succeeded = true;
    for (SInt32 i = 0; i < mDetails->mControllers.GetCount(); ++i)
    {
        if (mDetails->mControllers[i] != nullptr && !mDetails->mControllers[i]->PreInit(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, PreInit() of controller #%d failed", mDetails->mId.Begin(), static_cast<int>(i));
            succeeded = false;
        }
    }
    for (UInt32 pass = 0; pass < PASS_COUNT; ++pass)
    {
        OwnMask(static_cast<Pass>(pass)) = 0;
    }
    mDetails->mInitRun = true;
    const PlainSteps plain = GetPlainSteps();
    mPassShortcuts = (mPassShortcuts & EVENTS_PENDING_ALL) | (*plain.mClass == typeid(*this) ? plain.mSteps : 0) |
                     (mDetails->mControllers.GetCount() == 0 ? UInt32(NO_CONTROLLERS) : 0u);
    const Bool selfInitialized = InitSelf(tracker);
    if (!selfInitialized)
    {
        VESK_PRINT_ERROR("ID=%s, InitSelf() failed", mDetails->mId.Begin());
        succeeded = false;
    }
    common->CountNode();
    for (UInt32 pass = 0; pass < PASS_COUNT; ++pass)
    {
        OwnMask(static_cast<Pass>(pass)) |= GetOwnNeed(static_cast<Pass>(pass));
    }
    if (!InitChildren(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, InitChildren() failed", mDetails->mId.Begin());
        succeeded = false;
    }
    // A node whose own initialisation failed stays uninitialised, so that no pass runs it half-built; its DeInit
    // still releases what Init built.
    if (selfInitialized)
    {
        mFlags |= NodeFlag::kInitialized;
    }
    for (SInt32 i = 0; i < mDetails->mControllers.GetCount(); ++i)
    {
        if (mDetails->mControllers[i] == nullptr)
        {
            continue;
        }
        if (mDetails->mControllers[i]->PostInit(tracker))
        {
            mDetails->mControllers[i]->SetEnabled(true);
        }
        else
        {
            VESK_PRINT_ERROR("ID=%s, PostInit() of controller #%d failed", mDetails->mId.Begin(), static_cast<int>(i));
            succeeded = false;
        }
    }
    for (UInt32 pass = 0; pass < PASS_COUNT; ++pass)
    {
        mDetails->mChildrenMasks[pass] = 0;
        for (const INode* child : mChildren)
        {
            mDetails->mChildrenMasks[pass] |= GetSeenMask(child, static_cast<Pass>(pass));
        }
        OwnMask(static_cast<Pass>(pass)) = GetOwnNeed(static_cast<Pass>(pass)) | mDetails->mChildrenMasks[pass];
    }
    MarkChanged(true);
    if (!IsExcluded())
    {
        HandMasksToParents();
    }
    common->RestoreCurrentNode(previousNode);
    tracker->RestoreCurrentNamespace(previousNamespace);
    return succeeded;
}

Bool Node::InitChildren(IInitTracker* tracker)
{
    if (!tracker->GetTracker()->IsRecursive())
    {
        return true;
    }
    Bool succeeded = true;
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        INode* child = mChildren[i];
        if (!child->Init(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            succeeded = false;
        }
        mDetails->mSubStateFlags |= child->GetSubStateFlags();
    }
    return succeeded;
}

Bool Node::InitSelf(IInitTracker* tracker)
{
    if (mDetails->mId.GetLength() == 0)
    {
        return true;
    }
    const RootLock lock(tracker->GetRoot());
    if (mDetails->mNamespace != nullptr)
    {
        if (!mDetails->mNamespace->RegisterNode(mDetails->mId, this))
        {
            VESK_PRINT_ERROR("ID=%s, Failed registering node", mDetails->mId.Begin());
            return false;
        }
        mDetails->mRegistered = true;
    }
    return true;
}

Bool Node::DeInit(IDeInitTracker* tracker)
{
    if (HasFlag(NodeFlag::kSubGraphInstance))
    {
        VESK_PRINT_ERROR("ID=%s, Remaining sub-graph instance", mDetails->mId.Begin());
        return false;
    }
    if (!IsInitialized() && !mDetails->mInitRun)
    {
        return true;
    }
    delete mDetails->mUserObject;
    mDetails->mUserObject = nullptr;
    Bool succeeded = true;
    for (SInt32 i = mDetails->mControllers.GetCount(); i-- > 0;)
    {
        if (mDetails->mControllers[i] == nullptr)
        {
            continue;
        }
        mDetails->mControllers[i]->SetEnabled(false);
        if (!mDetails->mControllers[i]->PreDeInit(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, PreDeInit() of controller #%d failed", mDetails->mId.Begin(), static_cast<int>(i));
            succeeded = false;
        }
    }
    if (!DeInitChildren(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, DeInitChildren() failed", mDetails->mId.Begin());
        succeeded = false;
    }
    mFlags &= ~NodeFlag::kInitialized;
    mDetails->mInitRun = false;
    ITracker* common = tracker->GetTracker();
    INode* previousNode = common->SetCurrentNode(this);
    if (!DeInitSelf(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, DeInitSelf() failed", mDetails->mId.Begin());
        succeeded = false;
    }
    for (SInt32 i = mDetails->mControllers.GetCount(); i-- > 0;)
    {
        if (mDetails->mControllers[i] != nullptr && !mDetails->mControllers[i]->PostDeInit(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, PostDeInit() of controller #%d failed", mDetails->mId.Begin(),
                             static_cast<int>(i));
            succeeded = false;
        }
    }
    common->CountNode();
    common->RestoreCurrentNode(previousNode);
    return succeeded;
}

Bool Node::DeInitChildren(IDeInitTracker* tracker)
{
    if (!tracker->GetTracker()->IsRecursive())
    {
        return true;
    }
    Bool succeeded = true;
    for (SInt32 i = mChildren.GetCount(); i-- > 0;)
    {
        if (!mChildren[i]->DeInit(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            succeeded = false;
        }
    }
    return succeeded;
}

Bool Node::DeInitSelf(IDeInitTracker* tracker)
{
    if (mDetails->mId.GetLength() == 0)
    {
        return true;
    }
    Bool succeeded = true;
    const RootLock lock(tracker->GetRoot());
    if (mDetails->mNamespace != nullptr && mDetails->mRegistered &&
        !mDetails->mNamespace->UnregisterNode(mDetails->mId, this))
    {
        VESK_PRINT_ERROR("ID=%s, Failed unregistering node", mDetails->mId.Begin());
        succeeded = false;
    }
    mDetails->mRegistered = false;
    mDetails->mNamespace = nullptr;
    mDetails->mRootNamespace = nullptr;
    return succeeded;
}

Bool Node::Suspend(IDeInitTracker* tracker)
{
    if (!SuspendChildren(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, SuspendChildren() failed", mDetails->mId.Begin());
        return false;
    }
    if (!SuspendSelf(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, SuspendSelf() failed", mDetails->mId.Begin());
        return false;
    }
    return true;
}

Bool Node::SuspendChildren(IDeInitTracker* tracker)
{
    for (SInt32 i = mChildren.GetCount(); i-- > 0;)
    {
        if (!mChildren[i]->Suspend(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

Bool Node::Resume(IInitTracker* tracker)
{
    if (!ResumeSelf(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, ResumeSelf() failed", mDetails->mId.Begin());
        return false;
    }
    if (!ResumeChildren(tracker))
    {
        VESK_PRINT_ERROR("ID=%s, ResumeChildren() failed", mDetails->mId.Begin());
        return false;
    }
    return true;
}

Bool Node::ResumeChildren(IInitTracker* tracker)
{
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->Resume(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

template <class Steps> Bool Node::RunConfigChangedPass(IConfigChangedTracker* tracker, const Char* signature)
{
    using P = PassSteps<Steps>;
    if (IsExcluded() || tracker->TestMask(OwnMask(CONFIG_CHANGED)) == 0)
    {
        return true;
    }
    ITracker* common = tracker->GetTracker();
    INode* previousNode = common->SetCurrentNode(this);
    const Bool initialized = IsInitialized();
    if (initialized)
    {
        for (SInt32 i = 0; i < mDetails->mControllers.GetCount(); ++i)
        {
            if (mDetails->mControllers[i] != nullptr && !P::Pre(mDetails->mControllers[i], tracker))
            {
                System::PrintError(signature, __LINE__, P::kPre, mDetails->mId.Begin(), static_cast<int>(i));
                return false;
            }
        }
        if (!P::Self(this, tracker))
        {
            System::PrintError(signature, __LINE__, P::kSelf, mDetails->mId.Begin());
            return false;
        }
    }
    if (!P::Children(this, tracker))
    {
        System::PrintError(signature, __LINE__, P::kChildren, mDetails->mId.Begin());
        return false;
    }
    if (initialized)
    {
        for (SInt32 i = 0; i < mDetails->mControllers.GetCount(); ++i)
        {
            if (mDetails->mControllers[i] != nullptr && !P::Post(mDetails->mControllers[i], tracker))
            {
                System::PrintError(signature, __LINE__, P::kPost, mDetails->mId.Begin(), static_cast<int>(i));
                return false;
            }
        }
    }
    if ((OwnMask(CONFIG_CHANGED) & TraversalMask::kRecompute) != 0)
    {
        RecomputeMask(CONFIG_CHANGED);
    }
    common->RestoreCurrentNode(previousNode);
    return true;
}

Bool Node::ConfigChangedLogic(IConfigChangedTracker* tracker)
{
    return RunConfigChangedPass<ConfigChangedLogicSteps>(tracker, __PRETTY_FUNCTION__);
}

Bool Node::ConfigChangedOutput(IConfigChangedTracker* tracker)
{
    return RunConfigChangedPass<ConfigChangedOutputSteps>(tracker, __PRETTY_FUNCTION__);
}

Bool Node::ConfigChangedLogicChildren(IConfigChangedTracker* tracker)
{
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->ConfigChangedLogic(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

Bool Node::ConfigChangedOutputChildren(IConfigChangedTracker* tracker)
{
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->ConfigChangedOutput(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

template <class Tracker, class Steps> Bool Node::RunProcessPass(Tracker* tracker, const Char* signature)
{
    // Read once: the word is atomic, so each test of mFlags would load it anew.
    const UInt32 flags = mFlags;
    return !IsReached<Steps>(flags, tracker) || RunVisit<Tracker, Steps>(flags, tracker, signature);
}

template <class Steps, class Tracker> Bool Node::IsReached(UInt32 flags, Tracker* tracker) const
{
    using P = PassSteps<Steps>;
    return (flags & P::kEntry) == P::kEntry &&
           ((flags & P::kForce) != 0 || tracker->TestMask(OwnMask(static_cast<Pass>(P::kPass))) != 0);
}

template <class Tracker, class Steps> Bool Node::RunVisit(UInt32 flags, Tracker* tracker, const Char* signature)
{
    using P = PassSteps<Steps>;
    // The stage trace is a debugging aid: the steps of a tracing node run apart, so that the others carry none of
    // its tests.
    if ((flags & NodeFlag::kStageTracing) != 0) [[unlikely]]
    {
        return RunProcessSteps<Tracker, Steps, TRACED>(tracker, signature);
    }
    // The plain and transform visits take a node without pending events, the common case (events are raised by
    // changes), so that the visits of the many carry no events to hand on.
    const UInt32 shortcuts = (mPassShortcuts & P::kEventsPending) == 0 ? mPassShortcuts : 0;
    // Most nodes of a large graph are plain containers: their visit is the children loop alone, compiled apart
    // so that it carries none of the tests of the other steps.
    constexpr UInt32 kPlainVisit = NO_CONTROLLERS | P::kPlainSelf | P::kPlainChildren;
    if ((shortcuts & kPlainVisit) == kPlainVisit)
    {
        return RunProcessSteps<Tracker, Steps, PLAIN>(tracker, signature);
    }
    // Most of the others are transforms, or drawn nodes below them: their Children step is the Transform's.
    constexpr UInt32 kTransformVisit = NO_CONTROLLERS | P::kTransformChildren;
    if ((shortcuts & kTransformVisit) == kTransformVisit)
    {
        return RunProcessSteps<Tracker, Steps, TRANSFORM>(tracker, signature);
    }
    return RunProcessSteps<Tracker, Steps, EVERY_STEP>(tracker, signature);
}

// A node without children, controllers, pending events and stage trace whose Children step is the Node's or the
// Transform's: its visit is VisitLeaf.
template <class Steps> Bool Node::IsPlainLeaf(UInt32 flags, UInt32 shortcuts) const
{
    using P = PassSteps<Steps>;
    // No controllers, one of the two Children steps and no pending events: NO_CONTROLLERS lies above the Children
    // bits and below the events bit, so the masked shortcuts lie strictly between the two exactly then.
    static_assert(NO_CONTROLLERS > (P::kPlainChildren | P::kTransformChildren) && P::kEventsPending > NO_CONTROLLERS);
    const UInt32 bits = shortcuts & (P::kEventsPending | NO_CONTROLLERS | P::kPlainChildren | P::kTransformChildren);
    return mChildren.GetCount() == 0 && (flags & NodeFlag::kStageTracing) == 0 && bits > NO_CONTROLLERS &&
           bits < P::kEventsPending;
}

// The children loop of the plain and transform visits: a leaf (IsPlainLeaf) is visited in this frame, the others
// run their own visit. The common tracker is the visit's own, handed in so that the loop keeps it where the visit
// does rather than reading it anew after the node's Self step.
template <class Tracker, class Steps>
[[gnu::always_inline]] inline Bool Node::VisitChildren(Tracker* tracker, ITracker* common, const Char* signature)
{
    // The loop reads each child's first cache line: asked for together, they arrive together. A child's children's
    // list is asked for two siblings ahead, and a transform's matrix lines one ahead, so that neither ask waits on
    // a sibling's first line that was only just asked for: the line of the second child is read here, and the
    // loop reads each further one a whole sibling's visit after asking for it.
    PrefetchChildren();
    if (mChildren.GetCount() > 1)
    {
        __builtin_prefetch(static_cast<Node*>(mChildren[1])->mChildren.GetItems());
    }
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        // Every child is a Node (see AsNode).
        Node* child = static_cast<Node*>(mChildren[i]);
        if (i + 1 < mChildren.GetCount())
        {
            PrefetchTransformLines(mChildren[i + 1]);
            if (i + 2 < mChildren.GetCount())
            {
                __builtin_prefetch(static_cast<Node*>(mChildren[i + 2])->mChildren.GetItems());
            }
        }
        const UInt32 flags = child->mFlags;
        if (!child->IsReached<Steps>(flags, tracker))
        {
            continue;
        }
        const UInt32 shortcuts = child->mPassShortcuts;
        const Bool visited = child->IsPlainLeaf<Steps>(flags, shortcuts)
                                 ? child->VisitLeaf<Tracker, Steps>(shortcuts, tracker, common, this, signature)
                                 : child->RunVisit<Tracker, Steps>(flags, tracker, signature);
        if (!visited)
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

// The steps of RunProcessSteps that a leaf has, with the shortcuts read when its visit was chosen (as the kinds of
// RunProcessSteps are chosen). The parent is the current node before and after it.
template <class Tracker, class Steps>
[[gnu::always_inline]] inline Bool Node::VisitLeaf(UInt32 shortcuts, Tracker* tracker, ITracker* common, INode* parent,
                                                   const Char* signature)
{
    using P = PassSteps<Steps>;
    common->SetCurrentNode(this);
    common->CountNode();
    if (!P::kSelfOnlyWhenActive || HasFlag(NodeFlag::kActive))
    {
        if ((shortcuts & P::kPlainSelf) == 0 &&
            !((shortcuts & P::kTransformSelf) != 0 ? P::TransformSelf(this, tracker) : P::Self(this, tracker)))
        {
            System::PrintError(signature, __LINE__, P::kSelf, mDetails->mId.Begin());
            return false;
        }
        // The Children step without children: the Transform's pops.
        if ((shortcuts & P::kTransformChildren) != 0)
        {
            P::TransformPop(this, tracker);
        }
    }
    if ((OwnMask(static_cast<Pass>(P::kPass)) & TraversalMask::kRecompute) != 0)
    {
        RecomputeMask(static_cast<Pass>(P::kPass));
    }
    common->RestoreCurrentNode(parent);
    return true;
}

// Out of line, each kind with the frame it needs: the dispatch above reaches it by a jump.
template <class Tracker, class Steps, Node::StepKind kKind>
[[gnu::noinline]] Bool Node::RunProcessSteps(Tracker* tracker, const Char* signature)
{
    using P = PassSteps<Steps>;
    constexpr Bool kTracing = kKind == TRACED;
    constexpr Bool kPlain = kKind == PLAIN;
    constexpr Bool kTransform = kKind == TRANSFORM;
    constexpr Bool kNoControllers = kPlain || kTransform;
    ITracker* common = tracker->GetTracker();
    INode* previousNode = common->SetCurrentNode(this);
    common->CountNode();
    if constexpr (kTracing)
    {
        common->MarkStage(BEFORE_PRE_STEPS);
    }
    for (SInt32 i = 0;
         !kNoControllers && (mPassShortcuts & NO_CONTROLLERS) == 0 && i < mDetails->mControllers.GetCount(); ++i)
    {
        if (mDetails->mControllers[i] != nullptr && !P::Pre(mDetails->mControllers[i], tracker))
        {
            System::PrintError(signature, __LINE__, P::kPre, mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    if constexpr (kTracing)
    {
        common->MarkStage(AFTER_PRE_STEPS);
    }
    // Tested after the controllers' pre-steps, which may switch the node.
    if (!P::kSelfOnlyWhenActive || HasFlag(NodeFlag::kActive))
    {
        // Taken only when pending: a pass that finds no events leaves the node's memory clean.
        const UInt32 events = kNoControllers ? 0 : P::TakeEvents(this);
        const UInt32 previousMask = events != 0 ? tracker->AddMask(events) : 0;
        if constexpr (kTracing)
        {
            common->MarkStage(BEFORE_SELF);
        }
        // A Self step left as the Node's does nothing; one left as the Transform's is called directly.
        if (!kPlain && (mPassShortcuts & P::kPlainSelf) == 0 &&
            !((mPassShortcuts & P::kTransformSelf) != 0 ? P::TransformSelf(this, tracker) : P::Self(this, tracker)))
        {
            System::PrintError(signature, __LINE__, P::kSelf, mDetails->mId.Begin());
            return false;
        }
        if constexpr (kTracing)
        {
            common->MarkStage(AFTER_SELF);
            common->MarkStage(BEFORE_CHILDREN);
        }
        // The plain and transform visits walk the children themselves (VisitChildren); the Transform's Children
        // step is that walk and the pop.
        const Bool children = kTransform ? VisitChildren<Tracker, Steps>(tracker, common, signature) &&
                                               (P::TransformPop(this, tracker), true)
                              : kPlain ? VisitChildren<Tracker, Steps>(tracker, common, signature)
                              : (mPassShortcuts & P::kPlainChildren) != 0     ? P::NodeChildren(this, tracker)
                              : (mPassShortcuts & P::kTransformChildren) != 0 ? P::TransformChildren(this, tracker)
                                                                              : P::Children(this, tracker);
        if (!children)
        {
            System::PrintError(signature, __LINE__, P::kChildren, mDetails->mId.Begin());
            return false;
        }
        if constexpr (kTracing)
        {
            common->MarkStage(AFTER_CHILDREN);
        }
        if (events != 0)
        {
            tracker->SetMask(previousMask);
        }
    }
    if constexpr (kTracing)
    {
        common->MarkStage(BEFORE_POST_STEPS);
    }
    for (SInt32 i = 0;
         !kNoControllers && (mPassShortcuts & NO_CONTROLLERS) == 0 && i < mDetails->mControllers.GetCount(); ++i)
    {
        if (mDetails->mControllers[i] != nullptr && !P::Post(mDetails->mControllers[i], tracker))
        {
            System::PrintError(signature, __LINE__, P::kPost, mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    if constexpr (kTracing)
    {
        common->MarkStage(AFTER_POST_STEPS);
    }
    if ((OwnMask(static_cast<Pass>(P::kPass)) & TraversalMask::kRecompute) != 0)
    {
        RecomputeMask(static_cast<Pass>(P::kPass));
    }
    common->RestoreCurrentNode(previousNode);
    return true;
}

Bool Node::ProcessLogic(IProcessLogicTracker* tracker)
{
    return RunProcessPass<IProcessLogicTracker, LogicSteps>(tracker, __PRETTY_FUNCTION__);
}

Bool Node::ProcessInput(IProcessInputTracker* tracker)
{
    return RunProcessPass<IProcessInputTracker, InputSteps>(tracker, __PRETTY_FUNCTION__);
}

Bool Node::ProcessOutput(IProcessOutputTracker* tracker)
{
    return RunProcessPass<IProcessOutputTracker, OutputSteps>(tracker, __PRETTY_FUNCTION__);
}

Bool Node::FinishLogic(IFinishLogicTracker* tracker)
{
    return true;
}

Bool Node::FinishInput(IFinishInputTracker* tracker)
{
    return true;
}

Bool Node::FinishOutput(IFinishOutputTracker* tracker)
{
    return true;
}

Bool Node::IsActivationEventSet(IProcessLogicTracker* tracker) const
{
    return tracker->TestMask(TraversalMask::kActivationEvent) != 0;
}

Bool Node::IsActivationEventSet(IProcessOutputTracker* tracker) const
{
    return tracker->TestMask(TraversalMask::kActivationEvent) != 0;
}
} // namespace Vesk::Graph
