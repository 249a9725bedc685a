// Vesk::Graph::VideoSource: the video source node of a video resource ("videoResourceId", required). Its streams
// are made by the resource; it never offers a video texture of its own. The resource tells no duration, so the
// source answers 0.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_video_source.h"
#include "engine/graph/node.h"
#include "engine/graph/resource_target.h"

namespace Vesk::Graph
{
class VideoSource : public Node, public IVideoSource
{
public:
    explicit VideoSource(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    IVideoStream* CreateVideoStream() override;
    Bool ReleaseVideoStream(IVideoStream* stream) override;
    Video::ITexture* GetVideoTexture(Video::IRenderer*) override { return nullptr; }
    Double GetDuration() const override { return 0.0; }

    IGenericResourceTarget<Resource::IVideo>* GetResourceTarget() { return &mVideo; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    ResourceTarget<Resource::IVideo, 1> mVideo;
};
} // namespace Vesk::Graph
