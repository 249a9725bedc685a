#include "engine/resource/audio_stream.h"

#include "engine/resource/sample_conversion.h"

#include <algorithm>

namespace Vesk::Resource
{
AudioStream::AudioStream(const IAudio* owner, UInt32 stream, const ConstData& payload,
                         IEnums::SampleFormat sampleFormat)
    : mOwner(owner), mStream(stream), mPayload(payload), mSampleFormat(sampleFormat)
{
}

Bool AudioStream::SetAuxCount(SInt32 count)
{
    mAuxCount = count;
    return true;
}

Bool AudioStream::SetAuxValue(Double value)
{
    mAuxValue = value;
    return true;
}

UInt32 AudioStream::GetNumberOfSamples() const
{
    return mOwner->GetNumberOfSamples(mStream);
}

SInt64 AudioStream::GetSampleIndex(Double seconds) const
{
    return static_cast<SInt64>(seconds * GetSampleRate());
}

Double AudioStream::GetSampleTime(UInt32 index) const
{
    return index / GetSampleRate();
}

Double AudioStream::GetSampleRate() const
{
    return mOwner->GetSampleRate(mStream);
}

Double AudioStream::GetSampleDuration() const
{
    return 1.0 / GetSampleRate();
}

Double AudioStream::GetDuration() const
{
    return GetNumberOfSamples() / GetSampleRate();
}

IEnums::SampleFormat AudioStream::GetSampleFormat() const
{
    return mOwner->GetSampleFormat(mStream);
}

UInt32 AudioStream::GetBytesPerSample() const
{
    return GetSampleFrameSize(GetSampleFormat());
}

UInt64 AudioStream::GetTotalByteSize() const
{
    return static_cast<UInt64>(GetBytesPerSample()) * GetNumberOfSamples();
}

UInt32 AudioStream::DecodeFrames(const ConstData& source, Data& out, IEnums::SampleFormat target, UInt32 firstFrame,
                                 UInt32 count) const
{
    const UInt32 sourceFrameSize = GetBytesPerSample();
    const UInt64 held = source.GetByteSize() / sourceFrameSize;
    const UInt32 frames = static_cast<UInt32>(std::min<UInt64>(GetNumberOfSamples(), held));
    if (firstFrame >= frames)
    {
        return 0;
    }
    count = std::min(count, frames - firstFrame);
    count = static_cast<UInt32>(std::min<UInt64>(count, out.GetByteSize() / GetSampleFrameSize(target)));
    const UInt8* from = source.GetData() + static_cast<UInt64>(firstFrame) * sourceFrameSize;
    if (count == 0 || !ConvertSampleFrames(from, GetSampleFormat(), out.GetData(), target, count))
    {
        return 0;
    }
    return count;
}

IAudioStream* RawAudioStream::Clone(IEnums::SampleFormat sampleFormat) const
{
    return new RawAudioStream(mOwner, mStream, mPayload, sampleFormat);
}

UInt32 RawAudioStream::Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count)
{
    return DecodeFrames(mPayload, out, target, firstFrame, count);
}
} // namespace Vesk::Resource
