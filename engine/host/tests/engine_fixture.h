// An engine as a host starts it: the factory, the linked configurations, the device handler with headless video
// and audio interfaces and the tools' file interface, and an application that records its calls, all on a virtual
// clock. Tests set configuration items before Start (StartEngine) and read the engine's parts afterwards.
#pragma once

#include "engine/base/tools_file_interface.h"
#include "engine/core/app_base.h"
#include "engine/core/clock.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/factory.h"
#include "engine/host/headless_interfaces.h"
#include "testing/vesk/virtual_clock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include <string>
#include <vector>

namespace Vesk::Core::Testing
{
// The path of one of the tests' packages ("scene", "overlay").
inline String TestPackage(const char* name)
{
    return String((std::string(KES_ENGINE_TEST_PACKAGES) + "/" + name + ".veskpkg").c_str());
}

class RecordingApp final : public App::AppBase
{
public:
    Bool Init(const IAppState*) override
    {
        mCalls.push_back("Init");
        return mInitResult;
    }
    Bool DeInit(const IAppState*) override
    {
        mCalls.push_back("DeInit");
        return true;
    }

    std::vector<std::string> mCalls;
    Bool mInitResult = true;
};

class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture()
    {
        mFactory.Init(nullptr);
        mPlatform = mFactory.CreatePlatformConfiguration();
        mEngineConfiguration = mPlatform->GetEngineConfiguration();
        mAppConfiguration = mPlatform->GetAppConfiguration();
        IDeviceHandler* handler = mFactory.CreateDeviceHandler();
        mDeviceHandler = static_cast<DeviceHandler*>(handler);
        mDeviceHandler->Init(mAppConfiguration);
        mDeviceHandler->SetVideoInterface(&mVideo);
        mDeviceHandler->SetAudioInterface(&mAudio);
        mDeviceHandler->SetFileInterface(&mFiles);
        mEngine = static_cast<Engine*>(mFactory.CreateEngine());
    }

    ~EngineFixture() override
    {
        if (mEngine != nullptr)
        {
            if (mEngine->IsInitialized())
            {
                mEngine->Stop();
            }
            mEngine->DeInit();
            IEngine* engine = mEngine;
            mFactory.DestroyEngine(engine);
        }
        mDeviceHandler->DeInit();
        IDeviceHandler* handler = mDeviceHandler;
        mFactory.DestroyDeviceHandler(handler);
        mFactory.DestroyPlatformConfiguration(mPlatform);
        mFactory.DeInit();
    }

    Bool InitEngine() { return mEngine->Init(&mApp, mEngineConfiguration, mDeviceHandler); }
    Bool StartEngine() { return InitEngine() && mEngine->Start(); }
    // One frame after the virtual clock moved on by the given seconds.
    Bool RunFrame(Double seconds = 1.0 / 60.0)
    {
        mClock.AdvanceSeconds(seconds);
        return mEngine->BeginFrame() && mEngine->EndFrame();
    }
    // Frames until the condition holds or the limit is reached; whether it held.
    // Frames until the condition holds. The loader works on a thread of its own, which a loaded machine can keep
    // waiting for longer than the frames take: the frames go on, yielding, until both the frame limit and 20 seconds
    // have passed.
    template <class Condition> Bool RunFramesUntil(Condition condition, UInt32 limit = 5000)
    {
        const auto start = std::chrono::steady_clock::now();
        for (UInt32 i = 0; !condition(); ++i)
        {
            if (i >= limit && std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
            {
                return false;
            }
            if (!RunFrame())
            {
                return condition();
            }
            std::this_thread::yield();
        }
        return true;
    }
    void UseSequentialLogic() { mEngineConfiguration->SetLogicThreadMode(IEnums::RunLoopMode::SEQUENTIAL); }

    Vesk::Testing::VirtualClock mClock;
    Factory mFactory;
    IPlatformConfiguration* mPlatform = nullptr;
    IEngineConfiguration* mEngineConfiguration = nullptr;
    IAppConfiguration* mAppConfiguration = nullptr;
    DeviceHandler* mDeviceHandler = nullptr;
    HeadlessVideoInterface mVideo;
    HeadlessAudioInterface mAudio;
    Util::ToolsFileInterface mFiles;
    RecordingApp mApp;
    Engine* mEngine = nullptr;
};
} // namespace Vesk::Core::Testing
