// Vesk::Logic::NodeObserver: the graph node references that one processor watches, in insertion order.
#pragma once

#include "engine/base/array.h"
#include "engine/logic/i_node_observer.h"

namespace Vesk::Logic
{
class NodeObserver final : public INodeObserver
{
public:
    NodeObserver() = default;
    NodeObserver(const NodeObserver&) = delete;
    NodeObserver& operator=(const NodeObserver&) = delete;

    Bool Add(const SharedPointer<IObservableNode>& node) override;
    Bool Remove(const SharedPointer<IObservableNode>& node) override;
    Bool RemoveAt(UInt32 index) override;
    UInt32 GetNumberOfNodes() const override { return static_cast<UInt32>(mNodes.GetCount()); }
    SharedPointer<IObservableNode> GetNode(UInt32 index) const override;
    SharedPointer<IObservableNode> GetValidNode(UInt32 index) const override;
    Bool AreAllValid() const override;
    Bool RemoveAll() override;

private:
    Array<SharedPointer<IObservableNode>> mNodes;
};
} // namespace Vesk::Logic
