#include "engine/core/graph_process_trackers.h"

#include "engine/graph/i_node.h"

namespace Vesk::Core
{
GraphProcessLogicTracker::GraphProcessLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                   Physics::ISimulator* physicsSimulator,
                                                   Resource::ICollection* resourceCollection)
    : GraphTickTracker(clock, appConfiguration), mPhysicsSimulator(physicsSimulator),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessLogicTracker::BeginTick()
{
    ResetTraversalState();
    mSurfaces.Reset();
    mIslands.Reset();
    mTimelines.Reset();
    ResetNodeCount();
    ClearResults();
    return true;
}

void GraphProcessLogicTracker::SetTimeline(Graph::INode* timeline, SInt32 unit)
{
    if (unit < 0 || unit > 15)
    {
        return;
    }
    const Bool unchanged = mTimelines.Get(unit) == timeline;
    mTimelines.Set(timeline, unit);
    if (unchanged)
    {
        return;
    }
    const UInt32 bit = 0x100u << unit;
    if (timeline != nullptr && timeline->GetTimelineMask(bit) != 0)
    {
        AddMask(bit);
    }
    else
    {
        RemoveMask(bit);
    }
}

void GraphProcessLogicTracker::AddFinishLogicNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishLogicPending(true); });
}

GraphProcessInputTracker::GraphProcessInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                   Input::ITouchableHandler* touchableHandler,
                                                   Resource::ICollection* resourceCollection)
    : GraphViewSlots(clock, appConfiguration), mTouchableHandler(touchableHandler),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessInputTracker::BeginTick()
{
    ResetTraversalState();
    ResetViewSlots();
    ResetNodeCount();
    ClearResults();
    return true;
}

void GraphProcessInputTracker::AddFinishInputNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishInputPending(true); });
}

GraphProcessOutputTracker::GraphProcessOutputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                     Video::IRenderer* videoRenderer, Audio::IRenderer* audioRenderer,
                                                     Resource::ICollection* resourceCollection)
    : GraphViewSlots(clock, appConfiguration), mVideoRenderer(videoRenderer), mAudioRenderer(audioRenderer),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessOutputTracker::Init()
{
    GraphTracker::Init();
    Begin();
    End();
    return true;
}

Bool GraphProcessOutputTracker::Begin()
{
    ResetTraversalState();
    ResetNodeCount();
    ResetViewSlots();
    mMaterials.Reset();
    mParameters.Reset();
    for (auto& unit : mTextures)
    {
        unit.Reset();
    }
    mBones.Reset();
    return GraphTracker::Begin();
}

void GraphProcessOutputTracker::SetTexture(Graph::ITexture* texture, SInt32 slot, SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < NUMBER_OF_TEXTURE_UNITS)
    {
        mTextures[textureUnit].Set(texture, slot);
    }
}

Graph::ITexture* GraphProcessOutputTracker::GetTexture(SInt32 slot, SInt32 textureUnit) const
{
    return textureUnit >= 0 && textureUnit < NUMBER_OF_TEXTURE_UNITS ? mTextures[textureUnit].Get(slot) : nullptr;
}

void GraphProcessOutputTracker::ClearTextures(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < NUMBER_OF_TEXTURE_UNITS)
    {
        mTextures[textureUnit].Clear();
    }
}

void GraphProcessOutputTracker::PushTextureLevel(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < NUMBER_OF_TEXTURE_UNITS)
    {
        mTextures[textureUnit].PushLevel();
    }
}

void GraphProcessOutputTracker::PopTextureLevel(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < NUMBER_OF_TEXTURE_UNITS)
    {
        mTextures[textureUnit].PopLevel();
    }
}

void GraphProcessOutputTracker::AddFinishOutputNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishOutputPending(true); });
}

Bool GraphProcessOutputTracker::IsSameFrame(UInt32& frame) const
{
    if (frame == GetFrameCount())
    {
        return true;
    }
    frame = GetFrameCount();
    return false;
}
} // namespace Vesk::Core
