#include "platform/mfc/dialog_keys.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/property_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace
{
DWORD StyleBits(HWND h)
{
    return static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE));
}

bool IsClass(HWND h, const char* name)
{
    char cls[64] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    return strcasecmp(cls, name) == 0;
}

// A child that holds controls of the dialog's order: a dialog inside the dialog (a property page, a form).
bool IsContainer(HWND h)
{
    CWnd* wnd = CWnd::FromHandlePermanent(h);
    return wnd && (wnd->IsKindOf(RUNTIME_CLASS(CDialog)) || wnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)));
}

void Collect(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (!(StyleBits(child) & WS_VISIBLE))
        {
            continue;
        }
        if (IsContainer(child))
        {
            Collect(child, out);
        }
        else
        {
            out.push_back(child);
        }
    }
}

// The dialog's controls in its order: its children as created, a nested dialog's controls in its place.
std::vector<HWND> Controls(HWND hDlg)
{
    std::vector<HWND> out;
    Collect(hDlg, out);
    return out;
}

bool Usable(HWND h)
{
    return ::IsWindowEnabled(h) && (StyleBits(h) & WS_VISIBLE);
}

bool IsTabStop(HWND h)
{
    return Usable(h) && (StyleBits(h) & WS_TABSTOP);
}

LRESULT DlgCode(HWND h, MSG* msg)
{
    return h ? ::SendMessageA(h, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)) : 0;
}

// The control of the list that is h or holds h (a control's own child may have the focus).
std::vector<HWND>::const_iterator Locate(const std::vector<HWND>& controls, HWND h)
{
    for (HWND at = h; at; at = ::GetParent(at))
    {
        auto it = std::find(controls.begin(), controls.end(), at);
        if (it != controls.end())
        {
            return it;
        }
        if (!(StyleBits(at) & WS_CHILD))
        {
            break;
        }
    }
    return controls.end();
}

bool IsAutoRadio(HWND h)
{
    return IsClass(h, WC_BUTTON) && (StyleBits(h) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsRadio(HWND h)
{
    const DWORD type = StyleBits(h) & BS_TYPEMASK;
    return IsClass(h, WC_BUTTON) && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

// The group of the control at index i: from the nearest control at or before it that starts a group to the next one.
std::pair<size_t, size_t> GroupOf(const std::vector<HWND>& controls, size_t i)
{
    size_t first = i;
    while (first > 0 && !(StyleBits(controls[first]) & WS_GROUP))
    {
        --first;
    }
    size_t end = i + 1;
    while (end < controls.size() && !(StyleBits(controls[end]) & WS_GROUP))
    {
        ++end;
    }
    return {first, end};
}

// Tabbing onto a group of radio buttons lands on its checked one.
HWND CheckedRadioOfGroup(const std::vector<HWND>& controls, HWND h)
{
    auto it = std::find(controls.begin(), controls.end(), h);
    if (it == controls.end() || !IsRadio(h))
    {
        return h;
    }
    const auto [first, end] = GroupOf(controls, static_cast<size_t>(it - controls.begin()));
    for (size_t k = first; k < end; ++k)
    {
        if (IsRadio(controls[k]) && Usable(controls[k]) &&
            ::SendMessageA(controls[k], BM_GETCHECK, 0, 0) == BST_CHECKED)
        {
            return controls[k];
        }
    }
    return h;
}

// The letter a control's text marks with '&' (lower case), or 0.
char Mnemonic(HWND h)
{
    char text[512] = {};
    ::GetWindowTextA(h, text, sizeof text);
    for (const char* p = text; *p; ++p)
    {
        if (*p == '&')
        {
            if (p[1] == '&')
            {
                ++p;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
        }
    }
    return 0;
}

bool IsPushButton(LRESULT code)
{
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Presses the button with that id as Enter or Escape does; a disabled one beeps.
void PressCommand(HWND hDlg, UINT id)
{
    HWND button = nullptr;
    for (HWND h : Controls(hDlg))
    {
        if (::GetDlgCtrlID(h) == static_cast<int>(id))
        {
            button = h;
            break;
        }
    }
    if (button && !::IsWindowEnabled(button))
    {
        ::MessageBeep(0);
        return;
    }
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Alt+letter: the next control (after the focus, wrapping round) whose text marks the letter. A label or group box
// hands on to the tab stop after it; a button is clicked (and a check or radio button gets the focus).
bool GoToMnemonic(HWND hDlg, char letter)
{
    const std::vector<HWND> controls = Controls(hDlg);
    if (controls.empty() || letter == 0)
    {
        return false;
    }
    auto at = Locate(controls, ::GetFocus());
    const size_t start = at == controls.end() ? controls.size() - 1 : static_cast<size_t>(at - controls.begin());
    for (size_t k = 1; k <= controls.size(); ++k)
    {
        const size_t i = (start + k) % controls.size();
        HWND h = controls[i];
        if (!Usable(h) || Mnemonic(h) != letter)
        {
            continue;
        }
        const LRESULT code = DlgCode(h, nullptr);
        if (code & DLGC_STATIC)
        {
            for (size_t j = i + 1; j < controls.size(); ++j)
            {
                if (IsTabStop(controls[j]))
                {
                    AfxFocusDlgItem(controls[j]);
                    return true;
                }
            }
            return true;
        }
        if (code & DLGC_BUTTON)
        {
            if (!IsPushButton(code))
            {
                ::SetFocus(h);
            }
            ::SendMessageA(h, BM_CLICK, 0, 0);
            return true;
        }
        AfxFocusDlgItem(h);
        return true;
    }
    return false;
}

bool Belongs(HWND hDlg, HWND h)
{
    return h == hDlg || ::IsChild(hDlg, h);
}
} // namespace

HWND AfxFirstDlgTabItem(HWND hDlg)
{
    return AfxNextDlgTabItem(hDlg, nullptr, FALSE);
}

HWND AfxNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    const std::vector<HWND> controls = Controls(hDlg);
    const size_t n = controls.size();
    if (n == 0)
    {
        return nullptr;
    }
    auto at = Locate(controls, hCtl);
    // Not in the dialog: start before the first (after the last) so that the first step lands on it.
    const size_t start = at != controls.end() ? static_cast<size_t>(at - controls.begin()) : (bPrevious ? 0 : n - 1);
    for (size_t k = 1; k <= n; ++k)
    {
        const size_t i = bPrevious ? (start + n - k) % n : (start + k) % n;
        if (IsTabStop(controls[i]))
        {
            return CheckedRadioOfGroup(controls, controls[i]);
        }
    }
    return nullptr;
}

HWND AfxNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    const std::vector<HWND> controls = Controls(hDlg);
    auto at = Locate(controls, hCtl);
    if (at == controls.end())
    {
        return nullptr;
    }
    const auto i = static_cast<size_t>(at - controls.begin());
    const auto [first, end] = GroupOf(controls, i);
    const size_t size = end - first;
    for (size_t k = 1; k < size; ++k)
    {
        const size_t j = first + (bPrevious ? (i - first + size - k) % size : (i - first + k) % size);
        if (Usable(controls[j]) && !(DlgCode(controls[j], nullptr) & DLGC_STATIC))
        {
            return controls[j];
        }
    }
    return *at;
}

void AfxFocusDlgItem(HWND hCtl)
{
    if (!hCtl)
    {
        return;
    }
    ::SetFocus(hCtl);
    if (DlgCode(hCtl, nullptr) & DLGC_HASSETSEL)
    {
        ::SendMessageA(hCtl, EM_SETSEL, 0, -1);
    }
}

BOOL AfxDialogKey(HWND hDlg, MSG* pMsg, UINT nDefID, BOOL bAllKeys)
{
    const UINT message = pMsg->message;
    const bool key = message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR ||
                     message == WM_KEYUP || message == WM_SYSKEYUP;
    if (!key || !hDlg || !Belongs(hDlg, pMsg->hwnd))
    {
        return FALSE;
    }
    const LRESULT code = DlgCode(pMsg->hwnd == hDlg ? nullptr : pMsg->hwnd, pMsg);
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0 && pMsg->hwnd != hDlg;
    const bool alt = message == WM_SYSKEYDOWN || ::GetKeyState(VK_MENU) < 0;
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    if (message == WM_KEYDOWN && !wantsAll)
    {
        switch (pMsg->wParam)
        {
        case VK_TAB:
            if (!(code & DLGC_WANTTAB) && !control)
            {
                AfxFocusDlgItem(AfxNextDlgTabItem(hDlg, ::GetFocus(), ::GetKeyState(VK_SHIFT) < 0));
                return TRUE;
            }
            break;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (!(code & DLGC_WANTARROWS))
            {
                const BOOL back = pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP;
                if (HWND next = AfxNextDlgGroupItem(hDlg, ::GetFocus(), back); next && next != ::GetFocus())
                {
                    ::SetFocus(next);
                    if (IsAutoRadio(next))
                    {
                        ::SendMessageA(next, BM_CLICK, 0, 0);
                    }
                    else if (DlgCode(next, nullptr) & DLGC_HASSETSEL)
                    {
                        ::SendMessageA(next, EM_SETSEL, 0, -1);
                    }
                }
                return TRUE;
            }
            break;
        case VK_RETURN:
        {
            HWND focus = ::GetFocus();
            const LRESULT focusCode = Belongs(hDlg, focus) ? DlgCode(focus, nullptr) : 0;
            PressCommand(hDlg, IsPushButton(focusCode) ? static_cast<UINT>(::GetDlgCtrlID(focus)) : nDefID);
            return TRUE;
        }
        case VK_ESCAPE:
            PressCommand(hDlg, IDCANCEL);
            return TRUE;
        default:
            break;
        }
    }
    // A dialog inside a window (a dialog bar, a form) leaves a mnemonic none of its controls has to the windows
    // around it, so that the frame's menu bar gets it; a dialog of its own beeps.
    const bool inWindow = (StyleBits(hDlg) & WS_CHILD) != 0;
    if (message == WM_SYSKEYDOWN && !control)
    {
        const auto vk = static_cast<int>(pMsg->wParam);
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        {
            if (GoToMnemonic(hDlg, static_cast<char>(std::tolower(vk))))
            {
                return TRUE;
            }
            if (inWindow)
            {
                return FALSE;
            }
            ::MessageBeep(0);
            return TRUE;
        }
    }
    if ((message == WM_CHAR || message == WM_SYSCHAR) && !(code & DLGC_WANTCHARS) && !wantsAll && !control)
    {
        const auto ch = pMsg->wParam;
        if (ch < 0x80 && std::isalnum(static_cast<int>(ch)) &&
            GoToMnemonic(hDlg, static_cast<char>(std::tolower(static_cast<int>(ch)))))
        {
            return TRUE;
        }
        if ((message == WM_SYSCHAR || alt) && !inWindow)
        {
            return TRUE;
        }
    }
    if (!bAllKeys)
    {
        return FALSE;
    }
    ::TranslateMessage(pMsg);
    ::DispatchMessageA(pMsg);
    return TRUE;
}
