#include "engine/graph/geometry_buffers.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"

namespace Vesk::Graph
{
namespace
{

struct Step
{
    Video::IObject* mObject;
    const Char* mInitFailure;
    const Char* mDeInitFailure;
};

void Report(ITracker* tracker, const INode* node, const Char* message)
{
    AddResult(tracker, node, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, message);
}

Bool InitObject(ITracker* tracker, const INode* node, Video::IObject* object, const Char* failure)
{
    if (!object->Init())
    {
        Report(tracker, node, failure);
        return false;
    }
    return true;
}
} // namespace

Bool GeometryBuffers::Create(IInitTracker* tracker, const INode* node,
                             const std::function<void(Video::IIndexBuffer*)>& fillIndices,
                             const std::function<void(Video::IVertexBuffer*)>& fillVertices)
{
    ITracker* common = tracker->GetTracker();
    mIndexBuffer = CreateVideoObject<Video::IIndexBuffer>(tracker, node, String("IndexBuffer"), mIndexBufferObject);
    if (mIndexBuffer == nullptr)
    {
        Report(common, node, "Failed to create indexBuffer object");
        return false;
    }
    fillIndices(mIndexBuffer);
    if (!InitObject(common, node, mIndexBufferObject, "Failed to initialize index buffer object"))
    {
        return false;
    }
    mIndices = CreateVideoObject<Video::IIndices>(tracker, node, String("Indices"), mIndicesObject);
    if (mIndices == nullptr)
    {
        Report(common, node, "Failed to create indices object");
        return false;
    }
    mIndices->AddIndexBuffer(mIndexBuffer);
    if (!InitObject(common, node, mIndicesObject, "Failed to initialize indices object"))
    {
        return false;
    }
    mVertexBuffer = CreateVideoObject<Video::IVertexBuffer>(tracker, node, String("VertexBuffer"), mVertexBufferObject);
    if (mVertexBuffer == nullptr)
    {
        Report(common, node, "Failed to create vertex buffer object");
        return false;
    }
    fillVertices(mVertexBuffer);
    if (!InitObject(common, node, mVertexBufferObject, "Failed to initialize vertex buffer object"))
    {
        return false;
    }
    mVertices = CreateVideoObject<Video::IVertices>(tracker, node, String("Vertices"), mVerticesObject);
    if (mVertices == nullptr)
    {
        Report(common, node, "Failed to create vertices object");
        return false;
    }
    mVertices->AddVertexBuffer(mVertexBuffer);
    return InitObject(common, node, mVerticesObject, "Failed to initialize vertices object");
}

Bool GeometryBuffers::Destroy(IDeInitTracker* tracker, const INode* node)
{
    struct Owned
    {
        Video::IObject** mObject;
        const Char* mDeInitFailure;
    };
    const Owned owned[] = {
        {&mVerticesObject, "Failed to deinitialize vertices object"},
        {&mVertexBufferObject, "Failed to deinitialize vertex buffer object"},
        {&mIndicesObject, "Failed to deinitialize indices object"},
        {&mIndexBufferObject, "Failed to deinitialize index buffer object"},
    };
    for (const Owned& entry : owned)
    {
        if (*entry.mObject == nullptr)
        {
            continue;
        }
        if (!(*entry.mObject)->DeInit())
        {
            Report(tracker->GetTracker(), node, entry.mDeInitFailure);
            return false;
        }
        DestroyVideoObject(tracker, *entry.mObject);
        // The typed views of destroyed objects go with them.
        mVertices = mVerticesObject == nullptr ? nullptr : mVertices;
        mVertexBuffer = mVertexBufferObject == nullptr ? nullptr : mVertexBuffer;
        mIndices = mIndicesObject == nullptr ? nullptr : mIndices;
        mIndexBuffer = mIndexBufferObject == nullptr ? nullptr : mIndexBuffer;
    }
    return true;
}

Bool GeometryBuffers::Suspend(IDeInitTracker* tracker, const INode* node)
{
    const Step steps[] = {
        {mVerticesObject, nullptr, "Failed to deinitialize vertices object"},
        {mVertexBufferObject, nullptr, "Failed to deinitialize vertex buffer object"},
        {mIndicesObject, nullptr, "Failed to deinitialize indices object"},
        {mIndexBufferObject, nullptr, "Failed to deinitialize index buffer object"},
    };
    for (const Step& step : steps)
    {
        if (!SuspendVideoObject(tracker->GetTracker(), node, step.mObject, kSuspendDeviceObjectsBit,
                                step.mDeInitFailure))
        {
            return false;
        }
    }
    return true;
}

Bool GeometryBuffers::Resume(IInitTracker* tracker, const INode* node, Bool& resumed)
{
    const Step steps[] = {
        {mIndexBufferObject, "Failed to initialize index buffer object", nullptr},
        {mIndicesObject, "Failed to initialize indices object", nullptr},
        {mVertexBufferObject, "Failed to initialize vertex buffer object", nullptr},
        {mVerticesObject, "Failed to initialize vertices object", nullptr},
    };
    for (const Step& step : steps)
    {
        if (!ResumeVideoObject(tracker->GetTracker(), node, step.mObject, kSuspendDeviceObjectsBit, step.mInitFailure,
                               &resumed))
        {
            return false;
        }
    }
    return true;
}

void GeometryBuffers::PushForUpdate(IFinishOutputTracker* tracker)
{
    Video::IRenderer* renderer = tracker->GetProcessOutputTracker()->GetVideoRenderer();
    if (renderer == nullptr)
    {
        return;
    }
    if (mVertexBufferObject != nullptr)
    {
        renderer->PushObjectForUpdating(mVertexBufferObject, 0.0f);
    }
    if (mIndexBufferObject != nullptr)
    {
        renderer->PushObjectForUpdating(mIndexBufferObject, 0.0f);
    }
}
} // namespace Vesk::Graph
