// An OpenAL back end over the loopback device, with what the tests build on it: buffers over PCM streams, a
// listener, playables, and whole frames (submission, hand-over, render step) at a time on the timeline. Without
// multi-threading the render step runs inside BeginRendering, so each frame is finished when Frame returns.
#pragma once

#include "engine/audio/al11_buffer.h"
#include "engine/audio/al11_listener.h"
#include "engine/audio/al11_playable.h"
#include "engine/audio/al11_renderer.h"
#include "engine/audio/tests/pcm_stream.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "testing/vesk/loopback_device.h"

#include <memory>
#include <vector>

namespace Vesk::Audio::Testing
{
using Vesk::Testing::ChannelEnergy;
using Vesk::Testing::LoopbackDevice;
using Vesk::Testing::ToneAmplitude;

class Al11World
{
public:
    explicit Al11World(Bool threaded = false, ALCenum channels = ALC_STEREO_SOFT) : device(channels)
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mPlatform->SetMultiThreadingAvailable(threaded);
        EXPECT_TRUE(renderer.Init(nullptr, mPlatform->GetAppConfiguration(), nullptr, &device));
        listener = Create<Al11::Listener>("Listener");
        EXPECT_TRUE(listener->Init());
    }
    ~Al11World()
    {
        for (IObject* object : mObjects)
        {
            object->DeInit();
            renderer.DestroyObject(object);
        }
        renderer.DeInit();
        Util::LinkedConfigurations::Destroy(mPlatform);
    }
    Al11World(const Al11World&) = delete;
    Al11World& operator=(const Al11World&) = delete;

    template <class T> T* Create(const char* className)
    {
        IObject* object = renderer.CreateObject(String(className));
        EXPECT_NE(object, nullptr) << className;
        mObjects.insert(mObjects.begin(), object);
        return dynamic_cast<T*>(object);
    }

    // An initialised buffer over a PCM block (kept alive by the world).
    Al11::Buffer* MakeBuffer(std::shared_ptr<const std::vector<UInt8>> bytes, IEnums::SampleFormat format, UInt32 rate,
                             IEnums::BufferType type)
    {
        mStreams.push_back(std::make_unique<PcmStream>(std::move(bytes), format, rate, format));
        auto* buffer = Create<Al11::Buffer>("Buffer");
        buffer->SetBufferType(type);
        buffer->SetSampleFormat(format);
        buffer->SetSampleRate(rate);
        buffer->SetNumberOfSamples(mStreams.back()->GetNumberOfSamples());
        buffer->SetStream(mStreams.back().get());
        EXPECT_TRUE(buffer->Init());
        return buffer;
    }

    // A mono 16-bit sine at 44.1 kHz.
    Al11::Buffer* MakeTone(double seconds, double frequency, double amplitude,
                           IEnums::BufferType type = IEnums::BufferType::STATIC, UInt32 rate = LoopbackDevice::kRate)
    {
        const auto frames = static_cast<UInt32>(seconds * rate);
        return MakeBuffer(PcmStream::Sine(frames, rate, frequency, amplitude), IEnums::SampleFormat::MONO_16_BIT, rate,
                          type);
    }

    // An initialised playable over the buffers.
    Al11::Playable* MakePlayable(std::initializer_list<Al11::Buffer*> buffers)
    {
        auto* playable = Create<Al11::Playable>("Playable");
        for (Al11::Buffer* buffer : buffers)
        {
            EXPECT_TRUE(playable->AddBuffer(buffer));
        }
        EXPECT_TRUE(playable->Init());
        return playable;
    }

    struct Placed
    {
        IPlayable* playable;
        Matrix transform;
    };

    // One frame: the playables submitted under the listener at the time, handed over and rendered.
    void Frame(Double time, const std::vector<Placed>& playables)
    {
        EXPECT_TRUE(renderer.BeginSubmission());
        renderer.SetCurrentListener(listener);
        for (const Placed& placed : playables)
        {
            renderer.SetCurrentTransform(placed.transform);
            renderer.AddPlayable(placed.playable, static_cast<Float>(time));
        }
        EXPECT_TRUE(renderer.EndSubmission());
        EXPECT_TRUE(renderer.BeginRendering(false));
        EXPECT_TRUE(renderer.EndRendering());
    }
    void Frame(Double time, IPlayable* playable) { Frame(time, {{playable, Matrix()}}); }

    static Matrix At(Float x, Float y, Float z)
    {
        Matrix matrix;
        matrix.Set(0, 3, x);
        matrix.Set(1, 3, y);
        matrix.Set(2, 3, z);
        return matrix;
    }

    LoopbackDevice device;
    Al11::Renderer renderer;
    Al11::Listener* listener = nullptr;

private:
    IPlatformConfiguration* mPlatform = nullptr;
    std::vector<IObject*> mObjects;
    std::vector<std::unique_ptr<PcmStream>> mStreams;
};
} // namespace Vesk::Audio::Testing
