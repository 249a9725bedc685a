// The sample conversions of the audio streams: PCM frames from one of the four sample formats into another, and the
// float samples of the Vorbis decoder (one array per channel, -1..1) into PCM. 8-bit samples are unsigned (128 is
// silence), 16-bit samples signed little-endian, stereo frames interleaved left, right.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
// Bytes of one sample frame: 1, 2, 2, 4 for the four formats, 1 for any other value.
UInt32 GetSampleFrameSize(IEnums::SampleFormat format);

// Converts count frames; false (nothing written) when a format is not one of the four.
Bool ConvertSampleFrames(const UInt8* source, IEnums::SampleFormat sourceFormat, UInt8* target,
                         IEnums::SampleFormat targetFormat, UInt32 count);

// Whether ConvertFloatFrames takes that many channels into that format.
Bool HasFloatConverter(UInt32 channelCount, IEnums::SampleFormat targetFormat);

// Converts count frames of 1 or 2 channels starting at frame first of each channel array; false (nothing written)
// for another channel count or target format. Values beyond -1..1 are clamped.
Bool ConvertFloatFrames(const Float* const* channels, UInt32 channelCount, UInt32 first, UInt8* target,
                        IEnums::SampleFormat targetFormat, UInt32 count);
} // namespace Vesk::Resource
