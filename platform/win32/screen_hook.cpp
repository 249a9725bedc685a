#include "platform/win32/win_screen.h"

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
    case 0x00B0: // EM_GETSEL
    case 0x00B8: // EM_GETMODIFY
    case 0x00D5: // EM_GETLIMITTEXT
    case 0x00E1: // SBM_GETPOS
    case 0x00E3: // SBM_GETRANGE
    case 0x00EA: // SBM_GETSCROLLINFO
    case 0x00F0: // BM_GETCHECK
    case 0x00F1: // BM_SETCHECK: the button marks itself when its check changes
    case 0x00F2: // BM_GETSTATE
    case 0x00F6: // BM_GETIMAGE
    case 0x0146: // CB_GETCOUNT
    case 0x0147: // CB_GETCURSEL
    case 0x0148: // CB_GETLBTEXT
    case 0x0149: // CB_GETLBTEXTLEN
    case 0x014C: // CB_FINDSTRING
    case 0x0150: // CB_GETITEMDATA
    case 0x0157: // CB_GETDROPPEDSTATE
    case 0x0158: // CB_FINDSTRINGEXACT
    case 0x0188: // LB_GETCURSEL
    case 0x0189: // LB_GETTEXT
    case 0x018A: // LB_GETTEXTLEN
    case 0x018B: // LB_GETCOUNT
    case 0x018E: // LB_GETTOPINDEX
    // The framework's idle update of its bars' commands (WM_IDLEUPDATECMDUI): a state it changes marks itself.
    case 0x0363:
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
