// What the tests of the engine host share: a test application that runs the null renderer with the logic inside
// BeginFrame, a view that records messages, a parent window, and a fixture with a started host on a virtual clock.
// Without an EGL device the fixture's tests are skipped.
#pragma once

#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_vesk_video_interface.h"
#include "app/view3d/i_view.h"
#include "engine/core/app_base.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_app_state.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_loader.h"
#include "engine/host/engine.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "platform/egl/egl_context.h"
#include "testing/vesk/virtual_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HostTest
{
using Vesk::UInt32;
using Vesk::UInt8;

// The application a test host starts: the null renderer draws nothing, so the frame buffer shows what the video
// interface's activation cleared and what a test draws itself; the logic runs inside BeginFrame.
class HostTestApp final : public Vesk::App::AppBase
{
public:
    Vesk::Bool Configure(Vesk::IEngineConfiguration* engineConfiguration, Vesk::IFileInterface*) override
    {
        mConfigured = engineConfiguration;
        if (mFailConfigure)
        {
            return false;
        }
        mVideoApiSetByHost = engineConfiguration->GetVideoApi();
        mVerticalSyncSetByHost = engineConfiguration->GetVerticalSync();
        if (!mKeepVideoApi)
        {
            engineConfiguration->SetVideoApi(Vesk::IEnums::VideoApi::DUMMY);
        }
        engineConfiguration->SetLogicThreadMode(Vesk::IEnums::RunLoopMode::SEQUENTIAL);
        return true;
    }
    Vesk::Bool Init(const Vesk::IAppState* state) override
    {
        ++mInits;
        if (mFailInit)
        {
            return false;
        }
        for (const std::string& package : mPackages)
        {
            state->GetLoader()->AddPackage(Vesk::String(package.c_str()), 0);
        }
        return true;
    }
    Vesk::Bool DeInit(const Vesk::IAppState*) override
    {
        ++mDeInits;
        return true;
    }

    bool mFailConfigure = false;
    bool mFailInit = false;
    // Keep the host's video back end (OpenGL) instead of the null renderer.
    bool mKeepVideoApi = false;
    // Start-up packages (paths) that Init queues.
    std::vector<std::string> mPackages;
    Vesk::IEngineConfiguration* mConfigured = nullptr;
    Vesk::IEnums::VideoApi mVideoApiSetByHost = Vesk::IEnums::VideoApi::DEFAULT;
    Vesk::Bool mVerticalSyncSetByHost = true;
    int mInits = 0;
    int mDeInits = 0;
};

// A view that records the messages it sees and answers with a set result; it can also throw.
class RecordingView final : public IView
{
public:
    bool OnWindowMessage(HWND, UINT message, WPARAM, LPARAM) override
    {
        mMessages.push_back(message);
        if (mThrow)
        {
            throw std::runtime_error("view failed");
        }
        return mHandles;
    }

    std::vector<UINT> mMessages;
    bool mHandles = false;
    bool mThrow = false;
};

inline LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

inline HWND MakeParentWindow()
{
    static const bool registered = []
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &ParentProc;
        windowClass.lpszClassName = "HostTestParent";
        return RegisterClassA(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, "HostTestParent", "3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                           nullptr, nullptr, nullptr);
}

// A package of the standard 3D set as the build writes it beside the program.
inline std::string Standard3dPackageFile(const std::string& name)
{
    return std::string(KES_STANDARD3D_DIR) + "/" + name + ".veskpkg";
}

// Expects the engine settings that both 3D views start their engine with (as ConfigureSceneEngine gives them).
inline void ExpectSceneEngineSettings(Vesk::IEngineConfiguration* configuration)
{
    EXPECT_TRUE(configuration->GetVerticalSync());
    EXPECT_EQ(configuration->GetDefaultResourceFileCategory(), Vesk::IEnums::FileCategory::ROOT);
    EXPECT_EQ(configuration->GetLogicThreadMode(), Vesk::IEnums::RunLoopMode::SEQUENTIAL);
    EXPECT_EQ(configuration->GetMaxAnisotropy(), 16.0f);
}

inline std::array<UInt8, 4> PixelAt(const UInt8* data, UInt32 pitch, UInt32 x, UInt32 y)
{
    const UInt8* p = data + static_cast<std::size_t>(y) * pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline const std::array<UInt8, 4> kRedBgrx{0, 0, 255, 255};

// Keeps the host's last capture as an RGB PNG of the given name in the test's temporary folder, to look at.
// The engine's debug overlay shows the frame rate of the real clock in the picture's corner; tests that compare
// pictures of different frames hide it.
inline void HideDebugOverlay(C3D_Vesk& host)
{
    Vesk::IAppConfiguration* configuration = static_cast<Vesk::Core::Engine*>(host.GetEngine())->GetAppConfiguration();
    configuration->SetSystemDebugLayerShown(false);
    configuration->SetUserDebugLayerShown(false);
}

inline void WriteCaptureToPng(C3D_Vesk& host, const std::string& name)
{
    const UInt8* data = host.GetCaptureData();
    const UInt32 pitch = host.GetCapturePitch();
    Vesk::Util::VideoSurface rgb(Vesk::IEnums::PixelFormat::R8_G8_B8, host.GetCaptureWidth(), host.GetCaptureHeight());
    UInt8* rows = rgb.GetMutablePixels().GetData();
    for (UInt32 y = 0; y < host.GetCaptureHeight(); ++y)
    {
        for (UInt32 x = 0; x < host.GetCaptureWidth(); ++x)
        {
            const std::array<UInt8, 4> bgrx = PixelAt(data, pitch, x, y);
            UInt8* to = rows + static_cast<std::size_t>(y) * rgb.GetBytesPerRow() + x * 3;
            to[0] = bgrx[2];
            to[1] = bgrx[1];
            to[2] = bgrx[0];
        }
    }
    EXPECT_TRUE(Vesk::Util::WritePngImageToFile(Vesk::String((::testing::TempDir() + name).c_str()), &rgb,
                                                Vesk::IEnums::CompressionType::DEFAULT));
}

// A pixel of the capture expected in a colour, within 6 steps per channel (the software rasteriser's rounding).
struct ExpectedPixel
{
    const char* what;
    UInt32 x, y;
    int red, green, blue;
};

inline void ExpectCapturePixels(C3D_Vesk& host, std::initializer_list<ExpectedPixel> pixels)
{
    for (const ExpectedPixel& pixel : pixels)
    {
        SCOPED_TRACE(pixel.what);
        const std::array<UInt8, 4> bgrx = PixelAt(host.GetCaptureData(), host.GetCapturePitch(), pixel.x, pixel.y);
        EXPECT_NEAR(bgrx[2], pixel.red, 6);
        EXPECT_NEAR(bgrx[1], pixel.green, 6);
        EXPECT_NEAR(bgrx[0], pixel.blue, 6);
    }
}

class C3dVeskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
        mParent = MakeParentWindow();
        ASSERT_NE(mParent, nullptr);
        mHost = std::make_unique<C3D_Vesk>(&mView, &mApp);
        ASSERT_TRUE(mHost->Init(nullptr, mParent));
        mHost->GetVideoInterface()->SetLostDeviceWait(0);
    }

    void TearDown() override
    {
        if (mHost != nullptr)
        {
            EXPECT_TRUE(mHost->DeInit());
        }
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
    }

    // Clears the frame buffer to a colour as the renderer would, bypassing the engine.
    void Paint(float red, float green, float blue)
    {
        ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
        glClearColor(red, green, blue, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Vesk::Testing::VirtualClock mClock;
    HostTestApp mApp;
    RecordingView mView;
    HWND mParent = nullptr;
    std::unique_ptr<C3D_Vesk> mHost;
};

// An engine with the OpenGL back end on a 320 x 200 off-screen frame buffer, started with the given packages and run
// ten frames on the virtual clock.
class PackageSceneTest : public ::testing::Test
{
protected:
    void StartWithPackages(const std::vector<std::string>& packages)
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device";
        }
        mApp.mKeepVideoApi = true;
        mApp.mPackages = packages;
        mParent = MakeParentWindow();
        mHost = std::make_unique<C3D_Vesk>(&mView, &mApp);
        ASSERT_TRUE(mHost->Init(nullptr, mParent));
        ASSERT_TRUE(mHost->Resize(320, 200));
        for (int frame = 0; frame < 10; ++frame)
        {
            mClock.AdvanceSeconds(1.0 / 60.0);
            mHost->Redraw();
        }
    }

    void TearDown() override
    {
        if (mHost != nullptr)
        {
            mHost->DeInit();
        }
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
    }

    Vesk::Core::Engine* GetEngine() const { return static_cast<Vesk::Core::Engine*>(mHost->GetEngine()); }

    Vesk::Testing::VirtualClock mClock;
    HostTestApp mApp;
    RecordingView mView;
    HWND mParent = nullptr;
    std::unique_ptr<C3D_Vesk> mHost;
};

} // namespace HostTest
