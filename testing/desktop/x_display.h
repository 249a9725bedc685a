// A real X display for the tests of the screen: an Xvfb server started on a free display number and stopped with the
// object, what the screen shows read back at known pixels, the window manager's close request sent to a window, and
// a second client of the display: one that reads or owns the desktop's clipboard, and one that reads the pointer's
// cursor.
#pragma once

#include "platform/win32/windows.h"

#include <atomic>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace TestSupport
{
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts Xvfb with one screen of that size (24-bit colour) on a display number it picks itself; false with the
    // reason when the program is missing or the server does not come up.
    bool Start(int width, int height, std::string* error);
    void Stop();
    // ":N", the value for DISPLAY.
    const std::string& Name() const { return mName; }

private:
    pid_t mPid = -1;
    std::string mName;
};

// The colour (0x00BBGGRR) of a pixel of the display's screen, read from the server (XGetImage); black when the
// display cannot be reached or the point is outside.
COLORREF XScreenPixel(const std::string& display, int x, int y);

// The place on the screen of the first X window whose title holds `titlePart`; false when there is none.
bool XFindWindow(const std::string& display, const std::string& titlePart, RECT* place);

// True when the keyboard goes to the first X window whose title holds `titlePart`: the server's input focus is that
// window or a window inside it. Without a window manager a program takes the focus back from a dialog it has
// closed only a moment later; keys typed before then are lost.
bool XHasKeyboardFocus(const std::string& display, const std::string& titlePart);

// A part of the display's screen read in one go (XGetImage): colours 0x00BBGGRR, rows top first; empty when the
// display cannot be reached or the part lies outside.
class XScreenPicture
{
public:
    XScreenPicture(const std::string& display, const RECT& part);
    bool IsValid() const { return !mPixels.empty(); }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // (x, y) relative to the part's top left.
    COLORREF At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<COLORREF> mPixels;
};

// The text of the desktop's clipboard (the CLIPBOARD selection as UTF-8), asked of its owner as another program
// pastes it; false when nobody comes to own it or the owner does not answer within the time.
bool XReadClipboard(const std::string& display, std::string* text, int timeoutMs);

// Owns the desktop's clipboard with a text, as another program that copied it, and gives it to whoever pastes until
// the object goes or another client takes the clipboard.
class XClipboardOwner
{
public:
    XClipboardOwner() = default;
    ~XClipboardOwner();
    XClipboardOwner(const XClipboardOwner&) = delete;
    XClipboardOwner& operator=(const XClipboardOwner&) = delete;

    // False when the display cannot be reached or the clipboard cannot be taken.
    bool Start(const std::string& display, const std::string& text);
    // True while this client still owns the clipboard.
    bool Owns() const { return mOwns; }

private:
    void Serve();

    std::string mText;
    void* mDisplay = nullptr;
    unsigned long mWindow = 0;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mOwns{false};
    std::thread mThread;
};

// The image of the pointer's cursor as the server shows it now (XFixes): its size, hot spot and pixels, so that two
// shapes can be told apart; empty when the display cannot be reached.
std::vector<unsigned long> XPointerCursor(const std::string& display);

// Sets the window state (_NET_WM_STATE) of the first X window whose title holds `titlePart` to the named states
// (such as "_NET_WM_STATE_HIDDEN" or the two "_NET_WM_STATE_MAXIMIZED_..."), as a window manager does when the person
// minimises or maximises the window; false when no such window is there.
bool XSetWindowState(const std::string& display, const std::string& titlePart, const std::vector<std::string>& states);

// Sends what a window manager sends when the person presses a window's close button (WM_DELETE_WINDOW) to the
// first X window whose title holds `titlePart`; false when no such window is there.
bool XRequestClose(const std::string& display, const std::string& titlePart);
} // namespace TestSupport
