// Vesk::Audio::IPlayable: a sound source that plays a list of buffers back to back as one continuous sound. Its
// position in time is dictated by its owner: every frame in which the owner adds it to the renderer, the renderer
// renders it at the time of the owner's timeline, and a frame without it stops it.
#pragma once

#include "engine/audio/i_object.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Audio
{
class IBuffer;

class IPlayable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Plays the buffer list at that time (seconds) from that place; called by the renderer.
    virtual Bool Render(const Matrix& transform, Double time) = 0;
    // Stops playing and releases the device source.
    virtual Bool Stop() = 0;
    virtual Bool SetEndlessLoopEnabled(Bool enable) = 0;
    virtual Bool IsEndlessLoopEnabled() const = 0;
    // The format streamed buffers are decoded to; DEFAULT takes the first buffer's.
    virtual Bool SetSampleFormat(IEnums::SampleFormat format) = 0;
    virtual IEnums::SampleFormat GetSampleFormat() const = 0;
    // Stream buffers kept in flight while streaming.
    virtual Bool SetNumberOfStreamBuffers(UInt32 count) = 0;
    virtual UInt32 GetNumberOfStreamBuffers() const = 0;
    virtual Bool SetVolume(Float volume) = 0;
    virtual Float GetVolume() const = 0;
    virtual Bool SetReferenceDistance(Float distance) = 0;
    virtual Float GetReferenceDistance() const = 0;
    virtual Bool SetRolloffFactor(Float factor) = 0;
    virtual Float GetRolloffFactor() const = 0;
    virtual Bool SetMaxDistance(Float distance) = 0;
    virtual Float GetMaxDistance() const = 0;
    virtual Bool RemoveAllBuffers() = 0;
    // Appends a buffer (not owned); it starts where the list's total duration ended.
    virtual Bool AddBuffer(IBuffer* buffer) = 0;
    virtual UInt32 GetNumberOfBuffers() const = 0;
    // Null, respectively 0, for an index not below the number of buffers.
    virtual IBuffer* GetBuffer(UInt32 index) const = 0;
    virtual Double GetBufferStartTime(UInt32 index) const = 0;
    virtual Bool HasDuration() const = 0;
    virtual ~IPlayable() = default;
};
} // namespace Vesk::Audio
