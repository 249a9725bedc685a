// Vesk::Logic::IObservableNode and INodeObserver: the shared part of a typed reference to a graph node
// (graph_node.h) and the list of such references that a processor watches. A processor's Init succeeds only when
// every watched node is resolved, and its DeInit releases them all.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IObservableNode
{
public:
    // Whether a node is held.
    virtual Bool IsValid() const = 0;
    // Gives back the reference on the held node; true when nothing was held.
    virtual Bool ReleaseNode() = 0;
    virtual ~IObservableNode() = default;
};

class INodeObserver
{
public:
    // Appends any non-empty node (no duplicate test); the result is whether it is resolved.
    virtual Bool Add(const SharedPointer<IObservableNode>& node) = 0;
    // Releases and removes the entry; it stays when the release fails.
    virtual Bool Remove(const SharedPointer<IObservableNode>& node) = 0;
    // Removes without releasing: the reference goes with the last holder of the observable node.
    virtual Bool RemoveAt(UInt32 index) = 0;
    virtual UInt32 GetNumberOfNodes() const = 0;
    virtual SharedPointer<IObservableNode> GetNode(UInt32 index) const = 0;
    // Empty also for an unresolved entry.
    virtual SharedPointer<IObservableNode> GetValidNode(UInt32 index) const = 0;
    virtual Bool AreAllValid() const = 0;
    // Releases every entry, then empties the list; true when every release succeeded.
    virtual Bool RemoveAll() = 0;
    virtual ~INodeObserver() = default;
};
} // namespace Vesk::Logic
