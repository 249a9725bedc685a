// Vesk::Core::GraphProcessTracker<I>: the traversal state that the process-logic, process-input and
// process-output trackers share: the scale-factor, reference, depth-order, bit-mask and bounding-volume stacks,
// the anchor slots and the finish list, beside the pass mask and the transform stack that the pass interface
// itself keeps (1 and the world identity at the start of each traversal). Local matrices and relative scale
// factors are kept by reference: a node pushes its own members and pops them in its Children step.
#pragma once

#include "engine/core/graph_tracker.h"
#include "engine/core/graph_traversal_stacks.h"
#include "engine/core/i_clock.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Core
{
template <class Interface> class GraphProcessTracker : public GraphTracker, public Interface
{
public:
    GraphProcessTracker(const IClock* clock, const IAppConfiguration* appConfiguration)
        : GraphTracker(clock, appConfiguration)
    {
        Interface::SetTracker(this);
    }

    Graph::ITracker* GetTracker() override { return this; }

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
    Bool UpdateBoundingVolume(Graph::IBoundingVolume* volume) override
    {
        if (volume == nullptr)
        {
            return false;
        }
        volume->SetWorldTransform(&this->GetWorldTransform());
        volume->SetWorldScale(&GetScaleFactor());
        if (Graph::IBoundingVolume* collector = mVolumes.Get(); collector != nullptr)
        {
            collector->Merge(volume, collector->GetWorldTransform(), collector->GetWorldScale());
        }
        return true;
    }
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
        this->ResetTransforms();
        mScaleFactors.Reset();
        mMasks.Reset();
        mDepthOrders.Reset();
        mVolumes.Reset();
        mAnchors.Reset();
        this->SetMask(1);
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
    GraphReferenceStack mReferences;
    GraphScaleFactorStack mScaleFactors;
    GraphValueStack<UInt32> mMasks;
    GraphValueStack<SInt32> mDepthOrders;
    GraphValueStack<Graph::IBoundingVolume*> mVolumes;
    GraphUnitSlots<Graph::IAnchor*, 16> mAnchors;
    Array<Graph::INode*> mFinishList;
};
// The time values of the trackers that run once per logic tick (logic and input): the clock's tick total, logic
// time and tick duration copied at Begin, advanced by EndTick.
template <class Interface> class GraphTickTracker : public GraphProcessTracker<Interface>
{
public:
    using GraphProcessTracker<Interface>::GraphProcessTracker;

    // Logic time 0, the traversal state prepared, then Begin and End.
    Bool Init() override
    {
        GraphTracker::Init();
        mTime.ResetLogicTime();
        BeginTick();
        this->Begin();
        this->End();
        return true;
    }
    Bool Begin() override
    {
        mTime.Take(this->GetClock());
        return GraphTracker::Begin();
    }
    // Prepares the traversal state for one tick: stacks and slots empty, pass mask 1, no node counted, no results.
    virtual Bool BeginTick() = 0;
    // Tick count + 1, logic time + tick duration.
    Bool EndTick()
    {
        mTime.Advance();
        return true;
    }
    UInt32 GetTickCount() const override { return mTime.GetTickCount(); }
    Double GetLogicTime() const override { return mTime.GetLogicTime(); }
    Double GetTickDuration() const override { return mTime.GetTickDuration(); }
    Bool IsSameTick(UInt32& tick) const override
    {
        if (tick == mTime.GetTickCount())
        {
            return true;
        }
        tick = mTime.GetTickCount();
        return false;
    }

private:
    GraphTickTime mTime;
};

// The viewer slots of the input and output trackers (listener, cameras, layer) on top of their base.
template <class Base> class GraphViewSlots : public Base
{
public:
    using Base::Base;

    void SetListener(Graph::IListener* listener, SInt32 unit) override { mListeners.Set(listener, unit); }
    Graph::IListener* GetListener(SInt32 unit) const override { return mListeners.Get(unit); }
    void ClearListeners() override { mListeners.Clear(); }
    void PushListenerLevel() override { mListeners.PushLevel(); }
    void PopListenerLevel() override { mListeners.PopLevel(); }
    void SetCamera(Graph::ICamera* camera, SInt32 unit) override { mCameras.Set(camera, unit); }
    Graph::ICamera* GetCamera(SInt32 unit) const override { return mCameras.Get(unit); }
    void ClearCameras() override { mCameras.Clear(); }
    void PushCameraLevel() override { mCameras.PushLevel(); }
    void PopCameraLevel() override { mCameras.PopLevel(); }
    void SetLayer(SInt32 layer) override { mLayers.Set(layer, 0); }
    SInt32 GetLayer() const override { return mLayers.Get(0); }
    void PushLayerLevel() override { mLayers.PushLevel(); }
    void PopLayerLevel() override { mLayers.PopLevel(); }

protected:
    void ResetViewSlots()
    {
        mListeners.Reset();
        mCameras.Reset();
        mLayers.Reset();
    }

private:
    GraphUnitSlots<Graph::IListener*, 1> mListeners;
    GraphUnitSlots<Graph::ICamera*, 8> mCameras;
    GraphUnitSlots<SInt32, 1> mLayers;
};
} // namespace Vesk::Core
