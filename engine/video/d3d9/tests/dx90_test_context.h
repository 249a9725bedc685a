// A Direct3D 9 renderer on a recording device, as the back end's tests use it: the host's video interface hands
// out the device, the test thread is the render thread, and the renderer is initialised and started.
#pragma once

#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/core/linked_configurations.h"
#include "engine/video/d3d9/dx90_renderer.h"
#include "platform/d3d/recording_device9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Video::Dx90::Testing
{
class RecordingVideoInterface final : public IVideoInterface
{
public:
    explicit RecordingVideoInterface(D3dLayer::RecordingDevice9* device) : mDevice(device) {}
    Bool IsAnyThreadAllowed() const override { return false; }
    void* GetNativeDevice() const override { return static_cast<IDirect3DDevice9*>(mDevice); }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool ActivateLoaderContext() override { return true; }
    Bool DeactivateLoaderContext() override { return true; }
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }

    D3dLayer::RecordingDevice9* mDevice;
};

class Dx90Context
{
public:
    static constexpr UInt32 Width = 640;
    static constexpr UInt32 Height = 480;

    explicit Dx90Context(const D3DCAPS9& caps = D3dLayer::RecordingDevice9::DefaultCaps(), Bool start = true)
        : mDevice(new D3dLayer::RecordingDevice9(Width, Height, caps)), mVideo(mDevice)
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mInitialised = mRenderer.Init(nullptr, mPlatform->GetAppConfiguration(), &mFeatures, &mVideo, Width, Height);
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        mStarted = start && mRenderer.Start();
    }
    ~Dx90Context()
    {
        for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        {
            (*it)->DeInit();
            mRenderer.DestroyObject(*it);
        }
        mRenderer.Stop();
        mRenderer.DeInit();
        Util::LinkedConfigurations::Destroy(mPlatform);
        mDevice->Release();
    }
    Dx90Context(const Dx90Context&) = delete;
    Dx90Context& operator=(const Dx90Context&) = delete;

    // An object of the registered class, destroyed with the context; null for an unknown class.
    template <class T> T* Create(const char* className)
    {
        IObject* object = mRenderer.CreateObject(String(className));
        if (object == nullptr)
        {
            ADD_FAILURE() << "no class " << className;
            return nullptr;
        }
        mObjects.push_back(object);
        return dynamic_cast<T*>(object);
    }

    // The texts of the calls recorded since the last ClearCalls.
    std::vector<std::string> Calls() const { return mDevice->CallTexts(); }
    // The names of the recorded calls that are in the list, in order.
    std::vector<std::string> CallNames(const std::vector<std::string>& wanted) const
    {
        std::vector<std::string> names;
        for (const D3dLayer::Call9& call : mDevice->Calls())
        {
            for (const std::string& name : wanted)
            {
                if (call.name == name)
                {
                    names.push_back(call.name);
                }
            }
        }
        return names;
    }
    // Every recorded call succeeded.
    testing::AssertionResult AllCallsSucceeded() const
    {
        for (const D3dLayer::Call9& call : mDevice->Calls())
        {
            if (call.result != S_OK)
            {
                return testing::AssertionFailure() << "refused: " << call.Text();
            }
        }
        return testing::AssertionSuccess();
    }
    State& GetState() { return *mRenderer.GetState(); }

    D3dLayer::RecordingDevice9* mDevice;
    RecordingVideoInterface mVideo;
    Util::FeatureSet mFeatures;
    IPlatformConfiguration* mPlatform = nullptr;
    Renderer mRenderer;
    Bool mInitialised = false;
    Bool mStarted = false;
    std::vector<IObject*> mObjects;
};

// The text of a SetRenderState call as the device records it.
inline std::string RenderState(DWORD state, DWORD value)
{
    return "SetRenderState(" + std::to_string(state) + ", " + std::to_string(value) + ")";
}
} // namespace Vesk::Video::Dx90::Testing
