// The desktop layer on a real screen, through SDL2 (X11 or Wayland). Every visible top-level window of the window
// layer (frames, dialogs, property sheets, popups) is a native window that shows the layer's own picture of it
// (AfxRenderWindow, without the caption: the desktop draws that), shown anew only when something in it changed.
// Native input becomes the layer's messages: mouse buttons, double clicks, moves and the wheel to the window under
// the pointer (or the one holding the capture), keys with their virtual-key codes to the window with the focus,
// text from the input method as WM_CHAR (one Unicode code point per message, so umlauts and ß arrive whole), focus,
// size and the close button (WM_CLOSE). Files dropped on a window reach the main window as WM_DROPFILES, the
// clipboard's text is the desktop's, message boxes wait for the person, the standard cursors are the desktop's own
// shapes, the desktop's minimise and maximise reach the window as its own, and a maximised window fills the real
// screen's usable area.
#pragma once

#include "platform/win32/win_screen.h"
#include "platform/win32/windows.h"

#include <cstdint>
#include <map>
#include <string>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;
class CWnd;

namespace KesScreen
{
class CSdlScreen : public KesWin32::IScreen
{
public:
    CSdlScreen() = default;
    ~CSdlScreen() override;
    CSdlScreen(const CSdlScreen&) = delete;
    CSdlScreen& operator=(const CSdlScreen&) = delete;

    // True when the environment names a display (WAYLAND_DISPLAY or DISPLAY).
    static bool DisplayAvailable();

    // Connects to the display and installs this screen for the calling thread's windows; false with the reason.
    bool Open(std::string* error);
    // Closes the native windows and uninstalls the screen (the destructor does it too).
    void Close();
    bool IsOpen() const { return mOpen; }

    void Poll(bool idle) override;
    int AskMessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string* text) override;
    void SetCursorShape(unsigned cursorId) override;

    // Shows every changed top-level window now (the message loop does it whenever it runs dry).
    void ShowChanges();
    // The native window that shows a top-level window of the layer, or null.
    SDL_Window* NativeWindowOf(HWND hwnd) const;
    // How many times windows were shown anew since Open (one per window and change).
    std::uint64_t GetPresentCount() const { return mPresents; }

    // The virtual-key code of an SDL key code (0 when the layer has none).
    static int VirtualKeyOf(int sdlKey);

private:
    struct Native
    {
        SDL_Window* window = nullptr;
        std::uint32_t id = 0;
        bool dirty = true;
    };

    // The wait of a modal window (a dialog, a property sheet) for the person's next action.
    static bool WaitForPerson(void* context);
    void SyncWindows();
    void Present(HWND hwnd, Native& native);
    void HandleEvent(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleText(const char* utf8);
    void HandleWindowEvent(const SDL_Event& event);
    HWND TopLevelOf(std::uint32_t windowId) const;
    HWND KeyTarget(HWND top) const;
    // The shape the pointer takes over the window: what the window chose in WM_SETCURSOR, else its class's cursor
    // (the arrow when it has none); the wait cursor while the program works.
    void UpdateCursorOver(HWND target, UINT mouseMessage);

    bool mOpen = false;
    bool mInPoll = false;
    std::map<HWND, Native> mWindows;
    HWND mShownActive = nullptr; // the layer's active window the desktop was last told of
    std::uint64_t mLastPresentMs = 0;
    std::uint64_t mPresents = 0;
    unsigned mHeldButtons = 0;
    RECT mHeadlessScreen{};
    RECT mHeadlessWorkArea{};
    std::map<unsigned, SDL_Cursor*> mCursors;
    unsigned mCursorShown = 0;
};
} // namespace KesScreen
