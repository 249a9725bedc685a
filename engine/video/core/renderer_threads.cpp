// Thread registration and the hand-off of calls to the render thread.

#include "engine/base/error_output.h"
#include "engine/base/i_method_call.h"
#include "engine/base/thread.h"
#include "engine/core/i_engine.h"
#include "engine/video/core/renderer.h"

namespace Vesk::Video
{
Array<UInt64>& Renderer::GetThreadList(ThreadKind kind)
{
    return kind == ThreadKind::RENDER ? mRenderThreads : kind == ThreadKind::LOGIC ? mLogicThreads : mLoaderThreads;
}

const Array<UInt64>& Renderer::GetThreadList(ThreadKind kind) const
{
    return kind == ThreadKind::RENDER ? mRenderThreads : kind == ThreadKind::LOGIC ? mLogicThreads : mLoaderThreads;
}

// The lists change only when threads start and stop, but any thread may ask at any time; the short lock keeps a
// reader from seeing a list in the middle of growing.
Bool Renderer::RegisterThread(ThreadKind kind, UInt64 threadId, const Char* operation)
{
    mThreadListMutex.Lock();
    Array<UInt64>& list = GetThreadList(kind);
    for (UInt64 id : list)
    {
        if (id == threadId)
        {
            mThreadListMutex.Unlock();
            return true;
        }
    }
    if (list.GetCount() >= kMaxThreadsPerKind)
    {
        mThreadListMutex.Unlock();
        System::PrintError(operation, __LINE__, "Too many threads");
        return false;
    }
    list.Add(threadId);
    mThreadListMutex.Unlock();
    return true;
}

Bool Renderer::UnregisterThread(ThreadKind kind, UInt64 threadId, const Char* operation)
{
    mThreadListMutex.Lock();
    Array<UInt64>& list = GetThreadList(kind);
    for (SInt32 i = 0; i < list.GetCount(); ++i)
    {
        if (list[i] == threadId)
        {
            list.RemoveItems(i, 1);
            mThreadListMutex.Unlock();
            return true;
        }
    }
    mThreadListMutex.Unlock();
    System::PrintError(operation, __LINE__, "Unknown thread");
    return false;
}

Bool Renderer::IsThreadOfKind(ThreadKind kind, UInt64 threadId) const
{
    mThreadListMutex.Lock();
    Bool found = false;
    for (UInt64 id : GetThreadList(kind))
    {
        found = found || id == threadId;
    }
    mThreadListMutex.Unlock();
    return found;
}

Bool Renderer::RegisterRenderThread(UInt64 threadId)
{
    return RegisterThread(ThreadKind::RENDER, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::RegisterLogicThread(UInt64 threadId)
{
    return RegisterThread(ThreadKind::LOGIC, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::RegisterLoaderThread(UInt64 threadId)
{
    return RegisterThread(ThreadKind::LOADER, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::UnregisterRenderThread(UInt64 threadId)
{
    return UnregisterThread(ThreadKind::RENDER, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::UnregisterLogicThread(UInt64 threadId)
{
    return UnregisterThread(ThreadKind::LOGIC, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::UnregisterLoaderThread(UInt64 threadId)
{
    return UnregisterThread(ThreadKind::LOADER, threadId, __PRETTY_FUNCTION__);
}

Bool Renderer::IsRenderThread() const
{
    return IsThreadOfKind(ThreadKind::RENDER, System::Thread::GetCurrentThreadId());
}

Bool Renderer::IsLogicThread() const
{
    return IsThreadOfKind(ThreadKind::LOGIC, System::Thread::GetCurrentThreadId());
}

Bool Renderer::IsLoaderThread() const
{
    return IsThreadOfKind(ThreadKind::LOADER, System::Thread::GetCurrentThreadId());
}

// No lock is held while the call runs or while the engine waits for the render thread to run it: the render thread
// may need any of the renderer's locks meanwhile.
Bool Renderer::InvokeOnRenderThread(const IMethodCall* call, Bool defer) const
{
    if (call == nullptr)
    {
        return false;
    }
    const Bool mayRunHere = mSharedDevice && mAnyThread && !IsLogicThread();
    if (IsRenderThread() || (mayRunHere && !defer))
    {
        if (!call->Invoke())
        {
            VESK_PRINT_ERROR("Immediate invocation failed");
            return false;
        }
        return true;
    }
    if (mEngine == nullptr || !mEngine->InvokeMethodCall(call, true))
    {
        // The call is ours and will never run.
        delete call;
        VESK_PRINT_ERROR("Deferred invocation failed");
        return false;
    }
    return true;
}
} // namespace Vesk::Video
