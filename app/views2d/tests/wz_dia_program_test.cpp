// The path-time diagram in a small program: its frame with the three bars, and the curve positioning dialog on a
// document with two vehicles.
#include "app/views2d/start_werte_dlg.h"
#include "app/views2d/wz_dia_frame.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
class CDiaDoc : public CDocument
{
    DECLARE_DYNCREATE(CDiaDoc)
public:
    CDiaDoc() : mData(this)
    {
        for (int i = 0; i < 4; ++i)
        {
            mData.mListen[i] = &mLists[i];
        }
        // Vehicle 1: 1 s and 2 s; vehicle 2: 3 s at constant speed; both drawn to the right.
        mData.WZDat(0).SetPhase(0, 1, 36.0, 4.0, 1.0);
        mData.WZDat(0).SetPhase(1, 2, 50.4, 0.0, 2.0);
        mData.WZDat(1).SetPhase(0, 1, 36.0, 0.0, 3.0);
        for (int n = 0; n < 2; ++n)
        {
            mData.WZDat(n).BerechneSummen();
            mData.UPa(n).mLinksRechts = 1;
        }
        for (int n = 2; n < CKesData::kFahrzeuge; ++n)
        {
            mData.UPa(n).mSichtbar = 0;
        }
    }
    CKesData mData;
    CMvList mLists[4];
};
IMPLEMENT_DYNCREATE(CDiaDoc, CDocument)

class CDiaMain : public CMDIFrameWnd
{
public:
    LRESULT OnGetKesData(WPARAM, LPARAM lParam)
    {
        auto* doc = dynamic_cast<CDiaDoc*>(reinterpret_cast<CDocument*>(lParam));
        return doc ? reinterpret_cast<LRESULT>(&doc->mData) : 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDiaMain, CMDIFrameWnd)
ON_MESSAGE(UM_GET_KESDATA, &CDiaMain::OnGetKesData)
END_MESSAGE_MAP()

class CDiaApp : public CWinApp
{
public:
    CDiaApp() : CWinApp("KesDiaTest") {}
    BOOL InitInstance() override
    {
        AddDocTemplate(new CMultiDocTemplate(IDR_WEG_ZEIT_DIAGRAMM, RUNTIME_CLASS(CDiaDoc), CWZDiaFrame::GetThisClass(),
                                             CWZDiaView::GetThisClass()));
        auto* main = new CDiaMain;
        if (!main->LoadFrame(IDR_WEG_ZEIT_DIAGRAMM))
        {
            return FALSE;
        }
        m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

class DiaProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", testing::TempDir().c_str(), 1);
        AfxSetStringLoader(
            [](UINT id, CString& text) -> BOOL
            {
                if (id != IDR_WEG_ZEIT_DIAGRAMM)
                {
                    return FALSE;
                }
                text = "Diagramm\nKesvol\nKestrova\n\n\nKestro.Gutachte\nKesvol Gutachten";
                return TRUE;
            });
        KesCfg.mIcongroesseGross = false;
        KesCfg.mIcongroesseMittel = true;
        KesCfg.mIcongroesseKlein = false;
        mApp = std::make_unique<CDiaApp>();
        ASSERT_TRUE(mApp->InitInstance());
        g_nNewDiaTyp = CWZDiaView::kWegZeit;
        mApp->OnFileNew();
        g_nNewDiaTyp = 0;
        mApp->PumpMessages();
        auto* main = static_cast<CMDIFrameWnd*>(mApp->m_pMainWnd);
        mFrame = DYNAMIC_DOWNCAST(CWZDiaFrame, main->MDIGetActive());
        ASSERT_NE(mFrame, nullptr);
        mView = mFrame->GetDiaView();
        ASSERT_NE(mView, nullptr);
        mDoc = static_cast<CDiaDoc*>(mView->GetDocument());
    }
    void TearDown() override
    {
        if (mDoc)
        {
            mDoc->SetModifiedFlag(FALSE);
        }
        if (mApp && mApp->m_pMainWnd)
        {
            mApp->m_pMainWnd->SendMessage(WM_CLOSE);
            mApp->PumpMessages();
        }
        mApp.reset();
    }

    TestSupport::ScopedDesktopClock mClock{1000};
    std::unique_ptr<CDiaApp> mApp;
    CWZDiaFrame* mFrame = nullptr;
    CWZDiaView* mView = nullptr;
    CDiaDoc* mDoc = nullptr;
};

TEST_F(DiaProgram, FrameCarriesTheVehicleBarsAndTheSettingsBar)
{
    EXPECT_EQ(mView->GetDiaType(), CWZDiaView::kWegZeit);
    EXPECT_EQ(mFrame->GetFrameTitleId(), 10520u);
    std::vector<UINT> bars;
    mFrame->GetToolbarList(bars);
    ASSERT_GE(bars.size(), 3u);
    EXPECT_EQ(std::vector<UINT>(bars.end() - 3, bars.end()),
              (std::vector<UINT>{IDW_DARST_TOOLBAR, IDW_DARST_TOOLBAR2, IDW_DIA_TOOLBAR}));
    // With the medium size both vehicle bars load a template of vehicles 1 to 8; the second still sends 9 to 16.
    CDarstToolBar2& second = mFrame->GetDarstToolBar2();
    ASSERT_TRUE(second.GetSafeHwnd());
    ASSERT_EQ(second.GetCount(), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(second.GetItemID(i), ID_FZG_EIN_AUS_FIRST + 8 + static_cast<UINT>(i));
    }
    CXTrueColorToolBar& settings = mFrame->GetDiaToolBar();
    ASSERT_EQ(settings.GetCount(), 7);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(settings.GetItemID(i), CWZDiaFrame::kDiaButtons[i]);
    }
}

TEST_F(DiaProgram, VehicleButtonSwitchesTheCurve)
{
    CKesData& data = mDoc->mData;
    ASSERT_TRUE(mView->GetKurve(1)->IsVisible());
    mView->SendMessage(WM_COMMAND, ID_FZG_EIN_AUS_FIRST + 1);
    mApp->PumpMessages();
    EXPECT_EQ(data.UPa(1).mEin, 0);
    EXPECT_EQ(data.UPa(1).mSichtbar, 0);
    EXPECT_FALSE(mView->GetKurve(1)->IsVisible()) << "the view re-places its curve on the broadcast";
}

TEST_F(DiaProgram, CurvePositioningAppliesAndCancels)
{
    CKesData& data = mDoc->mData;
    // Modeless here so that the test can work it; it deletes itself when it closes.
    auto* dialogWindow = new CStartWerteDlg(&data, 0, -1);
    CStartWerteDlg& dialog = *dialogWindow;
    ASSERT_TRUE(dialog.DoModeless(mFrame));
    EXPECT_EQ(dialog.GetVehicle(), 0);
    EXPECT_EQ(dialog.GetPoint(), 0) << "point 0 before all phases";
    EXPECT_EQ(dialog.SendItemMessage(IDC_SW_PUNKT, CB_GETCOUNT), 3) << "0 and the two phases";

    // Typed target for point 2 (after both phases: 40 m and 3 s): 100 m at 10 s.
    dialog.SendItemMessage(IDC_SW_PUNKT, CB_SETCURSEL, 2);
    dialog.OnPointChanged();
    EXPECT_EQ(dialog.GetPoint(), 2);
    EXPECT_DOUBLE_EQ(dialog.mZielWeg, 40.0);
    EXPECT_DOUBLE_EQ(dialog.mZielZeit, 3.0);
    dialog.mZielWeg = 100.0;
    dialog.mZielZeit = 10.0;
    dialog.UpdateDialog();
    dialog.ApplyPosition();
    EXPECT_DOUBLE_EQ(data.UPa(0).mWegOffset, 60.0);
    EXPECT_DOUBLE_EQ(data.UPa(0).mZeitOffset, 7.0);
    mApp->PumpMessages();
    EXPECT_EQ(mView->GetKurve(0)->GetOrigin(), (MvPoint{60.0, 7.0})) << "the diagram follows the broadcast";

    // Reference mode never lists the vehicle being placed.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SW_REFERENZ, BN_CLICKED));
    EXPECT_EQ(dialog.GetMode(), 0);
    EXPECT_EQ(dialog.GetRefVehicle(), 1);
    EXPECT_EQ(dialog.SendItemMessage(IDC_SW_REF_FZG, CB_GETCOUNT), 1);

    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SW_KURVE, BN_CLICKED));
    dialog.OnCancel();
    mApp->PumpMessages();
    EXPECT_DOUBLE_EQ(data.UPa(0).mWegOffset, 0.0) << "cancel restores every offset";
    EXPECT_DOUBLE_EQ(data.UPa(0).mZeitOffset, 0.0);
}

TEST_F(DiaProgram, CurvePositioningClosesAtOnceWithoutAShownCurve)
{
    CKesData& data = mDoc->mData;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mSichtbar = 0;
    }
    auto* dialog = new CStartWerteDlg(&data, -1, -1);
    ASSERT_TRUE(dialog->DoModeless(mFrame));
    EXPECT_EQ(dialog->GetVehicle(), -1);
    mApp->PumpMessages();
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(&data, IDD_START_WERTE), nullptr) << "closed and gone";
}
} // namespace
