// Thread registration and the render-thread hand-off: each call runs exactly once, on the thread the decision
// matrix names, and no lock is held while a caller waits for the render thread.

#include "engine/base/i_method_call.h"
#include "engine/base/thread.h"
#include "engine/video/core/tests/recording_back_end.h"
#include "testing/captured_output.h"
#include "testing/vesk/recording_video_interface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Vesk::Video::Testing
{
namespace
{
using Vesk::Testing::RecordingVideoInterface;

// Records on which thread it ran and how often.
class RecordingCall final : public IMethodCall
{
public:
    RecordingCall(std::atomic<int>* runs, std::atomic<UInt64>* thread, Bool result = true)
        : mRuns(runs), mThread(thread), mResult(result)
    {
    }
    Bool Invoke() const override
    {
        ++*mRuns;
        mThread->store(System::Thread::GetCurrentThreadId());
        const Bool result = mResult;
        delete this;
        return result;
    }

private:
    std::atomic<int>* mRuns;
    std::atomic<UInt64>* mThread;
    Bool mResult;
};

// The engine's hand-off as the engine core does it: a call from the render thread runs at once; one from any
// other thread is queued, and that thread waits until the render thread has run it (Pump).
class QueueingEngine final : public IEngine
{
public:
    explicit QueueingEngine(UInt64 renderThread) : mRenderThread(renderThread) {}

    Bool InvokeMethodCall(const IMethodCall* call, Bool) override
    {
        ++mAccepted;
        if (mRefuse)
        {
            return false;
        }
        if (System::Thread::GetCurrentThreadId() == mRenderThread)
        {
            call->Invoke();
            return true;
        }
        std::unique_lock<std::mutex> lock(mLock);
        mQueue.push_back(call);
        mChanged.notify_all();
        mChanged.wait(lock, [&] { return mQueue.empty(); });
        return true;
    }

    // Render thread: waits for one queued call and runs it.
    void PumpOne()
    {
        std::unique_lock<std::mutex> lock(mLock);
        mChanged.wait(lock, [&] { return !mQueue.empty(); });
        const IMethodCall* call = mQueue.front();
        lock.unlock();
        call->Invoke();
        lock.lock();
        mQueue.pop_front();
        mChanged.notify_all();
    }
    // Render thread: waits until a caller is blocked in InvokeMethodCall.
    void WaitForCaller()
    {
        std::unique_lock<std::mutex> lock(mLock);
        mChanged.wait(lock, [&] { return !mQueue.empty(); });
    }

    std::atomic<int> mAccepted{0};
    Bool mRefuse = false;

private:
    UInt64 mRenderThread;
    std::mutex mLock;
    std::condition_variable mChanged;
    std::deque<const IMethodCall*> mQueue;
};

enum class Kind
{
    RENDER,
    LOGIC,
    LOADER,
    UNREGISTERED,
};

class RendererThreadsTest : public ::testing::Test
{
protected:
    void Open(Bool sharedDevice, Bool anyThread)
    {
        mVideo = std::make_unique<RecordingVideoInterface>(nullptr, sharedDevice);
        ASSERT_TRUE(mSetup.Open(mRenderer, &mEngine, mVideo.get()));
        // Init read the setting already; the fixture's configuration allows any thread by default.
        mSetup.GetAppConfiguration()->GetEngineConfiguration()->SetAnyCallerThreadAllowed(anyThread);
        mRenderer.Init(&mEngine, mSetup.GetAppConfiguration(),
                       mSetup.GetAppConfiguration()->GetEngineConfiguration()->GetFeatureSet(), mVideo.get(), 640, 480);
        ASSERT_TRUE(mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId()));
    }
    void TearDown() override { mSetup.Close(mRenderer); }

    RendererFixture mSetup;
    RecordingBackEnd mRenderer;
    QueueingEngine mEngine{System::Thread::GetCurrentThreadId()};
    std::unique_ptr<RecordingVideoInterface> mVideo;
};

TEST_F(RendererThreadsTest, EachCallRunsOnceOnTheThreadTheMatrixNames)
{
    struct Case
    {
        Kind kind;
        Bool sharedDevice;
        Bool anyThread;
        Bool defer;
        Bool runsOnCaller;
    };
    const Case cases[] = {{Kind::RENDER, true, true, false, true},        {Kind::RENDER, true, true, true, true},
                          {Kind::RENDER, false, false, true, true},       {Kind::LOADER, true, true, false, true},
                          {Kind::LOADER, true, true, true, false},        {Kind::LOADER, false, true, false, false},
                          {Kind::LOADER, true, false, false, false},      {Kind::LOGIC, true, true, false, false},
                          {Kind::LOGIC, true, true, true, false},         {Kind::UNREGISTERED, true, true, false, true},
                          {Kind::UNREGISTERED, false, true, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << ", shared " << c.sharedDevice
                                          << ", any thread " << c.anyThread << ", defer " << c.defer);
        RecordingBackEnd renderer;
        RendererFixture setup;
        RecordingVideoInterface video(nullptr, c.sharedDevice);
        const UInt64 renderThread = System::Thread::GetCurrentThreadId();
        QueueingEngine engine(renderThread);
        ASSERT_TRUE(setup.Open(renderer, &engine, &video));
        setup.GetAppConfiguration()->GetEngineConfiguration()->SetAnyCallerThreadAllowed(c.anyThread);
        renderer.Init(&engine, setup.GetAppConfiguration(),
                      setup.GetAppConfiguration()->GetEngineConfiguration()->GetFeatureSet(), &video, 640, 480);
        ASSERT_TRUE(renderer.RegisterRenderThread(renderThread));

        std::atomic<int> runs{0};
        std::atomic<UInt64> ranOn{0};
        std::atomic<UInt64> callerThread{0};
        std::atomic<Bool> result{false};
        const auto call = [&]
        {
            const UInt64 self = System::Thread::GetCurrentThreadId();
            callerThread.store(self);
            if (c.kind == Kind::LOGIC)
            {
                renderer.RegisterLogicThread(self);
            }
            else if (c.kind == Kind::LOADER)
            {
                renderer.RegisterLoaderThread(self);
            }
            result.store(renderer.InvokeOnRenderThread(new RecordingCall(&runs, &ranOn), c.defer));
        };
        if (c.kind == Kind::RENDER)
        {
            call();
        }
        else
        {
            std::thread caller(call);
            if (!c.runsOnCaller)
            {
                engine.PumpOne();
            }
            caller.join();
        }
        EXPECT_TRUE(result.load());
        EXPECT_EQ(runs.load(), 1);
        EXPECT_EQ(ranOn.load(), c.runsOnCaller ? callerThread.load() : renderThread);
        EXPECT_EQ(engine.mAccepted.load(), c.runsOnCaller ? 0 : 1);
        setup.Close(renderer);
    }
}

TEST_F(RendererThreadsTest, NoLockIsHeldWhileALoaderWaitsForTheRenderThread)
{
    Open(false, true);
    std::atomic<int> runs{0};
    std::atomic<UInt64> ranOn{0};
    std::thread loader(
        [&]
        {
            mRenderer.RegisterLoaderThread(System::Thread::GetCurrentThreadId());
            mRenderer.GetUniformNameId("uLoader");
            EXPECT_TRUE(mRenderer.InvokeOnRenderThread(new RecordingCall(&runs, &ranOn), false));
        });
    mEngine.WaitForCaller();
    // Everything the render thread does in a frame takes the renderer's locks; none may be held by the waiter.
    EXPECT_TRUE(mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId()));
    EXPECT_EQ(mRenderer.GetUniformNameId("uLoader"), 0u);
    EXPECT_TRUE(mRenderer.IsRenderThread());
    EXPECT_FALSE(mRenderer.IsLoaderThread());
    EXPECT_TRUE(mRenderer.BeginSubmission());
    EXPECT_TRUE(mRenderer.EndSubmission());
    EXPECT_TRUE(mRenderer.BeginRendering(true));
    EXPECT_TRUE(mRenderer.EndRendering());
    mEngine.PumpOne();
    loader.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(ranOn.load(), System::Thread::GetCurrentThreadId());
}

TEST_F(RendererThreadsTest, FailuresAreReportedAndTheCallIsNotLost)
{
    Open(false, false);
    std::atomic<int> runs{0};
    std::atomic<UInt64> ranOn{0};
    const std::string immediate = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(mRenderer.InvokeOnRenderThread(new RecordingCall(&runs, &ranOn, false), false)); });
    EXPECT_NE(immediate.find("Immediate invocation failed"), std::string::npos);
    EXPECT_EQ(runs.load(), 1);
    mEngine.mRefuse = true;
    const std::string deferred = TestSupport::PrintedToStderr(
        [&]
        {
            // Refused by the engine: the renderer deletes the call (ASan reports a leak otherwise).
            std::thread other(
                [&] { EXPECT_FALSE(mRenderer.InvokeOnRenderThread(new RecordingCall(&runs, &ranOn), true)); });
            other.join();
        });
    EXPECT_NE(deferred.find("Deferred invocation failed"), std::string::npos);
    EXPECT_EQ(runs.load(), 1);
}

TEST_F(RendererThreadsTest, RegistrationKeepsEightDistinctIdsPerKind)
{
    Open(true, true);
    EXPECT_TRUE(mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId()));
    for (UInt64 id = 100; id < 108; ++id)
    {
        EXPECT_TRUE(mRenderer.RegisterLogicThread(id));
    }
    EXPECT_TRUE(mRenderer.RegisterLogicThread(104));
    const std::string tooMany = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.RegisterLogicThread(108)); });
    EXPECT_NE(tooMany.find("RegisterLogicThread"), std::string::npos);
    EXPECT_NE(tooMany.find("Too many threads"), std::string::npos);
    EXPECT_TRUE(mRenderer.UnregisterLogicThread(100));
    EXPECT_TRUE(mRenderer.RegisterLogicThread(108));
    const std::string unknown =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.UnregisterLoaderThread(100)); });
    EXPECT_NE(unknown.find("Unknown thread"), std::string::npos);
    EXPECT_TRUE(mRenderer.IsRenderThread());
    EXPECT_FALSE(mRenderer.IsLogicThread());
    // Stop forgets every thread.
    EXPECT_TRUE(mRenderer.Stop());
    EXPECT_FALSE(mRenderer.IsRenderThread());
    EXPECT_TRUE(mRenderer.RegisterLogicThread(1));
}
} // namespace
} // namespace Vesk::Video::Testing
