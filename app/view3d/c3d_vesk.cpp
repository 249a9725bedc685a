#include "app/view3d/c3d_vesk.h"

#include "app/view3d/c3d_vesk_video_interface.h"
#include "app/view3d/i_view.h"
#include "engine/core/i_app.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/factory.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_pointer_devices.h"
#include "platform/mfc/window_render.h"
#include "platform/plog/log.h"
#include "platform/win32/win_screen.h"

#include <exception>

namespace
{
const wchar_t* const kWindowClassName = L"Direct3DWindow";
// The window class stays registered for the life of the process once a host registered it.
bool gWindowClassRegistered = false;
// The statistics the engine's statistics text shows: frames per second only.
constexpr Vesk::UInt32 kFramesPerSecondStatistic = 1;
// The wheel delta of one notch.
constexpr int kWheelDelta = 120;
// Bit 24 of a key message's lParam: an extended key (the right Ctrl key).
constexpr LPARAM kExtendedKeyBit = LPARAM(1) << 24;

// The engine's video back end on this platform: OpenGL through EGL in place of Direct3D 9.
constexpr Vesk::IEnums::VideoApi kVideoApi = Vesk::IEnums::VideoApi::GLES20;

Vesk::Core::Engine* AsEngine(Vesk::IEngine* engine)
{
    return static_cast<Vesk::Core::Engine*>(engine);
}
} // namespace

Vesk::Bool C3D_Vesk::FileInterface::GetFullPath(const Vesk::String& name, Vesk::IEnums::FileCategory,
                                                Vesk::String& path)
{
    path = name;
    return true;
}

C3D_Vesk::C3D_Vesk(IView* view, Vesk::IApp* app) : mView(view), mApp(app) {}

C3D_Vesk::~C3D_Vesk() = default;

bool C3D_Vesk::RegisterWindowClass()
{
    if (gWindowClassRegistered)
    {
        return true;
    }
    WNDCLASSW windowClass{};
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &C3D_Vesk::WindowProc;
    windowClass.hInstance = mInstance;
    windowClass.lpszClassName = kWindowClassName;
    gWindowClassRegistered = RegisterClassW(&windowClass) != 0;
    return gWindowClassRegistered;
}

bool C3D_Vesk::Init(HINSTANCE instance, HWND parent)
{
    mInstance = instance;
    if (!RegisterWindowClass())
    {
        PLOG_ERROR_("C3D_Vesk::Init") << "Platform::Win32::Gdi::Window::Init(): Failed to register window class";
        return false;
    }
    mWindow = CreateWindowExW(0, kWindowClassName, L"", WS_CHILD, 0, 0, 100, 100, parent, nullptr, instance, this);
    if (mWindow == nullptr)
    {
        PLOG_ERROR_("C3D_Vesk::Init") << "Platform::Win32::Gdi::Window::Open(): Failed to create window";
        return false;
    }
    mDeviceContext = GetDC(mWindow);
    if (mDeviceContext == nullptr)
    {
        PLOG_ERROR_("C3D_Vesk::Init") << "Platform::Win32::Gdi::Window::Open(): Failed to get device context";
        return false;
    }
    AfxSetWindowPixelSource(mWindow,
                            [this](AfxWindowPixels& pixels)
                            {
                                const bool shown = ShownPixels(&pixels.data, &pixels.width, &pixels.height);
                                pixels.pitch = pixels.width * 4;
                                return shown;
                            });
    ShowWindow(mWindow, SW_SHOW);
    SetForegroundWindow(mWindow);
    SetFocus(mWindow);

    mFileInterface = new FileInterface();
    mFactory = new Vesk::Factory();
    if (!mFactory->Init(nullptr))
    {
        return false;
    }
    mPlatformConfiguration = mFactory->CreatePlatformConfiguration();
    if (mPlatformConfiguration == nullptr)
    {
        return false;
    }
    mEngineConfiguration = mPlatformConfiguration->GetEngineConfiguration();
    mAppConfiguration = mPlatformConfiguration->GetAppConfiguration();
    mDeviceHandler = mFactory->CreateDeviceHandler();
    if (mDeviceHandler == nullptr)
    {
        return false;
    }
    mEngineConfiguration->SetVideoApi(kVideoApi);
    mEngineConfiguration->SetAudioApi(Vesk::IEnums::AudioApi::DUMMY);
    mEngineConfiguration->SetVerticalSync(false);
    mEngine = mFactory->CreateEngine();
    if (mEngine == nullptr)
    {
        return false;
    }
    mAppConfiguration->SetStatisticsFlags(kFramesPerSecondStatistic);
    if (mApp == nullptr || !mApp->Configure(mEngineConfiguration, mFileInterface) ||
        !mDeviceHandler->Init(mAppConfiguration))
    {
        return false;
    }
    const Vesk::String deviceName("BuiltIn");
    mMouse = mDeviceHandler->CreateMouse(deviceName);
    mRawMouse = mDeviceHandler->CreateRawMouse(deviceName);
    mRawKeyboard = mDeviceHandler->CreateRawKeyboard(deviceName);
    if (mMouse == nullptr || mRawMouse == nullptr || mRawKeyboard == nullptr)
    {
        return false;
    }

    mVideoInterface = new VideoInterface(mEngineConfiguration);
    if (!mVideoInterface->Init(instance, mWindow, mDeviceContext, kWindowClassName))
    {
        return false;
    }
    mVideoInterface->ActivateRenderContext();
    mDeviceHandler->SetVideoInterface(mVideoInterface);
    mAudioInterface = new AudioInterface();
    mDeviceHandler->SetAudioInterface(mAudioInterface);
    mDeviceHandler->SetFileInterface(mFileInterface);
    if (!mEngine->Init(mApp, mEngineConfiguration, mDeviceHandler) || !mEngine->Start())
    {
        return false;
    }
    SetFocus(mWindow);
    return true;
}

bool C3D_Vesk::DeInit()
{
    if (mEngine != nullptr)
    {
        Vesk::Core::Engine* engine = AsEngine(mEngine);
        if (engine->IsStarted())
        {
            engine->Stop();
        }
        if (engine->IsInitialized())
        {
            engine->DeInit();
        }
    }
    delete mAudioInterface;
    mAudioInterface = nullptr;
    if (mVideoInterface != nullptr)
    {
        mVideoInterface->DeInit();
        delete mVideoInterface;
        mVideoInterface = nullptr;
    }
    if (mDeviceHandler != nullptr)
    {
        if (mRawKeyboard != nullptr)
        {
            mDeviceHandler->DestroyRawKeyboard(mRawKeyboard);
        }
        if (mRawMouse != nullptr)
        {
            mDeviceHandler->DestroyRawMouse(mRawMouse);
        }
        if (mMouse != nullptr)
        {
            mDeviceHandler->DestroyMouse(mMouse);
        }
        mDeviceHandler->DeInit();
    }
    if (mFactory != nullptr)
    {
        if (mEngine != nullptr)
        {
            mFactory->DestroyEngine(mEngine);
        }
        if (mDeviceHandler != nullptr)
        {
            mFactory->DestroyDeviceHandler(mDeviceHandler);
        }
        if (mPlatformConfiguration != nullptr)
        {
            mFactory->DestroyPlatformConfiguration(mPlatformConfiguration);
        }
        mEngineConfiguration = nullptr;
        mAppConfiguration = nullptr;
        mFactory->DeInit();
        delete mFactory;
        mFactory = nullptr;
    }
    delete mFileInterface;
    mFileInterface = nullptr;
    mShownPixels.Clear();
    mShownWidth = 0;
    mShownHeight = 0;
    if (mWindow != nullptr)
    {
        AfxSetWindowPixelSource(mWindow, nullptr);
        if (mDeviceContext != nullptr)
        {
            ReleaseDC(mWindow, mDeviceContext);
            mDeviceContext = nullptr;
        }
        DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    return true;
}

bool C3D_Vesk::Resize(Vesk::UInt32 width, Vesk::UInt32 height)
{
    SetWindowPos(mWindow, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height), SWP_NOZORDER);
    SetSize(width, height);
    if (mAppConfiguration != nullptr)
    {
        mAppConfiguration->SetDisplaySize(width, height);
    }
    return mVideoInterface != nullptr && mVideoInterface->Resize(width, height);
}

void C3D_Vesk::SetSize(Vesk::UInt32 width, Vesk::UInt32 height)
{
    mWidth = width;
    mHeight = height;
}

bool C3D_Vesk::BeginFrame()
{
    if (mVideoInterface != nullptr)
    {
        mVideoInterface->BeginFrame();
    }
    return mEngine != nullptr && mEngine->BeginFrame();
}

bool C3D_Vesk::EndFrame()
{
    if (mEngine != nullptr)
    {
        mEngine->EndFrame();
    }
    return mVideoInterface != nullptr && mVideoInterface->EndFrame();
}

bool C3D_Vesk::SwapBuffers()
{
    return mVideoInterface != nullptr && mVideoInterface->SwapBuffers();
}

void C3D_Vesk::Redraw()
{
    RedrawWindow(mWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

HWND C3D_Vesk::GetWindowHandle()
{
    return mWindow;
}

HDC C3D_Vesk::GetDeviceContext()
{
    return mDeviceContext;
}

Vesk::UInt32 C3D_Vesk::GetWidth()
{
    return mVideoInterface != nullptr ? mVideoInterface->GetWidth() : 0;
}

Vesk::UInt32 C3D_Vesk::GetHeight()
{
    return mVideoInterface != nullptr ? mVideoInterface->GetHeight() : 0;
}

bool C3D_Vesk::PauseEngine()
{
    return mEngine != nullptr && mEngine->Pause();
}

bool C3D_Vesk::ContinueEngine()
{
    return mEngine != nullptr && mEngine->Continue();
}

bool C3D_Vesk::ShownPixels(const unsigned char** data, int* width, int* height)
{
    if (mShownStale)
    {
        mShownStale = false;
        mShownWidth = 0;
        mShownHeight = 0;
        if (mVideoInterface == nullptr || !mVideoInterface->ReadFrame(mShownPixels, mShownWidth, mShownHeight))
        {
            mShownWidth = 0;
            mShownHeight = 0;
        }
    }
    if (mShownWidth == 0 || mShownHeight == 0)
    {
        return false;
    }
    *data = mShownPixels.GetItems();
    *width = static_cast<int>(mShownWidth);
    *height = static_cast<int>(mShownHeight);
    return true;
}

void C3D_Vesk::PollCursor()
{
    POINT cursor{};
    if (!GetCursorPos(&cursor) || (cursor.x == mLastCursorPosition.x && cursor.y == mLastCursorPosition.y))
    {
        return;
    }
    mLastCursorPosition = cursor;
    ScreenToClient(mWindow, &cursor);
    const LPARAM packed = static_cast<LPARAM>((static_cast<DWORD>(cursor.x) & 0xFFFFu) |
                                              ((static_cast<DWORD>(cursor.y) & 0xFFFFu) << 16));
    OnMouseEvent(packed, kMouseMove, kNoButton);
}

bool C3D_Vesk::OnMouseEvent(LPARAM lParam, Vesk::SInt32 event, Vesk::SInt32 button)
{
    if (button != kNoButton && (GetMessageExtraInfo() & kPenOrTouchMask) == kPenOrTouchSignature)
    {
        return false;
    }
    if (mMouse == nullptr)
    {
        return false;
    }
    const float x = static_cast<float>(GET_X_LPARAM(lParam));
    const float y = static_cast<float>(GET_Y_LPARAM(lParam));
    // Before the first Resize the size is 0 and the positions are meaningless, as they are on that platform.
    const float scaledX = 2.0f * x / (static_cast<float>(mWidth) - 1.0f) - 1.0f;
    const float scaledY = 1.0f - 2.0f * y / (static_cast<float>(mHeight) - 1.0f);
    mMouse->SetMouseEvent(event, button, scaledX, scaledY);
    return true;
}

bool C3D_Vesk::OnKeyEvent(WPARAM virtualKey, LPARAM lParam, Vesk::SInt32 event)
{
    if (mRawKeyboard == nullptr)
    {
        return false;
    }
    switch (virtualKey)
    {
    case VK_CONTROL:
        mRawKeyboard->SetRawKeyEvent(event, (lParam & kExtendedKeyBit) != 0 ? kRightControlCode : kLeftControlCode);
        return true;
    case VK_SPACE:
        mRawKeyboard->SetRawKeyEvent(event, kSpaceCode);
        return true;
    default:
        return false;
    }
}

bool C3D_Vesk::OnWheelEvent(Vesk::SInt32 horizontal, Vesk::SInt32 vertical)
{
    if (mRawMouse == nullptr)
    {
        return false;
    }
    mRawMouse->SetRawMouseEvent(Vesk::IRawMouse::kWheel, horizontal, vertical);
    return true;
}

LRESULT C3D_Vesk::ForwardToView(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (mView != nullptr && mView->OnWindowMessage(window, message, wParam, lParam))
    {
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT C3D_Vesk::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        PollCursor();
        BeginFrame();
        SwapBuffers();
        EndFrame();
        // The window shows the new frame (the screen shows it anew).
        mShownStale = true;
        KesWin32::MarkScreenChanged(window);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_KEYDOWN:
        OnKeyEvent(wParam, lParam, kKeyPress);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_KEYUP:
        OnKeyEvent(wParam, lParam, kKeyRelease);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_MOUSEMOVE:
        return ForwardToView(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        SetFocus(window);
        OnMouseEvent(lParam, kMousePress, kLeftButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_LBUTTONUP:
        OnMouseEvent(lParam, kMouseRelease, kLeftButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_RBUTTONDOWN:
        OnMouseEvent(lParam, kMousePress, kRightButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_RBUTTONUP:
        OnMouseEvent(lParam, kMouseRelease, kRightButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_MBUTTONDOWN:
        SetFocus(window);
        OnMouseEvent(lParam, kMousePress, kMiddleButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_MBUTTONUP:
        OnMouseEvent(lParam, kMouseRelease, kMiddleButton);
        return ForwardToView(window, message, wParam, lParam);
    case WM_MOUSEWHEEL:
        OnWheelEvent(0, GET_WHEEL_DELTA_WPARAM(wParam) / kWheelDelta);
        return 0;
    case WM_MOUSEHWHEEL:
        OnWheelEvent(GET_WHEEL_DELTA_WPARAM(wParam) / kWheelDelta, 0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK C3D_Vesk::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* host = reinterpret_cast<C3D_Vesk*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host == nullptr)
    {
        if (message == WM_CREATE)
        {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try
    {
        return host->Message(window, message, wParam, lParam);
    }
    catch (const std::exception& exception)
    {
        PLOG_ERROR_("C3D_Vesk::Message") << "Caught an exception when trying to draw 3D view. Exception message: "
                                         << exception.what();
        return 0;
    }
}
