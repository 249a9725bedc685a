#include "app/views2d/uhr_gross.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/afx.h"

#include <cstdlib>

namespace
{
CUhrGross* s_pUhrGross = nullptr;
int s_nHeight = 0;
int s_nWidth = 0;
CString s_strTimeText;
// The clock's face; the font machinery falls back to a face it has when this one is missing.
constexpr const char* kFontFace = "Microsoft YaHei";
// The static style that centres the text.
constexpr DWORD kCentred = 0x0001;
} // namespace

void RegisterUhrGrossTemplate()
{
    CDlgLayout d("Zeit (Movie)", 300, 150);
    d.Static(IDC_UHR_ZEIT, 0, 0, 295, 132, "000,000 s ", kCentred);
    d.Register(IDD_UHR_GROSS);
}

CUhrGross* CUhrGross::GetInstance()
{
    return s_pUhrGross;
}

void CUhrGross::RememberTimeText(const char* text)
{
    s_strTimeText = text ? text : "";
}

const CString& CUhrGross::GetRememberedTimeText()
{
    return s_strTimeText;
}

CSize CUhrGross::GetRememberedSize()
{
    return CSize(s_nWidth, s_nHeight);
}

void CUhrGross::ResetRemembered()
{
    s_nWidth = 0;
    s_nHeight = 0;
    s_strTimeText.Empty();
}

int CUhrGross::SetTimeText(const char* text)
{
    if (!s_pUhrGross || !s_pUhrGross->GetSafeHwnd())
    {
        return 0;
    }
    s_pUhrGross->DrawTimeText(text);
    return 1;
}

CUhrGross* CUhrGross::Open(CWnd* pOwner)
{
    CUhrGross* clock = s_pUhrGross;
    if (!clock || !clock->GetSafeHwnd())
    {
        clock = new CUhrGross(pOwner);
        if (!clock->DoModeless(AfxGetMainWnd()))
        {
            delete clock;
            return nullptr;
        }
    }
    CRect rect;
    clock->GetWindowRect(&rect);
    if (s_nHeight != 0)
    {
        clock->SetWindowPos(nullptr, 0, 0, 2 * s_nHeight, s_nHeight, SWP_NOMOVE | SWP_NOZORDER);
    }
    if (s_nWidth > 1)
    {
        clock->SetWindowPos(nullptr, 0, 0, s_nWidth, static_cast<int>(s_nWidth * 0.5), SWP_NOMOVE | SWP_NOZORDER);
    }
    clock->Layout();
    clock->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SetTimeText(s_strTimeText);
    return clock;
}

CUhrGross::CUhrGross(CWnd* pOwner) : CMDIDialog(IDD_UHR_GROSS, AfxGetMainWnd()), mOwner(pOwner)
{
    CDlgLayout::RegisterOnce(IDD_UHR_GROSS, RegisterUhrGrossTemplate);
    s_pUhrGross = this;
}

CUhrGross::~CUhrGross()
{
    if (s_pUhrGross == this)
    {
        s_pUhrGross = nullptr;
    }
}

void CUhrGross::SetupWindow()
{
    CMDIDialog::SetupWindow();
    Layout();
    Layout();
}

void CUhrGross::ShutDownWindow()
{
    CMDIDialog::ShutDownWindow();
    CRect rect;
    GetWindowRect(&rect);
    s_nHeight = std::abs(rect.bottom - rect.top);
    s_nWidth = std::abs(rect.right - rect.left);
    if (s_pUhrGross == this)
    {
        s_pUhrGross = nullptr;
    }
}

void CUhrGross::Layout()
{
    CRect rect;
    GetWindowRect(&rect);
    const int w = rect.Width();
    const int h = rect.Height();
    CWnd* time = GetDlgItem(static_cast<int>(IDC_UHR_ZEIT));
    if (!time)
    {
        return;
    }
    time->MoveWindow(0, 0, w - 5, h - 18);
    mFont.DeleteObject();
    mFont.CreateFont(static_cast<int>(h * 0.6), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFace);
    time->SetFont(&mFont, TRUE);
}

void CUhrGross::OnSizing()
{
    Layout();
    CMDIDialog::UpdateDialog();
}

void CUhrGross::DrawTimeText(const char* text)
{
    SetDlgItemText(static_cast<int>(IDC_UHR_ZEIT), text ? text : "");
}

BOOL CUhrGross::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The desktop has no sizing notification: a finished resize (WM_SIZE) lays the clock out as sizing would.
    if (message == WM_SIZING || (message == WM_SIZE && GetDlgItem(static_cast<int>(IDC_UHR_ZEIT))))
    {
        OnSizing();
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}
