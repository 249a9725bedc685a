#include "app/shell/cfg_property_sheet.h"

#include "app/collision/kolli_frame.h"
#include "app/dialogs/scroll_position.h"
#include "app/shell/main_frame.h"
#include "app/view3d/c3d_frame.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/wz_dia_frame.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CCfgPropertySheet, CPropertySheet)
ON_COMMAND(CCfgPropertySheet::kIdApplyNow, &CCfgPropertySheet::OnApplyNow)
ON_COMMAND(IDOK, &CCfgPropertySheet::OnOK)
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CCfgPropertySheet::CCfgPropertySheet(CWnd* pParentWnd) : CPropertySheet(kIdCaption, pParentWnd, 0)
{
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&mAllgemein, &mSicherungen, &mDirs, &mMask, &mInsbel, &mSichtWinkel,
                                               &mSpiegel, &mAmpel, &mDiaOpt, &mKollision})
    {
        AddPage(page);
    }
}

BOOL CCfgPropertySheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    mScrollPos = 0;
    GetClientRect(&mInitialClient);
    RECT work{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const int workHeight = work.bottom - work.top;
    if (workHeight >= mInitialClient.Height() + 10)
    {
        ShowScrollBar(SB_VERT, FALSE);
    }
    else
    {
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, mInitialClient.Width() + 30, workHeight - 40, 0);
    }
    mInitialised = TRUE;
    UpdateScrollRange();
    return TRUE;
}

void CCfgPropertySheet::UpdateScrollRange()
{
    CRect client;
    GetClientRect(&client);
    const int d = (mInitialClient.Height() - client.Height()) / kScrollUnit;
    mScrollPage = d;
    mScrollRange = std::max(d, 0);
    mScrollPos = std::min(mScrollPos, mScrollRange);
    SetScrollRange(SB_VERT, 0, mScrollRange, FALSE);
    SetScrollPos(SB_VERT, mScrollPos, TRUE);
}

void CCfgPropertySheet::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int change =
        ScrolledPosition(nSBCode, static_cast<int>(nPos), mScrollPos, mScrollRange, mScrollPage) - mScrollPos;
    if (change != 0)
    {
        mScrollPos += change;
        ScrollWindow(0, -kScrollUnit * change);
        SetScrollPos(SB_VERT, mScrollPos, TRUE);
    }
    CPropertySheet::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CCfgPropertySheet::OnApplyNow()
{
    CPropertySheet::OnApplyNow();
    ApplySettings();
    if (CPropertyPage* page = GetActivePage())
    {
        page->UpdateData(TRUE);
    }
}

void CCfgPropertySheet::OnOK()
{
    // The main frame reloads the tool bars from the configuration after OK, so OK applies as well.
    if (ApplyAll())
    {
        ApplySettings();
        EndDialog(IDOK);
    }
}

void CCfgPropertySheet::ApplySettings()
{
    mAllgemein.Apply(*this);
    mSicherungen.Apply(*this);
    mDirs.Apply(*this);
    const int unitsBefore = KesCfg.mEinheit;
    mMask.Apply(*this);
    mInsbel.Apply(*this);
    mSichtWinkel.Apply(*this);
    mSpiegel.Apply(*this);
    mAmpel.Apply(*this);
    mDiaOpt.Apply(*this);
    mKollision.Apply(*this);
    if (KesCfg.mEinheit == unitsBefore)
    {
        return;
    }
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    auto* frame = main ? dynamic_cast<CMvFrame*>(main->MDIGetActive()) : nullptr;
    CMvView* view = frame ? frame->GetView() : nullptr;
    // The grid of the active 2D view labels its lines in the configured units.
    if (view && ::IsWindow(view->GetSafeHwnd()))
    {
        if (auto* grid = dynamic_cast<CMvGrid*>(view->GetBackgroundObj()))
        {
            grid->RecalcUnitConversionFac();
            view->Invalidate();
        }
    }
}

int CCfgPropertySheet::RefreshToolbars(int result)
{
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    CPropertyPage* page = GetActivePage();
    if (result == 0 && page && page->GetSafeHwnd())
    {
        page->UpdateData(FALSE);
    }
    if (main)
    {
        main->SetToolbarIcons();
    }
    if (result == 0 || !main)
    {
        return result;
    }
    // The active child frame's own bars take the pictures and sizes of the icon size now set.
    CMDIChildWnd* child = main->MDIGetActive();
    if (auto* diagram = dynamic_cast<CWZDiaFrame*>(child))
    {
        diagram->SetToolbarImages();
    }
    else if (auto* collision = dynamic_cast<CKolliFrame*>(child))
    {
        collision->SetToolbarImages();
    }
    else if (auto* frame3D = dynamic_cast<C3D_Frame*>(child))
    {
        frame3D->SetupToolBarImages();
    }
    else if (auto* frame = dynamic_cast<CMvFrame*>(child))
    {
        if (auto* movie = dynamic_cast<CMovieFrame*>(frame))
        {
            movie->SetToolbarImages();
        }
        frame->OnUpdateMvToolBars();
    }
    return result;
}
