#include "app/dialogs/initial_dlg.h"

#include "platform/basilo/directories.h"

#include <cstdio>

CInitialDlg::CInitialDlg(CWnd* pParent) : CDialog(kIdTemplate, pParent) {}

CInitialDlg::~CInitialDlg() = default;

BOOL CInitialDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mBitmap.SubclassDlgItem(kIdPicture, this);
    LOGFONT font{};
    font.lfHeight = 25;
    font.lfWeight = FW_BOLD;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Microsoft YaHei");
    mFont.CreateFontIndirect(&font);
    if (CWnd* title = GetDlgItem(kIdTitle))
    {
        title->SetFont(&mFont);
    }
    SetRootDirectory();
    return TRUE;
}

BOOL CInitialDlg::DestroyWindow()
{
    if (mBitmap.GetSafeHwnd())
    {
        mBitmap.UnsubclassWindow();
    }
    return CDialog::DestroyWindow();
}

void CInitialDlg::SetStatusText(const char* text)
{
    SetDlgItemText(kIdStatus, text);
}
