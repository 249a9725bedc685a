#include "platform/basilo/toolbar_dlg.h"

#include "platform/mfc/control_bar.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/frame_wnd.h"

namespace
{
AfxDlgTemplate ToolbarTemplate()
{
    AfxDlgTemplate dlg;
    dlg.strCaption = "Symbolleisten";
    dlg.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    int y = 10;
    for (int i = 0; i < CToolbarDlg::kMaxBars; ++i, y += 22)
    {
        dlg.items.push_back({CToolbarDlg::kIdFirstBox + static_cast<UINT>(i), "Button", BS_AUTOCHECKBOX | WS_TABSTOP,
                             "", CRect(10, y, 250, y + 18)});
    }
    y += 8;
    dlg.items.push_back({IDOK, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", CRect(60, y, 150, y + 24)});
    dlg.items.push_back({IDCANCEL, "Button", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", CRect(160, y, 250, y + 24)});
    dlg.rect = CRect(0, 0, 260, y + 34);
    return dlg;
}

void RegisterTemplate()
{
    AfxRegisterDialogTemplateOnce(CToolbarDlg::kIdTemplate, ToolbarTemplate);
}
} // namespace

CToolbarDlg::CToolbarDlg(CFrameWnd* pFrame) : CDialog(kIdTemplate, pFrame), mFrame(pFrame)
{
    RegisterTemplate();
}

BOOL CToolbarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mShown.clear();
    for (UINT id : m_ToolbarIds)
    {
        CControlBar* bar = mFrame ? mFrame->GetControlBar(id) : nullptr;
        if (!bar || static_cast<int>(mShown.size()) == kMaxBars)
        {
            continue;
        }
        const UINT box = kIdFirstBox + static_cast<UINT>(mShown.size());
        CString text;
        bar->GetWindowText(text);
        SetDlgItemText(static_cast<int>(box), text);
        CheckDlgButton(static_cast<int>(box), bar->IsWindowVisible() ? BST_CHECKED : BST_UNCHECKED);
        mShown.push_back(id);
    }
    for (int i = static_cast<int>(mShown.size()); i < kMaxBars; ++i)
    {
        if (CWnd* box = GetDlgItem(static_cast<int>(kIdFirstBox) + i))
        {
            box->ShowWindow(SW_HIDE);
        }
    }
    return TRUE;
}

void CToolbarDlg::OnOK()
{
    for (size_t i = 0; i < mShown.size(); ++i)
    {
        CControlBar* bar = mFrame ? mFrame->GetControlBar(mShown[i]) : nullptr;
        if (bar)
        {
            const bool show = IsDlgButtonChecked(static_cast<int>(kIdFirstBox + i)) == BST_CHECKED;
            mFrame->ShowControlBar(bar, show ? TRUE : FALSE, FALSE);
        }
    }
    if (mFrame)
    {
        mFrame->RecalcLayout();
    }
    CDialog::OnOK();
}
