// C3D_Vesk: the engine host of one 3D view (the document's 3D view, the photogrammetry import view). It owns a
// child window of the view's window of class "Direct3DWindow", creates and configures the engine on the UI thread
// (which thereby becomes the engine's render thread), hands the engine its video, audio and file interfaces and
// three built-in input devices, runs exactly one engine frame for every paint of the child window, feeds mouse and
// keyboard input to the engine and to the view, and takes the engine down again. It also copies the current frame
// into a capture buffer and writes it as a BMP or JPEG file. The child window shows the latest frame: its pixels are
// read back from the frame buffer when a picture of the window is made (on screen, after every frame).
//
// Calling order: construct, Init once, Resize with the view's client size (again on every size change), any
// number of Redraw calls and paints, DeInit once, delete. The view and the application object are borrowed; every
// engine object and interface is owned. A failed Init leaves what it built until DeInit.
#pragma once

#include "engine/audio/i_audio_interface.h"
#include "engine/base/array.h"
#include "engine/base/tools_file_interface.h"
#include "platform/win32/windows.h"

#include <memory>

class IView;

namespace Vesk
{
class Factory;
class IApp;
class IAppConfiguration;
class IDeviceHandler;
class IEngine;
class IEngineConfiguration;
class IMouse;
class IPlatformConfiguration;
class IRawKeyboard;
class IRawMouse;
} // namespace Vesk

class C3D_Vesk
{
public:
    class VideoInterface;

    // The audio interface of a host whose engine plays no sound (the audio API is DUMMY).
    class AudioInterface final : public Vesk::IAudioInterface
    {
    public:
        Vesk::Bool IsAnyThreadAllowed() const override { return false; }
        const void* GetAudioContext() const override { return nullptr; }
        Vesk::Bool ActivateRenderContext() override { return true; }
        Vesk::Bool DeactivateRenderContext() override { return true; }
        Vesk::Bool IsRenderContextActive() const override { return true; }
    };

    // Every name is used as it stands, in any category: the application object and the logic pass absolute paths
    // or paths relative to the current folder.
    class FileInterface final : public Vesk::Util::ToolsFileInterface
    {
    public:
        Vesk::Bool GetFullPath(const Vesk::String& name, Vesk::IEnums::FileCategory category,
                               Vesk::String& path) override;
    };

    // Mouse device events and buttons.
    static constexpr Vesk::SInt32 kMousePress = 1;
    static constexpr Vesk::SInt32 kMouseRelease = 2;
    static constexpr Vesk::SInt32 kMouseMove = 3;
    static constexpr Vesk::SInt32 kLeftButton = 0;
    static constexpr Vesk::SInt32 kRightButton = 1;
    static constexpr Vesk::SInt32 kMiddleButton = 2;
    static constexpr Vesk::SInt32 kNoButton = 5;
    // Raw keyboard events and the key codes of the two keys that reach the engine.
    static constexpr Vesk::SInt32 kKeyPress = 1;
    static constexpr Vesk::SInt32 kKeyRelease = 2;
    static constexpr Vesk::UInt32 kLeftControlCode = 0x1D;
    static constexpr Vesk::UInt32 kRightControlCode = 0x9D;
    static constexpr Vesk::UInt32 kSpaceCode = 0x39;
    // GetMessageExtraInfo of mouse messages made from pen or touch input, masked with kPenOrTouchMask.
    static constexpr LPARAM kPenOrTouchMask = static_cast<LPARAM>(0xFFFFFF00u);
    static constexpr LPARAM kPenOrTouchSignature = static_cast<LPARAM>(0xFF515700u);

    C3D_Vesk(IView* view, Vesk::IApp* app);
    virtual ~C3D_Vesk();
    C3D_Vesk(const C3D_Vesk&) = delete;
    C3D_Vesk& operator=(const C3D_Vesk&) = delete;

    virtual bool Init(HINSTANCE instance, HWND parent);
    virtual bool DeInit();
    virtual bool Resize(Vesk::UInt32 width, Vesk::UInt32 height);
    virtual bool BeginFrame();
    virtual bool EndFrame();
    virtual bool SwapBuffers();
    // Repaints the child window now: one engine frame runs before the call returns.
    virtual void Redraw();
    virtual HWND GetWindowHandle();
    virtual HDC GetDeviceContext();
    // The size of the video interface's frame buffer.
    virtual Vesk::UInt32 GetWidth();
    virtual Vesk::UInt32 GetHeight();

    // Frame capture: CaptureFrame replaces the capture with the frame buffer's pixels (BGRX rows, top row first);
    // SaveCapture writes it as fileName without its extension, then index, then ".bmp" (extension "bmp" in any
    // case: a 32-bit bottom-up BMP) or ".jpg" (any other: JPEG at quality 90).
    virtual bool CaptureFrame();
    virtual bool FreeCapture();
    virtual bool SaveCapture(const char* fileName, int index);
    virtual Vesk::UInt32 GetCaptureWidth();
    virtual Vesk::UInt32 GetCaptureHeight();
    virtual Vesk::UInt32 GetCapturePitch();
    virtual const Vesk::UInt8* GetCaptureData();

    // The engine's Pause and Continue; false without an engine.
    bool PauseEngine();
    bool ContinueEngine();

    LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The host's video interface while Init has made one (null otherwise).
    VideoInterface* GetVideoInterface() const { return mVideoInterface; }
    Vesk::IEngine* GetEngine() const { return mEngine; }
    Vesk::IDeviceHandler* GetDeviceHandler() const { return mDeviceHandler; }
    Vesk::IEngineConfiguration* GetEngineConfiguration() const { return mEngineConfiguration; }

private:
    void PollCursor();
    bool OnMouseEvent(LPARAM lParam, Vesk::SInt32 event, Vesk::SInt32 button);
    bool OnKeyEvent(WPARAM virtualKey, LPARAM lParam, Vesk::SInt32 event);
    bool OnWheelEvent(Vesk::SInt32 horizontal, Vesk::SInt32 vertical);
    void SetSize(Vesk::UInt32 width, Vesk::UInt32 height);
    LRESULT ForwardToView(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool RegisterWindowClass();
    // The latest frame's pixels for the child window's picture, read back once per frame.
    bool ShownPixels(const unsigned char** data, int* width, int* height);

    HINSTANCE mInstance = nullptr;
    HWND mWindow = nullptr;
    HDC mDeviceContext = nullptr;
    POINT mLastCursorPosition{};
    IView* mView = nullptr;
    Vesk::Factory* mFactory = nullptr;
    Vesk::IAppConfiguration* mAppConfiguration = nullptr;
    Vesk::IEngineConfiguration* mEngineConfiguration = nullptr;
    Vesk::IPlatformConfiguration* mPlatformConfiguration = nullptr;
    Vesk::IDeviceHandler* mDeviceHandler = nullptr;
    Vesk::IEngine* mEngine = nullptr;
    VideoInterface* mVideoInterface = nullptr;
    AudioInterface* mAudioInterface = nullptr;
    FileInterface* mFileInterface = nullptr;
    Vesk::IMouse* mMouse = nullptr;
    Vesk::IRawMouse* mRawMouse = nullptr;
    Vesk::IRawKeyboard* mRawKeyboard = nullptr;
    Vesk::UInt32 mWidth = 0;
    Vesk::UInt32 mHeight = 0;
    Vesk::UInt32 mCaptureWidth = 0;
    Vesk::UInt32 mCaptureHeight = 0;
    Vesk::UInt32 mCapturePitch = 0;
    std::unique_ptr<Vesk::UInt8[]> mCaptureData;
    Vesk::Array<Vesk::UInt8> mShownPixels;
    Vesk::UInt32 mShownWidth = 0;
    Vesk::UInt32 mShownHeight = 0;
    bool mShownStale = true;
    Vesk::IApp* mApp = nullptr;
};
