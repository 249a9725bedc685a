#include "engine/graph/state_nodes.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The attribute ids shared by the state tables ({target id, slot or unit}) and the copy tables ({source, index}).
constexpr UInt32 kStateTargetId = 0;
constexpr UInt32 kStateIndex = 1;
constexpr UInt32 kCopySource = 0;
constexpr UInt32 kCopyIndex = 1;

constexpr UInt32 kTextureSlots = 256;
constexpr UInt32 kTextureUnits = 8;
constexpr UInt32 kLayers = 256;
// Named as the traversal states they stand for.
// NOLINTBEGIN(readability-identifier-naming)
constexpr UInt32 LIGHT_0 = static_cast<UInt32>(IEnums::TraversalState::LIGHT_0);
constexpr UInt32 TEXTURE_0 = static_cast<UInt32>(IEnums::TraversalState::TEXTURE_0);
constexpr UInt32 LAYER = static_cast<UInt32>(IEnums::TraversalState::LAYER);
// NOLINTEND(readability-identifier-naming)

Bool IsAbove(SInt32 index, UInt32 count)
{
    return index >= static_cast<SInt32>(count);
}
Bool IsAbove(UInt32 index, UInt32 count)
{
    return index >= count;
}

void ReportTarget(ITracker* tracker, const INode* node, const Char* signature, const Char* prefix, const Char* word)
{
    const String message = String(prefix) + String(word) + String(" target");
    AddResult(tracker, node, nullptr, ITrackerResult::kError, signature, __LINE__, message.Begin());
}

template <class I, UInt32 Min> void EmptyTarget(NodeTarget<I, Min>& target)
{
    target.SetNumberOfNodes(0);
    target.SetInitialized(false);
    target.SetChanged(false);
}

// The kind's flag; light kinds have one per unit.
template <class Kind, class IndexType> UInt32 KindFlag(IndexType index)
{
    if constexpr (Kind::kFlag == LIGHT_0)
    {
        return LIGHT_0 << static_cast<UInt32>(index);
    }
    return Kind::kFlag;
}

// Parameters whose node is hidden or inactive leave their slot as it was.
template <class Kind, class Object> Bool MayBind(const Object* object)
{
    if constexpr (Kind::kStateClass == ClassId::ParametersState)
    {
        if (object != nullptr)
        {
            const auto* traversable = dynamic_cast<const ITraversable*>(object->GetNodeInterface());
            return traversable == nullptr || (traversable->IsActive() && traversable->IsVisible());
        }
    }
    return true;
}

template <class Kind> const Char* IndexMessage()
{
    return Kind::kSlots ? "Slot index {0} out of range (max. {1})" : "Unit index {0} out of range (max. {1})";
}
template <class Kind> const Char* SourceMessage()
{
    return Kind::kSlots ? "Source slot index {0} out of range (max. {1})"
                        : "Source unit index {0} out of range (max. {1})";
}
} // namespace

template <class Kind> INode* StateNode<Kind>::Create(const IFactory* factory)
{
    return new (std::nothrow) StateNode<Kind>(factory);
}

template <class Kind> void StateNode<Kind>::ResetToDefaults()
{
    Node::ResetToDefaults();
    EmptyTarget(mTarget);
    mIndex = 0;
}

template <class Kind> Bool StateNode<Kind>::SetDestination(IndexType index)
{
    if (IsAbove(index, Kind::kCount))
    {
        return false;
    }
    mIndex = index;
    return true;
}

template <class Kind> UInt32 StateNode<Kind>::GetLogicControllerMask() const
{
    return Node::GetLogicControllerMask() | ((Kind::kPasses & StatePass::kLogic) != 0 ? 0x1 : 0x0);
}

template <class Kind> UInt32 StateNode<Kind>::GetInputControllerMask() const
{
    return Node::GetInputControllerMask() | ((Kind::kPasses & StatePass::kInput) != 0 ? 0x1 : 0x0);
}

template <class Kind> UInt32 StateNode<Kind>::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | ((Kind::kPasses & StatePass::kOutput) != 0 ? 0x1 : 0x0);
}

template <class Kind> Bool StateNode<Kind>::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<Kind::kStateClass>::GetAttributeInfoTable()))
    {
    case kStateTargetId:
        return DeserializeNodeTargetId(mTarget, tracker);
    case kStateIndex:
        return DeserializeValue(mIndex, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

template <class Kind> Bool StateNode<Kind>::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, IndexMessage<Kind>(), mIndex, Kind::kCount - 1))
    {
        return false;
    }
    if (!mTarget.Init(tracker))
    {
        ReportTarget(common, this, __PRETTY_FUNCTION__, "Failed to init ", Kind::kWord);
        return false;
    }
    SetSubStateFlags(GetSubStateFlags() | KindFlag<Kind>(mIndex));
    return true;
}

template <class Kind> Bool StateNode<Kind>::DeInitSelf(IDeInitTracker* tracker)
{
    if (!mTarget.DeInit(tracker))
    {
        ReportTarget(tracker->GetTracker(), this, __PRETTY_FUNCTION__, "Failed to de-init ", Kind::kWord);
        return false;
    }
    return Node::DeInitSelf(tracker);
}

template <class Kind> template <class Tracker> void StateNode<Kind>::Bind(Tracker* tracker)
{
    Target* object = mTarget.GetNode(0);
    if (MayBind<Kind>(object))
    {
        Kind::Set(tracker, object, static_cast<SInt32>(mIndex));
    }
}

template <class Kind> Bool StateNode<Kind>::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kLogic) != 0)
    {
        Bind(tracker);
    }
    return true;
}

template <class Kind> Bool StateNode<Kind>::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kInput) != 0)
    {
        Bind(tracker);
    }
    return true;
}

template <class Kind> Bool StateNode<Kind>::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kOutput) != 0)
    {
        Bind(tracker);
    }
    return true;
}

template <class Kind> INode* StateCopyNode<Kind>::Create(const IFactory* factory)
{
    return new (std::nothrow) StateCopyNode<Kind>(factory);
}

template <class Kind> void StateCopyNode<Kind>::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSourceIndex = 0;
    mIndex = 0;
}

template <class Kind> Bool StateCopyNode<Kind>::SetDestination(IndexType index)
{
    if (IsAbove(index, Kind::kCount))
    {
        return false;
    }
    mIndex = index;
    return true;
}

template <class Kind> Bool StateCopyNode<Kind>::SetSource(IndexType index)
{
    if (IsAbove(index, Kind::kCount))
    {
        return false;
    }
    mSourceIndex = index;
    return true;
}

template <class Kind> UInt32 StateCopyNode<Kind>::GetLogicControllerMask() const
{
    return Node::GetLogicControllerMask() | ((Kind::kPasses & StatePass::kLogic) != 0 ? 0x1 : 0x0);
}

template <class Kind> UInt32 StateCopyNode<Kind>::GetInputControllerMask() const
{
    return Node::GetInputControllerMask() | ((Kind::kPasses & StatePass::kInput) != 0 ? 0x1 : 0x0);
}

template <class Kind> UInt32 StateCopyNode<Kind>::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | ((Kind::kPasses & StatePass::kOutput) != 0 ? 0x1 : 0x0);
}

template <class Kind> Bool StateCopyNode<Kind>::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<Kind::kCopyClass>::GetAttributeInfoTable()))
    {
    case kCopySource:
        return DeserializeValue(mSourceIndex, tracker);
    case kCopyIndex:
        return DeserializeValue(mIndex, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

template <class Kind> Bool StateCopyNode<Kind>::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, IndexMessage<Kind>(), mIndex, Kind::kCount - 1) ||
        !VESK_GRAPH_CHECK_INDEX(common, SourceMessage<Kind>(), mSourceIndex, Kind::kCount - 1))
    {
        return false;
    }
    SetSubStateFlags(GetSubStateFlags() | KindFlag<Kind>(mIndex));
    return true;
}

template <class Kind> Bool StateCopyNode<Kind>::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kLogic) != 0)
    {
        Kind::Copy(tracker, static_cast<SInt32>(mSourceIndex), static_cast<SInt32>(mIndex));
    }
    return true;
}

template <class Kind> Bool StateCopyNode<Kind>::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kInput) != 0)
    {
        Kind::Copy(tracker, static_cast<SInt32>(mSourceIndex), static_cast<SInt32>(mIndex));
    }
    return true;
}

template <class Kind> Bool StateCopyNode<Kind>::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if constexpr ((Kind::kPasses & StatePass::kOutput) != 0)
    {
        if constexpr (Kind::kStateClass == ClassId::ParametersState)
        {
            if (!MayBind<Kind>(tracker->GetParameters(static_cast<SInt32>(mSourceIndex))))
            {
                return true;
            }
        }
        Kind::Copy(tracker, static_cast<SInt32>(mSourceIndex), static_cast<SInt32>(mIndex));
    }
    return true;
}

// clang-format off
#define VESK_GRAPH_INSTANTIATE_STATE_CLASSES(Kind, Name, Index, Count, Passes, Flag, Word) \
    template class StateNode<Kind##StateKind>; \
    template class StateCopyNode<Kind##StateKind>;
VESK_GRAPH_STATE_KINDS(VESK_GRAPH_INSTANTIATE_STATE_CLASSES)
#undef VESK_GRAPH_INSTANTIATE_STATE_CLASSES
// clang-format on

VESK_GRAPH_DEFINE_CLASS_INFO(TextureState)

void TextureState::ResetToDefaults()
{
    Node::ResetToDefaults();
    EmptyTarget(mTarget);
    mSlot = 0;
    mUnit = 0;
}

Bool TextureState::SetSlot(SInt32 slot)
{
    if (IsAbove(slot, kTextureSlots))
    {
        return false;
    }
    mSlot = slot;
    return true;
}

Bool TextureState::SetUnit(UInt32 unit)
{
    if (IsAbove(unit, kTextureUnits))
    {
        return false;
    }
    mUnit = unit;
    return true;
}

Bool TextureState::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TextureState>::GetAttributeInfoTable()))
    {
    case 0:
        return DeserializeNodeTargetId(mTarget, tracker);
    case 1:
        return DeserializeValue(mSlot, tracker);
    case 2:
        return DeserializeValue(mUnit, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool TextureState::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kTextureSlots - 1) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kTextureUnits - 1))
    {
        return false;
    }
    if (!mTarget.Init(tracker))
    {
        ReportTarget(common, this, __PRETTY_FUNCTION__, "Failed to init ", "texture");
        return false;
    }
    SetSubStateFlags(GetSubStateFlags() | (TEXTURE_0 << mUnit));
    return true;
}

Bool TextureState::DeInitSelf(IDeInitTracker* tracker)
{
    if (!mTarget.DeInit(tracker))
    {
        ReportTarget(tracker->GetTracker(), this, __PRETTY_FUNCTION__, "Failed to de-init ", "texture");
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool TextureState::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    tracker->SetTexture(mTarget.GetNode(0), mSlot, static_cast<SInt32>(mUnit));
    return true;
}

VESK_GRAPH_DEFINE_CLASS_INFO(TextureStateCopy)

void TextureStateCopy::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSourceSlot = 0;
    mSourceUnit = 0;
    mSlot = 0;
    mUnit = 0;
}

Bool TextureStateCopy::SetSlot(SInt32 slot)
{
    return !IsAbove(slot, kTextureSlots) && (mSlot = slot, true);
}

Bool TextureStateCopy::SetUnit(UInt32 unit)
{
    return !IsAbove(unit, kTextureUnits) && (mUnit = unit, true);
}

Bool TextureStateCopy::SetSourceSlot(SInt32 slot)
{
    return !IsAbove(slot, kTextureSlots) && (mSourceSlot = slot, true);
}

Bool TextureStateCopy::SetSourceUnit(UInt32 unit)
{
    return !IsAbove(unit, kTextureUnits) && (mSourceUnit = unit, true);
}

Bool TextureStateCopy::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TextureStateCopy>::GetAttributeInfoTable()))
    {
    case 0:
        return DeserializeValue(mSourceSlot, tracker);
    case 1:
        return DeserializeValue(mSourceUnit, tracker);
    case 2:
        return DeserializeValue(mSlot, tracker);
    case 3:
        return DeserializeValue(mUnit, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool TextureStateCopy::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kTextureSlots - 1) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kTextureUnits - 1) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Source slot index {0} out of range (max. {1})", mSourceSlot,
                                kTextureSlots - 1) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Source unit index {0} out of range (max. {1})", mSourceUnit,
                                kTextureUnits - 1))
    {
        return false;
    }
    SetSubStateFlags(GetSubStateFlags() | (TEXTURE_0 << mUnit));
    return true;
}

Bool TextureStateCopy::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    tracker->SetTexture(tracker->GetTexture(mSourceSlot, static_cast<SInt32>(mSourceUnit)), mSlot,
                        static_cast<SInt32>(mUnit));
    return true;
}

VESK_GRAPH_DEFINE_CLASS_INFO(LayerState)

void LayerState::ResetToDefaults()
{
    Node::ResetToDefaults();
    mIndex = 0;
}

Bool LayerState::SetIndex(UInt32 index)
{
    mIndex = index;
    return true;
}

Bool LayerState::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return tracker->GetAttributeId(ClassRecord<ClassId::LayerState>::GetAttributeInfoTable()) == 0
               ? DeserializeValue(mIndex, tracker)
               : Node::DeserializeBaseAttribute(tracker);
}

Bool LayerState::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Layer index {0} out of range (max. {1})", mIndex, kLayers - 1))
    {
        return false;
    }
    SetSubStateFlags(GetSubStateFlags() | LAYER);
    return true;
}

Bool LayerState::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    // An index set at run time above the last layer is held at the last layer: the renderer makes layers up to it.
    tracker->SetLayer(static_cast<SInt32>(mIndex < kLayers ? mIndex : kLayers - 1));
    return true;
}

Bool LayerState::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    tracker->SetLayer(static_cast<SInt32>(mIndex < kLayers ? mIndex : kLayers - 1));
    return true;
}

Bool BindStateClasses()
{
    Bool bound = true;
    // clang-format off
#define VESK_GRAPH_BIND_STATE_CLASSES(Kind, Name, Index, Count, Passes, Flag, Word) \
    bound = ClassTree::BindCreateFunction(ClassId::Kind##State, &Kind##State::Create) && bound; \
    bound = ClassTree::BindCreateFunction(ClassId::Kind##StateCopy, &Kind##StateCopy::Create) && bound;
    VESK_GRAPH_STATE_KINDS(VESK_GRAPH_BIND_STATE_CLASSES)
#undef VESK_GRAPH_BIND_STATE_CLASSES
    // clang-format on
    bound = ClassTree::BindCreateFunction(ClassId::TextureState, &TextureState::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::TextureStateCopy, &TextureStateCopy::Create) && bound;
    return ClassTree::BindCreateFunction(ClassId::LayerState, &LayerState::Create) && bound;
}
} // namespace Vesk::Graph
