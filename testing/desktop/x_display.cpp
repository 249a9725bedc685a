#include "testing/desktop/x_display.h"

#include "testing/run_program.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{
namespace
{
// Waits at most this long for the server to say which display it took.
constexpr int kStartTimeoutMs = 15000;

// The program under test makes and destroys windows (menus, dialogs) while a helper walks the window tree or acts on
// a window it found: a window gone in between answers BadWindow, which Xlib's default handler turns into an exit of
// the whole test binary. While a guard lives, X errors are ignored instead: the call that met one fails, and the
// window counts as not there (the helpers' callers wait and ask again). The guard outlives XCloseDisplay, which
// takes the errors of the requests that had no reply.
class XErrorsIgnored
{
public:
    XErrorsIgnored() : mPrevious(XSetErrorHandler(&Ignore)) {}
    ~XErrorsIgnored() { XSetErrorHandler(mPrevious); }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    static int Ignore(Display*, XErrorEvent*) { return 0; }

    XErrorHandler mPrevious;
};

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
// Opens a connection to display `name`, finds the window whose title holds `titlePart` and, where there is one, does
// `act` with it before the connection closes. False when the display or the window is not there.
bool WithWindow(const std::string& name, const std::string& titlePart, const std::function<void(Display*, Window)>& act)
{
    const XErrorsIgnored ignored;
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    const Window window = FindByTitle(display, DefaultRootWindow(display), titlePart);
    if (window != 0)
    {
        act(display, window);
    }
    XCloseDisplay(display);
    return window != 0;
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
    // The program's users type on a German keyboard. With its layout an umlaut or a ß is a key of its own, so that
    // xdotool types it as one key press; on the server's default layout xdotool lends it a spare key for a moment,
    // and a program under load can read that key press before the lent mapping and lose the character.
    if (RunProgram({"setxkbmap", "-display", mName, "de"}) != 0)
    {
        return fail("setxkbmap (package x11-xkb-utils) could not give the display a German keyboard");
    }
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
    return WithWindow(name, titlePart,
                      [place](Display* display, Window window)
                      {
                          if (place == nullptr)
                          {
                              return;
                          }
                          XWindowAttributes attributes{};
                          XGetWindowAttributes(display, window, &attributes);
                          int x = 0;
                          int y = 0;
                          Window child = 0;
                          XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
                          *place = RECT{x, y, x + attributes.width, y + attributes.height};
                      });
}

bool XHasKeyboardFocus(const std::string& name, const std::string& titlePart)
{
    bool focused = false;
    WithWindow(name, titlePart,
               [&focused](Display* display, Window window)
               {
                   Window at = 0;
                   int revertTo = 0;
                   XGetInputFocus(display, &at, &revertTo);
                   while (at != None && at != PointerRoot && at != DefaultRootWindow(display) && !focused)
                   {
                       focused = at == window;
                       Window root = 0;
                       Window parent = 0;
                       Window* children = nullptr;
                       unsigned count = 0;
                       if (XQueryTree(display, at, &root, &parent, &children, &count) == 0)
                       {
                           break;
                       }
                       if (children != nullptr)
                       {
                           XFree(children);
                       }
                       at = parent;
                   }
               });
    return focused;
}

bool XSetWindowState(const std::string& name, const std::string& titlePart, const std::vector<std::string>& states)
{
    return WithWindow(name, titlePart,
                      [&states](Display* display, Window window)
                      {
                          std::vector<Atom> atoms;
                          for (const std::string& state : states)
                          {
                              atoms.push_back(XInternAtom(display, state.c_str(), False));
                          }
                          XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                                          PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()),
                                          static_cast<int>(atoms.size()));
                          XFlush(display);
                      });
}

bool XRequestClose(const std::string& name, const std::string& title)
{
    return WithWindow(name, title,
                      [](Display* display, Window window)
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
                      });
}

XScreenPicture::XScreenPicture(const std::string& name, const RECT& part)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return;
    }
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    XImage* image = width > 0 && height > 0
                        ? XGetImage(display, DefaultRootWindow(display), part.left, part.top,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap)
                        : nullptr;
    if (image != nullptr)
    {
        mWidth = width;
        mHeight = height;
        mPixels.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const unsigned long pixel = XGetPixel(image, x, y);
                mPixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
}

bool XReadClipboard(const std::string& name, std::string* text, int timeoutMs)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "KES_PASTE", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    bool read = false;
    // The clipboard may get its owner while this waits (a program that copies just now).
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (XGetSelectionOwner(display, clipboard) == None && std::chrono::steady_clock::now() < end)
    {
        ::usleep(10000);
    }
    if (XGetSelectionOwner(display, clipboard) != None)
    {
        XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
        XFlush(display);
        bool answered = false;
        while (!answered && std::chrono::steady_clock::now() < end)
        {
            XEvent event{};
            if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event))
            {
                answered = true;
                if (event.xselection.property == property)
                {
                    Atom type = 0;
                    int format = 0;
                    unsigned long count = 0;
                    unsigned long after = 0;
                    unsigned char* data = nullptr;
                    if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                                           &count, &after, &data) == Success &&
                        data != nullptr && format == 8)
                    {
                        text->assign(reinterpret_cast<const char*>(data), count);
                        read = true;
                    }
                    if (data != nullptr)
                    {
                        XFree(data);
                    }
                }
                continue;
            }
            ::usleep(5000);
        }
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return read;
}

XClipboardOwner::~XClipboardOwner()
{
    mStop = true;
    if (mThread.joinable())
    {
        mThread.join();
    }
    if (mDisplay != nullptr)
    {
        auto* display = static_cast<Display*>(mDisplay);
        XDestroyWindow(display, mWindow);
        XCloseDisplay(display);
    }
}

bool XClipboardOwner::Start(const std::string& name, const std::string& text)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    mDisplay = display;
    mText = text;
    mWindow = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, mWindow, CurrentTime);
    XFlush(display);
    if (XGetSelectionOwner(display, clipboard) != mWindow)
    {
        return false;
    }
    mOwns = true;
    mThread = std::thread([this] { Serve(); });
    return true;
}

void XClipboardOwner::Serve()
{
    auto* display = static_cast<Display*>(mDisplay);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    while (!mStop)
    {
        if (XPending(display) == 0)
        {
            ::usleep(2000);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
        {
            mOwns = false;
            continue;
        }
        if (event.type != SelectionRequest)
        {
            continue;
        }
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XEvent answer{};
        answer.xselection.type = SelectionNotify;
        answer.xselection.requestor = request.requestor;
        answer.xselection.selection = request.selection;
        answer.xselection.target = request.target;
        answer.xselection.time = request.time;
        answer.xselection.property = None;
        const Atom property = request.property != None ? request.property : request.target;
        if (request.target == utf8 || request.target == XA_STRING)
        {
            XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(mText.data()), static_cast<int>(mText.size()));
            answer.xselection.property = property;
        }
        else if (request.target == targets)
        {
            const Atom offered[] = {targets, utf8, XA_STRING};
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 3);
            answer.xselection.property = property;
        }
        XSendEvent(display, request.requestor, False, NoEventMask, &answer);
        XFlush(display);
    }
}

std::vector<unsigned long> XPointerCursor(const std::string& name)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return {};
    }
    std::vector<unsigned long> shape;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display); image != nullptr)
    {
        shape = {image->width, image->height, image->xhot, image->yhot};
        shape.insert(shape.end(), image->pixels, image->pixels + static_cast<size_t>(image->width) * image->height);
        XFree(image);
    }
    XCloseDisplay(display);
    return shape;
}
} // namespace TestSupport
