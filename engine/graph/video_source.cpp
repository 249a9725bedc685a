#include "engine/graph/video_source.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_video.h"

#include <new>

namespace Vesk::Graph
{
VideoSource::VideoSource(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(VideoSource)

void VideoSource::ResetToDefaults()
{
    Node::ResetToDefaults();
    mVideo.SetResourceIdField(String());
}

IVideoStream* VideoSource::CreateVideoStream()
{
    // The target keeps its resources const; making a stream changes nothing of the video.
    Resource::IVideo* video = const_cast<Resource::IVideo*>(mVideo.GetResource(0));
    return video == nullptr ? nullptr : video->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE);
}

Bool VideoSource::ReleaseVideoStream(IVideoStream* stream)
{
    delete stream;
    return true;
}

Bool VideoSource::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    // The table's only attribute is the video resource.
    if (tracker->GetAttributeId(ClassRecord<ClassId::VideoSource>::GetAttributeInfoTable()) == 0)
    {
        return mVideo.DeserializeResourceId(tracker);
    }
    return Node::DeserializeBaseAttribute(tracker);
}

Bool VideoSource::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mVideo.Init(tracker), common, "Failed to init video resource target");
}

Bool VideoSource::DeInitSelf(IDeInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(mVideo.DeInit(tracker), tracker->GetTracker(), "Failed to de-init video resource target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}
} // namespace Vesk::Graph
