#include "platform/screen/sdl_screen.h"

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu_track.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/screen_dialogs.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_render.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/win_cursor.h"
#include "platform/win32/win_drop.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/win_system.h"
#include "platform/win32/win_timer.h"
#include "platform/win32/win_window.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace KesScreen
{
namespace
{
constexpr int kVirtualKeyF10 = VK_F1 + 9;

// Changed windows are shown at most this often (a playing movie changes its view at every turn).
constexpr std::uint64_t kMinPresentIntervalMs = 15;

// The height of the menu bar the native window shows above a window's client area (0: none).
int BarOf(HWND hwnd)
{
    return AfxMenuBarHeight(CWnd::FromHandlePermanent(hwnd));
}

bool HasText(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string ClassOf(HWND h)
{
    char name[64] = {};
    ::GetClassNameA(h, name, sizeof name);
    return name;
}

// The top-level windows the screen shows: visible, with a size, and with a window object that can draw them (the
// layer's tool tips are drawn into the picture of the window whose bar shows them).
std::vector<HWND> ShownTopLevelWindows()
{
    std::vector<HWND> shown;
    for (HWND top = ::GetTopWindow(nullptr); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT))
    {
        // Open menus and combo box lists are windows of the layer's own classes, drawn from their state.
        const std::string kind = ClassOf(top);
        const bool drawnFromState = kind == AFX_MENU_WINDOW_CLASS || kind == "ComboLBox";
        if (!::IsWindowVisible(top) || (CWnd::FromHandlePermanent(top) == nullptr && !drawnFromState) ||
            kind == TOOLTIPS_CLASS)
        {
            continue;
        }
        RECT client{};
        ::GetClientRect(top, &client);
        if (client.right > 0 && client.bottom > 0)
        {
            shown.push_back(top);
        }
    }
    return shown;
}

// The number that a standard cursor's name (MAKEINTRESOURCE) or handle stands for.
unsigned CursorIdOf(const void* cursor)
{
    return static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(cursor));
}

// The desktop's shape for a standard cursor of the window layer: the arrow for the arrow, and for the up arrow that
// the desktop does not have.
SDL_SystemCursor SystemCursorOf(unsigned id)
{
    static const std::pair<LPCSTR, SDL_SystemCursor> kShapes[] = {{IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
                                                                  {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
                                                                  {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
                                                                  {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
                                                                  {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW},
                                                                  {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
                                                                  {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},
                                                                  {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},
                                                                  {IDC_NO, SDL_SYSTEM_CURSOR_NO},
                                                                  {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},
                                                                  {IDC_APPSTARTING, SDL_SYSTEM_CURSOR_WAITARROW}};
    for (const auto& [name, shape] : kShapes)
    {
        if (CursorIdOf(name) == id)
        {
            return shape;
        }
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// Appends the code points of a UTF-8 text; a broken sequence yields U+FFFD for its first byte.
std::vector<unsigned> CodePoints(const char* utf8)
{
    std::vector<unsigned> points;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0)
    {
        unsigned c = *p;
        int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        unsigned point = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
        bool good = more >= 0;
        for (int i = 1; good && i <= more; ++i)
        {
            if ((p[i] & 0xC0) != 0x80)
            {
                good = false;
            }
            else
            {
                point = (point << 6) | (p[i] & 0x3F);
            }
        }
        if (!good)
        {
            points.push_back(0xFFFD);
            ++p;
            continue;
        }
        points.push_back(point);
        p += more + 1;
    }
    return points;
}
} // namespace

CSdlScreen::~CSdlScreen()
{
    Close();
}

bool CSdlScreen::DisplayAvailable()
{
    return HasText("WAYLAND_DISPLAY") || HasText("DISPLAY");
}

bool CSdlScreen::Open(std::string* error)
{
    if (mOpen)
    {
        return true;
    }
    // The program ends when its main window is closed, not when the desktop asks SDL to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The pictures are copied into the window's own frame buffer (shared memory on X11), not through a GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        if (error)
        {
            *error = SDL_GetError();
        }
        return false;
    }
    SDL_StartTextInput();
    // The layer's screen is the first display's; a maximised window fills its usable area. The headless one comes
    // back when the screen closes.
    mHeadlessScreen = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &mHeadlessWorkArea, 0);
    SDL_Rect bounds{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0)
    {
        KesWin32::SetScreenArea(RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h},
                                RECT{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h});
    }
    mOpen = true;
    mPresents = 0;
    KesWin32::SetScreen(this);
    AfxSetModalWait(&CSdlScreen::WaitForPerson, this);
    return true;
}

void CSdlScreen::Close()
{
    if (!mOpen)
    {
        return;
    }
    AfxSetModalWait(nullptr, nullptr);
    KesWin32::SetScreen(nullptr);
    KesWin32::SetScreenArea(mHeadlessScreen, mHeadlessWorkArea);
    for (auto& [hwnd, native] : mWindows)
    {
        SDL_DestroyWindow(native.window);
    }
    mWindows.clear();
    for (auto& [id, cursor] : mCursors)
    {
        SDL_FreeCursor(cursor);
    }
    mCursors.clear();
    mCursorShown = 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    mOpen = false;
}

SDL_Window* CSdlScreen::NativeWindowOf(HWND hwnd) const
{
    auto it = mWindows.find(hwnd);
    return it == mWindows.end() ? nullptr : it->second.window;
}

HWND CSdlScreen::TopLevelOf(std::uint32_t windowId) const
{
    for (const auto& [hwnd, native] : mWindows)
    {
        if (native.id == windowId)
        {
            return hwnd;
        }
    }
    return nullptr;
}

bool CSdlScreen::WaitForPerson(void* context)
{
    // The message retrieval reads the screen while it waits, so the person's next action ends the wait.
    auto* self = static_cast<CSdlScreen*>(context);
    if (!self->mOpen)
    {
        return false;
    }
    ::WaitMessage();
    return true;
}

void CSdlScreen::Poll(bool idle)
{
    if (!mOpen || mInPoll)
    {
        return;
    }
    mInPoll = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        HandleEvent(event);
        // The layer's key state (GetKeyState) must be that of the key's own message when it is handled: after a key
        // or a button the program takes its message before the next one is read.
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONDOWN ||
            event.type == SDL_MOUSEBUTTONUP)
        {
            break;
        }
    }
    if (idle && KesWin32::GetClock().NowMs() - mLastPresentMs >= kMinPresentIntervalMs)
    {
        ShowChanges();
    }
    mInPoll = false;
}

void CSdlScreen::ShowChanges()
{
    // What the screen asks of the windows to show them (texts, sizes, their painting) is no change of their own.
    KesWin32::SuppressScreenChanges quiet;
    SyncWindows();
    for (HWND changed : KesWin32::TakeScreenChanges())
    {
        const HWND top = ::IsWindow(changed) ? ::GetAncestor(changed, GA_ROOT) : nullptr;
        auto it = mWindows.find(top);
        if (it != mWindows.end())
        {
            it->second.dirty = true;
        }
        else if (changed == ::GetDesktopWindow())
        {
            for (auto& entry : mWindows)
            {
                entry.second.dirty = true;
            }
        }
    }
    for (auto& [hwnd, native] : mWindows)
    {
        if (native.dirty && !::IsIconic(hwnd))
        {
            Present(hwnd, native);
        }
    }
    // The window the program activated (a dialog it opened, the main window again when the dialog ended) takes the
    // keyboard on the desktop too.
    HWND active = ::GetActiveWindow();
    if (mWindows.count(active) == 0 && mWindows.count(mShownActive) == 0 && !mWindows.empty())
    {
        // The window that had the keyboard is gone and the program activated none: the top-most one takes it, as
        // a desktop gives it to the next window.
        const std::vector<HWND> shown = ShownTopLevelWindows();
        active = shown.empty() ? nullptr : shown.front();
    }
    if (active != mShownActive)
    {
        auto it = mWindows.find(active);
        if (it != mWindows.end())
        {
            SDL_RaiseWindow(it->second.window);
            SDL_SetWindowInputFocus(it->second.window);
            mShownActive = active;
        }
    }
    mLastPresentMs = KesWin32::GetClock().NowMs();
}

void CSdlScreen::SyncWindows()
{
    const std::vector<HWND> shown = ShownTopLevelWindows();
    const std::set<HWND> wanted(shown.begin(), shown.end());
    for (auto it = mWindows.begin(); it != mWindows.end();)
    {
        if (wanted.count(it->first) == 0)
        {
            SDL_DestroyWindow(it->second.window);
            it = mWindows.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // Bottom-most first, so the top-most window is made (and raised) last.
    for (auto top = shown.rbegin(); top != shown.rend(); ++top)
    {
        const HWND hwnd = *top;
        RECT client{};
        ::GetClientRect(hwnd, &client);
        auto existing = mWindows.find(hwnd);
        if (existing != mWindows.end() && ::IsIconic(hwnd))
        {
            // A minimised window keeps its native size; the desktop shows it in its task bar.
            if ((SDL_GetWindowFlags(existing->second.window) & SDL_WINDOW_MINIMIZED) == 0)
            {
                SDL_MinimizeWindow(existing->second.window);
            }
            continue;
        }
        if (existing != mWindows.end())
        {
            const Uint32 state = SDL_GetWindowFlags(existing->second.window);
            if (::IsZoomed(hwnd) && (state & SDL_WINDOW_MAXIMIZED) == 0)
            {
                SDL_MaximizeWindow(existing->second.window);
            }
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(existing->second.window, &w, &h);
            const int bar = BarOf(hwnd);
            if (w != client.right || h != client.bottom + bar)
            {
                // The program sized its window (or gave it a menu): the native one follows.
                SDL_SetWindowSize(existing->second.window, client.right, client.bottom + bar);
                existing->second.dirty = true;
            }
            continue;
        }
        // A menu bar stands above the client area, as on the desktop; a window at the top of the screen moves down
        // to make room for it.
        const int bar = BarOf(hwnd);
        RECT rect{};
        ::GetWindowRect(hwnd, &rect);
        if (rect.top < bar)
        {
            ::SetWindowPos(hwnd, nullptr, rect.left, bar, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ::GetWindowRect(hwnd, &rect);
        }
        const DWORD style = static_cast<DWORD>(::GetWindowLongA(hwnd, GWL_STYLE));
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if ((style & WS_THICKFRAME) != 0)
        {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        if ((style & WS_CAPTION) != WS_CAPTION)
        {
            // Menus, drop-down lists and other popups without a caption bar.
            flags |= SDL_WINDOW_BORDERLESS;
        }
        char title[512] = {};
        ::GetWindowTextA(hwnd, title, sizeof title);
        SDL_Window* window =
            SDL_CreateWindow(title, rect.left, rect.top - bar, client.right, client.bottom + bar, flags);
        if (window == nullptr)
        {
            std::fprintf(stderr, "screen: cannot make a window for \"%s\": %s\n", title, SDL_GetError());
            continue;
        }
        const HWND owner = ::GetWindow(hwnd, GW_OWNER);
        auto ownerNative = mWindows.find(owner != nullptr ? ::GetAncestor(owner, GA_ROOT) : nullptr);
        SDL_ShowWindow(window);
        if (ownerNative != mWindows.end())
        {
            SDL_SetWindowModalFor(window, ownerNative->second.window);
        }
        mWindows[hwnd] = Native{window, SDL_GetWindowID(window), true};
    }
    // Captions follow the window texts.
    for (auto& [hwnd, native] : mWindows)
    {
        char title[512] = {};
        ::GetWindowTextA(hwnd, title, sizeof title);
        if (std::string(SDL_GetWindowTitle(native.window)) != title)
        {
            SDL_SetWindowTitle(native.window, title);
        }
    }
}

void CSdlScreen::Present(HWND hwnd, Native& native)
{
    native.dirty = false;
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (wnd == nullptr)
    {
        return;
    }
    cairo_surface_t* picture = AfxRenderWindow(wnd, false);
    if (picture == nullptr)
    {
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(native.window);
    const int bar = BarOf(hwnd);
    if (target != nullptr && bar > 0)
    {
        cairo_surface_t* barPicture = AfxRenderMenuBar(wnd, cairo_image_surface_get_width(picture));
        if (barPicture != nullptr)
        {
            SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
                cairo_image_surface_get_data(barPicture), cairo_image_surface_get_width(barPicture),
                cairo_image_surface_get_height(barPicture), 32, cairo_image_surface_get_stride(barPicture),
                SDL_PIXELFORMAT_RGB888);
            if (source != nullptr)
            {
                SDL_BlitSurface(source, nullptr, target, nullptr);
                SDL_FreeSurface(source);
            }
            cairo_surface_destroy(barPicture);
        }
    }
    if (target != nullptr)
    {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
            cairo_image_surface_get_height(picture), 32, cairo_image_surface_get_stride(picture),
            SDL_PIXELFORMAT_RGB888);
        if (source != nullptr)
        {
            SDL_Rect below{0, bar, 0, 0};
            SDL_BlitSurface(source, nullptr, target, &below);
            SDL_FreeSurface(source);
            SDL_UpdateWindowSurface(native.window);
            ++mPresents;
        }
    }
    cairo_surface_destroy(picture);
}

void CSdlScreen::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        HandleMouse(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event);
        break;
    case SDL_TEXTINPUT:
        HandleText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_DROPFILE:
    {
        const HWND top = TopLevelOf(event.drop.windowID);
        CWinApp* app = AfxGetApp();
        const HWND main = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
        const HWND target = main != nullptr ? main : top;
        if (target != nullptr && event.drop.file != nullptr)
        {
            POINT point{0, 0};
            ::GetCursorPos(&point);
            ::ScreenToClient(target, &point);
            ::PostMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({event.drop.file}, point)),
                           0);
        }
        SDL_free(event.drop.file);
        break;
    }
    default:
        break;
    }
}

void CSdlScreen::HandleWindowEvent(const SDL_Event& event)
{
    const HWND top = TopLevelOf(event.window.windowID);
    if (top == nullptr)
    {
        return;
    }
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        // The close button: the window decides (the main frame asks the save question).
        if (::IsWindowEnabled(top))
        {
            ::PostMessageA(top, WM_CLOSE, 0, 0);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    {
        // A popup without a caption (a drop-down list, a menu, a tool tip) is shown without being activated, as on
        // the desktop: the keyboard stays with the active window, whose list or menu it is.
        const DWORD style = static_cast<DWORD>(::GetWindowLongA(top, GWL_STYLE));
        if ((style & WS_POPUP) != 0 && (style & WS_CAPTION) != WS_CAPTION)
        {
            auto active = mWindows.find(::GetActiveWindow());
            if (active != mWindows.end() && active->first != top)
            {
                SDL_SetWindowInputFocus(active->second.window);
            }
            break;
        }
        if (::IsWindowEnabled(top) && ::GetActiveWindow() != top)
        {
            ::SetActiveWindow(top);
        }
        mShownActive = ::GetActiveWindow();
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    {
        // The person (or the desktop) sized the window: the layer's window takes the new client size.
        RECT rect{};
        RECT client{};
        ::GetWindowRect(top, &rect);
        ::GetClientRect(top, &client);
        const int clientHeight = event.window.data2 - BarOf(top);
        const int w = event.window.data1 + (rect.right - rect.left - client.right);
        const int h = clientHeight + (rect.bottom - rect.top - client.bottom);
        if (event.window.data1 != client.right || clientHeight != client.bottom)
        {
            ::SetWindowPos(top, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        mWindows[top].dirty = true;
        break;
    }
    case SDL_WINDOWEVENT_MOVED:
    {
        RECT rect{};
        ::GetWindowRect(top, &rect);
        const int y = event.window.data2 + BarOf(top);
        if (rect.left != event.window.data1 || rect.top != y)
        {
            ::SetWindowPos(top, nullptr, event.window.data1, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        mWindows[top].dirty = true;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // The pointer left the native window (onto the desktop or another program).
        AfxNoteMouseLeft(top);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The desktop minimised the window: the layer's window is minimised too (WM_SIZE with SIZE_MINIMIZED).
        if (!::IsIconic(top))
        {
            ::ShowWindow(top, SW_SHOWMINNOACTIVE);
        }
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (!::IsZoomed(top))
        {
            ::ShowWindow(top, SW_SHOWMAXIMIZED);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (::IsIconic(top) || ::IsZoomed(top))
        {
            ::ShowWindow(top, SW_RESTORE);
            if (::IsZoomed(top))
            {
                // Restored from the task bar to its maximised state; the desktop shows it so.
                SDL_MaximizeWindow(mWindows[top].window);
            }
        }
        break;
    default:
        break;
    }
}

namespace
{
// The deepest visible window of top under the screen point, the top-most child first, as the desktop finds it: a child
// that answers the hit test with HTTRANSPARENT (a group box) lets the point through to the windows below it.
HWND WindowUnder(HWND top, POINT onScreen)
{
    HWND found = top;
    for (bool descended = true; descended;)
    {
        descended = false;
        for (HWND child = ::GetWindow(found, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        {
            RECT r{};
            if (!::IsWindowVisible(child) || !::GetWindowRect(child, &r) || !::PtInRect(&r, onScreen) ||
                ::SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y)) == HTTRANSPARENT)
            {
                continue;
            }
            found = child;
            descended = true;
            break;
        }
    }
    return found;
}
} // namespace

void CSdlScreen::HandleMouse(const SDL_Event& event)
{
    const std::uint32_t windowId = event.type == SDL_MOUSEMOTION  ? event.motion.windowID
                                   : event.type == SDL_MOUSEWHEEL ? event.wheel.windowID
                                                                  : event.button.windowID;
    const HWND top = TopLevelOf(windowId);
    if (top == nullptr)
    {
        return;
    }
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (event.type == SDL_MOUSEMOTION)
    {
        x = event.motion.x;
        y = event.motion.y;
    }
    else if (event.type != SDL_MOUSEWHEEL)
    {
        x = event.button.x;
        y = event.button.y;
    }
    // The native window shows the menu bar above the client area: a press on it opens the bar item under it.
    y -= BarOf(top);
    if (y < 0 && event.type != SDL_MOUSEWHEEL && ::GetCapture() == nullptr)
    {
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && ::IsWindowEnabled(top))
        {
            ::PostMessageA(top, WM_SYSCOMMAND, SC_MOUSEMENU, MAKELPARAM(x, 0));
        }
        return;
    }
    POINT onScreen{x, y};
    ::ClientToScreen(top, &onScreen);
    ::SetCursorPos(onScreen.x, onScreen.y);

    unsigned flag = 0;
    int button = -1;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    {
        button = event.button.button == SDL_BUTTON_LEFT     ? 0
                 : event.button.button == SDL_BUTTON_RIGHT  ? 1
                 : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
        if (button < 0)
        {
            return;
        }
        static constexpr unsigned kFlags[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
        static constexpr int kKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
        flag = kFlags[button];
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        mHeldButtons = down ? (mHeldButtons | flag) : (mHeldButtons & ~flag);
        KesWin32::SetKeyDown(kKeys[button], down);
    }
    const SDL_Keymod mods = SDL_GetModState();
    const unsigned flags =
        mHeldButtons | ((mods & KMOD_CTRL) != 0 ? MK_CONTROL : 0u) | ((mods & KMOD_SHIFT) != 0 ? MK_SHIFT : 0u);

    // The window that takes the pointer: the one holding the capture, else the deepest visible child under it.
    HWND target = ::GetCapture();
    POINT point{x, y};
    if (target != nullptr && ::GetAncestor(target, GA_ROOT) == top)
    {
        ::MapWindowPoints(top, target, &point, 1);
    }
    else if (target != nullptr)
    {
        point = onScreen;
        ::ScreenToClient(target, &point);
    }
    else
    {
        target = WindowUnder(top, onScreen);
        point = onScreen;
        ::ScreenToClient(target, &point);
    }
    // A disabled window (the owner of an open modal dialog among them) takes no input.
    if (!::IsWindowEnabled(::GetAncestor(target, GA_ROOT)) || !::IsWindowEnabled(target))
    {
        return;
    }
    if (event.type == SDL_MOUSEWHEEL)
    {
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0)
        {
            const auto delta = static_cast<WORD>(static_cast<short>(notches * WHEEL_DELTA));
            ::PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(flags, delta), MAKELPARAM(onScreen.x, onScreen.y));
        }
        return;
    }
    UINT message = WM_MOUSEMOVE;
    if (event.type == SDL_MOUSEMOTION)
    {
        // A bar the pointer has left lets go of its prompt and tool tip before the window under it sees the move.
        AfxNoteMouseAt(onScreen);
    }
    if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN)
    {
        UpdateCursorOver(target, event.type == SDL_MOUSEMOTION ? WM_MOUSEMOVE : WM_LBUTTONDOWN);
    }
    if (button >= 0)
    {
        static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
        static constexpr UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
        static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
        if (event.type == SDL_MOUSEBUTTONUP)
        {
            message = kUp[button];
        }
        else
        {
            // A second click in the double-click time is a double click where the window's class asks for them.
            const bool wantsDouble = (::GetClassLongPtrA(target, GCL_STYLE) & CS_DBLCLKS) != 0;
            message = event.button.clicks % 2 == 0 && wantsDouble ? kDouble[button] : kDown[button];
        }
    }
    ::PostMessageA(target, message, flags, MAKELPARAM(point.x, point.y));
}

int CSdlScreen::VirtualKeyOf(int sdlKey)
{
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    {
        return 'A' + (sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    {
        return '0' + (sdlKey - SDLK_0);
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    {
        return VK_F1 + (sdlKey - SDLK_F1);
    }
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    {
        return VK_NUMPAD1 + (sdlKey - SDLK_KP_1);
    }
    switch (sdlKey)
    {
    case SDLK_KP_0:
        return VK_NUMPAD0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_PAUSE:
        return VK_PAUSE;
    case SDLK_CAPSLOCK:
        return VK_CAPITAL;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_END:
        return VK_END;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_PRINTSCREEN:
        return VK_SNAPSHOT;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDLK_KP_PLUS:
        return VK_ADD;
    case SDLK_KP_MINUS:
        return VK_SUBTRACT;
    case SDLK_KP_PERIOD:
        return VK_DECIMAL;
    case SDLK_KP_DIVIDE:
        return VK_DIVIDE;
    case SDLK_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDLK_SCROLLLOCK:
        return VK_SCROLL;
    default:
        return 0;
    }
}

HWND CSdlScreen::KeyTarget(HWND top) const
{
    const HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsWindow(focus))
    {
        return focus;
    }
    const HWND active = ::GetActiveWindow() != nullptr ? ::GetActiveWindow() : top;
    // A frame without a focus window hands the keys to its active view, as activating a document window gives its
    // view the focus.
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(active)))
    {
        CFrameWnd* document = frame->GetActiveFrame();
        CView* view = document != nullptr ? document->GetActiveView() : nullptr;
        if (view != nullptr && view->GetSafeHwnd() != nullptr)
        {
            return view->GetSafeHwnd();
        }
    }
    return active;
}

void CSdlScreen::HandleKey(const SDL_Event& event)
{
    const HWND top = TopLevelOf(event.key.windowID);
    if (event.key.keysym.sym == SDLK_MODE)
    {
        // AltGr is Ctrl with Alt to the program: its keys make no control characters and no menu keys.
        KesWin32::SetKeyDown(VK_LCONTROL, event.type == SDL_KEYDOWN);
        KesWin32::SetKeyDown(VK_MENU, event.type == SDL_KEYDOWN);
        return;
    }
    const int key = VirtualKeyOf(event.key.keysym.sym);
    if (key == 0)
    {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    KesWin32::SetKeyDown(key, down);
    const SDL_Keycode sym = event.key.keysym.sym;
    if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT)
    {
        KesWin32::SetKeyDown(sym == SDLK_LSHIFT ? VK_LSHIFT : VK_RSHIFT, down);
    }
    if (sym == SDLK_LCTRL || sym == SDLK_RCTRL)
    {
        KesWin32::SetKeyDown(sym == SDLK_LCTRL ? VK_LCONTROL : VK_RCONTROL, down);
    }
    const HWND target = KeyTarget(top);
    if (target == nullptr || !::IsWindowEnabled(::GetAncestor(target, GA_ROOT)))
    {
        return;
    }
    // Alt held (without Ctrl: with it, Alt is AltGr), or F10, makes the system key messages (the menu bar's keys).
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    const bool system = (alt && ::GetKeyState(VK_CONTROL) >= 0) || key == kVirtualKeyF10;
    const bool extended = sym == SDLK_RCTRL || sym == SDLK_RALT || sym == SDLK_KP_ENTER || sym == SDLK_INSERT ||
                          sym == SDLK_DELETE || sym == SDLK_HOME || sym == SDLK_END || sym == SDLK_PAGEUP ||
                          sym == SDLK_PAGEDOWN || (sym >= SDLK_RIGHT && sym <= SDLK_UP);
    LPARAM flags = 1 | (static_cast<LPARAM>(event.key.keysym.scancode & 0xFF) << 16) |
                   (extended ? LPARAM(1) << 24 : 0) | (alt ? LPARAM(1) << 29 : 0);
    if (!down || event.key.repeat != 0)
    {
        flags |= LPARAM(1) << 30;
    }
    if (!down)
    {
        flags |= LPARAM(1) << 31;
    }
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    ::PostMessageA(target, message, static_cast<WPARAM>(key), flags);
}

void CSdlScreen::HandleText(const char* utf8)
{
    const HWND target = KeyTarget(nullptr);
    if (target == nullptr || !::IsWindowEnabled(::GetAncestor(target, GA_ROOT)))
    {
        return;
    }
    // With Ctrl or Alt alone a key is a command, whose character TranslateMessage makes from its key message (a
    // control character, or WM_SYSCHAR for the menus); the input method's text of it would type a second one.
    if ((::GetKeyState(VK_CONTROL) < 0) != (::GetKeyState(VK_MENU) < 0))
    {
        return;
    }
    for (unsigned point : CodePoints(utf8))
    {
        ::PostMessageA(target, WM_CHAR, static_cast<WPARAM>(point), 1);
    }
}

bool CSdlScreen::SetClipboardText(const std::string& text)
{
    return mOpen && SDL_SetClipboardText(text.c_str()) == 0;
}

bool CSdlScreen::GetClipboardText(std::string* text)
{
    if (!mOpen)
    {
        return false;
    }
    text->clear();
    if (SDL_HasClipboardText() == SDL_TRUE)
    {
        char* held = SDL_GetClipboardText();
        if (held != nullptr)
        {
            *text = held;
            SDL_free(held);
        }
    }
    return true;
}

void CSdlScreen::SetCursorShape(unsigned cursorId)
{
    if (!mOpen || cursorId == mCursorShown)
    {
        return;
    }
    mCursorShown = cursorId;
    if (cursorId == 0)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    const SDL_SystemCursor shape = SystemCursorOf(cursorId);
    auto it = mCursors.find(static_cast<unsigned>(shape));
    if (it == mCursors.end())
    {
        it = mCursors.emplace(static_cast<unsigned>(shape), SDL_CreateSystemCursor(shape)).first;
    }
    if (it->second != nullptr)
    {
        SDL_SetCursor(it->second);
    }
    SDL_ShowCursor(SDL_ENABLE);
}

void CSdlScreen::UpdateCursorOver(HWND target, UINT mouseMessage)
{
    if (AfxGetWaitCursorDepth() > 0)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        return;
    }
    if (::SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, mouseMessage)) != 0)
    {
        return; // the window chose its shape itself
    }
    const auto own = reinterpret_cast<HCURSOR>(::GetClassLongPtrA(target, GCLP_HCURSOR));
    ::SetCursor(CursorIdOf(own) != 0 ? own : ::LoadCursor(nullptr, IDC_ARROW));
}

int CSdlScreen::AskMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // What the program showed until now stays on screen under the question, a dialog of the layer that waits for
    // the person like every modal dialog (the desktop's own boxes need a window manager to take the keyboard).
    ShowChanges();
    return AfxAskMessageBoxOnScreen(owner, text, caption, type);
}
} // namespace KesScreen
