#include "engine/graph/shadow_camera.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum ShadowCameraAttribute : UInt32
{
    LIGHT_ID,
    CAMERA_ID,
    PLACEMENT_MODE,
    ALIGNMENT_MODE,
    UP_VECTOR_X,
    UP_VECTOR_Y,
    UP_VECTOR_Z,
    USE_STABILIZATION,
    SPHERE_SCALE_FACTOR,
};
} // namespace

ShadowCamera::ShadowCamera(const IFactory* factory) : Camera(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ShadowCamera)

void ShadowCamera::SetDefaults()
{
    mLight.SetNumberOfNodes(0);
    mCamera.SetNumberOfNodes(0);
    mPlacementMode = IEnums::ShadowMapPlacementMode::DEFAULT;
    mAlignmentMode = IEnums::ShadowMapAlignmentMode::DEFAULT;
    mUp = Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
    mStabilization = true;
    mSphereScaleFactor = 1.0f;
}

void ShadowCamera::ResetToDefaults()
{
    Camera::ResetToDefaults();
    SetDefaults();
}

Bool ShadowCamera::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ShadowCamera>::GetAttributeInfoTable()))
    {
    case LIGHT_ID:
        return DeserializeNodeTargetId(mLight, tracker);
    case CAMERA_ID:
        return DeserializeNodeTargetId(mCamera, tracker);
    case PLACEMENT_MODE:
        return DeserializeEnumValue<IEnums::ShadowMapPlacementMode>(mPlacementMode, tracker);
    case ALIGNMENT_MODE:
        return DeserializeEnumValue<IEnums::ShadowMapAlignmentMode>(mAlignmentMode, tracker);
    case UP_VECTOR_X:
        return DeserializeValue(mUp.x, tracker);
    case UP_VECTOR_Y:
        return DeserializeValue(mUp.y, tracker);
    case UP_VECTOR_Z:
        return DeserializeValue(mUp.z, tracker);
    case USE_STABILIZATION:
        return DeserializeValue(mStabilization, tracker);
    case SPHERE_SCALE_FACTOR:
        return DeserializeValue(mSphereScaleFactor, tracker);
    default:
        return Camera::DeserializeBaseAttribute(tracker);
    }
}

Bool ShadowCamera::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Camera::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mLight.Init(tracker), common, "Failed to init light target"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mCamera.Init(tracker), common, "Failed to init camera target");
}

Bool ShadowCamera::DeInitSelf(IDeInitTracker* tracker)
{
    // The camera is taken down whichever target fails to let go.
    const Bool cameraReleased = mCamera.DeInit(tracker);
    const Bool released = mLight.DeInit(tracker) && cameraReleased;
    if (!released)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init targets");
    }
    return Camera::DeInitSelf(tracker) && released;
}
} // namespace Vesk::Graph
