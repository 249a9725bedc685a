#include "engine/audio/al11_renderer.h"

#include "engine/audio/al11_buffer.h"
#include "engine/audio/al11_listener.h"
#include "engine/audio/al11_playable.h"
#include "engine/audio/al11_renderer_thread.h"
#include "engine/audio/al11_stream_buffer_pool.h"
#include "engine/audio/i_audio_interface.h"
#include "engine/base/event.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"

#include <new>

namespace Vesk::Audio::Al11
{
Renderer::Renderer() = default;

Renderer::~Renderer()
{
    // An engine that never called DeInit still must not leave the thread running over freed members.
    if (mThread != nullptr)
    {
        DeInit();
    }
}

void Renderer::RegisterObjectClasses(Bool add)
{
    const ObjectClassInfo* const classes[] = {&Buffer::GetStaticClassInfo(), &Listener::GetStaticClassInfo(),
                                              &Playable::GetStaticClassInfo(), &View::GetStaticClassInfo()};
    for (const ObjectClassInfo* record : classes)
    {
        if (add)
        {
            RegisterObjectClass(*record);
        }
        else
        {
            UnregisterObjectClass(*record);
        }
    }
}

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IAudioInterface* audioInterface)
{
    if (mThread != nullptr)
    {
        return false;
    }
    const IPlatformConfiguration* platform =
        appConfiguration == nullptr ? nullptr : appConfiguration->GetPlatformConfiguration();
    mThreaded = platform == nullptr || platform->IsMultiThreadingAvailable();
    Audio::Renderer::Init(engine, appConfiguration, featureSet, audioInterface);
    RegisterObjectClasses(true);
    mStreamBufferPool = std::make_unique<StreamBufferPool>(this, kStreamBufferCapacity);
    mRenderRequest = std::make_unique<System::Event>();
    mRenderFinished = std::make_unique<System::Event>();
    mState = std::make_unique<State>(audioInterface);
    mThread = std::make_unique<RendererThread>(this, mState.get(), audioInterface, mRenderRequest.get(),
                                               mRenderFinished.get());
    // Reset here, not on the new thread, so that submissions of the next frame never meet a context being reset.
    mThread->ResetContexts();
    if (mThreaded)
    {
        mThread->Start();
    }
    // The engine's first frame ends rendering without beginning it; this signal lets that call return at once.
    mRenderFinished->Signal();
    mRenderPending = true;
    return true;
}

Bool Renderer::DeInit()
{
    if (mThread == nullptr)
    {
        return true;
    }
    if (mThreaded)
    {
        mThread->Stop();
        mRenderRequest->Signal();
        mThread->Join();
    }
    else
    {
        mThread->ReleaseContexts();
    }
    mThread.reset();
    mState.reset();
    mRenderRequest.reset();
    mRenderFinished.reset();
    mStreamBufferPool.reset();
    RegisterObjectClasses(false);
    return true;
}

Bool Renderer::Suspend()
{
    if (mThread != nullptr)
    {
        mThread->StopAllPlayables();
    }
    return true;
}

Bool Renderer::DestroyObject(IObject*& object)
{
    ReleaseObject(object);
    return Audio::Renderer::DestroyObject(object);
}

Bool Renderer::EndSubmission()
{
    if (mThread != nullptr)
    {
        mThread->SwapContexts();
        SetNumberOfProcessedObjects(mThread->GetNumberOfRenderingContextPlayables());
    }
    return true;
}

Bool Renderer::BeginRendering(Bool swapOutIdleObjects)
{
    mSwapOutRequest = swapOutIdleObjects;
    if (mThread == nullptr)
    {
        return true;
    }
    if (mThreaded)
    {
        mRenderRequest->Signal();
        mRenderPending = true;
    }
    else
    {
        mThread->Render();
    }
    return true;
}

Bool Renderer::EndRendering()
{
    if (mThread == nullptr)
    {
        return true;
    }
    if (mThreaded && mRenderPending)
    {
        mRenderFinished->Wait();
        mRenderPending = false;
    }
    mThread->CheckRenderContext();
    return true;
}

Bool Renderer::RegisterAutomaticSwappingObject(IObject* object)
{
    return mThread != nullptr && mThread->RegisterSwappingObject(object, true);
}

Bool Renderer::UnregisterAutomaticSwappingObject(IObject* object)
{
    return mThread != nullptr && mThread->UnregisterSwappingObject(object, true);
}

Bool Renderer::RegisterManualSwappingObject(IObject* object)
{
    return mThread != nullptr && mThread->RegisterSwappingObject(object, false);
}

Bool Renderer::UnregisterManualSwappingObject(IObject* object)
{
    return mThread != nullptr && mThread->UnregisterSwappingObject(object, false);
}

void Renderer::SetCurrentListener(IListener* listener)
{
    if (mThread != nullptr)
    {
        mThread->SetCurrentListener(listener);
    }
}

void Renderer::SetCurrentTransform(const Matrix& transform)
{
    if (mThread != nullptr)
    {
        mThread->SetCurrentTransform(transform);
    }
}

void Renderer::AddPlayable(IPlayable* playable, Float time)
{
    if (mThread != nullptr)
    {
        mThread->AddPlayable(playable, time);
    }
}

void Renderer::ReleaseObject(IObject* object)
{
    if (mThread != nullptr && object != nullptr)
    {
        mThread->RemoveObject(object);
    }
}

const void* Renderer::GetAudioContext() const
{
    return GetAudioInterface() == nullptr ? nullptr : GetAudioInterface()->GetAudioContext();
}

StreamBuffer* Renderer::GetStreamBuffer(IEnums::SampleFormat format, UInt32 sampleRate)
{
    return mStreamBufferPool == nullptr ? nullptr : mStreamBufferPool->GetStreamBuffer(format, sampleRate);
}

void Renderer::ReleaseStreamBuffer(StreamBuffer* buffer)
{
    if (mStreamBufferPool != nullptr)
    {
        mStreamBufferPool->ReleaseStreamBuffer(buffer);
    }
}

void Renderer::RecycleStreamBuffers()
{
    if (mStreamBufferPool != nullptr)
    {
        mStreamBufferPool->RecycleStreamBuffers();
    }
}
} // namespace Vesk::Audio::Al11
