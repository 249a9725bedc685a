#include "testing/desktop/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{
namespace
{
// Waits at most this long for the server to say which display it took.
constexpr int kStartTimeoutMs = 15000;

// The window's title: the desktop's UTF-8 name (_NET_WM_NAME), which SDL and the toolkits set.
std::string TitleOf(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data != nullptr)
    {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr)
    {
        XFree(data);
    }
    return title;
}

Window FindByTitle(Display* display, Window window, const std::string& title)
{
    const std::string name = TitleOf(display, window);
    if (!name.empty() && name.find(title) != std::string::npos)
    {
        return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
    {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        found = FindByTitle(display, children[i], title);
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}
} // namespace

XvfbServer::~XvfbServer()
{
    Stop();
}

bool XvfbServer::Start(int width, int height, std::string* error)
{
    auto fail = [&](const std::string& reason)
    {
        if (error)
        {
            *error = reason;
        }
        Stop();
        return false;
    };
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        return fail("no pipe");
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    mPid = ::fork();
    if (mPid == 0)
    {
        ::dup2(fds[1], 3);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen",  "0",
                              screen.c_str(), "-nolisten",  "tcp", "-noreset", nullptr};
        ::execvp("Xvfb", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (mPid < 0)
    {
        ::close(fds[0]);
        return fail("cannot start Xvfb");
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    while (number.empty() || number.back() != '\n')
    {
        if (::poll(&wait, 1, kStartTimeoutMs) <= 0)
        {
            break;
        }
        char buffer[16];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
        {
            break;
        }
        number.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    if (number.empty() || number.back() != '\n')
    {
        return fail("Xvfb (package xvfb) did not start");
    }
    number.pop_back();
    mName = ":" + number;
    return true;
}

void XvfbServer::Stop()
{
    if (mPid > 0)
    {
        ::kill(mPid, SIGTERM);
        int status = 0;
        while (::waitpid(mPid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }
    mPid = -1;
    mName.clear();
}

COLORREF XScreenPixel(const std::string& name, int x, int y)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return 0;
    }
    COLORREF colour = 0;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image != nullptr)
    {
        const unsigned long pixel = XGetPixel(image, 0, 0);
        colour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return colour;
}

bool XFindWindow(const std::string& name, const std::string& titlePart, RECT* place)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    const Window window = FindByTitle(display, DefaultRootWindow(display), titlePart);
    if (window != 0 && place != nullptr)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        *place = RECT{x, y, x + attributes.width, y + attributes.height};
    }
    XCloseDisplay(display);
    return window != 0;
}

bool XRequestClose(const std::string& name, const std::string& title)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    const Window window = FindByTitle(display, DefaultRootWindow(display), title);
    if (window != 0)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    XCloseDisplay(display);
    return window != 0;
}
} // namespace TestSupport
