#include "engine/audio/graph/listener_transform.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
enum ListenerTransformAttribute : UInt32
{
    LISTENER_ID,
    ANCHOR_ID,
    UP_X,
    UP_Y,
    UP_Z,
};

Bool IsFinite(const Math::Matrix<Float>& matrix)
{
    for (UInt32 i = 0; i < 16; ++i)
    {
        if (!std::isfinite(matrix.GetValues()[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

ListenerTransform::ListenerTransform(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ListenerTransform)

void ListenerTransform::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mListener.SetNumberOfNodes(0);
    mAnchor.SetNumberOfNodes(0);
    mUp = Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
}

Bool ListenerTransform::SetUpVector(const Math::Vector<Float>& up)
{
    mUp = up;
    return true;
}

Bool ListenerTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ListenerTransform>::GetAttributeInfoTable());
    switch (id)
    {
    case LISTENER_ID:
        return DeserializeNodeTargetId(mListener, tracker);
    case ANCHOR_ID:
        return DeserializeNodeTargetId(mAnchor, tracker);
    case UP_X:
        return DeserializeValue(mUp.x, tracker);
    case UP_Y:
        return DeserializeValue(mUp.y, tracker);
    case UP_Z:
        return DeserializeValue(mUp.z, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool ListenerTransform::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mListener.Init(tracker), common, "Failed to init listener target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mAnchor.Init(tracker), common, "Failed to init anchor target"))
    {
        return false;
    }
    // An enclosing sub-state node saves and restores the listener slots around its subtree.
    SetSubStateFlags(GetSubStateFlags() | static_cast<UInt32>(IEnums::TraversalState::LISTENER));
    return true;
}

Bool ListenerTransform::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mListener.DeInit(tracker), common, "Failed to de-init listener target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mAnchor.DeInit(tracker), common, "Failed to de-init anchor target"))
    {
        return false;
    }
    return Transform::DeInitSelf(tracker);
}

void ListenerTransform::PlaceListener(IProcessTracker* tracker)
{
    mPushed = false;
    IListener* listenerNode = mListener.GetNode(0);
    ISubject* listener = listenerNode == nullptr ? nullptr : listenerNode->GetSubjectInterface();
    if (listener == nullptr)
    {
        return;
    }
    const Math::Matrix<Float> world = tracker->GetWorldTransform();
    const IAnchor* anchor = mAnchor.GetNode(0);
    if (anchor == nullptr)
    {
        listener->SetTransform(world);
        return;
    }
    const Math::Vector<Float> eye(world.Get(0, 3), world.Get(1, 3), world.Get(2, 3), 1.0f);
    Math::Matrix<Float> placed =
        Math::Matrix<Float>().SetLookAt(eye, anchor->GetPosition(), mUp).GetOrthogonalInverse();
    if (!IsFinite(placed))
    {
        listener->SetTransform(world);
        return;
    }
    placed.SetTranslationComponent(eye.x, eye.y, eye.z);
    listener->SetTransform(placed);
    tracker->PushWorldTransform(placed);
    mPushed = true;
}

void ListenerTransform::PopPlacement(IProcessTracker* tracker)
{
    if (mPushed)
    {
        tracker->PopTransform();
        mPushed = false;
    }
}

Bool ListenerTransform::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    PlaceListener(tracker);
    return true;
}

Bool ListenerTransform::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    PopPlacement(tracker);
    PopTransformState(tracker);
    return true;
}

Bool ListenerTransform::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Transform::ProcessInputSelf(tracker))
    {
        return false;
    }
    PlaceListener(tracker);
    return true;
}

Bool ListenerTransform::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    PopPlacement(tracker);
    PopTransformState(tracker);
    return true;
}
} // namespace Vesk::Graph
