// Vesk::Graph::IAudioSequence: a placed node that plays a list of audio sources one after the other while the
// timeline of its timeline unit runs forward.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_playable.h"

namespace Vesk::Graph
{
class IAudioSource;
class INode;
class ITransform;
template <class I> class IGenericNodeTarget;

class IAudioSequence : public IPlayable
{
public:
    static constexpr UInt32 kMaxTimelineUnit = 15;

    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual IGenericNodeTarget<IAudioSource>* GetAudioSourceNodeTarget() = 0;
    virtual const IGenericNodeTarget<IAudioSource>* GetAudioSourceNodeTarget() const = 0;
    // False, storing nothing, once the node is initialised or for a unit above kMaxTimelineUnit.
    virtual Bool SetTimelineUnit(UInt32 unit) = 0;
    virtual UInt32 GetTimelineUnit() const = 0;
};
} // namespace Vesk::Graph
