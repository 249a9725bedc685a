// The playing time of a buffer: its sample frames over its sample rate, in seconds. A buffer without a rate (a
// broken or empty sound) lasts 0 s rather than an infinite or undefined time that would poison the start times
// of every later buffer of a playable.
#pragma once

#include "engine/audio/i_buffer.h"

namespace Vesk::Audio
{
inline Double GetBufferDuration(UInt32 numberOfSamples, UInt32 sampleRate)
{
    return sampleRate == 0 ? 0.0 : static_cast<Double>(numberOfSamples) / static_cast<Double>(sampleRate);
}

inline Double GetBufferDuration(const IBuffer& buffer)
{
    return GetBufferDuration(buffer.GetNumberOfSamples(), buffer.GetSampleRate());
}
} // namespace Vesk::Audio
