// OpenAL Soft's loopback device as the host's audio context for the tests: it mixes into memory on request, so the
// OpenAL back end's output can be measured sample by sample without a sound card. It plays the host's audio
// interface too, with a context value and an active flag the test can change. Tests that include it link OpenAL
// (through the audio module).
#pragma once

#include "engine/audio/i_audio_interface.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Vesk::Testing
{
class LoopbackDevice : public IAudioInterface
{
public:
    static constexpr int kRate = 44100;

    // channels: ALC_STEREO_SOFT or ALC_MONO_SOFT. Float samples, no HRTF and no output limiter, so that what the
    // mixer computes is what the test reads.
    explicit LoopbackDevice(ALCenum channels = ALC_STEREO_SOFT) : mChannels(channels == ALC_MONO_SOFT ? 1 : 2)
    {
        mDevice = alcLoopbackOpenDeviceSOFT(nullptr);
        if (mDevice == nullptr || !alcIsRenderFormatSupportedSOFT(mDevice, kRate, channels, ALC_FLOAT_SOFT))
        {
            ADD_FAILURE() << "OpenAL Soft's loopback device cannot mix float samples at " << kRate << " Hz";
            return;
        }
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     channels,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     0};
        mContext = alcCreateContext(mDevice, attributes);
        EXPECT_NE(mContext, nullptr);
        alcMakeContextCurrent(mContext);
    }
    ~LoopbackDevice() override
    {
        alcMakeContextCurrent(nullptr);
        if (mContext != nullptr)
        {
            alcDestroyContext(mContext);
        }
        if (mDevice != nullptr)
        {
            alcCloseDevice(mDevice);
        }
    }
    LoopbackDevice(const LoopbackDevice&) = delete;
    LoopbackDevice& operator=(const LoopbackDevice&) = delete;

    // The next frames of the mix, channels interleaved.
    std::vector<float> Render(int frames)
    {
        std::vector<float> samples(static_cast<size_t>(frames) * mChannels);
        alcRenderSamplesSOFT(mDevice, samples.data(), frames);
        return samples;
    }
    int GetChannels() const { return mChannels; }

    Bool IsAnyThreadAllowed() const override { return true; }
    const void* GetAudioContext() const override { return mContextValue; }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool IsRenderContextActive() const override { return mActive; }

    // What the host reports: another context value stands for a context that was lost and made anew.
    void SetContextValue(const void* value) { mContextValue = value; }
    void SetActive(Bool active) { mActive = active; }

private:
    int mChannels;
    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    const void* mContextValue = &mChannels;
    Bool mActive = true;
};

// The mean square of one channel of interleaved samples from a frame on, for a number of frames.
inline double ChannelEnergy(const std::vector<float>& samples, int channels, int channel, int first, int count)
{
    double sum = 0;
    for (int i = first; i < first + count; ++i)
    {
        const double value = samples[static_cast<size_t>(i) * channels + channel];
        sum += value * value;
    }
    return count == 0 ? 0 : sum / count;
}

// The amplitude of one frequency in one channel (Goertzel), over whole frames from first on.
inline double ToneAmplitude(const std::vector<float>& samples, int channels, int channel, int first, int count,
                            double frequency, double rate)
{
    const double w = 2 * M_PI * frequency / rate;
    double s1 = 0;
    double s2 = 0;
    for (int i = first; i < first + count; ++i)
    {
        const double s0 = samples[static_cast<size_t>(i) * channels + channel] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(power) / count;
}
} // namespace Vesk::Testing
