// An audio stream over PCM bytes held by the test, in place of a resource's stream: it delivers its samples in any
// of the four formats (through the resource module's sample conversion) and counts the streams cloned from it.
#pragma once

#include "engine/resource/i_audio_stream.h"
#include "engine/resource/sample_conversion.h"
#include "testing/vesk/wave_file.h"

#include <memory>
#include <vector>

namespace Vesk::Audio::Testing
{
class PcmStream : public IAudioStream
{
public:
    PcmStream(std::shared_ptr<const std::vector<UInt8>> bytes, IEnums::SampleFormat format, UInt32 rate,
              IEnums::SampleFormat target)
        : mBytes(std::move(bytes)), mFormat(format), mRate(rate), mTarget(target)
    {
    }

    // A mono 16-bit sine of the given amplitude (of full scale) and frequency.
    static std::shared_ptr<const std::vector<UInt8>> Sine(UInt32 frames, UInt32 rate, double frequency,
                                                          double amplitude)
    {
        return std::make_shared<const std::vector<UInt8>>(
            Vesk::Testing::SineSamples(frames, rate, frequency, amplitude));
    }

    IAudioStream* Clone(IEnums::SampleFormat sampleFormat) const override
    {
        return new PcmStream(mBytes, mFormat, mRate, sampleFormat);
    }
    IAudioStream* Clone() const override { return Clone(mTarget); }
    UInt32 GetNumberOfSamples() const override
    {
        return static_cast<UInt32>(mBytes->size() / Resource::GetSampleFrameSize(mFormat));
    }
    SInt64 GetSampleIndex(Double seconds) const override { return static_cast<SInt64>(seconds * mRate); }
    Double GetSampleTime(UInt32 index) const override { return static_cast<Double>(index) / mRate; }
    Double GetSampleRate() const override { return mRate; }
    Double GetSampleDuration() const override { return 1.0 / mRate; }
    Double GetDuration() const override { return static_cast<Double>(GetNumberOfSamples()) / mRate; }
    IEnums::SampleFormat GetSampleFormat() const override { return mFormat; }
    UInt32 GetBytesPerSample() const override { return Resource::GetSampleFrameSize(mFormat); }
    UInt64 GetTotalByteSize() const override { return mBytes->size(); }
    Bool IsAuxEnabled() const override { return true; }
    Bool Lock() override { return true; }
    Bool Unlock() override { return true; }
    UInt32 Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count) override
    {
        const UInt32 total = GetNumberOfSamples();
        if (firstFrame >= total)
        {
            return 0;
        }
        const UInt32 room = static_cast<UInt32>(out.GetByteSize() / Resource::GetSampleFrameSize(target));
        UInt32 frames = total - firstFrame < count ? total - firstFrame : count;
        frames = frames < room ? frames : room;
        const UInt8* source = mBytes->data() + static_cast<size_t>(firstFrame) * Resource::GetSampleFrameSize(mFormat);
        return Resource::ConvertSampleFrames(source, mFormat, out.GetData(), target, frames) ? frames : 0;
    }
    Bool SetAuxCount(SInt32) override { return true; }
    SInt32 GetAuxCount() const override { return 1; }
    Bool SetAuxValue(Double) override { return true; }
    Double GetAuxValue() const override { return 0.0; }
    Bool AcquireData() override { return true; }
    Bool ReleaseData() override { return true; }
    Bool Evict() override { return true; }
    Double GetAuxT() const override { return 0.0; }
    void* GetAuxHandle() const override { return nullptr; }
    ConstData GetData() const override { return ConstData(mBytes->data(), mBytes->size()); }
    ConstData GetAuxData() const override { return ConstData(); }
    Bool HasAuxData() const override { return false; }

private:
    std::shared_ptr<const std::vector<UInt8>> mBytes;
    IEnums::SampleFormat mFormat;
    UInt32 mRate;
    IEnums::SampleFormat mTarget;
};
} // namespace Vesk::Audio::Testing
