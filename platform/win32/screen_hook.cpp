#include "platform/win32/win_screen.h"

#include "platform/win32/win_controls.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_window.h"

#include <atomic>
#include <mutex>
#include <set>

namespace
{
std::atomic<KesWin32::IScreen*> gScreen{nullptr};
std::atomic<DWORD> gScreenThread{0};
std::mutex gChangesMutex;
std::set<HWND> gChanges;
thread_local int tSuppressed = 0;
} // namespace

namespace KesWin32
{
void SetScreen(IScreen* screen)
{
    gScreenThread = screen ? GetCurrentThreadId() : 0;
    gScreen = screen;
    std::lock_guard<std::mutex> lock(gChangesMutex);
    gChanges.clear();
}

IScreen* GetScreen()
{
    return gScreen.load();
}

bool IsScreenThread()
{
    return gScreen.load() != nullptr && gScreenThread.load() == GetCurrentThreadId();
}

void MarkScreenChanged(HWND hwnd)
{
    if (gScreen.load() == nullptr || tSuppressed > 0 || hwnd == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(gChangesMutex);
    gChanges.insert(hwnd);
}

bool MessageMayChangeLook(UINT msg, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (msg)
    {
    // What a window is asked: its text, font, sizes, dialog code, the point's part, the cursor, activation by the
    // mouse, its icon, whether a position change may happen.
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_GETMINMAXINFO:
    case WM_GETDLGCODE:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_GETICON:
    case WM_WINDOWPOSCHANGING:
    // What a standard control is asked: an edit field's selection, modification, limit; a scroll bar's position and
    // range; a button's check, state and image; a combo or list box's items, selection and top item. And a button's
    // check set, which the button marks itself when it changes (the idle update sets it again and again).
    case EM_GETSEL:
    case EM_GETMODIFY:
    case EM_GETLIMITTEXT:
    case SBM_GETPOS:
    case SBM_GETRANGE:
    case SBM_GETSCROLLINFO:
    case BM_GETCHECK:
    case BM_SETCHECK: // the button marks itself when its check changes
    case BM_GETSTATE:
    case BM_GETIMAGE:
    case CB_GETCOUNT:
    case CB_GETCURSEL:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_FINDSTRING:
    case CB_GETITEMDATA:
    case CB_GETDROPPEDSTATE:
    case CB_FINDSTRINGEXACT:
    case LB_GETCURSEL:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_GETCOUNT:
    case LB_GETTOPINDEX:
    // The framework's idle update of its bars' commands (WM_IDLEUPDATECMDUI): a state it changes marks itself.
    case WM_IDLEUPDATECMDUI:
        return false;
    case WM_WINDOWPOSCHANGED:
    {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        return pos == nullptr || (pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) ||
               (pos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)) != 0 ||
               (pos->flags & SWP_NOZORDER) == 0;
    }
    default:
        return true;
    }
}

std::vector<HWND> TakeScreenChanges()
{
    std::lock_guard<std::mutex> lock(gChangesMutex);
    std::vector<HWND> changes(gChanges.begin(), gChanges.end());
    gChanges.clear();
    return changes;
}

SuppressScreenChanges::SuppressScreenChanges()
{
    ++tSuppressed;
}

SuppressScreenChanges::~SuppressScreenChanges()
{
    --tSuppressed;
}
} // namespace KesWin32
