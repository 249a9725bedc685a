#include "engine/graph/aligner.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_instance.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/vector_axes.h"
#include "engine/reflection/graph_class_tree.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace AlignerAttribute
{
enum : UInt32
{
    PROCESS_INSTANCES,
    AXIS,
    ORDER,
    SPACING,
    PADDING_X,
    OBJECT_ALIGNMENT_X = PADDING_X + 3,
    CONTAINER_ALIGNMENT_X = OBJECT_ALIGNMENT_X + 3,
    CONTAINER_SIZE_X = CONTAINER_ALIGNMENT_X + 3,
    MIN_CONTAINER_SIZE_X = CONTAINER_SIZE_X + 3,
    MAX_CONTAINER_SIZE_X = MIN_CONTAINER_SIZE_X + 3,
    ALIGNMENT_UNIT = MAX_CONTAINER_SIZE_X + 3,
    ALIGNMENT_UNIT_X,
    ALIGNMENT_UNIT_Z = ALIGNMENT_UNIT_X + 2,
};
} // namespace AlignerAttribute

constexpr SInt32 kNegativeSide = 1;
constexpr SInt32 kCentre = 2;
constexpr SInt32 kPositiveSide = 3;
// Every order but ascending (0) lays out toward the negative side, the registry's fallback for unknown names too.
constexpr SInt32 kAscending = 0;
// The event and mask bit of a layout request.
constexpr UInt32 kLayout = 0x8;

using Vector = Math::Vector<Float>;
using LayoutBox = Aligner::LayoutBox;
using ChildEntry = Aligner::ChildEntry;

LayoutBox FromBox(const Math::Box<Float>& box)
{
    return LayoutBox{box.GetMinimum(), box.GetMaximum(), box.IsEmpty()};
}

Math::Box<Float> ToBox(const LayoutBox& box)
{
    return Math::Box<Float>(box.minimum, box.maximum, box.empty ? Math::Box<Float>::kFlagEmpty : 0);
}

void Extend(LayoutBox& box, const LayoutBox& other, const Vector& shift)
{
    if (other.empty)
    {
        return;
    }
    const Vector minimum(other.minimum.x + shift.x, other.minimum.y + shift.y, other.minimum.z + shift.z, 1.0f);
    const Vector maximum(other.maximum.x + shift.x, other.maximum.y + shift.y, other.maximum.z + shift.z, 1.0f);
    if (box.empty)
    {
        box = LayoutBox{minimum, maximum, false};
        return;
    }
    box.minimum.Minimize(minimum);
    box.maximum.Maximize(maximum);
}

void Resize(std::vector<ChildEntry>& entries, UInt32 count)
{
    entries.resize(count);
}

void Shift(std::vector<ChildEntry>& entries, const Vector& offset)
{
    for (ChildEntry& entry : entries)
    {
        const Math::Matrix<Float>& m = entry.offset;
        entry.offset.SetTranslationComponent(m.Get(0, 3) + offset.x, m.Get(1, 3) + offset.y, m.Get(2, 3) + offset.z);
        Shift(entry.entries, offset);
    }
}

Bool IsChildActive(const INode* node)
{
    const auto* traversable = dynamic_cast<const ITraversable*>(node);
    return traversable == nullptr || traversable->IsActive();
}
} // namespace

Aligner::Aligner(const IFactory* factory) : Transform(factory) {}

Aligner::~Aligner()
{
    DestroyBoundingVolume(mVolume);
}

VESK_GRAPH_DEFINE_CLASS_INFO(Aligner)

void Aligner::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mProcessInstances = true;
    mAxis = 3;
    mOrder = 0;
    for (UInt32 axis = 0; axis < 3; ++axis)
    {
        mObjectAlignment[axis] = 0;
        mContainerAlignment[axis] = kCentre;
    }
    mMinimumSize = Vector(-1.0f, -1.0f, -1.0f, 0.0f);
    mMaximumSize = mMinimumSize;
    mUnit = mMinimumSize;
    mPadding = Vector(0.0f, 0.0f, 0.0f, 0.0f);
    mSpacing = 0.0f;
}

Bool Aligner::SetPendingFlags(UInt32 flags)
{
    if ((flags & NodeFlag::kChanged) != 0)
    {
        AddPendingLogicEvents(kLayout);
        flags |= NodeFlag::kForceLogic;
    }
    return Transform::SetPendingFlags(flags);
}

Bool Aligner::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Aligner>::GetAttributeInfoTable());
    if (id == AlignerAttribute::PROCESS_INSTANCES)
    {
        return DeserializeValue(mProcessInstances, tracker);
    }
    if (id == AlignerAttribute::AXIS)
    {
        return DeserializeEnumValue<IEnums::Axis>(mAxis, tracker);
    }
    if (id == AlignerAttribute::ORDER)
    {
        return DeserializeEnumValue<IEnums::SortOrder>(mOrder, tracker);
    }
    if (id == AlignerAttribute::SPACING)
    {
        return DeserializeValue(mSpacing, tracker);
    }
    if (id >= AlignerAttribute::PADDING_X && id < AlignerAttribute::OBJECT_ALIGNMENT_X)
    {
        return DeserializeValue(AxisComponent(mPadding, id - AlignerAttribute::PADDING_X), tracker);
    }
    if (id == AlignerAttribute::OBJECT_ALIGNMENT_X || id == AlignerAttribute::CONTAINER_ALIGNMENT_X)
    {
        return DeserializeEnumValue<IEnums::AlignmentX>(
            (id == AlignerAttribute::OBJECT_ALIGNMENT_X ? mObjectAlignment : mContainerAlignment)[0], tracker);
    }
    if (id == AlignerAttribute::OBJECT_ALIGNMENT_X + 1 || id == AlignerAttribute::CONTAINER_ALIGNMENT_X + 1)
    {
        return DeserializeEnumValue<IEnums::AlignmentY>(
            (id == AlignerAttribute::OBJECT_ALIGNMENT_X + 1 ? mObjectAlignment : mContainerAlignment)[1], tracker);
    }
    if (id == AlignerAttribute::OBJECT_ALIGNMENT_X + 2 || id == AlignerAttribute::CONTAINER_ALIGNMENT_X + 2)
    {
        return DeserializeEnumValue<IEnums::AlignmentZ>(
            (id == AlignerAttribute::OBJECT_ALIGNMENT_X + 2 ? mObjectAlignment : mContainerAlignment)[2], tracker);
    }
    Float value = 0.0f;
    if (id >= AlignerAttribute::CONTAINER_SIZE_X && id <= AlignerAttribute::ALIGNMENT_UNIT_Z)
    {
        if (!tracker->HasValue() || !tracker->GetValue(value, true))
        {
            return true;
        }
        if (id < AlignerAttribute::MIN_CONTAINER_SIZE_X)
        {
            AxisComponent(mMinimumSize, id - AlignerAttribute::CONTAINER_SIZE_X) = value;
            AxisComponent(mMaximumSize, id - AlignerAttribute::CONTAINER_SIZE_X) = value;
        }
        else if (id < AlignerAttribute::MAX_CONTAINER_SIZE_X)
        {
            AxisComponent(mMinimumSize, id - AlignerAttribute::MIN_CONTAINER_SIZE_X) = value;
        }
        else if (id < AlignerAttribute::ALIGNMENT_UNIT)
        {
            AxisComponent(mMaximumSize, id - AlignerAttribute::MAX_CONTAINER_SIZE_X) = value;
        }
        else if (id == AlignerAttribute::ALIGNMENT_UNIT)
        {
            mUnit = Vector(value, value, value, mUnit.w);
        }
        else
        {
            AxisComponent(mUnit, id - AlignerAttribute::ALIGNMENT_UNIT_X) = value;
        }
        return true;
    }
    return Transform::DeserializeBaseAttribute(tracker);
}

Bool Aligner::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (mVolume == nullptr)
    {
        mVolume = CreateBoundingVolume();
    }
    MarkChanged(true);
    UpdateSnap();
    return mVolume != nullptr;
}

Bool Aligner::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyBoundingVolume(mVolume);
    return Transform::DeInitSelf(tracker);
}

void Aligner::UpdateSnap()
{
    mSnapActive = mUnit.x > 0.0f || mUnit.y > 0.0f || mUnit.z > 0.0f;
}

Bool Aligner::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    if (mVolume != nullptr)
    {
        mVolume->SetWorldTransform(&tracker->GetWorldTransform());
        mVolume->SetWorldScale(&tracker->GetScaleFactor());
    }
    return true;
}

Bool Aligner::ProcessChildEntries(IProcessLogicTracker* tracker, const Array<INode*>& children,
                                  std::vector<ChildEntry>& entries, LayoutBox& outer, LayoutBox& inner, Vector& cursor)
{
    Resize(entries, static_cast<UInt32>(children.GetCount()));
    for (SInt32 i = 0; i < children.GetCount(); ++i)
    {
        INode* child = children[i];
        ChildEntry& entry = entries[static_cast<size_t>(i)];
        mVolume->Reset();
        if (mProcessInstances && dynamic_cast<IInstance*>(child->GetNodeInterface()) != nullptr)
        {
            entry.isInstance = true;
            if (!ProcessChildEntries(tracker, child->GetChildren(), entry.entries, outer, inner, cursor))
            {
                return false;
            }
            continue;
        }
        entry.isInstance = false;
        entry.entries.clear();
        if (!child->ProcessLogic(tracker))
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed for child {0}",
                                  ResultArguments(UInt32ToArgument(static_cast<UInt32>(i))));
            return false;
        }
        if (!IsChildActive(child))
        {
            continue;
        }
        const LayoutBox extent = FromBox(mVolume->GetLocalOuterBox());
        const LayoutBox box = FromBox(mVolume->GetLocalBox());
        Vector offset(0.0f, 0.0f, 0.0f, 0.0f);
        Vector advance(0.0f, 0.0f, 0.0f, 1.0f);
        for (UInt32 axis = 0; axis < 3; ++axis)
        {
            const Float low = AxisComponent(extent.minimum, axis);
            const Float high = AxisComponent(extent.maximum, axis);
            if (static_cast<SInt32>(axis) == mAxis)
            {
                const Float step = (high - low) + mSpacing;
                const Bool descending = mOrder != kAscending;
                AxisComponent(offset, axis) = AxisComponent(cursor, axis) - (descending ? high : low);
                AxisComponent(advance, axis) = descending ? -step : step;
                continue;
            }
            switch (mObjectAlignment[axis])
            {
            case kNegativeSide:
                AxisComponent(offset, axis) = -low;
                break;
            case kCentre:
                AxisComponent(offset, axis) = -(low + high) / 2.0f;
                break;
            case kPositiveSide:
                AxisComponent(offset, axis) = -high;
                break;
            default:
                break;
            }
        }
        entry.offset.SetTranslationComponent(offset);
        Extend(outer, extent, offset);
        Extend(inner, box, offset);
        cursor = cursor + advance;
    }
    return true;
}

void Aligner::PlaceContainer(LayoutBox& outer, LayoutBox& inner)
{
    const Vector innerFromOuter = inner.minimum - outer.minimum;
    outer.minimum = outer.minimum - mPadding;
    outer.maximum = outer.maximum + mPadding;
    Vector containerOffset(0.0f, 0.0f, 0.0f, 0.0f);
    for (UInt32 axis = 0; axis < 3; ++axis)
    {
        Float& low = AxisComponent(outer.minimum, axis);
        Float& high = AxisComponent(outer.maximum, axis);
        const Float size = high - low;
        const Float minimum = AxisComponent(mMinimumSize, axis);
        const Float maximum = AxisComponent(mMaximumSize, axis);
        Float newSize = size;
        if (size < minimum && minimum >= 0.0f)
        {
            newSize = minimum;
        }
        else if (size > maximum && maximum >= 0.0f)
        {
            newSize = maximum;
        }
        if (newSize != size)
        {
            switch (mObjectAlignment[axis])
            {
            case kNegativeSide:
                high = low + newSize;
                break;
            case kPositiveSide:
                low = high - newSize;
                break;
            default:
            {
                const Float centre = (low + high) / 2.0f;
                low = centre - newSize / 2.0f;
                high = centre + newSize / 2.0f;
                break;
            }
            }
        }
        switch (mContainerAlignment[axis])
        {
        case kNegativeSide:
            AxisComponent(containerOffset, axis) = -low;
            break;
        case kCentre:
            AxisComponent(containerOffset, axis) = -(low + high) / 2.0f;
            break;
        case kPositiveSide:
            AxisComponent(containerOffset, axis) = -high;
            break;
        default:
            break;
        }
    }
    outer.minimum = outer.minimum + containerOffset;
    outer.maximum = outer.maximum + containerOffset;
    outer.minimum.w = outer.maximum.w = 1.0f;
    outer.empty = false;
    const Vector oldInnerMinimum = inner.minimum;
    inner.minimum = outer.minimum + innerFromOuter;
    inner.maximum = inner.maximum + (inner.minimum - oldInnerMinimum);
    inner.minimum.w = inner.maximum.w = 1.0f;
    inner.empty = false;
    Shift(mEntries, containerOffset);
}

Bool Aligner::ProcessLogicAligned(IProcessLogicTracker* tracker, const Array<INode*>& children,
                                  const std::vector<ChildEntry>& entries)
{
    for (SInt32 i = 0; i < children.GetCount(); ++i)
    {
        const Bool instance = static_cast<size_t>(i) < entries.size() && entries[static_cast<size_t>(i)].isInstance;
        const Bool processed =
            instance ? ProcessLogicAligned(tracker, children[i]->GetChildren(), entries[static_cast<size_t>(i)].entries)
                     : children[i]->ProcessLogic(tracker);
        if (!processed)
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed for child {0}",
                                  ResultArguments(UInt32ToArgument(static_cast<UInt32>(i))));
            return false;
        }
    }
    return true;
}

Bool Aligner::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    const Array<INode*>& children = GetChildren();
    const Bool countChanged = mEntries.size() != static_cast<size_t>(children.GetCount());
    if (mVolume == nullptr || (!countChanged && !IsActivationEventSet(tracker) && !IsChanged()))
    {
        tracker->PushBoundingVolume(nullptr);
        const Bool processed = ProcessLogicAligned(tracker, children, mEntries);
        tracker->PopBoundingVolume();
        if (!processed)
        {
            return false;
        }
    }
    else
    {
        tracker->PushBoundingVolume(mVolume);
        const UInt32 previousMask = tracker->AddMask(kLayout);
        LayoutBox outer;
        LayoutBox inner;
        Vector cursor(0.0f, 0.0f, 0.0f, 1.0f);
        if (!ProcessChildEntries(tracker, children, mEntries, outer, inner, cursor))
        {
            return false;
        }
        tracker->SetMask(previousMask);
        tracker->PopBoundingVolume();
        PlaceContainer(outer, inner);
        mVolume->SetBoxes(ToBox(inner), ToBox(outer));
    }
    tracker->UpdateBoundingVolume(mVolume);
    PopTransformState(tracker);
    return true;
}

template <class Tracker>
Bool Aligner::ProcessPlaced(Tracker* tracker, const Array<INode*>& children, const std::vector<ChildEntry>& entries,
                            Bool (INode::*step)(Tracker*))
{
    for (SInt32 i = 0; i < children.GetCount(); ++i)
    {
        INode* child = children[i];
        // Children beyond the entries (an instance that grew since the last layout) stay where they are until the
        // next layout.
        const ChildEntry* entry = static_cast<size_t>(i) < entries.size() ? &entries[static_cast<size_t>(i)] : nullptr;
        Bool processed = true;
        if (entry != nullptr && entry->isInstance)
        {
            processed = ProcessPlaced(tracker, child->GetChildren(), entry->entries, step);
        }
        else
        {
            if (entry != nullptr)
            {
                tracker->PushLocalTransform(entry->offset);
            }
            processed = (child->*step)(tracker);
            if (processed && entry != nullptr)
            {
                tracker->PopTransform();
            }
        }
        if (!processed)
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed for child {0}",
                                  ResultArguments(UInt32ToArgument(static_cast<UInt32>(i))));
            return false;
        }
    }
    return true;
}

template <class Tracker> Bool Aligner::ProcessPlacedChildren(Tracker* tracker, Bool (INode::*step)(Tracker*))
{
    const Array<INode*>& children = GetChildren();
    if (mEntries.size() != static_cast<size_t>(children.GetCount()))
    {
        Resize(mEntries, static_cast<UInt32>(children.GetCount()));
    }
    if (mSnapActive)
    {
        const Math::Matrix<Float>& world = tracker->GetWorldTransform();
        Vector snap(0.0f, 0.0f, 0.0f, 0.0f);
        for (UInt32 axis = 0; axis < 3; ++axis)
        {
            const Float position = world.Get(axis, 3);
            const Float unit = AxisComponent(mUnit, axis);
            AxisComponent(snap, axis) = unit > 0.0f ? std::trunc(position / unit) * unit - position : 0.0f;
        }
        mSnapMatrix.SetTranslationComponent(snap);
        tracker->PushLocalTransform(mSnapMatrix);
    }
    if (!ProcessPlaced(tracker, children, mEntries, step))
    {
        return false;
    }
    if (mSnapActive)
    {
        tracker->PopTransform();
    }
    PopTransformState(tracker);
    return true;
}

Bool Aligner::ProcessInputChildren(IProcessInputTracker* tracker)
{
    return ProcessPlacedChildren(tracker, &INode::ProcessInput);
}

Bool Aligner::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    return ProcessPlacedChildren(tracker, &INode::ProcessOutput);
}

Bool Aligner::SetProcessInstancesEnabled(Bool enabled)
{
    return ChangeSetting(mProcessInstances, enabled);
}

Bool Aligner::SetAxis(SInt32 axis)
{
    return ChangeSetting(mAxis, axis);
}

Bool Aligner::SetOrder(SInt32 order)
{
    return ChangeSetting(mOrder, order);
}

Bool Aligner::SetSpacing(Float spacing)
{
    return ChangeSetting(mSpacing, spacing);
}

Bool Aligner::SetPadding(Float x, Float y, Float z)
{
    mPadding = Vector(x, y, z, mPadding.w);
    return Mark(mPadding);
}

Bool Aligner::SetPadding(const Vector& padding)
{
    return SetPadding(padding.x, padding.y, padding.z);
}

Bool Aligner::SetFixedSize(UInt32 axis, Float size)
{
    AxisComponent(mMinimumSize, axis) = size;
    AxisComponent(mMaximumSize, axis) = size;
    return Mark(size);
}

Bool Aligner::SetContainerSize(Float x, Float y, Float z)
{
    mMinimumSize = Vector(x, y, z, mMinimumSize.w);
    mMaximumSize = Vector(x, y, z, mMinimumSize.w);
    return Mark(x);
}

Bool Aligner::SetContainerSize(const Vector& size)
{
    mMinimumSize = size;
    mMaximumSize = size;
    return Mark(size);
}

Bool Aligner::SetMinContainerSize(Float x, Float y, Float z)
{
    mMinimumSize = Vector(x, y, z, mMinimumSize.w);
    return Mark(x);
}

Bool Aligner::SetMinContainerSize(const Vector& size)
{
    mMinimumSize = size;
    return Mark(size);
}

Bool Aligner::SetMaxContainerSize(Float x, Float y, Float z)
{
    mMaximumSize = Vector(x, y, z, mMaximumSize.w);
    return Mark(x);
}

Bool Aligner::SetMaxContainerSize(const Vector& size)
{
    mMaximumSize = size;
    return Mark(size);
}

Bool Aligner::SetContainerAlignment(SInt32 x, SInt32 y, SInt32 z)
{
    mContainerAlignment[0] = x;
    mContainerAlignment[1] = y;
    mContainerAlignment[2] = z;
    return Mark(x);
}

Bool Aligner::SetObjectAlignment(SInt32 x, SInt32 y, SInt32 z)
{
    mObjectAlignment[0] = x;
    mObjectAlignment[1] = y;
    mObjectAlignment[2] = z;
    return Mark(x);
}

Bool Aligner::SetAlignmentUnit(Float x, Float y, Float z)
{
    mUnit = Vector(x, y, z, mUnit.w);
    MarkChanged(true);
    UpdateSnap();
    return true;
}

Bool Aligner::SetAlignmentUnitX(Float x)
{
    return SetAlignmentUnit(x, mUnit.y, mUnit.z);
}

Bool Aligner::SetAlignmentUnitY(Float y)
{
    return SetAlignmentUnit(mUnit.x, y, mUnit.z);
}

Bool Aligner::SetAlignmentUnitZ(Float z)
{
    return SetAlignmentUnit(mUnit.x, mUnit.y, z);
}
} // namespace Vesk::Graph
