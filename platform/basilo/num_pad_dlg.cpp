#include "platform/basilo/num_pad_dlg.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/win_app.h"

#include <cstring>
#include <string>

namespace
{
CNumPadDlg* gInstance = nullptr;

AfxDlgTemplate NumPadTemplate()
{
    AfxDlgTemplate t;
    t.strCaption = "NumPad";
    t.rect = CRect(0, 0, 196, 250);
    auto key = [&](UINT id, const std::string& text, int column, int row, int width = 1)
    {
        const int x = 8 + column * 46;
        const int y = 8 + row * 46;
        t.items.push_back({id, "Button", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, text.c_str(),
                           CRect(x, y, x + width * 46 - 4, y + 42)});
    };
    for (int digit = 1; digit <= 9; ++digit)
    {
        key(IDC_NUMPAD_ZIFFER + static_cast<UINT>(digit), std::to_string(digit), (digit - 1) % 3, 2 - (digit - 1) / 3);
    }
    key(IDC_NUMPAD_ZURUECK, "<-", 3, 0);
    key(IDC_NUMPAD_MINUS, "-", 3, 1);
    key(IDC_NUMPAD_ENTER, "Enter", 3, 2);
    key(IDC_NUMPAD_ZIFFER, "0", 0, 3, 2);
    key(IDC_NUMPAD_KOMMA, ",", 2, 3);
    return t;
}

UINT RegisteredNumPad()
{
    return AfxRegisterDialogTemplateOnce(IDD_NUMPAD, NumPadTemplate);
}

bool IsEdit(HWND hWnd)
{
    char name[16] = {};
    return hWnd != nullptr && ::GetClassNameA(hWnd, name, sizeof(name)) > 0 && std::strcmp(name, "Edit") == 0;
}
} // namespace

CNumPadDlg::CNumPadDlg(HWND ziel) : CDialog(RegisteredNumPad(), nullptr)
{
    if (IsEdit(ziel))
    {
        mZiel = ziel;
        ::SendMessageA(mZiel, EM_SETSEL, 0, -1);
    }
}

CNumPadDlg* CNumPadDlg::GetInstance()
{
    return gInstance;
}

void CNumPadDlg::PostNcDestroy()
{
    if (gInstance == this)
    {
        gInstance = nullptr;
    }
    delete this;
}

HWND CNumPadDlg::Ziel()
{
    HWND focus = ::GetFocus();
    if (IsEdit(focus) && !::IsChild(GetSafeHwnd(), focus) && focus != mZiel)
    {
        // A field newly chosen: the first key replaces what it shows.
        mZiel = focus;
        ::SendMessageA(mZiel, EM_SETSEL, 0, -1);
    }
    return mZiel != nullptr && ::IsWindow(mZiel) ? mZiel : nullptr;
}

BOOL CNumPadDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED || id < IDC_NUMPAD_ZIFFER || id > IDC_NUMPAD_ENTER)
    {
        return CDialog::OnCommand(wParam, lParam);
    }
    HWND target = Ziel();
    if (target == nullptr)
    {
        ::MessageBeep(0);
        return TRUE;
    }
    if (id == IDC_NUMPAD_ENTER)
    {
        ::SendMessageA(target, WM_KEYDOWN, VK_RETURN, 0);
        return TRUE;
    }
    if (id == IDC_NUMPAD_ZURUECK)
    {
        const int length = ::GetWindowTextLengthA(target);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        ::GetWindowTextA(target, text.data(), length + 1);
        text.resize(static_cast<size_t>(length > 0 ? length - 1 : 0));
        ::SetWindowTextA(target, text.c_str());
        return TRUE;
    }
    char typed[2] = {};
    if (id == IDC_NUMPAD_KOMMA)
    {
        typed[0] = KesCfg.mDezimalTrennzeichen;
    }
    else if (id == IDC_NUMPAD_MINUS)
    {
        typed[0] = '-';
    }
    else
    {
        typed[0] = static_cast<char>('0' + (id - IDC_NUMPAD_ZIFFER));
    }
    ::SendMessageA(target, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed));
    return TRUE;
}

void ExecuteNumPadDlg()
{
    if (gInstance != nullptr)
    {
        gInstance->ShowWindow(SW_SHOW);
        return;
    }
    // The pad takes the focus when it opens: the field the user was in is remembered first.
    auto* pad = new CNumPadDlg(::GetFocus());
    if (!pad->Create(IDD_NUMPAD, AfxGetMainWnd()))
    {
        delete pad;
        return;
    }
    gInstance = pad;
    pad->ShowWindow(SW_SHOW);
}
