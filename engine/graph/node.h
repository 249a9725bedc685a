// Vesk::Graph::Node: the base class of every scene-graph node. It owns what every node has: an id, the flag word,
// a reference count, the child, parent and controller lists, the namespace it lives in, a user object and user
// data, and the four traversal masks (config-changed, logic, input, output) with their children's parts, and it
// runs the fixed passes: the controllers' pre-steps, the node's Self step, its Children step and the controllers'
// post-steps.
//
// A derived class overrides the Self and Children steps it needs. An overridden Self step of Init, Resume, a
// config-changed or a process pass calls its base's step first and, when that fails, adds the error result
// "<Step>() of superclass failed" and returns false (VESK_GRAPH_CHECK); an overridden DeInitSelf releases its own
// resources first and calls its base's last. A class that needs a pass returns its bits from the own-need operation
// (its base's value ORed with its bits). Nodes take no locks of their own: structural changes of an initialised node
// are refused while the root runs a pass, and namespace registration happens under the root's lock.
//
// Ownership: the graph factory creates and destroys nodes; parents do not own their children; a node owns its
// controllers (destroyed through the factory) and its user object (deleted at DeInit). Nodes of every class are
// allocated from the NodePool, so that the nodes of a graph lie close together in creation order.
#pragma once

#include "engine/base/atomic.h"
#include "engine/base/error_output.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_traversable.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Declare, in the body of a concrete node class, the members that VESK_GRAPH_DEFINE_CREATE and
// VESK_GRAPH_DEFINE_CLASS_INFO (node_class.h) define in its source file: the class's record, the factory's create
// function and, in the second form, the virtual GetClassInfo.
#define VESK_GRAPH_DECLARE_CREATE()                                                                                    \
    static const ClassInfo& GetStaticClassInfo();                                                                      \
    static INode* Create(const IFactory* factory)

#define VESK_GRAPH_DECLARE_CLASS_INFO()                                                                                \
    VESK_GRAPH_DECLARE_CREATE();                                                                                       \
    const ClassInfo& GetClassInfo() const override

namespace Vesk::Graph
{
class ITracker;
class Transform;

class alignas(64) Node : public INode, public ITraversable
{
public:
    explicit Node(const IFactory* factory);
    // Reports a reference count that is not zero, destroys the controllers; leaves children and user object alone.
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The allocation of every node class (nodes are aligned to cache lines, so only the aligned forms are used).
    static void* operator new(size_t size, std::align_val_t alignment);
    static void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept;
    static void operator delete(void* node, size_t size, std::align_val_t alignment) noexcept;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool PrepareDeserialization(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override;

    Bool AddChild(INode* child) override;
    Bool InsertChild(INode* child, UInt32 index) override;
    INode* RemoveChild(UInt32 index) override;
    INode* RemoveChild(INode* child) override;
    const Array<INode*>& GetChildren() const override { return mChildren; }
    INode* FindChild(const String& id) override;
    const INode* FindChild(const String& id) const override;
    INode* GetChild(UInt32 index) override;
    const INode* GetChild(UInt32 index) const override;
    SInt32 GetChildIndex(const String& id) const override;
    SInt32 GetChildIndex(const INode* child) const override;
    UInt32 GetNumberOfChildren() const override { return static_cast<UInt32>(mChildren.GetCount()); }
    Bool AddParent(INode* parent) override;
    Bool InsertParent(INode* parent, UInt32 index) override;
    INode* RemoveParent(UInt32 index) override;
    INode* RemoveParent(INode* parent) override;
    const Array<INode*>& GetParents() const override { return mDetails->mParents; }
    INode* FindParent(const String& id) override;
    const INode* FindParent(const String& id) const override;
    INode* GetParent(UInt32 index) override;
    const INode* GetParent(UInt32 index) const override;
    SInt32 GetParentIndex(const String& id) const override;
    SInt32 GetParentIndex(const INode* parent) const override;
    UInt32 GetNumberOfParents() const override { return static_cast<UInt32>(mDetails->mParents.GetCount()); }
    Bool AddController(IController* controller) override;
    Bool InsertController(IController* controller, UInt32 index) override;
    IController* RemoveController(UInt32 index) override;
    IController* RemoveController(IController* controller) override;
    const Array<IController*>& GetControllers() const override { return mDetails->mControllers; }
    IController* GetController(UInt32 index) override;
    const IController* GetController(UInt32 index) const override;
    SInt32 GetControllerIndex(const IController* controller) const override;
    UInt32 GetNumberOfControllers() const override { return static_cast<UInt32>(mDetails->mControllers.GetCount()); }

    INamespace* GetNamespace() override { return mDetails->mNamespace; }
    const INamespace* GetNamespace() const override { return mDetails->mNamespace; }
    INamespace* GetParentNamespace() override { return mDetails->mNamespace; }
    const INamespace* GetParentNamespace() const override { return mDetails->mNamespace; }
    INamespace* GetRootNamespace() override { return mDetails->mRootNamespace; }
    const INamespace* GetRootNamespace() const override { return mDetails->mRootNamespace; }
    Bool SetId(const String& id) override;
    const String& GetId() const override { return mDetails->mId; }
    String GetNamespacePath() const override;
    Bool IsContainer() const override { return false; }

    Bool SetSubGraphInstance(Bool attached) override;
    Bool IsFreeOfSubGraphInstance() const override { return !HasFlag(NodeFlag::kSubGraphInstance); }
    Bool SetExcluded(Bool excluded) override;
    Bool IsExcluded() const override { return !HasFlag(NodeFlag::kIncluded); }
    Bool SetSwapped(Bool swapped) override;
    Bool IsSwapped() const override { return HasFlag(NodeFlag::kSwapped); }
    Bool SetAutomaticSwappingEnabled(Bool enabled) override;
    Bool IsAutomaticSwappingEnabled() const override { return HasFlag(NodeFlag::kAutomaticSwapping); }
    Bool SetManualSwappingEnabled(Bool enabled) override;
    Bool IsManualSwappingEnabled() const override { return HasFlag(NodeFlag::kManualSwapping); }
    Bool SetStageTracingEnabled(Bool enabled) override { return ChangeFlag(NodeFlag::kStageTracing, enabled); }
    Bool IsStageTracingEnabled() const override { return HasFlag(NodeFlag::kStageTracing); }
    Bool SetInitialized(Bool initialized) override { return ChangeFlag(NodeFlag::kInitialized, initialized); }
    Bool IsInitialized() const override { return HasFlag(NodeFlag::kInitialized); }
    Bool SetFinishLogicPending(Bool pending) override { return ChangeFlag(NodeFlag::kFinishLogicPending, pending); }
    Bool IsFinishLogicPending() const override { return HasFlag(NodeFlag::kFinishLogicPending); }
    Bool SetFinishInputPending(Bool pending) override { return ChangeFlag(NodeFlag::kFinishInputPending, pending); }
    Bool IsFinishInputPending() const override { return HasFlag(NodeFlag::kFinishInputPending); }
    Bool SetFinishOutputPending(Bool pending) override { return ChangeFlag(NodeFlag::kFinishOutputPending, pending); }
    Bool IsFinishOutputPending() const override { return HasFlag(NodeFlag::kFinishOutputPending); }
    Bool MarkChanged(Bool changed) override;
    Bool IsChanged() const override { return HasFlag(NodeFlag::kChanged); }
    Bool MarkLogicInputChanged() override;
    Bool MarkOutputChanged() override;
    Bool SetPendingFlags(UInt32 flags) override;
    Bool ClearPendingFlags(UInt32 flags) override;
    Bool SetFlags(UInt32 flags) override;
    UInt32 GetFlags() const override { return mFlags; }
    UInt32 GetSubStateFlags() const override { return mDetails->mSubStateFlags; }
    Bool AddReference() override;
    Bool RemoveReference() override;
    // How many holders refer to the node.
    SInt32 GetReferenceCount() const { return mDetails->mReferenceCount; }

    Bool Init(IInitTracker* tracker) override;
    Bool DeInit(IDeInitTracker* tracker) override;
    Bool Suspend(IDeInitTracker* tracker) override;
    Bool Resume(IInitTracker* tracker) override;
    Bool ConfigChangedLogic(IConfigChangedTracker* tracker) override;
    Bool ConfigChangedOutput(IConfigChangedTracker* tracker) override;
    // A process visit is the Node's alone: the visits of plain nodes and transforms reach their children's visits
    // directly, so no class may replace them.
    Bool ProcessLogic(IProcessLogicTracker* tracker) final;
    Bool ProcessInput(IProcessInputTracker* tracker) final;
    Bool ProcessOutput(IProcessOutputTracker* tracker) final;
    Bool FinishLogic(IFinishLogicTracker* tracker) override;
    Bool FinishInput(IFinishInputTracker* tracker) override;
    Bool FinishOutput(IFinishOutputTracker* tracker) override;
    Bool IsActivationEventSet(IProcessLogicTracker* tracker) const override;
    Bool IsActivationEventSet(IProcessOutputTracker* tracker) const override;

    Bool SetUserObject(IUserObject* userObject) override;
    IUserObject* GetUserObject() override { return mDetails->mUserObject; }
    const IUserObject* GetUserObject() const override { return mDetails->mUserObject; }
    Bool SetUserData(void* userData) override;
    void* GetUserData() override { return mDetails->mUserData; }
    const void* GetUserData() const override { return mDetails->mUserData; }
    IBoundingVolume* GetBoundingVolume() override { return nullptr; }
    const IBoundingVolume* GetBoundingVolume() const override { return nullptr; }
    UInt32 GetTimelineMask(UInt32 mask) const override { return 0; }

    UInt32 GetConfigChangedMask() const override;
    UInt32 GetLogicMask() const override;
    UInt32 GetInputMask() const override;
    UInt32 GetOutputMask() const override;
    Bool MergeChildConfigChangedMask(UInt32 mask) override { return MergeChildMask(CONFIG_CHANGED, mask); }
    Bool MergeChildLogicMask(UInt32 mask) override { return MergeChildMask(LOGIC, mask); }
    Bool MergeChildInputMask(UInt32 mask) override { return MergeChildMask(INPUT, mask); }
    Bool MergeChildOutputMask(UInt32 mask) override { return MergeChildMask(OUTPUT, mask); }
    const ControllerClassInfo& GetDefaultControllerClassInfo() const override;
    Bool DumpTree(UInt32 indent, UInt32 includeMask, UInt32 excludeMask) const override;

    Bool SetActive(Bool active) override;
    Bool IsActive() const override { return HasFlag(NodeFlag::kActive); }
    Bool SetVisible(Bool visible) override;
    Bool IsVisible() const override { return HasFlag(NodeFlag::kVisible); }
    Bool SetActiveAndVisible(Bool activeAndVisible) override;
    Bool IsActiveAndVisible() const override { return HasFlag(NodeFlag::kActive) && HasFlag(NodeFlag::kVisible); }

    // The masks themselves (bit 31: recompute pending) and the children's parts, for diagnostics and tests.
    UInt32 GetOwnConfigChangedMask() const { return OwnMask(CONFIG_CHANGED); }
    UInt32 GetOwnLogicMask() const { return OwnMask(LOGIC); }
    UInt32 GetOwnInputMask() const { return OwnMask(INPUT); }
    UInt32 GetOwnOutputMask() const { return OwnMask(OUTPUT); }
    UInt32 GetChildrenLogicMask() const { return mDetails->mChildrenMasks[LOGIC]; }

protected:
    // The setter of a setting that is fixed once the node is initialised: the value is stored only before Init; after
    // it the setter answers false and changes nothing.
    template <class T> Bool SetBeforeInit(T& field, std::type_identity_t<T> value)
    {
        if (IsInitialized())
        {
            return false;
        }
        field = std::move(value);
        return true;
    }

    // The Self and Children steps of the process passes that a class leaves as the Node's own: a pass skips such a
    // Self step (it does nothing) and walks the children of such a Children step without a virtual call. A class
    // states its own with VESK_GRAPH_PLAIN_STEPS(Class) in its body; the answer is worked out from the class's
    // member types when it compiles, and it counts only for nodes of exactly that class (Init checks the node's
    // dynamic type), so a subclass that does not state its own runs every step through its virtual call. The
    // TRANSFORM_ bits mark the steps a class leaves as the Transform's: a pass calls those directly, inlined.
    enum PlainStep : UInt32
    {
        PLAIN_LOGIC_SELF = 0x01,
        PLAIN_LOGIC_CHILDREN = 0x02,
        PLAIN_INPUT_SELF = 0x04,
        PLAIN_INPUT_CHILDREN = 0x08,
        PLAIN_OUTPUT_SELF = 0x10,
        PLAIN_OUTPUT_CHILDREN = 0x20,
        TRANSFORM_LOGIC_SELF = 0x40,
        TRANSFORM_LOGIC_CHILDREN = 0x80,
        TRANSFORM_INPUT_SELF = 0x100,
        TRANSFORM_INPUT_CHILDREN = 0x200,
        TRANSFORM_OUTPUT_SELF = 0x400,
        TRANSFORM_OUTPUT_CHILDREN = 0x800
    };
    struct PlainSteps
    {
        const std::type_info* mClass;
        UInt32 mSteps;
    };
    virtual PlainSteps GetPlainSteps() const;
    // The PlainStep bits of a class, from the types of its six step members (a member the class and its bases
    // leave alone has the type of the Node's, respectively of the Transform's).
    template <class Member, class Tracker> static constexpr UInt32 FindStep(UInt32 plain, UInt32 transform)
    {
        return std::is_same_v<Member, Bool (Node::*)(Tracker*)>        ? plain
               : std::is_same_v<Member, Bool (Transform::*)(Tracker*)> ? transform
                                                                       : 0u;
    }
    template <class LogicSelf, class LogicChildren, class InputSelf, class InputChildren, class OutputSelf,
              class OutputChildren>
    static constexpr UInt32 FindPlainSteps()
    {
        return FindStep<LogicSelf, IProcessLogicTracker>(PLAIN_LOGIC_SELF, TRANSFORM_LOGIC_SELF) |
               FindStep<LogicChildren, IProcessLogicTracker>(PLAIN_LOGIC_CHILDREN, TRANSFORM_LOGIC_CHILDREN) |
               FindStep<InputSelf, IProcessInputTracker>(PLAIN_INPUT_SELF, TRANSFORM_INPUT_SELF) |
               FindStep<InputChildren, IProcessInputTracker>(PLAIN_INPUT_CHILDREN, TRANSFORM_INPUT_CHILDREN) |
               FindStep<OutputSelf, IProcessOutputTracker>(PLAIN_OUTPUT_SELF, TRANSFORM_OUTPUT_SELF) |
               FindStep<OutputChildren, IProcessOutputTracker>(PLAIN_OUTPUT_CHILDREN, TRANSFORM_OUTPUT_CHILDREN);
    }

    // The node's own need per pass: the OR of its controllers' masks.
    virtual UInt32 GetConfigChangedControllerMask() const;
    virtual UInt32 GetLogicControllerMask() const;
    virtual UInt32 GetInputControllerMask() const;
    virtual UInt32 GetOutputControllerMask() const;
    // The Node's attributes; false for an id the class does not know.
    virtual Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker);
    // The dotted "controller" forms.
    virtual Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker);
    virtual Bool InitSelf(IInitTracker* tracker);
    virtual Bool InitChildren(IInitTracker* tracker);
    virtual Bool DeInitSelf(IDeInitTracker* tracker);
    virtual Bool DeInitChildren(IDeInitTracker* tracker);
    virtual Bool SuspendSelf(IDeInitTracker* tracker) { return true; }
    virtual Bool SuspendChildren(IDeInitTracker* tracker);
    virtual Bool ResumeSelf(IInitTracker* tracker) { return true; }
    virtual Bool ResumeChildren(IInitTracker* tracker);
    virtual Bool ConfigChangedLogicSelf(IConfigChangedTracker* tracker) { return true; }
    virtual Bool ConfigChangedLogicChildren(IConfigChangedTracker* tracker);
    virtual Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) { return true; }
    virtual Bool ConfigChangedOutputChildren(IConfigChangedTracker* tracker);
    virtual Bool ProcessLogicSelf(IProcessLogicTracker* tracker) { return true; }
    virtual Bool ProcessLogicChildren(IProcessLogicTracker* tracker);
    virtual Bool ProcessInputSelf(IProcessInputTracker* tracker) { return true; }
    virtual Bool ProcessInputChildren(IProcessInputTracker* tracker);
    virtual Bool ProcessOutputSelf(IProcessOutputTracker* tracker) { return true; }
    virtual Bool ProcessOutputChildren(IProcessOutputTracker* tracker);
    virtual Bool EvaluateIncludeCondition(IDeserializeAttributeTracker* tracker, Bool matched);
    virtual Bool EvaluateExcludeCondition(IDeserializeAttributeTracker* tracker, Bool matched);

    void MarkConfigChangedMaskDirty() { OwnMask(CONFIG_CHANGED) |= TraversalMask::kRecompute; }
    void MarkLogicMaskDirty() { OwnMask(LOGIC) |= TraversalMask::kRecompute; }
    void MarkInputMaskDirty() { OwnMask(INPUT) |= TraversalMask::kRecompute; }
    void MarkOutputMaskDirty() { OwnMask(OUTPUT) |= TraversalMask::kRecompute; }
    void PropagateConfigChangedMask() { PropagateMask(CONFIG_CHANGED); }
    void PropagateLogicMask() { PropagateMask(LOGIC); }
    // Adds need bits to the node's own logic mask at once, for a node that asks for logic passes between
    // recomputations (a timeline that was started); PropagateLogicMask hands them to the parents.
    void AddLogicMaskBits(UInt32 bits) { OwnMask(LOGIC) |= bits; }
    void PropagateInputMask() { PropagateMask(INPUT); }
    void PropagateOutputMask() { PropagateMask(OUTPUT); }
    void PropagatePendingFlags(UInt32 flags);
    void ClearChildrenPendingFlags(UInt32 flags);

    const IFactory* GetFactory() const { return mDetails->mFactory; }
    // A new, empty BoundingVolume that the caller owns, and its destruction: false, with the pointer left as it is,
    // for null or a volume of another class; else the volume is deleted and the pointer set to null.
    IBoundingVolume* CreateBoundingVolume() const;
    Bool DestroyBoundingVolume(IBoundingVolume*& volume) const;
    // The sub-state flags: state nodes add their kind, a sub-state keeps the kinds that escape it.
    void SetSubStateFlags(UInt32 flags) { mDetails->mSubStateFlags = flags; }
    // Appends a child without the structural checks and without linking the parent side, for nodes that show a
    // node of another place (references): the caller links the parent side itself.
    // A child that is not a Node is refused, as InsertChild refuses it.
    void AppendChildLink(INode* child)
    {
        if (AsNode(child) != nullptr)
        {
            mChildren.Add(child);
        }
    }
    // Events that the next logic pass raises for the node (a layout node asks for its layout this way).
    void AddPendingLogicEvents(UInt32 events) { AddPendingEvents(LOGIC, events); }

    // The namespace fields, which a namespace node sets up for itself.
    void SetNamespaceFields(INamespace* currentNamespace, INamespace* rootNamespace)
    {
        mDetails->mNamespace = currentNamespace;
        mDetails->mRootNamespace = rootNamespace;
    }

private:
    enum Pass : UInt32
    {
        CONFIG_CHANGED,
        LOGIC,
        INPUT,
        OUTPUT,
        PASS_COUNT
    };

    // The own traversal mask of a pass (bit 31: recompute pending).
    UInt32& OwnMask(Pass pass)
    {
        return pass == CONFIG_CHANGED ? mDetails->mConfigChangedMask : mProcessMasks[pass - LOGIC];
    }
    UInt32 OwnMask(Pass pass) const
    {
        return pass == CONFIG_CHANGED ? mDetails->mConfigChangedMask : mProcessMasks[pass - LOGIC];
    }
    // Bits of mPassShortcuts beside the PlainStep bits. NO_CONTROLLERS: the node had no controllers when it was
    // initialised and none were added since, so the passes need not look at its controller list. EVENTS_PENDING
    // (one bit per process pass, from the logic pass on): the node has events for that pass (in its details).
    enum PassShortcut : UInt32
    {
        NO_CONTROLLERS = 0x10000,
        EVENTS_PENDING = 0x20000,
        EVENTS_PENDING_ALL = 0xE0000
    };
    static constexpr UInt32 EventsPendingBit(Pass pass) { return UInt32(EVENTS_PENDING) << (pass - LOGIC); }
    // Adds events that the next pass of the kind raises for the node.
    void AddPendingEvents(Pass pass, UInt32 events)
    {
        mDetails->mPendingEvents[pass - LOGIC] |= events;
        if (events != 0)
        {
            mPassShortcuts |= EventsPendingBit(pass);
        }
    }
    // The events a pass raises for the node, taken: the node has none afterwards.
    UInt32 TakePendingEvents(Pass pass)
    {
        if ((mPassShortcuts & EventsPendingBit(pass)) == 0)
        {
            return 0;
        }
        mPassShortcuts &= ~EventsPendingBit(pass);
        const UInt32 events = mDetails->mPendingEvents[pass - LOGIC];
        mDetails->mPendingEvents[pass - LOGIC] = 0;
        return events;
    }
    Bool HasFlag(UInt32 flag) const { return (mFlags & flag) != 0; }
    // Asks for the first cache line of every child before the children loop visits them, so that the lines of
    // siblings without children of their own (most nodes of a large graph) arrive together rather than one by one.
    void PrefetchChildren() const
    {
        for (const INode* child : mChildren)
        {
            __builtin_prefetch(child);
        }
    }
    // Asks for the two cache lines that follow a node's first, where a Transform keeps what a pass reads of it
    // (state, depth order, matrix). They are asked for by address, without reading the node, so that the ask waits
    // on nothing; for a node of another class they are memory of its own or of the nodes after it in the pool, and an
    // ask for them costs no more than the ask.
    static void PrefetchTransformLines(const INode* node)
    {
        // A Transform's own members begin after the Node's one line.
        static_assert(sizeof(Node) == 64);
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(node);
        __builtin_prefetch(reinterpret_cast<const void*>(address + sizeof(Node)));
        __builtin_prefetch(reinterpret_cast<const void*>(address + 2 * sizeof(Node)));
    }
    Bool ChangeFlag(UInt32 flag, Bool set)
    {
        if (set)
        {
            mFlags |= flag;
        }
        else
        {
            mFlags &= ~flag;
        }
        return true;
    }
    Bool SetSwappingFlag(UInt32 flag, Bool set);
    // False, with the failure line, when the node is initialised and the root runs a pass.
    Bool IsChangeAllowed() const;
    UInt32 GetOwnNeed(Pass pass) const;
    UInt32 GetSeenMask(const INode* node, Pass pass) const;
    Bool MergeChildMask(Pass pass, UInt32 mask);
    void PropagateMask(Pass pass);
    void RecomputeMask(Pass pass);
    void HandMasksToParents();
    void HandMasksTo(INode* parent) const;
    void StoreController(IDeserializeAttributeTracker* tracker, UInt32 index, const String& className);
    Bool DeserializeControllerAttribute(IDeserializeAttributeTracker* tracker, UInt32 index, Bool pushLevel);
    Bool DeserializeCondition(IDeserializeAttributeTracker* tracker, SInt32 id);
    // A Bool attribute that sets or clears one of the flags.
    Bool DeserializeFlag(UInt32 flag, IDeserializeAttributeTracker* tracker);
    // Every child of a node is a Node (the class is the one implementation of INode; InsertChild and
    // AppendChildLink refuse any other, by this test), so that a visit may reach its children's visits directly.
    // Null for null and for another implementation.
    static Node* AsNode(INode* node) { return dynamic_cast<Node*>(node); }
    // The common shape of the three process passes and of the two config-changed passes (node_passes.cpp).
    template <class Tracker, class Steps> Bool RunProcessPass(Tracker* tracker, const Char* signature);
    // The parts of a process visit: whether the pass reaches the node (flags read once and handed in, the word is
    // atomic), the visit of a node it reaches, the children of the plain and transform visits, and a leaf of those
    // visits met in its parent's loop (node_passes.cpp).
    template <class Steps, class Tracker> Bool IsReached(UInt32 flags, Tracker* tracker) const;
    template <class Tracker, class Steps> Bool RunVisit(UInt32 flags, Tracker* tracker, const Char* signature);
    template <class Tracker, class Steps> Bool VisitChildren(Tracker* tracker, ITracker* common, const Char* signature);
    template <class Steps> Bool IsPlainLeaf(UInt32 flags, UInt32 shortcuts) const;
    template <class Tracker, class Steps>
    Bool VisitLeaf(UInt32 shortcuts, Tracker* tracker, ITracker* common, INode* parent, const Char* signature);
    // The compiled forms of a process visit: every step, a plain node's (no controllers, the Node's own Self and
    // Children steps), a transform's (no controllers, the Transform's Children step) and every step with the
    // stage trace.
    enum StepKind
    {
        EVERY_STEP,
        PLAIN,
        TRANSFORM,
        TRACED
    };
    template <class Tracker, class Steps, StepKind kKind> Bool RunProcessSteps(Tracker* tracker, const Char* signature);
    template <class Steps> Bool RunConfigChangedPass(IConfigChangedTracker* tracker, const Char* signature);
    template <class Steps> friend struct PassSteps;

    // The members that no pass reads of a node it walks past: the node's block of them (mDetails) is allocated with
    // the node and freed with it.
    struct Details
    {
        explicit Details(const IFactory* factory) : mFactory(factory) {}
        // The events the next process pass raises for the node, per pass (logic, input, output); a pass that has
        // events for the node has its EVENTS_PENDING bit in mPassShortcuts set beside them.
        UInt32 mPendingEvents[PASS_COUNT - LOGIC] = {};
        UInt32 mConfigChangedMask = 0;
        UInt32 mSubStateFlags = 0;
        SInt32 mReferenceCount = 0;
        UInt32 mChildrenMasks[PASS_COUNT] = {};
        Array<IController*> mControllers;
        String mId;
        Array<INode*> mParents;
        INamespace* mNamespace = nullptr;
        INamespace* mRootNamespace = nullptr;
        IUserObject* mUserObject = nullptr;
        void* mUserData = nullptr;
        const IFactory* mFactory;
        // Init ran its steps, so DeInit has something to release even where a failed InitSelf left the node
        // uninitialised; and whether InitSelf registered the node, so that DeInitSelf unregisters only what it
        // did.
        Bool mInitRun = false;
        Bool mRegistered = false;
    };

    // What every process pass reads of every node it reaches lies in the node's first cache line, beside the
    // virtual table pointers (the class is aligned to cache lines, and the Node's members end before the line
    // does, so that the members of a small class such as a Container fill the line's rest): a visit of a node
    // without controllers and pending events touches that one line of the node, and a plain class takes one line,
    // so that a walk over siblings, which were created one after the other, reads consecutive lines. The flags are
    // read by a pass on one thread while the loader's thread initialises a graph attached, excluded, below the node
    // that pass visits, so the word is atomic.
    Details* mDetails;
    Array<INode*> mChildren;
    System::AtomicBits mFlags = NodeFlag::kDefault;
    // The PlainStep bits that hold for the node's own class and NO_CONTROLLERS, set by Init, and the
    // EVENTS_PENDING bits.
    UInt32 mPassShortcuts = 0;
    UInt32 mProcessMasks[PASS_COUNT - LOGIC] = {};
};

// The Children steps of the process passes are written here so that the passes and the subclasses that wrap them
// walk the children without a further call.
inline Bool Node::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    PrefetchChildren();
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->ProcessLogic(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

inline Bool Node::ProcessInputChildren(IProcessInputTracker* tracker)
{
    PrefetchChildren();
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->ProcessInput(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}

inline Bool Node::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    PrefetchChildren();
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (!mChildren[i]->ProcessOutput(tracker))
        {
            VESK_PRINT_ERROR("ID=%s, Failed for child %d", mDetails->mId.Begin(), static_cast<int>(i));
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Graph

// States, in the body of a node class, which process-pass steps the class leaves as the Node's (see
// Node::GetPlainSteps).
#define VESK_GRAPH_PLAIN_STEPS(Class)                                                                                  \
    ::Vesk::Graph::Node::PlainSteps GetPlainSteps() const override                                                     \
    {                                                                                                                  \
        return {&typeid(Class),                                                                                        \
                FindPlainSteps<decltype(&Class::ProcessLogicSelf), decltype(&Class::ProcessLogicChildren),             \
                               decltype(&Class::ProcessInputSelf), decltype(&Class::ProcessInputChildren),             \
                               decltype(&Class::ProcessOutputSelf), decltype(&Class::ProcessOutputChildren)>()};       \
    }
