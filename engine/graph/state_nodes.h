// The state and state-copy nodes: one class template for each of the two, instantiated per kind from the table
// below, plus the texture state and copy (a slot and a unit) and the layer state. A state node makes the node its
// target resolves current at its slot or unit of the pass trackers' state in every traversal of its kind's passes;
// a copy makes current there what the state holds at its source slot or unit. Nothing puts the state back after
// the node: the binding holds for everything the traversal visits later, until another node of the kind writes the
// same slot or an enclosing SubState restores it. Each node marks its kind in its sub-state flags at Init.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_state_nodes.h"
#include "engine/graph/node.h"
#include "engine/reflection/graph_class_tree.h"

#include <utility>

namespace Vesk::Graph
{
// The passes a kind takes part in.
namespace StatePass
{
inline constexpr UInt32 kLogic = 0x1;
inline constexpr UInt32 kInput = 0x2;
inline constexpr UInt32 kOutput = 0x4;
} // namespace StatePass

// The slot or unit accessors and the named target getter of a state interface, forwarded to the node (Derived).
// clang-format off
#define VESK_GRAPH_DECLARE_STATE_ADAPTERS(Name, Target, Index, IndexType) \
    template <class Derived> class Name##StateAdapter : public I##Name##State \
    { \
    public: \
        Bool Set##Index(IndexType index) override { return static_cast<Derived*>(this)->SetDestination(index); } \
        IndexType Get##Index() const override { return static_cast<const Derived*>(this)->GetDestination(); } \
        IGenericNodeTarget<Target>* Get##Name##NodeTarget() override { return static_cast<Derived*>(this)->GetTarget(); } \
        const IGenericNodeTarget<Target>* Get##Name##NodeTarget() const override \
        { \
            return static_cast<const Derived*>(this)->GetTarget(); \
        } \
    }; \
    template <class Derived> class Name##StateCopyAdapter : public I##Name##StateCopy \
    { \
    public: \
        Bool Set##Index(IndexType index) override { return static_cast<Derived*>(this)->SetDestination(index); } \
        IndexType Get##Index() const override { return static_cast<const Derived*>(this)->GetDestination(); } \
        Bool SetSource##Index(IndexType index) override { return static_cast<Derived*>(this)->SetSource(index); } \
        IndexType GetSource##Index() const override { return static_cast<const Derived*>(this)->GetSource(); } \
    };
VESK_GRAPH_STATE_INTERFACES(VESK_GRAPH_DECLARE_STATE_ADAPTERS)
#undef VESK_GRAPH_DECLARE_STATE_ADAPTERS

// X(kind, interface name, index kind Slot or Unit, number of slots or units, passes, sub-state flag, target word)
#define VESK_GRAPH_STATE_KINDS(X) \
    X(Anchor, Anchor, Slot, 16, StatePass::kLogic | StatePass::kInput | StatePass::kOutput, ANCHOR, "anchor") \
    X(AudioCuller, Culler, Slot, 1, StatePass::kOutput, AUDIO_CULLER, "culler") \
    X(Bone, Bone, Unit, 64, StatePass::kOutput, BONE, "bone") \
    X(Camera, Camera, Slot, 8, StatePass::kInput | StatePass::kOutput, CAMERA, "camera") \
    X(Island, Island, Slot, 1, StatePass::kLogic, ISLAND, "island") \
    X(Light, Light, Unit, 4, StatePass::kOutput, LIGHT_0, "light collection") \
    X(Listener, Listener, Slot, 1, StatePass::kOutput, LISTENER, "listener") \
    X(Material, Material, Slot, 256, StatePass::kOutput, MATERIAL, "material") \
    X(Parameters, Parameters, Slot, 256, StatePass::kOutput, PARAMETERS, "parameters") \
    X(Surface, Surface, Slot, 256, StatePass::kLogic, SURFACE, "surface") \
    X(Timeline, Timeline, Unit, 16, StatePass::kLogic, TIMELINE, "timeline") \
    X(VideoCuller, Culler, Slot, 8, StatePass::kOutput, VIDEO_CULLER, "culler")

#define VESK_GRAPH_DECLARE_STATE_KIND(Kind, Name, Index, Count, Passes, Flag, Word) \
    struct Kind##StateKind \
    { \
        using Target = I##Name; \
        using IndexType = decltype(std::declval<I##Name##State>().Get##Index()); \
        template <class Derived> using StateBase = Name##StateAdapter<Derived>; \
        template <class Derived> using CopyBase = Name##StateCopyAdapter<Derived>; \
        static constexpr ClassId kStateClass = ClassId::Kind##State; \
        static constexpr ClassId kCopyClass = ClassId::Kind##StateCopy; \
        static constexpr Bool kSlots = #Index[0] == 'S'; \
        static constexpr UInt32 kCount = Count; \
        static constexpr UInt32 kPasses = Passes; \
        static constexpr UInt32 kFlag = static_cast<UInt32>(IEnums::TraversalState::Flag); \
        static constexpr const Char* kWord = Word; \
        template <class T> static void Set(T* tracker, I##Name* object, SInt32 index) \
        { \
            tracker->Set##Kind(StateEntry(object), index); \
        } \
        template <class T> static void Copy(T* tracker, SInt32 from, SInt32 to) \
        { \
            tracker->Set##Kind(tracker->Get##Kind(from), to); \
        } \
    };
// clang-format on

// What a tracker slot holds for a state object: the object itself, except timelines, which the logic tracker keeps
// as nodes.
template <class T> T* StateEntry(T* object)
{
    return object;
}
inline INode* StateEntry(ITimeline* timeline)
{
    return timeline == nullptr ? nullptr : timeline->GetNodeInterface();
}

VESK_GRAPH_STATE_KINDS(VESK_GRAPH_DECLARE_STATE_KIND)
#undef VESK_GRAPH_DECLARE_STATE_KIND

template <class Kind> class StateNode : public Node, public Kind::template StateBase<StateNode<Kind>>
{
public:
    using Target = typename Kind::Target;
    using IndexType = typename Kind::IndexType;

    explicit StateNode(const IFactory* factory) : Node(factory) {}

    static const ClassInfo& GetStaticClassInfo() { return ClassRecord<Kind::kStateClass>::GetStaticClassInfo(); }
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    IGenericNodeTarget<Target>* GetTarget() { return &mTarget; }
    const IGenericNodeTarget<Target>* GetTarget() const { return &mTarget; }
    // False, with nothing changed, above the kind's last slot or unit.
    Bool SetDestination(IndexType index);
    IndexType GetDestination() const { return mIndex; }

protected:
    UInt32 GetLogicControllerMask() const override;
    UInt32 GetInputControllerMask() const override;
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    template <class Tracker> void Bind(Tracker* tracker);

    NodeTarget<Target, 0> mTarget;
    IndexType mIndex = 0;
};

template <class Kind> class StateCopyNode : public Node, public Kind::template CopyBase<StateCopyNode<Kind>>
{
public:
    using IndexType = typename Kind::IndexType;

    explicit StateCopyNode(const IFactory* factory) : Node(factory) {}

    static const ClassInfo& GetStaticClassInfo() { return ClassRecord<Kind::kCopyClass>::GetStaticClassInfo(); }
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetDestination(IndexType index);
    IndexType GetDestination() const { return mIndex; }
    Bool SetSource(IndexType index);
    IndexType GetSource() const { return mSourceIndex; }

protected:
    UInt32 GetLogicControllerMask() const override;
    UInt32 GetInputControllerMask() const override;
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    IndexType mSourceIndex = 0;
    IndexType mIndex = 0;
};

// clang-format off
#define VESK_GRAPH_NAME_STATE_CLASSES(Kind, Name, Index, Count, Passes, Flag, Word) \
    using Kind##State = StateNode<Kind##StateKind>; \
    using Kind##StateCopy = StateCopyNode<Kind##StateKind>; \
    extern template class StateNode<Kind##StateKind>; \
    extern template class StateCopyNode<Kind##StateKind>;
VESK_GRAPH_STATE_KINDS(VESK_GRAPH_NAME_STATE_CLASSES)
#undef VESK_GRAPH_NAME_STATE_CLASSES
// clang-format on

// The texture state: a texture made current at a slot of one texture unit.
class TextureState : public Node, public ITextureState
{
public:
    explicit TextureState(const IFactory* factory) : Node(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }
    IGenericNodeTarget<ITexture>* GetTextureNodeTarget() override { return &mTarget; }
    const IGenericNodeTarget<ITexture>* GetTextureNodeTarget() const override { return &mTarget; }

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    NodeTarget<ITexture, 0> mTarget;
    SInt32 mSlot = 0;
    UInt32 mUnit = 0;
};

class TextureStateCopy : public Node, public ITextureStateCopy
{
public:
    explicit TextureStateCopy(const IFactory* factory) : Node(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }
    Bool SetSourceSlot(SInt32 slot) override;
    SInt32 GetSourceSlot() const override { return mSourceSlot; }
    Bool SetSourceUnit(UInt32 unit) override;
    UInt32 GetSourceUnit() const override { return mSourceUnit; }

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    SInt32 mSourceSlot = 0;
    UInt32 mSourceUnit = 0;
    SInt32 mSlot = 0;
    UInt32 mUnit = 0;
};

// The layer state: the layer index of the input and output passes.
class LayerState : public Node, public ILayerState
{
public:
    explicit LayerState(const IFactory* factory) : Node(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetIndex(UInt32 index) override;
    UInt32 GetIndex() const override { return mIndex; }

protected:
    UInt32 GetInputControllerMask() const override { return Node::GetInputControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    UInt32 mIndex = 0;
};

// Binds the create functions of every state, copy and layer state class into the class tree.
Bool BindStateClasses();
} // namespace Vesk::Graph
