#include "app/dialogs/initial_dlg.h"

#include "platform/basilo/directories.h"
#include "platform/basilo/scal_bmp.h"

#include <cstdio>

BEGIN_MESSAGE_MAP(CInitialDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CInitialDlg::CInitialDlg(CWnd* pParent) : CDialog(kIdTemplate, pParent) {}

CInitialDlg::~CInitialDlg()
{
    delete mPicture;
}

BOOL CInitialDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mBitmap.SubclassDlgItem(kIdSmallBitmap, this);
    mPicture = new CScalBmp(this, kIdFrame, false);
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
    delete mPicture;
    mPicture = nullptr;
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

void CInitialDlg::OnPaint()
{
    CPaintDC dc(this);
    if (mPicture)
    {
        mPicture->Paint(dc);
    }
}
