#include "engine/graph/video_object_steps.h"

#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tracker_result.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

#include <atomic>

namespace Vesk::Graph
{
Video::IObject* CreateVideoObject(IPassServices* services, const INode* node, const String& className,
                                  Bool (*hasInterface)(Video::IObject*))
{
    Video::IRenderer* renderer = services->GetVideoRenderer();
    Video::IObject* object = renderer == nullptr ? nullptr : renderer->CreateObject(className);
    if (object == nullptr)
    {
        return nullptr;
    }
    if (!hasInterface(object))
    {
        renderer->DestroyObject(object);
        return nullptr;
    }
    object->SetSuspended(node->IsSwapped());
    object->SetAutomaticallySuspendable(node->IsAutomaticSwappingEnabled());
    object->SetManuallySuspendable(node->IsManualSwappingEnabled());
    return object;
}

void DestroyVideoObject(IPassServices* services, Video::IObject*& object)
{
    if (object == nullptr)
    {
        return;
    }
    object->DeInit();
    if (Video::IRenderer* renderer = services->GetVideoRenderer(); renderer != nullptr)
    {
        renderer->DestroyObject(object);
    }
}

Bool SuspendVideoObject(ITracker* tracker, const INode* node, Video::IObject* object, UInt32 bits, const Char* message)
{
    if (tracker->MatchesEngineMask(bits) && object != nullptr && !object->DeInit())
    {
        AddResult(tracker, node, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, message);
        return false;
    }
    return true;
}

Bool ResumeVideoObject(ITracker* tracker, const INode* node, Video::IObject* object, UInt32 bits, const Char* message,
                       Bool* resumed)
{
    if (!tracker->MatchesEngineMask(bits) || object == nullptr)
    {
        return true;
    }
    if (!object->Init())
    {
        AddResult(tracker, node, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, message);
        return false;
    }
    if (resumed != nullptr)
    {
        *resumed = true;
    }
    return true;
}

UInt64 NextVideoObjectGeneration()
{
    static std::atomic<UInt64> counter{0};
    return ++counter;
}
} // namespace Vesk::Graph
