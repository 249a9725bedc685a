// Vesk::Graph::IVideoSource: a node that turns a video resource into video streams for the video textures. A stream
// it creates is the caller's until handed back to ReleaseVideoStream, which deletes it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video
{
class IRenderer;
class ITexture;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class INode;

class IVideoSource
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // A new stream of the source's video; null without a video resource or when the video gives none.
    virtual IVideoStream* CreateVideoStream() = 0;
    // Takes the stream back and deletes it; true.
    virtual Bool ReleaseVideoStream(IVideoStream* stream) = 0;
    // A ready video texture for the renderer that plays the source itself, or null when the texture node has to
    // make its own.
    virtual Video::ITexture* GetVideoTexture(Video::IRenderer* renderer) = 0;
    // In seconds.
    virtual Double GetDuration() const = 0;
    virtual ~IVideoSource() = default;
};
} // namespace Vesk::Graph
