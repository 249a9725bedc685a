// Vesk::Graph::IVideoSequence: a node that shows the frames of video sources in step with the timeline of timeline
// unit 0.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_playable.h"
#include "engine/graph/i_visible.h"

namespace Vesk::Graph
{
class INode;
class IVideoSource;
template <class I> class IGenericNodeTarget;

class IVideoSequence : public IPlayable, public IVisible
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<IVideoSource>* GetVideoSourceTarget() = 0;
    virtual const IGenericNodeTarget<IVideoSource>* GetVideoSourceTarget() const = 0;
};
} // namespace Vesk::Graph
