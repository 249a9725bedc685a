#include "engine/graph/subject_transforms.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace SubjectTransformAttribute
{
enum : UInt32
{
    SUBJECT_ID,
    ANCHOR_ID,
    UP_X,
    UP_Y,
    UP_Z,
};
} // namespace SubjectTransformAttribute
} // namespace

template <class I, ClassId Id> INode* SubjectTransform<I, Id>::Create(const IFactory* factory)
{
    return new (std::nothrow) SubjectTransform(factory);
}

template <class I, ClassId Id> void SubjectTransform<I, Id>::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mSubject.SetNumberOfNodes(0);
    mAnchor.SetNumberOfNodes(0);
    mUp = Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
}

template <class I, ClassId Id>
Bool SubjectTransform<I, Id>::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<Id>::GetAttributeInfoTable());
    switch (id)
    {
    case SubjectTransformAttribute::SUBJECT_ID:
        return DeserializeNodeTargetId(mSubject, tracker);
    case SubjectTransformAttribute::ANCHOR_ID:
        return DeserializeNodeTargetId(mAnchor, tracker);
    case SubjectTransformAttribute::UP_X:
    case SubjectTransformAttribute::UP_Y:
    case SubjectTransformAttribute::UP_Z:
        if (tracker->HasValue())
        {
            Float value = 0.0f;
            if (tracker->GetValue(value, true))
            {
                (id == SubjectTransformAttribute::UP_X   ? mUp.x
                 : id == SubjectTransformAttribute::UP_Y ? mUp.y
                                                         : mUp.z) = value;
            }
        }
        return true;
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

template <class I, ClassId Id> Bool SubjectTransform<I, Id>::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    if (!mSubject.Init(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              Id == ClassId::CameraTransform ? "Failed to init camera target"
                                                             : "Failed to init light target");
        return false;
    }
    return VESK_GRAPH_CHECK(mAnchor.Init(tracker), common, "Failed to init anchor target");
}

template <class I, ClassId Id> Bool SubjectTransform<I, Id>::DeInitSelf(IDeInitTracker* tracker)
{
    const Bool anchorReleased = mAnchor.DeInit(tracker);
    if (!mSubject.DeInit(tracker) || !anchorReleased)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init targets");
        return false;
    }
    return Transform::DeInitSelf(tracker);
}

template class SubjectTransform<ICamera, ClassId::CameraTransform>;
template class SubjectTransform<ILight, ClassId::LightTransform>;
} // namespace Vesk::Graph
