// Vesk::Resource::WavAudio: a sound read from an uncompressed PCM file in the RIFF WAVE format, 8 or 16 bits, mono
// or stereo. It checks the format chunk against the data chunk and keeps a view of the samples inside the file bytes,
// which therefore stay mapped for its life; its streams convert them on the fly. Its native form is the "SNDS" file
// with stream format RAW.
//
// Every field of the file is checked before it is used: the format chunk must come first and hold at least its 16
// bytes, a chunk counts only when it lies wholly inside the file, and the channel count, sample size, rate and block
// align must agree before the data size is divided by the block align. Chunks are walked as RIFF lays them out, with
// the pad byte that follows a chunk of odd size.
#pragma once

#include "engine/resource/audio.h"

namespace Vesk::Resource
{
class WavAudio : public Audio
{
public:
    using Audio::Audio;
    // Identify looks at the RIFF container only: a broken format or data chunk is left to Create.
    VESK_RESOURCE_READ_KIND(Identify)
    Bool CreateBinary(Data& out) const override { return WriteSoundBinary(out); }
};
} // namespace Vesk::Resource
