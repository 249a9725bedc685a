#include "app/views2d/print_scale_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"

#include <algorithm>
#include <charconv>
#include <string>

void RegisterPrintScaleTemplate()
{
    CDlgLayout d("Movie-Ma\xC3\x9F"
                 "stab",
                 330, 120);
    d.Row(12, 16,
          "&Ma\xC3\x9F"
          "stab:     1:",
          IDC_PS_NENNER, "", 120, 100);
    d.Control(IDC_PS_SPIN, UPDOWN_CLASS, UDS_SETBUDDYINT, "", 234, 16, 20, 20);
    d.Button(IDOK, 12, 70, 96, "&OK");
    d.Button(IDCANCEL, 116, 70, 96, "&Abbrechen");
    d.Button(IDC_DLG_HILFE, 220, 70, 96, "&Hilfe");
    d.Register(IDD_PRINT_SCALE);
}

CPrintScaleDlg::CPrintScaleDlg(CMvView* pView) : CMDIDialog(IDD_PRINT_SCALE, pView), mView(pView)
{
    CDlgLayout::RegisterOnce(IDD_PRINT_SCALE, RegisterPrintScaleTemplate);
    SetKesData(pView ? pView->GetKesData() : nullptr);
}

void CPrintScaleDlg::DoDataExchange(CDataExchange* pDX)
{
    CMDIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(IDC_PS_SPIN), mSpin);
}

void CPrintScaleDlg::SetupWindow()
{
    CMDIDialog::SetupWindow();
    // The view's scale limits bound the denominator (no limit where one is 0); the range stays within 1..999999.
    double a = 0.0;
    double b = 0.0;
    mView->GetScaleLimits(a, b);
    mLower = b > 0.0 ? std::clamp(static_cast<int>(std::min(1.0 / b, 1e9)), kUntergrenze, kObergrenze) : kUntergrenze;
    mUpper = a > 0.0 ? std::clamp(static_cast<int>(std::min(1.0 / a, 1e9)), mLower, kObergrenze) : kObergrenze;
    const double scale = mView->GetPrinterScale();
    mNenner = scale > 0.0 ? static_cast<unsigned>(CMovieFrame::RoundToInt(1.0 / scale)) : 100u;
    // The full range: the spin's 16-bit range message would cut 999999 to 16959.
    mSpin.SetBuddy(GetDlgItem(static_cast<int>(IDC_PS_NENNER)));
    mSpin.SetRange32(mLower, mUpper);
    mSpin.SetPos32(static_cast<int>(mNenner));
    SetDlgItemText(static_cast<int>(IDC_PS_NENNER), CString(std::to_string(mNenner).c_str()));
}

bool CPrintScaleDlg::ReadDenominator(long long& n) const
{
    CString text;
    GetDlgItemText(static_cast<int>(IDC_PS_NENNER), text);
    std::string s(static_cast<const char*>(text.Left(9)));
    while (!s.empty() && s.front() == ' ')
    {
        s.erase(0, 1);
    }
    while (!s.empty() && s.back() == ' ')
    {
        s.pop_back();
    }
    const auto result = std::from_chars(s.data(), s.data() + s.size(), n);
    return !s.empty() && result.ec == std::errc() && result.ptr == s.data() + s.size();
}

BOOL CPrintScaleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_PS_NENNER && HIWORD(wParam) == EN_KILLFOCUS)
    {
        long long n = 0;
        if (!ReadDenominator(n) || n <= 0)
        {
            ::MessageBeep(MB_OK);
            SetDlgItemText(static_cast<int>(IDC_PS_NENNER), "100");
        }
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CPrintScaleDlg::OnOK()
{
    long long n = 0;
    if (ReadDenominator(n) && n > 0)
    {
        mView->SaveRotationHandlePos();
        const double scale = 1.0 / static_cast<double>(n);
        if (CKesData* data = mView->GetKesData())
        {
            // The movie's print scale is kept with the case (the scale and its set flag), so that a case opened again
            // prints at the scale chosen for it; a change of either asks for the case to be saved.
            const bool movie = dynamic_cast<CMovieView*>(mView) != nullptr;
            if (data->mMassstabGesetzt != 1 || (movie && data->mMassstab != scale))
            {
                data->SetModifiedFlag(TRUE);
            }
            data->mMassstabGesetzt = 1;
            if (movie)
            {
                data->mMassstab = scale;
            }
        }
        mView->SetPrinterScale(scale);
        mView->ApplyScale();
        if (mView->GetSafeHwnd())
        {
            mView->Invalidate(TRUE);
        }
    }
    CMDIDialog::OnOK();
}
