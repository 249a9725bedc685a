// A real X display for the tests of the screen: an Xvfb server started on a free display number and stopped with the
// object, what the screen shows read back at known pixels, and the window manager's close request sent to a window.
#pragma once

#include "platform/win32/windows.h"

#include <string>
#include <sys/types.h>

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

// Sends what a window manager sends when the person presses a window's close button (WM_DELETE_WINDOW) to the
// first X window whose title holds `titlePart`; false when no such window is there.
bool XRequestClose(const std::string& display, const std::string& titlePart);
} // namespace TestSupport
