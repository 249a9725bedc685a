#include "platform/mfc/list_box.h"

#include "platform/mfc/controls.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
struct ListState
{
    std::vector<std::string> items;
    int selected = LB_ERR;
    int top = 0;
};

std::unordered_map<HWND, ListState>& Lists()
{
    static std::unordered_map<HWND, ListState> lists;
    return lists;
}

int VisibleItems(HWND hWnd)
{
    RECT client{};
    ::GetClientRect(hWnd, &client);
    return std::max(1, static_cast<int>(client.bottom - 2) / kAfxListItemHeight);
}

void KeepInView(ListState& s, HWND hWnd)
{
    const int shown = VisibleItems(hWnd);
    if (s.selected >= 0)
    {
        s.top = std::min(s.top, s.selected);
        s.top = std::max(s.top, s.selected - shown + 1);
    }
    s.top = std::clamp(s.top, 0, std::max(0, static_cast<int>(s.items.size()) - shown));
}

void NotifyParent(HWND hWnd, WORD code)
{
    if (HWND parent = ::GetParent(hWnd))
    {
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hWnd), code), reinterpret_cast<LPARAM>(hWnd));
    }
}

// The person chose another item: it is selected, shown, and the parent is told.
void Choose(ListState& s, HWND hWnd, int item)
{
    if (s.items.empty())
    {
        return;
    }
    item = std::clamp(item, 0, static_cast<int>(s.items.size()) - 1);
    const bool changed = item != s.selected;
    s.selected = item;
    KeepInView(s, hWnd);
    ::InvalidateRect(hWnd, nullptr, FALSE);
    if (changed)
    {
        NotifyParent(hWnd, LBN_SELCHANGE);
    }
}

int ItemAt(const ListState& s, LPARAM lParam)
{
    const int y = GET_Y_LPARAM(lParam);
    const int item = s.top + (y - 1) / kAfxListItemHeight;
    return y < 1 || item >= static_cast<int>(s.items.size()) ? LB_ERR : item;
}

LRESULT KeyDown(ListState& s, HWND hWnd, WPARAM key)
{
    const int page = VisibleItems(hWnd);
    const int at = s.selected;
    switch (key)
    {
    case VK_UP:
        Choose(s, hWnd, at < 0 ? 0 : at - 1);
        break;
    case VK_DOWN:
        Choose(s, hWnd, at + 1);
        break;
    case VK_PRIOR:
        Choose(s, hWnd, at - page + 1);
        break;
    case VK_NEXT:
        Choose(s, hWnd, std::max(at, 0) + page - 1);
        break;
    case VK_HOME:
        Choose(s, hWnd, 0);
        break;
    case VK_END:
        Choose(s, hWnd, static_cast<int>(s.items.size()) - 1);
        break;
    default:
        break;
    }
    return 0;
}

// A letter or digit goes to the next item whose text starts with it (after the selected one, wrapping round).
LRESULT Char(ListState& s, HWND hWnd, WPARAM ch)
{
    if (ch < 0x20 || ch >= 0x80 || s.items.empty())
    {
        return 0;
    }
    const auto count = static_cast<int>(s.items.size());
    for (int step = 1; step <= count; ++step)
    {
        const int i = (std::max(s.selected, -1) + step) % count;
        const std::string& text = s.items[static_cast<size_t>(i)];
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == std::tolower(static_cast<int>(ch)))
        {
            Choose(s, hWnd, i);
            break;
        }
    }
    return 0;
}

LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Lists().erase(hWnd);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
    ListState& s = Lists()[hWnd];
    switch (msg)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        s.items.emplace_back(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return static_cast<LRESULT>(s.items.size() - 1);
    case LB_RESETCONTENT:
        s = ListState{};
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case LB_GETCOUNT:
        return static_cast<LRESULT>(s.items.size());
    case LB_GETCURSEL:
        return s.selected;
    case LB_SETCURSEL:
    {
        const auto item = static_cast<int>(wParam);
        if (item < 0 || item >= static_cast<int>(s.items.size()))
        {
            s.selected = LB_ERR;
            ::InvalidateRect(hWnd, nullptr, FALSE);
            return LB_ERR;
        }
        s.selected = item;
        KeepInView(s, hWnd);
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return item;
    }
    case LB_GETTEXTLEN:
    case LB_GETTEXT:
    {
        const auto item = static_cast<size_t>(wParam);
        if (item >= s.items.size())
        {
            return LB_ERR;
        }
        const std::string& text = s.items[item];
        if (msg == LB_GETTEXT && lParam != 0)
        {
            std::copy(text.begin(), text.end(), reinterpret_cast<char*>(lParam));
            reinterpret_cast<char*>(lParam)[text.size()] = '\0';
        }
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTOPINDEX:
        return s.top;
    case LB_SETTOPINDEX:
        s.top = static_cast<int>(wParam);
        KeepInView(s, hWnd);
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        return KeyDown(s, hWnd, wParam);
    case WM_CHAR:
        return Char(s, hWnd, wParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        if (::GetFocus() != hWnd)
        {
            ::SetFocus(hWnd);
        }
        const int item = ItemAt(s, lParam);
        if (item != LB_ERR)
        {
            Choose(s, hWnd, item);
            if (msg == WM_LBUTTONDBLCLK)
            {
                NotifyParent(hWnd, LBN_DBLCLK);
            }
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
    {
        const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
        s.top -= notches * 3;
        const int selected = s.selected;
        s.selected = LB_ERR; // the wheel moves the view, not the selection
        KeepInView(s, hWnd);
        s.selected = selected;
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}
} // namespace

void CListBox::GetText(int nIndex, CString& rString) const
{
    const auto length = static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
    if (length < 0)
    {
        rString.Empty();
        return;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data()));
    rString = text.data();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxRegisterControlClasses();
    return CreateEx(0, WC_LISTBOX, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void AfxRegisterListBoxClass()
{
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = ListBoxProc;
    wc.lpszClassName = WC_LISTBOX;
    ::RegisterClassA(&wc);
}
