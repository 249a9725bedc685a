// Vesk::Resource::IAudio: an audio resource as the audio side sees it: one stream of PCM or Ogg Vorbis data with its
// sample rate, length in sample frames and sample format, and the source of IAudioStream objects that read it. Only
// stream index 0 exists; any other index yields 0, DEFAULT or null.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/resource/i_kinds.h"

namespace Vesk
{
class IAudioStream;
}

namespace Vesk::Resource
{
class IAudio : public IKind
{
public:
    virtual UInt32 GetNumberOfStreams() const = 0;
    virtual UInt32 GetSampleRate(UInt32 stream) const = 0;
    virtual UInt32 GetNumberOfSamples(UInt32 stream) const = 0;
    virtual IEnums::SampleFormat GetSampleFormat(UInt32 stream) const = 0;
    virtual IEnums::AudioStreamFormat GetStreamFormat(UInt32 stream) const = 0;
    // A new stream owned by the caller that delivers the given (or the resource's own) sample format, or null. It
    // borrows the resource's data and must not outlive the resource.
    virtual IAudioStream* CreateAudioStream(UInt32 stream, IEnums::SampleFormat sampleFormat) const = 0;
    virtual IAudioStream* CreateAudioStream(UInt32 stream) const = 0;
};
} // namespace Vesk::Resource
