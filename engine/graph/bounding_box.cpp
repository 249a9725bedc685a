#include "engine/graph/bounding_box.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/vector_axes.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace BoundingBoxAttribute
{
enum : UInt32
{
    ENABLE_CLAMPING,
    ENABLE_VIEW_CULLING,
    MIN_X,
    MAX_X = MIN_X + 3,
    OFFSET_X = MAX_X + 3,
    SIZE_X = OFFSET_X + 3,
    SIZE_Z = SIZE_X + 2,
};
} // namespace BoundingBoxAttribute

using Vector = Math::Vector<Float>;

// The culler mode that turns culling off: every culler slot counts as accepting.
constexpr UInt32 kNoCulling = 0xFFFFFFFF;

Bool IsGiven(const Vector& v)
{
    return v.w != 0.0f;
}
} // namespace

BoundingBox::BoundingBox(const IFactory* factory) : ProcessBracket(factory) {}

BoundingBox::~BoundingBox()
{
    DestroyBoundingVolume(mVolume);
}

VESK_GRAPH_DEFINE_CLASS_INFO(BoundingBox)

void BoundingBox::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mClamping = false;
    mViewCulling = false;
    mMinimum = Vector(0.0f, 0.0f, 0.0f, 0.0f);
    mMaximum = mMinimum;
    mOffset = mMinimum;
    mSize = mMinimum;
}

Bool BoundingBox::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::BoundingBox>::GetAttributeInfoTable());
    if (id == BoundingBoxAttribute::ENABLE_CLAMPING)
    {
        return DeserializeValue(mClamping, tracker);
    }
    if (id == BoundingBoxAttribute::ENABLE_VIEW_CULLING)
    {
        return DeserializeValue(mViewCulling, tracker);
    }
    if (id < BoundingBoxAttribute::MIN_X || id > BoundingBoxAttribute::SIZE_Z)
    {
        return Transform::DeserializeBaseAttribute(tracker);
    }
    Vector* vectors[] = {&mMinimum, &mMaximum, &mOffset, &mSize};
    Vector& vector = *vectors[(id - BoundingBoxAttribute::MIN_X) / 3];
    Float value = 0.0f;
    if (tracker->HasValue() && tracker->GetValue(value, true))
    {
        AxisComponent(vector, (id - BoundingBoxAttribute::MIN_X) % 3) = value;
        vector.w = 1.0f;
    }
    return true;
}

Bool BoundingBox::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    const Bool m = IsGiven(mMinimum);
    const Bool M = IsGiven(mMaximum);
    const Bool o = IsGiven(mOffset);
    const Bool s = IsGiven(mSize);
    const Char* failure = nullptr;
    if (m && !M)
    {
        failure = "Cannot specify min without max.";
    }
    else if (M && !m)
    {
        failure = "Cannot specify max without min.";
    }
    else if (m && M && (o || s))
    {
        failure = "Cannot specify min/max together with offset or size.";
    }
    else if (!m && !M && !s)
    {
        failure = o ? "Cannot specify offset without size." : "Must either specify min/max or size/offset.";
    }
    if (failure != nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, failure);
        return false;
    }
    if (!m)
    {
        const Vector half(mSize.x / 2.0f, mSize.y / 2.0f, mSize.z / 2.0f, 0.0f);
        const Vector centre = o ? Vector(mOffset.x, mOffset.y, mOffset.z, 0.0f) : Vector(0.0f, 0.0f, 0.0f, 0.0f);
        mMinimum = Vector(centre.x - half.x, centre.y - half.y, centre.z - half.z, 1.0f);
        mMaximum = Vector(centre.x + half.x, centre.y + half.y, centre.z + half.z, 1.0f);
        // The box is now given by its corners; the offset keeps its values but no longer counts as given, so that
        // the node initialises again after a de-initialisation.
        mOffset.w = 0.0f;
    }
    mSize = Vector(mMaximum.x - mMinimum.x, mMaximum.y - mMinimum.y, mMaximum.z - mMinimum.z, 0.0f);
    if (mVolume == nullptr)
    {
        mVolume = CreateBoundingVolume();
    }
    if (mVolume == nullptr)
    {
        return false;
    }
    mVolume->SetBox(mMinimum, mMaximum);
    return true;
}

Bool BoundingBox::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyBoundingVolume(mVolume);
    return Transform::DeInitSelf(tracker);
}

Bool BoundingBox::ChangeCorner(Vector& corner, const Vector& value)
{
    if (IsGiven(corner) && corner.x == value.x && corner.y == value.y && corner.z == value.z)
    {
        return true;
    }
    corner = Vector(value.x, value.y, value.z, 1.0f);
    if (mVolume != nullptr)
    {
        mVolume->SetBox(mMinimum, mMaximum);
    }
    MarkChanged(true);
    return true;
}

Bool BoundingBox::SetClampingEnabled(Bool enabled)
{
    if (enabled != mClamping)
    {
        mClamping = enabled;
        MarkChanged(true);
    }
    return true;
}

Bool BoundingBox::SetViewCullingEnabled(Bool enabled)
{
    if (enabled != mViewCulling)
    {
        mViewCulling = enabled;
        MarkChanged(true);
    }
    return true;
}

Bool BoundingBox::SetMin(Float x, Float y, Float z)
{
    return ChangeCorner(mMinimum, Vector(x, y, z, 1.0f));
}

Bool BoundingBox::SetMin(const Vector& minimum)
{
    return ChangeCorner(mMinimum, minimum);
}

Bool BoundingBox::SetMinX(Float x)
{
    return ChangeCorner(mMinimum, Vector(x, mMinimum.y, mMinimum.z, 1.0f));
}

Bool BoundingBox::SetMinY(Float y)
{
    return ChangeCorner(mMinimum, Vector(mMinimum.x, y, mMinimum.z, 1.0f));
}

Bool BoundingBox::SetMinZ(Float z)
{
    return ChangeCorner(mMinimum, Vector(mMinimum.x, mMinimum.y, z, 1.0f));
}

Bool BoundingBox::SetMax(Float x, Float y, Float z)
{
    return ChangeCorner(mMaximum, Vector(x, y, z, 1.0f));
}

Bool BoundingBox::SetMax(const Vector& maximum)
{
    return ChangeCorner(mMaximum, maximum);
}

Bool BoundingBox::SetMaxX(Float x)
{
    return ChangeCorner(mMaximum, Vector(x, mMaximum.y, mMaximum.z, 1.0f));
}

Bool BoundingBox::SetMaxY(Float y)
{
    return ChangeCorner(mMaximum, Vector(mMaximum.x, y, mMaximum.z, 1.0f));
}

Bool BoundingBox::SetMaxZ(Float z)
{
    return ChangeCorner(mMaximum, Vector(mMaximum.x, mMaximum.y, z, 1.0f));
}

void BoundingBox::EnterSubtree(IProcessTracker* tracker)
{
    tracker->UpdateBoundingVolume(mVolume);
    if (mClamping)
    {
        tracker->PushBoundingVolume(nullptr);
    }
}

void BoundingBox::LeaveSubtree(IProcessTracker* tracker) const
{
    if (mClamping)
    {
        tracker->PopBoundingVolume();
    }
}

Bool BoundingBox::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (tracker->EvaluateVideoCullers(mVolume, mViewCulling ? 1 : kNoCulling) != 0)
    {
        if (!Transform::ProcessOutputChildren(tracker))
        {
            return false;
        }
    }
    else
    {
        PopTransformState(tracker);
    }
    LeaveSubtree(tracker);
    return true;
}
} // namespace Vesk::Graph
