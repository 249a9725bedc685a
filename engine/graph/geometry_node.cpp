#include "engine/graph/geometry_node.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tracker_result.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

namespace Vesk::Graph
{
GeometryNode::GeometryNode(const IFactory* factory) : Transform(factory) {}

GeometryNode::~GeometryNode()
{
    DestroyBoundingVolume(mVolume);
}

Bool GeometryNode::SetAccessMode(IEnums::BufferAccessMode mode)
{
    return SetBeforeInit(mDrawable.mAccessMode, mode);
}

Bool GeometryNode::MarkVerticesChanged()
{
    MarkChanged(true);
    mVertexDataChanged = true;
    return true;
}

void GeometryNode::ApplyBufferSettings(Video::IIndexBuffer* buffer) const
{
    buffer->SetDynamicBatchingAllowed(mDrawable.mDynamicBatching);
    if (mDrawable.mAccessMode != IEnums::BufferAccessMode::DEFAULT)
    {
        buffer->SetAccessMode(mDrawable.mAccessMode);
    }
}

void GeometryNode::ApplyBufferSettings(Video::IVertexBuffer* buffer) const
{
    buffer->SetDynamicBatchingAllowed(mDrawable.mDynamicBatching);
    if (mDrawable.mAccessMode != IEnums::BufferAccessMode::DEFAULT)
    {
        buffer->SetAccessMode(mDrawable.mAccessMode);
    }
}

Bool GeometryNode::InitGeometry(IInitTracker* tracker, const std::function<void(Video::IIndexBuffer*)>& fillIndices,
                                const std::function<void(Video::IVertexBuffer*)>& fillVertices)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    if (!mDrawable.CheckSlots(common, this) || !PrepareGeometry(tracker) ||
        !mBuffers.Create(tracker, this, fillIndices, fillVertices))
    {
        return false;
    }
    mVertexDataChanged = false;
    if (mVolume == nullptr)
    {
        mVolume = CreateBoundingVolume();
    }
    MarkChanged(true);
    return true;
}

Bool GeometryNode::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyBoundingVolume(mVolume);
    if (!mBuffers.Destroy(tracker, this))
    {
        return false;
    }
    return Transform::DeInitSelf(tracker);
}

Bool GeometryNode::SuspendSelf(IDeInitTracker* tracker)
{
    return mBuffers.Suspend(tracker, this) && Transform::SuspendSelf(tracker);
}

Bool GeometryNode::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Transform::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    Bool resumed = false;
    if (!mBuffers.Resume(tracker, this, resumed))
    {
        return false;
    }
    mBuffersToUpdate = mBuffersToUpdate || resumed;
    return true;
}

Bool GeometryNode::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    return true;
}

Bool GeometryNode::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Transform::ProcessInputSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    return true;
}

Bool GeometryNode::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Transform::ProcessOutputSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    if (!PrepareOutput(tracker))
    {
        return true;
    }
    if (tracker->EvaluateVideoCullers(mVolume, mDrawable.mViewCulling ? 1u : 0xFFFFFFFFu) == 0)
    {
        return true;
    }
    if (mDrawable.mMaterialSlot < 0 || tracker->GetMaterial(mDrawable.mMaterialSlot) == nullptr)
    {
        return true;
    }
    if (mVertexDataChanged && mBuffers.GetVertexBuffer() != nullptr)
    {
        RefreshVertexData();
        mBuffers.GetVertexBuffer()->Invalidate();
        mVertexDataChanged = false;
        mBuffersToUpdate = true;
    }
    if (mBuffersToUpdate)
    {
        tracker->AddFinishOutputNode(this);
        mBuffersToUpdate = false;
    }
    mWorld = tracker->GetWorldTransform();
    DrawGeometry(tracker, mDrawable.GetDrawSlots(), mWorld, mBuffers.GetVertices(), mBuffers.GetIndices());
    return true;
}

Bool GeometryNode::FinishOutput(IFinishOutputTracker* tracker)
{
    mBuffers.PushForUpdate(tracker);
    return Transform::FinishOutput(tracker);
}
} // namespace Vesk::Graph
