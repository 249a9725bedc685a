#include "engine/host/loader_thread.h"

#include "engine/base/error_output.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"

namespace Vesk::Core
{
LoaderThread::~LoaderThread()
{
    // The thread reads this object's members until it ends: join it before they go.
    Stop();
    if (mLoader != nullptr)
    {
        mLoader->WakeUp();
    }
    Join();
}

Bool LoaderThread::Start()
{
    if (mLoader != nullptr)
    {
        mLoader->ClearStopRequest();
    }
    return System::Thread::Start();
}

Bool LoaderThread::ProcessLoop(Bool oneStep)
{
    if (!mLoader->ProcessUnloadRequests(oneStep))
    {
        System::ErrorPrint("Core::LoaderThread::Run(): Package unloading failed");
    }
    if (!oneStep)
    {
        LoopHook();
    }
    if (!mLoader->ProcessLoadRequests(oneStep))
    {
        System::ErrorPrint("Core::LoaderThread::Run(): Package loading failed");
    }
    if (mLoader->IsShutDown())
    {
        return false;
    }
    if (!oneStep)
    {
        LoopHook();
    }
    return true;
}

Bool LoaderThread::Run()
{
    mEngine->RegisterLoaderThread();
    while (IsRunning())
    {
        if (!mLoader->WaitForRequests())
        {
            System::ErrorPrint("Core::LoaderThread::Run(): Wait failed");
            break;
        }
        if (!IsRunning() || !ProcessLoop(false))
        {
            break;
        }
    }
    SetRunning(false);
    mEngine->PostLoaderTerminated();
    mEngine->UnregisterLoaderThread();
    return true;
}
} // namespace Vesk::Core
