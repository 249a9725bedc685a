// Vesk::Core::GraphProcessTracker<I>: the traversal state that the process-logic, process-input and
// process-output trackers share: the pass mask (1 at the start of each traversal), the transform, scale-factor,
// reference, depth-order, bit-mask and bounding-volume stacks, the anchor slots and the finish list. Local
// matrices and relative scale factors are kept by reference: a node pushes its own members and pops them in its
// Children step.
#pragma once

#include "engine/core/graph_tracker.h"
#include "engine/core/graph_traversal_stacks.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Core
{
template <class Interface> class GraphProcessTracker : public GraphTracker, public Interface
{
public:
    using GraphTracker::GraphTracker;

    Graph::ITracker* GetTracker() override { return this; }
    UInt32 SetMask(UInt32 mask) override
    {
        const UInt32 previous = mPassMask;
        mPassMask = mask;
        return previous;
    }
    UInt32 AddMask(UInt32 bits) override { return SetMask(mPassMask | bits); }
    UInt32 RemoveMask(UInt32 bits) override { return SetMask(mPassMask & ~bits); }
    UInt32 TestMask(UInt32 bits) const override { return bits & mPassMask; }

    void PushWorldTransform(const Math::Matrix<Float>& world) override { mTransforms.PushWorld(world); }
    void PushLocalTransform(const Math::Matrix<Float>& local) override { mTransforms.PushLocal(local); }
    void PopTransform() override { mTransforms.Pop(); }
    const Math::Matrix<Float>& GetWorldTransform() override { return mTransforms.GetWorldTransform(); }
    void PushAbsoluteScaleFactor(const Math::Vector<Float>& factor) override { mScaleFactors.PushAbsolute(factor); }
    void PushRelativeScaleFactor(const Math::Vector<Float>& factor) override { mScaleFactors.PushRelative(factor); }
    void PopScaleFactor() override { mScaleFactors.Pop(); }
    const Math::Vector<Float>& GetScaleFactor() override { return mScaleFactors.GetScaleFactor(); }
    void PushDepthOrder(SInt32 depthOrder) override { mDepthOrders.Push(depthOrder); }
    void AddDepthOrder(SInt32 delta) override { mDepthOrders.Push(mDepthOrders.Get() + delta); }
    void PopDepthOrder() override { mDepthOrders.Pop(); }
    SInt32 GetDepthOrder() const override { return mDepthOrders.Get(); }
    void PushReference(const void* reference) override { mReferences.Push(reference); }
    void PopReference() override { mReferences.Pop(); }
    const void* GetReference() const override { return mReferences.GetTop(); }
    void PushMask(UInt32 bits) override { mMasks.Push(mMasks.Get() | bits); }
    void PopMask() override { mMasks.Pop(); }
    UInt32 GetMask() const override { return mMasks.Get(); }
    void PushBoundingVolume(Graph::IBoundingVolume* volume) override { mVolumes.Push(volume); }
    void PopBoundingVolume() override { mVolumes.Pop(); }
    Graph::IBoundingVolume* GetBoundingVolume() const override { return mVolumes.Get(); }
    void SetAnchor(Graph::IAnchor* anchor, SInt32 unit) override { mAnchors.Set(anchor, unit); }
    Graph::IAnchor* GetAnchor(SInt32 unit) const override { return mAnchors.Get(unit); }
    void ClearAnchors() override { mAnchors.Clear(); }
    void PushAnchorLevel() override { mAnchors.PushLevel(); }
    void PopAnchorLevel() override { mAnchors.PopLevel(); }
    Array<Graph::INode*>& GetFinishList() override { return mFinishList; }

    const GraphReferenceStack& GetReferenceStack() const { return mReferences; }

protected:
    // Empties the traversal state for the next traversal: stacks reset, anchors one empty level, pass mask 1.
    void ResetTraversalState()
    {
        mReferences.Reset();
        mTransforms.Reset();
        mScaleFactors.Reset();
        mMasks.Reset();
        mDepthOrders.Reset();
        mVolumes.Reset();
        mAnchors.Reset();
        mPassMask = 1;
    }
    // Flags the node as waiting for the finish step (through the setter) and queues it.
    template <class SetPending> void QueueForFinish(Graph::INode* node, SetPending setPending)
    {
        if (node != nullptr)
        {
            setPending(node);
            mFinishList.Add(node);
        }
    }

private:
    UInt32 mPassMask = 1;
    GraphReferenceStack mReferences;
    GraphTransformStack mTransforms;
    GraphScaleFactorStack mScaleFactors;
    GraphValueStack<UInt32> mMasks;
    GraphValueStack<SInt32> mDepthOrders;
    GraphValueStack<Graph::IBoundingVolume*> mVolumes;
    GraphUnitSlots<Graph::IAnchor*, 16> mAnchors;
    Array<Graph::INode*> mFinishList;
};
} // namespace Vesk::Core
