#include "app/views2d/zeit_setzer.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/decimal_text.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/afx.h"

#include <algorithm>

namespace
{
CZeitSetzer* s_pZeitSetzer = nullptr;
} // namespace

void RegisterZeitSetzerTemplate()
{
    CDlgLayout d("Springe zu:", 200, 60);
    d.Row(12, 16, "", IDC_ZS_ZEIT, "s", 0, 120);
    d.Register(IDD_ZEIT_SETZER);
}

CZeitSetzer* CZeitSetzer::GetInstance()
{
    return s_pZeitSetzer;
}

CZeitSetzer* CZeitSetzer::Open(CKesData* pData, const char* text, CMovieView* pView, CMovieFrame* pFrame)
{
    if (s_pZeitSetzer && s_pZeitSetzer->GetSafeHwnd())
    {
        // Opened from another movie's time field, the dialog drives that movie from now on.
        s_pZeitSetzer->SetKesData(pData);
        s_pZeitSetzer->mView = pView;
        s_pZeitSetzer->mFrame = pFrame;
        s_pZeitSetzer->mInitialText = text ? text : "";
        s_pZeitSetzer->mSuppress = 1;
        s_pZeitSetzer->ShowWindow(SW_SHOW);
        s_pZeitSetzer->mLastValue = s_pZeitSetzer->mValue;
        return s_pZeitSetzer;
    }
    auto* dialog = new CZeitSetzer(pData, pView, pFrame);
    dialog->mInitialText = text ? text : "";
    dialog->mSuppress = 1;
    dialog->mLastValue = dialog->mValue;
    if (!dialog->DoModeless(AfxGetMainWnd()))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

void CZeitSetzer::CloseFor(const CMovieFrame* pFrame)
{
    if (s_pZeitSetzer && s_pZeitSetzer->mFrame == pFrame && s_pZeitSetzer->GetSafeHwnd())
    {
        s_pZeitSetzer->DestroyWindow();
    }
}

CZeitSetzer::CZeitSetzer(CKesData* pData, CMovieView* pView, CMovieFrame* pFrame)
    : CMDIDialog(IDD_ZEIT_SETZER, AfxGetMainWnd()), mView(pView), mFrame(pFrame)
{
    CDlgLayout::RegisterOnce(IDD_ZEIT_SETZER, RegisterZeitSetzerTemplate);
    SetKesData(pData);
    s_pZeitSetzer = this;
}

CZeitSetzer::~CZeitSetzer()
{
    if (s_pZeitSetzer == this)
    {
        s_pZeitSetzer = nullptr;
    }
}

void CZeitSetzer::BuildObjects()
{
    new CEditDouble(this, IDC_ZS_ZEIT, &mValue, -kZeitGrenze, kZeitGrenze, 3, 0.0, nullptr, nullptr);
}

void CZeitSetzer::SetupWindow()
{
    mText = mInitialText;
    mText.Remove('s');
    mText.Trim();
    ReadDecimalText(mText, mValue);
    mLastValue = mValue;
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_ZS_ZEIT)))
    {
        edit->SetFocus();
        edit->SetWindowText(mText);
        edit->EnableWindow(FALSE);
        edit->EnableWindow(TRUE);
    }
    CMDIDialog::SetupWindow();
}

bool CZeitSetzer::Clamp()
{
    double lo = 0.0;
    double hi = 0.0;
    if (const CKesData* data = GetKesData())
    {
        for (int n = 0; n < CMovieView::kFzg; ++n)
        {
            hi = std::max(hi, data->WZDat(n).ZeitMaxPos());
            lo = std::min(lo, data->WZDat(n).ZeitMinPos());
        }
    }
    bool moved = false;
    if (mValue > hi)
    {
        mValue = hi;
        moved = true;
        UpdateDialog();
    }
    if (mValue < lo)
    {
        mValue = lo;
        moved = true;
        UpdateDialog();
    }
    return moved;
}

BOOL CZeitSetzer::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_ZS_ZEIT)
    {
        CString text;
        GetDlgItemText(static_cast<int>(IDC_ZS_ZEIT), text);
        // A text that is no number keeps the value the field had.
        ReadDecimalText(text, mValue);
        Clamp();
    }
    JumpTo();
    mSuppress = 0;
    PostMessage(UM_TIME_CHANGED);
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CZeitSetzer::IncValue(int id)
{
    if (id == static_cast<int>(IDC_ZS_ZEIT))
    {
        Clamp();
        JumpTo();
        mSuppress = 0;
        PostMessage(UM_TIME_CHANGED);
        UpdateDialog();
    }
}

void CZeitSetzer::JumpTo()
{
    if (mValue == mLastValue || mSuppress != 0 || !mFrame || !mView)
    {
        return;
    }
    const double slider = mFrame->TimeToSliderPos(mValue);
    if (mFrame->GetSliderPos() != slider)
    {
        mFrame->ShowTime(slider);
        mView->SetMovieTime(mFrame->SliderPosToTime(slider), 1);
        mView->RestartPlayClock();
        const CKesData* data = GetKesData();
        if (View3D::GetActive3DView() && data && data->m3DAnsichtOffen)
        {
            View3D::Update3DView();
        }
    }
    mView->SetMovieTime(mValue, 0);
    mLastValue = mValue;
}
