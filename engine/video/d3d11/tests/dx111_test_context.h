// A Direct3D 11 renderer on a recording device, as the back end's tests use it: the host's video interface hands
// out the immediate context, the test thread is the render thread, and the renderer is initialised and started.
#pragma once

#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/core/linked_configurations.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_shader.h"
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/recording_device11.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Video::Dx111::Testing
{
class RecordingVideoInterface final : public IVideoInterface
{
public:
    explicit RecordingVideoInterface(D3dLayer::RecordingDevice11* device) : mDevice(device) {}
    Bool IsAnyThreadAllowed() const override { return false; }
    void* GetNativeDevice() const override { return mDevice->Context(); }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool ActivateLoaderContext() override { return true; }
    Bool DeactivateLoaderContext() override { return true; }
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }

    D3dLayer::RecordingDevice11* mDevice;
};

class Dx111Context
{
public:
    static constexpr UInt32 kWidth = 640;
    static constexpr UInt32 kHeight = 480;

    explicit Dx111Context(D3D_FEATURE_LEVEL level = D3D_FEATURE_LEVEL_11_0)
        : mDevice(new D3dLayer::RecordingDevice11(kWidth, kHeight, level)), mVideo(mDevice)
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mInitialised = mRenderer.Init(nullptr, mPlatform->GetAppConfiguration(), &mFeatures, &mVideo, kWidth, kHeight);
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        mStarted = mRenderer.Start();
    }
    ~Dx111Context()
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
    Dx111Context(const Dx111Context&) = delete;
    Dx111Context& operator=(const Dx111Context&) = delete;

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

    std::vector<std::string> Calls() const { return mDevice->CallTexts(); }
    // The texts of the recorded calls whose name is in the list, in order.
    std::vector<std::string> CallsNamed(const std::vector<std::string>& wanted) const
    {
        std::vector<std::string> texts;
        for (const D3dLayer::Call& call : mDevice->Calls())
        {
            for (const std::string& name : wanted)
            {
                if (call.name == name)
                {
                    texts.push_back(call.Text());
                }
            }
        }
        return texts;
    }
    testing::AssertionResult AllCallsSucceeded() const
    {
        for (const D3dLayer::Call& call : mDevice->Calls())
        {
            if (call.result != S_OK)
            {
                return testing::AssertionFailure() << "refused: " << call.Text();
            }
        }
        return testing::AssertionSuccess();
    }
    State& GetState() { return *mRenderer.GetState(); }
    ID3D11DeviceContext* DeviceContext() const { return mDevice->Context(); }

    D3dLayer::RecordingDevice11* mDevice;
    RecordingVideoInterface mVideo;
    Util::FeatureSet mFeatures;
    IPlatformConfiguration* mPlatform = nullptr;
    Renderer mRenderer;
    Bool mInitialised = false;
    Bool mStarted = false;
    std::vector<IObject*> mObjects;
};

// The code of an HLSL source compiled with the layer's compiler for the entry "main"; empty on failure.
inline std::vector<UInt8> Compile(const char* source, const char* target)
{
    ID3DBlob* code = nullptr;
    const HRESULT result =
        D3DCompile(source, std::strlen(source), nullptr, nullptr, nullptr, "main", target, 0, 0, &code, nullptr);
    std::vector<UInt8> bytes;
    if (SUCCEEDED(result))
    {
        const auto* data = static_cast<const UInt8*>(code->GetBufferPointer());
        bytes.assign(data, data + code->GetBufferSize());
        code->Release();
    }
    return bytes;
}

// The id text that the device records for an object.
inline std::string IdText(IUnknown* object)
{
    const D3dLayer::ObjectRecord11* record = D3dLayer::RecordOf11(object);
    return std::to_string(record != nullptr ? record->id : 0);
}
} // namespace Vesk::Video::Dx111::Testing
