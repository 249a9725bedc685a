// Vesk::Audio::Al11::Renderer: the OpenAL 1.1 back end. It renders on its own thread (al11_renderer_thread.h) when
// the platform allows multi-threading, otherwise on the render thread inside BeginRendering. The host owns the
// OpenAL device and context and makes the context current; this back end never opens or creates either, and asks
// the host's audio interface which context is current and whether it is active.
//
// The renderer owns its frame state, its thread, the two events of the hand-over (a render request that
// BeginRendering signals and a render finished signal that EndRendering waits for) and the stream buffer pool.
#pragma once

#include "engine/audio/al11_mix_clock.h"
#include "engine/audio/back_end_renderer.h"
#include "engine/audio/state.h"

#include <memory>

namespace Vesk::System
{
class Event;
}

namespace Vesk::Audio::Al11
{
class RendererThread;
class StreamBuffer;
class StreamBufferPool;

// The back end's frame state; it adds nothing to the shared one.
class State final : public Audio::State
{
public:
    using Audio::State::State;
};

class Renderer final : public BackEndRenderer<Renderer>
{
public:
    static constexpr const Char* kClassName = "Vesk::Audio::Al11::Renderer";

    // Sample frames per stream buffer.
    static constexpr UInt32 kStreamBufferCapacity = 4096;

    Renderer();
    ~Renderer() override;

    IEnums::AudioApi GetAudioApi() const override { return IEnums::AudioApi::AL11; }
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IAudioInterface* audioInterface) override;
    Bool DeInit() override;
    Bool Suspend() override;
    Bool DestroyObject(IObject*& object) override;
    Bool EndSubmission() override;
    Bool BeginRendering(Bool swapOutIdleObjects) override;
    Bool EndRendering() override;
    Bool RegisterAutomaticSwappingObject(IObject* object) override;
    Bool UnregisterAutomaticSwappingObject(IObject* object) override;
    Bool RegisterManualSwappingObject(IObject* object) override;
    Bool UnregisterManualSwappingObject(IObject* object) override;
    void SetCurrentListener(IListener* listener) override;
    void SetCurrentTransform(const Matrix& transform) override;
    void AddPlayable(IPlayable* playable, Float time) override;
    Audio::State* GetState() override { return mState.get(); }
    void ReleaseObject(IObject* object) override;

    // The host's current audio context (null without an interface): OpenAL names remember it when they are made.
    const void* GetAudioContext() const;
    // How far the device of the current context had mixed at the start of the render step, in nanoseconds;
    // negative where its device keeps no mix clock (al11_mix_clock.h).
    SInt64 GetMixClock() const { return mMixClock.Now(); }
    void ReadMixClock() { mMixClock.Read(); }
    // The request of the last BeginRendering to swap out idle objects.
    Bool IsSwapOutRequested() const { return mSwapOutRequest; }
    Bool IsThreaded() const { return mThreaded; }
    RendererThread* GetThread() const { return mThread.get(); }

    // The pool's operations (al11_stream_buffer_pool.h).
    StreamBuffer* GetStreamBuffer(IEnums::SampleFormat format, UInt32 sampleRate);
    void ReleaseStreamBuffer(StreamBuffer* buffer);
    void RecycleStreamBuffers();

private:
    void RegisterObjectClasses(Bool add);

    std::unique_ptr<State> mState;
    std::unique_ptr<RendererThread> mThread;
    std::unique_ptr<System::Event> mRenderRequest;
    std::unique_ptr<System::Event> mRenderFinished;
    std::unique_ptr<StreamBufferPool> mStreamBufferPool;
    MixClock mMixClock;
    Bool mSwapOutRequest = false;
    Bool mThreaded = true;
    // A finished signal is owed to the next EndRendering (Init's one, or a BeginRendering's step). An engine that
    // starts again ends its first frame without beginning it once more; that EndRendering must not wait.
    Bool mRenderPending = false;
};
} // namespace Vesk::Audio::Al11
