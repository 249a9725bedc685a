#include "engine/logic/node_link_controllers.h"

#include "engine/logic/controller_class.h"

namespace Vesk::Graph
{
VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(IndexedNodeLinkController)

Bool IndexedNodeLinkController::PreProcessLogic(IProcessLogicTracker*)
{
    if (mSourceInterface != nullptr && mOwnerInterface != nullptr)
    {
        mOwnerInterface->SetIndex(mSourceInterface->GetIndex());
    }
    return true;
}

ScalableNodeLinkController::ScalableNodeLinkController(const IFactory* factory, INode* owner)
    : GenericNodeLinkController(factory, owner)
{
    mOutputMask = 1;
}

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(ScalableNodeLinkController)

void ScalableNodeLinkController::Copy()
{
    if (mSourceInterface != nullptr && mOwnerInterface != nullptr)
    {
        mOwnerInterface->SetScaleFactor(mSourceInterface->GetScaleFactor());
    }
}

Bool ScalableNodeLinkController::PreProcessLogic(IProcessLogicTracker*)
{
    Copy();
    return true;
}

Bool ScalableNodeLinkController::PreProcessOutput(IProcessOutputTracker*)
{
    Copy();
    return true;
}

SubjectNodeLinkController::SubjectNodeLinkController(const IFactory* factory, INode* owner)
    : GenericNodeLinkController(factory, owner)
{
    mOutputMask = 1;
}

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(SubjectNodeLinkController)

Bool SubjectNodeLinkController::PreProcessOutput(IProcessOutputTracker*)
{
    if (mSourceInterface != nullptr && mOwnerInterface != nullptr)
    {
        mOwnerInterface->SetTransform(mSourceInterface->GetTransform());
    }
    return true;
}

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(CameraNodeLinkController)

// The subject step of the generic link, except that a camera link cannot do without a source.
Bool CameraNodeLinkController::PreInit(IInitTracker* tracker)
{
    if (!NodeLinkController::PreInit(tracker))
    {
        return false;
    }
    ITracker* results = TrackerOf(tracker);
    static constexpr const Char* kSourceMissing = "Source node does not implement required interface.";
    static constexpr const Char* kOwnerMissing = "Owner does not implement required interface.";
    mSourceInterface = dynamic_cast<ISubject*>(GetSourceNode());
    if (mSourceInterface == nullptr)
    {
        ReportError(results, __PRETTY_FUNCTION__, __LINE__, kSourceMissing);
        return false;
    }
    mOwnerInterface = dynamic_cast<ISubject*>(GetOwnerNode());
    if (mOwnerInterface == nullptr)
    {
        ReportError(results, __PRETTY_FUNCTION__, __LINE__, kOwnerMissing);
        return false;
    }
    mSourceCamera = dynamic_cast<ICamera*>(mSourceInterface);
    if (mSourceCamera == nullptr)
    {
        ReportError(results, __PRETTY_FUNCTION__, __LINE__, kSourceMissing);
        return false;
    }
    mOwnerCamera = dynamic_cast<ICamera*>(mOwnerInterface);
    if (mOwnerCamera == nullptr)
    {
        ReportError(results, __PRETTY_FUNCTION__, __LINE__, kOwnerMissing);
        return false;
    }
    return true;
}

Bool CameraNodeLinkController::PostDeInit(IDeInitTracker* tracker)
{
    mSourceCamera = nullptr;
    mOwnerCamera = nullptr;
    return SubjectNodeLinkController::PostDeInit(tracker);
}

Bool CameraNodeLinkController::PreProcessLogic(IProcessLogicTracker*)
{
    if (mSourceCamera != nullptr && mOwnerCamera != nullptr)
    {
        mOwnerCamera->SetProjectionType(mSourceCamera->GetProjectionType());
        mOwnerCamera->SetAspectRatio(mSourceCamera->GetAspectRatio());
        mOwnerCamera->SetFieldOfViewX(mSourceCamera->GetFieldOfViewX());
        mOwnerCamera->SetFieldOfViewY(mSourceCamera->GetFieldOfViewY());
        mOwnerCamera->SetUnitSizeX(mSourceCamera->GetUnitSizeX());
        mOwnerCamera->SetUnitSizeY(mSourceCamera->GetUnitSizeY());
        mOwnerCamera->SetNearPlane(mSourceCamera->GetNearPlane());
        mOwnerCamera->SetFarPlane(mSourceCamera->GetFarPlane());
    }
    return true;
}
} // namespace Vesk::Graph
