#include "app/dialogs/sicht_lin_dlg.h"
#include "app/dialogs/sicht_winkel_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "platform/win32/win_system.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace DialogTesting;

namespace
{
class SightDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterVehicleDialogTemplates();
        mData.RegisterBroadcastWnd(&mListener);
        auto* fixedPoint = new CMvObject(&mData, "Fixpunkt");
        fixedPoint->SetObjId(static_cast<int>(IDC_MV_FIXPUNKT_SICHT));
        mList.Add(fixedPoint);
        mView.SetMvList(&mList);
        mView.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    }
    void TearDown() override
    {
        TestSupport::ResetQuestions();
        CMvDrawTool::c_drawShape = 0;
        CSichtWiDat::InGrad = 1;
    }
    template <class Dialog> INT_PTR Run(Dialog& dialog, std::function<void(Dialog&)> script)
    {
        CAfxQuestions::Get().PushDialogScript(dialog.GetDialogId(),
                                              [&](CDialog& d) { script(static_cast<Dialog&>(d)); });
        return dialog.DoModal();
    }
    std::vector<Listener::Message> Taken()
    {
        ProcessEvents();
        return std::exchange(mListener.mMessages, {});
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    CKesData mData;
    Listener mListener;
    CMvList mList;
    CMvView mView;
    const std::string mFolder = KES_BINARY_DIR;
};

constexpr UINT kSicht = UM_SICHTLINIEN_CHANGED;
} // namespace

TEST_F(SightDialogs, EachBoxIsALineBetweenTwoVehiclesAndClearingAnnouncesTheLinesGone)
{
    mData.UPa(6).mEin = 0;
    mData.mSichtlinien[0][1] = 1;
    CSichtLinDlg dialog(&mData, &mView);
    Run<CSichtLinDlg>(dialog,
                      [&](CSichtLinDlg& d)
                      {
                          EXPECT_TRUE(Checked(&d, CSichtLinDlg::BoxId(0, 1)));
                          EXPECT_FALSE(d.GetDlgItem(CSichtLinDlg::BoxId(6, 2))->IsWindowEnabled())
                              << "a vehicle switched off has its row disabled";
                          EXPECT_FALSE(d.GetDlgItem(CSichtLinDlg::BoxId(2, 6))->IsWindowEnabled()) << "and column";
                          EXPECT_TRUE(d.GetDlgItem(CSichtLinDlg::BoxId(2, 5))->IsWindowEnabled());
                          Taken();
                          // Row 3, column 5: from vehicle index 2 to index 4.
                          Click(&d, CSichtLinDlg::BoxId(2, 4));
                          EXPECT_EQ(mData.mSichtlinien[2][4], 1);
                          std::vector<Listener::Message> messages = Taken();
                          ASSERT_FALSE(messages.empty());
                          EXPECT_EQ(messages.front(), (Listener::Message{kSicht, 1, (4 << 16) | 2}));
                          EXPECT_TRUE(mData.IsModified());

                          Click(&d, IDC_FZG_LOESCHEN);
                          EXPECT_EQ(mData.mSichtlinien[0][1], 0);
                          EXPECT_EQ(mData.mSichtlinien[2][4], 0);
                          messages = Taken();
                          int off = 0;
                          for (const Listener::Message& m : messages)
                          {
                              off += m.message == kSicht && m.wParam == 0;
                          }
                          EXPECT_EQ(off, 2) << "the cleared lines are announced, so that the views drop them";
                          EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_sichtlinien.png").c_str()));
                          Click(&d, IDOK);
                      });
}

TEST_F(SightDialogs, EyePointsDefaultByKindAndTheFixedPointHidesWithTheDisplay)
{
    struct Case
    {
        const char* what;
        int kind;
        double wheelbase, width;
        double x, y;
    };
    const Case cases[] = {{"a truck train looks from over the front axle", 2, 2.5, 1.8, 125.0, 45.0},
                          {"a pedestrian from its middle", 4, 0.3, 0.5, 10.0, 0.0},
                          {"a car from behind the middle of the wheelbase", 0, 2.7, 1.8, -13.5, 45.0}};
    for (int n = 0; n < 3; ++n)
    {
        CKfzDaten& k = mData.KfzDat(n);
        k.mFzgArt = cases[n].kind;
        k.mRadstand = cases[n].wheelbase;
        k.mBreite = cases[n].width;
    }
    mData.mAugpunkt[3][0] = 7.0; // an eye point of its own stays
    mData.mSichtlinienAnzeigen = 1;
    mData.mSichtWinkel.mModus = CSichtWiDat::FixerPunkt;
    CSichtLinDlg dialog(&mData, &mView);
    Run<CSichtLinDlg>(dialog,
                      [&](CSichtLinDlg& d)
                      {
                          Click(&d, IDC_SICHTLINIEN_ZEIGEN);
                          Click(&d, IDOK);
                      });
    for (int n = 0; n < 3; ++n)
    {
        SCOPED_TRACE(cases[n].what);
        EXPECT_NEAR(mData.mAugpunkt[n][0], cases[n].x, 1e-12);
        EXPECT_NEAR(mData.mAugpunkt[n][1], cases[n].y, 1e-12);
    }
    EXPECT_EQ(mData.mAugpunkt[3][0], 7.0);
    EXPECT_EQ(mData.mSichtlinienAnzeigen, 0);
    EXPECT_FALSE(mList.FindByObjId(static_cast<int>(IDC_MV_FIXPUNKT_SICHT))->IsVisible());
}

TEST_F(SightDialogs, ViewAngleModesEnableTheirFieldsAndTheObserverMustDiffer)
{
    CSichtWiDat& record = mData.mSichtWinkel;
    record.mAktiv = 1;
    record.mBeobachter = 1;
    record.mPeripher = 1;
    record.mFoveal = 3;
    CSichtWinkelDlg dialog(&mView, &mData);
    const INT_PTR result =
        Run<CSichtWinkelDlg>(dialog,
                             [&](CSichtWinkelDlg& d)
                             {
                                 ProcessEvents();
                                 EXPECT_TRUE(d.GetDlgItem(IDC_SW_FOVEAL)->IsWindowEnabled());
                                 EXPECT_FALSE(d.GetDlgItem(IDC_SW_PUNKT_X)->IsWindowEnabled());
                                 Click(&d, IDC_SW_MODUS + CSichtWiDat::FixerPunkt);
                                 ProcessEvents();
                                 for (UINT id : {IDC_SW_PUNKT_X, IDC_SW_PUNKT_Y, IDC_SW_ANKLICKEN})
                                 {
                                     EXPECT_TRUE(d.GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
                                 }
                                 EXPECT_FALSE(d.GetDlgItem(IDC_SW_WINKEL)->IsWindowEnabled());
                                 EXPECT_FALSE(d.GetDlgItem(IDC_SW_FOVEAL)->IsWindowEnabled());
                                 Click(&d, IDC_SW_MODUS + CSichtWiDat::FovealFzg);
                                 ProcessEvents();
                                 CAfxQuestions::Get().PushMessageBoxAnswer(IDOK);
                                 KesWin32::TakeMessageBoxes();
                                 Click(&d, IDOK); // observer = peripheral vehicle: message 1965, stays open
                                 EXPECT_TRUE(d.IsWindowVisible());
                                 const auto boxes = KesWin32::TakeMessageBoxes();
                                 ASSERT_EQ(boxes.size(), 1u);
                                 EXPECT_EQ(boxes[0].text, "Der Beobachter muss ein anderes Fahrzeug sein als die "
                                                          "betrachteten Fahrzeuge.");
                                 EXPECT_EQ(mData.mSichtWinkel.mPeripher, 1) << "nothing taken yet";
                                 d.GetRecord().mPeripher = 2;
                                 Click(&d, IDC_SW_RAD);
                                 EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_sichtwinkel.png").c_str()));
                                 Taken();
                                 Click(&d, IDOK);
                             });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mData.mSichtWinkel.mPeripher, 2);
    EXPECT_EQ(CSichtWiDat::InGrad, 0);
    EXPECT_EQ(mData.mSichtlinien[1][2], 1);
    const std::vector<Listener::Message> expected = {
        {kSicht, 1, (2 << 16) | 1},
        {UM_TIME_CHANGED, 1, 1},
        {UM_TIME_CHANGED, 2, 1},
        {kSicht, 1, (3 << 16) | (IDC_MV_SICHTWINKEL_FZG + 1)},
        {UM_TIME_CHANGED, 3, 1},
        {kSicht, 0, ((IDC_MV_SICHTWINKEL_WINKEL + 1) << 16) | 1},
        {kSicht, 0, ((IDC_MV_SICHTWINKEL_PUNKT + 1) << 16) | 1},
    };
    EXPECT_EQ(Taken(), expected);
}

TEST_F(SightDialogs, TheObjectListsLeaveTheObserverOut)
{
    mData.mSichtWinkel.mBeobachter = 1;
    CSichtWinkelDlg dialog(&mView, &mData);
    auto listed = [](CWnd* combo)
    {
        std::vector<std::string> texts;
        const auto count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
        for (int i = 0; i < count; ++i)
        {
            char text[32] = {};
            combo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            texts.emplace_back(text);
        }
        return texts;
    };
    auto has = [](const std::vector<std::string>& texts, const char* text)
    { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    Run<CSichtWinkelDlg>(dialog,
                         [&](CSichtWinkelDlg& d)
                         {
                             ProcessEvents();
                             EXPECT_EQ(listed(d.GetDlgItem(IDC_SW_BEOBACHTER)).size(), 16u);
                             for (UINT id : {IDC_SW_PERIPHER, IDC_SW_FOVEAL})
                             {
                                 const auto texts = listed(d.GetDlgItem(static_cast<int>(id)));
                                 EXPECT_EQ(texts.size(), 15u) << id;
                                 EXPECT_FALSE(has(texts, "Fzg 2")) << id;
                             }
                             HWND observer = ::GetDlgItem(d.GetSafeHwnd(), IDC_SW_BEOBACHTER);
                             ::SetWindowTextA(observer, "Fzg 4");
                             ::SendMessageA(observer, WM_KILLFOCUS, 0, 0);
                             ProcessEvents();
                             const auto texts = listed(d.GetDlgItem(IDC_SW_PERIPHER));
                             EXPECT_FALSE(has(texts, "Fzg 4"));
                             EXPECT_TRUE(has(texts, "Fzg 2")) << "the observer chosen before is listed again";
                             d.EndDialog(IDCANCEL);
                         });
}

TEST_F(SightDialogs, PickingThePointHandsTheNextClickToTheView)
{
    mData.mSichtWinkel.mModus = CSichtWiDat::FixerPunkt;
    CAfxQuestions::Get().PushDialogScript(IDD_SICHTWINKEL,
                                          [&](CDialog& d)
                                          {
                                              ProcessEvents();
                                              Click(&d, IDC_SW_ANKLICKEN);
                                          });
    KesWin32::TakeMessageBoxes();
    EXPECT_EQ(CSichtWinkelDlg::RunModal(&mView, &mData), static_cast<INT_PTR>(IDC_SW_ANKLICKEN));
    EXPECT_EQ(CMvDrawTool::c_drawShape, 8);
    const auto boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Klicken Sie den Punkt in der Ansicht an.") << "the message tells what to do next";
    EXPECT_EQ(CSichtWiDat::InGrad, 1) << "the pick does not take the angle output";

    // The next click into the view fixes the point, in metres of the moved background, and the dialog shows it.
    auto* background = new CMvGrid(&mData, "Hintergrund");
    background->SetOrigin(MvPoint{300.0, -200.0});
    mList.Add(background);
    mView.SetKesData(&mData);
    mData.SetModifiedFlag(FALSE);
    const CPoint click(150, 40);
    const MvPoint scene = mView.ClientToDoc(click);
    mView.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
    EXPECT_EQ(CMvDrawTool::c_drawShape, 0) << "one click picks one point";
    EXPECT_NEAR(mData.mSichtWinkel.mPunktX, (scene.x - 300.0) / 100.0, 1e-9);
    EXPECT_NEAR(mData.mSichtWinkel.mPunktY, (scene.y + 200.0) / 100.0, 1e-9);
    EXPECT_TRUE(mData.IsModified());
    std::string x;
    std::string y;
    CAfxQuestions::Get().PushDialogScript(IDD_SICHTWINKEL,
                                          [&](CDialog& d)
                                          {
                                              ProcessEvents();
                                              x = Shown(&d, IDC_SW_PUNKT_X).GetString();
                                              y = Shown(&d, IDC_SW_PUNKT_Y).GetString();
                                              d.EndDialog(IDCANCEL);
                                          });
    CSichtWinkelDlg::RunModal(&mView, &mData);
    auto shown = [](double metres)
    {
        CString text;
        text.Format("%.2f", metres);
        std::string s = text.GetString();
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    };
    EXPECT_EQ(x, shown((scene.x - 300.0) / 100.0));
    EXPECT_EQ(y, shown((scene.y + 200.0) / 100.0));

    const MvPoint picked{mData.mSichtWinkel.mPunktX, mData.mSichtWinkel.mPunktY};
    mView.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(mData.mSichtWinkel.mPunktX, picked.x) << "a later click picks nothing";
    EXPECT_EQ(mData.mSichtWinkel.mPunktY, picked.y);
}
