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
} // namespace Vesk::Graph
