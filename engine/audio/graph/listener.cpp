#include "engine/audio/graph/listener.h"

#include "engine/audio/i_listener.h"
#include "engine/audio/i_object.h"
#include "engine/audio/i_renderer.h"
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
namespace ListenerAttribute
{
enum : UInt32
{
    VIEW_ID,
    VOLUME,
    MAX_DISTANCE,
    DISTANCE_MODEL,
    SLOT,
};
} // namespace ListenerAttribute
} // namespace

Listener::Listener(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Listener)

void Listener::SetDefaults()
{
    mView.SetNumberOfNodes(0);
    mVolume = 1.0f;
    mMaxDistance = 1.0e37f;
    mDistanceModel = IEnums::DistanceModel::INVERSE_CLAMPED;
    mSlot = 0;
}

void Listener::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Bool Listener::SetTransform(const Math::Matrix<Float>& transform)
{
    mWorld.Set(transform);
    mInverseTransform = transform.GetOrthogonalInverse();
    return true;
}

Bool Listener::SetSlot(SInt32 slot)
{
    if (slot > kMaxSlot)
    {
        return false;
    }
    mSlot = slot;
    return true;
}

Bool Listener::SetVolume(Float volume)
{
    mVolume = volume;
    return true;
}

Bool Listener::SetMaxDistance(Float distance)
{
    mMaxDistance = distance;
    return true;
}

Bool Listener::SetDistanceModel(IEnums::DistanceModel model)
{
    mDistanceModel = model;
    return true;
}

Bool Listener::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Listener>::GetAttributeInfoTable()))
    {
    case ListenerAttribute::VIEW_ID:
        return DeserializeNodeTargetId(mView, tracker);
    case ListenerAttribute::VOLUME:
        return DeserializeValue(mVolume, tracker);
    case ListenerAttribute::MAX_DISTANCE:
        return DeserializeValue(mMaxDistance, tracker);
    case ListenerAttribute::DISTANCE_MODEL:
        return DeserializeEnumValue<IEnums::DistanceModel>(mDistanceModel, tracker);
    case ListenerAttribute::SLOT:
        return DeserializeValue(mSlot, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Audio::IView* Listener::GetCurrentAudioView() const
{
    const IView* view = mView.GetNode(0);
    return view == nullptr ? nullptr : view->GetAudioViewObject(0);
}

Bool Listener::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (mSlot > kMaxSlot)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Slot index {0} out of range (max. {1})",
                              ResultArguments(SInt32ToArgument(mSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    if (!VESK_GRAPH_CHECK(mView.Init(tracker), common, "Failed to init view target"))
    {
        return false;
    }
    Audio::IRenderer* renderer = tracker->GetAudioRenderer();
    if (mAudioObject == nullptr && renderer != nullptr)
    {
        mAudioObject = renderer->CreateObject(String("Listener"));
        mAudioListener = dynamic_cast<Audio::IListener*>(mAudioObject);
        if (mAudioListener == nullptr)
        {
            renderer->DestroyObject(mAudioObject);
        }
    }
    if (mAudioListener == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create listener");
        return false;
    }
    mAudioView = nullptr;
    if (mView.GetNode(0) != nullptr)
    {
        mAudioView = GetCurrentAudioView();
        if (mAudioView == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to get view object from node \"{0}\"",
                                  ResultArguments(StringToArgument(mView.GetNodeId(0).Begin())));
            return false;
        }
    }
    mAudioListener->SetView(mAudioView);
    mAudioListener->SetVolume(mVolume);
    mAudioListener->SetDistanceModel(mDistanceModel);
    return VESK_GRAPH_CHECK(mAudioObject->Init(), common, "Failed to initialize listener object");
}

Bool Listener::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (mAudioObject != nullptr)
    {
        if (!VESK_GRAPH_CHECK(mAudioObject->DeInit(), common, "Failed to deinitialize listener object"))
        {
            return false;
        }
        if (tracker->GetAudioRenderer() != nullptr)
        {
            tracker->GetAudioRenderer()->DestroyObject(mAudioObject);
        }
    }
    mAudioObject = nullptr;
    mAudioListener = nullptr;
    mAudioView = nullptr;
    if (!VESK_GRAPH_CHECK(mView.DeInit(tracker), common, "Failed to de-init view target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool Listener::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputSelf(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        mSavedListener = tracker->GetListener(mSlot);
        tracker->SetListener(this, mSlot);
    }
    return true;
}

Bool Listener::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetListener(mSavedListener, mSlot);
    }
    return true;
}

Bool Listener::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputSelf(tracker))
    {
        return false;
    }
    mInverseTransform = mWorld.Take(tracker->GetWorldTransform()).GetOrthogonalInverse();
    if (mAudioListener != nullptr)
    {
        Audio::IView* view = GetCurrentAudioView();
        if (view != mAudioView)
        {
            mAudioView = view;
            mAudioListener->SetView(view);
        }
    }
    tracker->AddFinishOutputNode(this);
    if (GetNumberOfChildren() != 0)
    {
        mSavedListener = tracker->GetListener(mSlot);
        tracker->SetListener(this, mSlot);
    }
    return true;
}

Bool Listener::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetListener(mSavedListener, mSlot);
    }
    return true;
}

Bool Listener::FinishOutput(IFinishOutputTracker*)
{
    if (mAudioListener != nullptr)
    {
        mAudioListener->SetTransform(mWorld.Get());
        mAudioListener->SetMaxDistance(mMaxDistance);
        mAudioListener->SetVolume(mVolume);
    }
    return true;
}
} // namespace Vesk::Graph
