#include "engine/logic/node_link_controllers.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
IController* IndexedNodeLinkController::Create(const IFactory* factory, INode* owner)
{
    return new (std::nothrow) IndexedNodeLinkController(factory, owner);
}

const IndexedNodeLinkController::ClassInfo& IndexedNodeLinkController::GetClassInfo() const
{
    return ClassRecord<ClassId::IndexedNodeLinkController>::GetStaticClassInfo();
}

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

IController* ScalableNodeLinkController::Create(const IFactory* factory, INode* owner)
{
    return new (std::nothrow) ScalableNodeLinkController(factory, owner);
}

const ScalableNodeLinkController::ClassInfo& ScalableNodeLinkController::GetClassInfo() const
{
    return ClassRecord<ClassId::ScalableNodeLinkController>::GetStaticClassInfo();
}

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

IController* SubjectNodeLinkController::Create(const IFactory* factory, INode* owner)
{
    return new (std::nothrow) SubjectNodeLinkController(factory, owner);
}

const SubjectNodeLinkController::ClassInfo& SubjectNodeLinkController::GetClassInfo() const
{
    return ClassRecord<ClassId::SubjectNodeLinkController>::GetStaticClassInfo();
}

Bool SubjectNodeLinkController::PreProcessOutput(IProcessOutputTracker*)
{
    if (mSourceInterface != nullptr && mOwnerInterface != nullptr)
    {
        mOwnerInterface->SetTransform(mSourceInterface->GetTransform());
    }
    return true;
}

IController* CameraNodeLinkController::Create(const IFactory* factory, INode* owner)
{
    return new (std::nothrow) CameraNodeLinkController(factory, owner);
}

const CameraNodeLinkController::ClassInfo& CameraNodeLinkController::GetClassInfo() const
{
    return ClassRecord<ClassId::CameraNodeLinkController>::GetStaticClassInfo();
}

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
