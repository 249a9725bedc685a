// Vesk::Audio::IBuffer: a block of samples that an audio stream delivers, played by playables. The buffer borrows
// the stream: whoever set it keeps it alive while the buffer is initialised.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAudioStream;
}

namespace Vesk::Audio
{
class IObject;

class IBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // How the samples reach the device: uploaded at once (STATIC), decoded in portions while playing (STREAM),
    // or chosen by size at Init (DEFAULT).
    virtual Bool SetBufferType(IEnums::BufferType type) = 0;
    virtual IEnums::BufferType GetBufferType() const = 0;
    // An integer kept for the creator; nothing else reads it.
    virtual Bool SetReservedValue(SInt32 value) = 0;
    virtual SInt32 GetReservedValue() const = 0;
    virtual Bool SetSampleFormat(IEnums::SampleFormat format) = 0;
    virtual IEnums::SampleFormat GetSampleFormat() const = 0;
    // Sample frames per second.
    virtual Bool SetSampleRate(UInt32 rate) = 0;
    virtual UInt32 GetSampleRate() const = 0;
    // Length in sample frames.
    virtual Bool SetNumberOfSamples(UInt32 count) = 0;
    virtual UInt32 GetNumberOfSamples() const = 0;
    virtual Bool SetStream(IAudioStream* stream) = 0;
    virtual IAudioStream* GetStream() const = 0;
    virtual ~IBuffer() = default;
};
} // namespace Vesk::Audio
