// Vesk::Graph::IAudioSource: a node that refers to one audio resource and owns one decoding stream of it, which
// audio sequences queue as buffers. The stream exists between the node's Init and DeInit; sequences borrow it.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAudioStream;
}
namespace Vesk::Resource
{
class IAudio;
}
namespace Vesk::Audio
{
class IObject;
}

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericResourceTarget;

class IAudioSource
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericResourceTarget<Resource::IAudio>* GetAudioResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IAudio>* GetAudioResourceTarget() const = 0;
    // False, storing nothing, once the node is initialised: the type decides at stream creation whether the stream
    // decodes the whole sound up front (STATIC).
    virtual Bool SetBufferType(IEnums::BufferType type) = 0;
    virtual IEnums::BufferType GetBufferType() const = 0;
    // Seconds; 0 while there is no stream.
    virtual Double GetDuration() const = 0;
    // The node's stream (null before Init); it stays the node's.
    virtual IAudioStream* GetAudioStream() const = 0;
    // Gives back a stream that GetAudioStream handed out; the stream stays with the node.
    virtual Bool ReleaseAudioStream(IAudioStream* stream) = 0;
    // A source makes no renderer object of its own: null.
    virtual Audio::IObject* GetRendererObject() const = 0;
    virtual ~IAudioSource() = default;
};
} // namespace Vesk::Graph
