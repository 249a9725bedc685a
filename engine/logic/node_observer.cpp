#include "engine/logic/node_observer.h"

namespace Vesk::Logic
{
Bool NodeObserver::Add(const SharedPointer<IObservableNode>& node)
{
    if (!node)
    {
        return false;
    }
    mNodes.Add(node);
    return node->IsValid();
}

Bool NodeObserver::Remove(const SharedPointer<IObservableNode>& node)
{
    for (SInt32 i = 0; i < mNodes.GetCount(); ++i)
    {
        if (mNodes[i].Get() == node.Get())
        {
            if (!mNodes[i]->ReleaseNode())
            {
                return false;
            }
            return mNodes.RemoveItems(i, 1);
        }
    }
    return false;
}

Bool NodeObserver::RemoveAt(UInt32 index)
{
    if (index >= static_cast<UInt32>(mNodes.GetCount()))
    {
        return false;
    }
    return mNodes.RemoveItems(static_cast<SInt32>(index), 1);
}

SharedPointer<IObservableNode> NodeObserver::GetNode(UInt32 index) const
{
    if (index >= static_cast<UInt32>(mNodes.GetCount()))
    {
        return SharedPointer<IObservableNode>();
    }
    return mNodes[static_cast<SInt32>(index)];
}

SharedPointer<IObservableNode> NodeObserver::GetValidNode(UInt32 index) const
{
    SharedPointer<IObservableNode> node = GetNode(index);
    if (node && !node->IsValid())
    {
        return SharedPointer<IObservableNode>();
    }
    return node;
}

Bool NodeObserver::AreAllValid() const
{
    for (const SharedPointer<IObservableNode>& node : mNodes)
    {
        if (!node->IsValid())
        {
            return false;
        }
    }
    return true;
}

Bool NodeObserver::RemoveAll()
{
    Bool released = true;
    for (SInt32 i = 0; i < mNodes.GetCount(); ++i)
    {
        released = mNodes[i]->ReleaseNode() && released;
    }
    mNodes.Empty();
    return released;
}
} // namespace Vesk::Logic
