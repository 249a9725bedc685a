// The path-time diagram in a small program: its frame with the three bars, and the curve positioning dialog on a
// document with two vehicles.
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/views2d/achsen_pos_dlg.h"
#include "app/views2d/ampeln_dlg.h"
#include "app/views2d/diagramme_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/start_werte_dlg.h"
#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_ampel_pg.h"
#include "app/views2d/wz_axis.h"
#include "app/views2d/wz_dia_frame.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/d2d_print_preview_dlg.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/mfc/cmd_ui.h"
#include "testing/temporary_folder.h"

#include "platform/mfc/afx.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/view_program.h"
#include <cairo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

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

// Answers the document data as the application's main frame does and records what the diagram dialogs ask of it
// (diagram types to switch, the simulation diagrams).
class CDiaMain : public CMDIFrameWnd
{
public:
    LRESULT OnGetKesData(WPARAM, LPARAM lParam)
    {
        auto* doc = dynamic_cast<CDiaDoc*>(reinterpret_cast<CDocument*>(lParam));
        return doc ? reinterpret_cast<LRESULT>(&doc->mData) : 0;
    }
    LRESULT OnSwitchDia(WPARAM wParam, LPARAM)
    {
        mSwitched.push_back(static_cast<int>(wParam));
        return 0;
    }
    void OnSimuDia() { ++mSimuDia; }
    std::vector<int> mSwitched;
    int mSimuDia = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDiaMain, CMDIFrameWnd)
ON_MESSAGE(UM_GET_KESDATA, &CDiaMain::OnGetKesData)
ON_REGISTERED_MESSAGE(::RegisterWindowMessageA("KesSwitchDia"), &CDiaMain::OnSwitchDia)
ON_COMMAND(ID_SIMU_DIA, &CDiaMain::OnSimuDia)
END_MESSAGE_MAP()

class CDiaApp : public CWinApp
{
public:
    CDiaApp() : CWinApp("KesDiaTest") {}
    BOOL InitInstance() override
    {
        return TestSupport::StartViewProgram(*this, IDR_WEG_ZEIT_DIAGRAMM, RUNTIME_CLASS(CDiaDoc),
                                             CWZDiaFrame::GetThisClass(), CWZDiaView::GetThisClass(), new CDiaMain);
    }
};

class DiaProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::UseProgramSettings(IDR_WEG_ZEIT_DIAGRAMM,
                                        "Diagramm\nKesvol\nKestrova\n\n\nKestro.Gutachte\nKesvol Gutachten");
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
        TestSupport::CloseProgram(mApp.get(), mDoc);
        mApp.reset();
    }

    // Runs the view's command; `script` works the modal dialog of `templateId` it opens.
    void RunCommand(UINT command, UINT templateId, std::function<void(CDialog&)> script)
    {
        CAfxQuestions::Get().PushDialogScript(templateId, std::move(script));
        mView->SendMessage(WM_COMMAND, command);
        mApp->PumpMessages();
    }
    CDiaMain& Main() { return *static_cast<CDiaMain*>(mApp->m_pMainWnd); }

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

TEST_F(DiaProgram, VehicleBarsShowTheirPicturesInOneRowAtTheTop)
{
    CDarstToolBar& first = mFrame->GetDarstToolBar();
    CDarstToolBar2& second = mFrame->GetDarstToolBar2();
    EXPECT_TRUE(first.HasImages()) << "full-colour vehicle pictures";
    EXPECT_TRUE(second.HasImages());
    EXPECT_TRUE(mFrame->GetDiaToolBar().HasImages());
    CRect a;
    CRect b;
    first.GetWindowRect(&a);
    second.GetWindowRect(&b);
    CRect client;
    mFrame->GetClientRect(&client);
    mFrame->ClientToScreen(&client);
    EXPECT_EQ(a.top, client.top) << "docked at the top";
    EXPECT_EQ(b.top, a.top) << "in the same row";
    EXPECT_GE(b.left, a.right) << "vehicles 9 to 16 right of 1 to 8";
    const std::string picture = testing::TempDir() + "wz_dia_fzg_bar.png";
    EXPECT_TRUE(AfxRenderWindowToPng(&first, picture.c_str()));
}

TEST_F(DiaProgram, BarsLightTheButtonUnderTheMouseAndWrapIntoRows)
{
    // Vehicle 1's button on the bar docked at the top, drawn before and while the mouse is over it.
    CDarstToolBar& vehicles = mFrame->GetDarstToolBar();
    const auto render = [&](const char* name)
    {
        const std::string file = testing::TempDir() + name;
        vehicles.Invalidate();
        EXPECT_TRUE(AfxRenderWindowToPng(&vehicles, file.c_str()));
        return cairo_image_surface_create_from_png(file.c_str());
    };
    const auto brightness = [](cairo_surface_t* image, const CRect& r)
    {
        long sum = 0;
        const unsigned char* bytes = cairo_image_surface_get_data(image);
        for (int y = r.top; y < r.bottom && y < cairo_image_surface_get_height(image); ++y)
        {
            for (int x = r.left; x < r.right && x < cairo_image_surface_get_width(image); ++x)
            {
                const auto v =
                    *reinterpret_cast<const uint32_t*>(bytes + y * cairo_image_surface_get_stride(image) + x * 4);
                sum += ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
            }
        }
        return sum;
    };
    CRect item;
    vehicles.GetItemRect(0, &item);
    EXPECT_EQ(vehicles.GetHotItem(), -1);
    cairo_surface_t* cold = render("wz_dia_cold.png");
    vehicles.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(vehicles.GetHotItem(), 0);
    cairo_surface_t* hot = render("wz_dia_hot.png");
    EXPECT_GT(brightness(hot, item), brightness(cold, item)) << "the hot picture is drawn brighter";
    cairo_surface_destroy(cold);
    cairo_surface_destroy(hot);
    vehicles.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(vehicles.GetHotItem(), -1);

    CXTrueColorToolBar& bar = mFrame->GetDiaToolBar();
    // Seven buttons in bounds two buttons wide: four rows, the third button starting the second row.
    const int w = bar.GetButtonSize().cx;
    EXPECT_EQ(bar.RearrangeToolbar(CRect(0, 0, 2 * w + w / 2, 100)), 4);
    CRect third;
    bar.GetItemRect(2, &third);
    CRect firstItem;
    bar.GetItemRect(0, &firstItem);
    EXPECT_EQ(third.left, firstItem.left);
    EXPECT_EQ(third.top, firstItem.top + bar.GetButtonSize().cy);
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cy, 4 * bar.GetButtonSize().cy + 6);
    EXPECT_EQ(bar.RearrangeToolbar(CRect(0, 0, 2000, 100)), 1) << "wide enough: one row again";
    bar.GetItemRect(2, &third);
    EXPECT_EQ(third.top, firstItem.top);
}

TEST_F(DiaProgram, VehicleButtonSwitchesTheCurve)
{
    CKesData& data = mDoc->mData;
    ASSERT_TRUE(mView->GetKurve(1)->IsVisible());
    data.SetModifiedFlag(FALSE);
    mView->SendMessage(WM_COMMAND, ID_FZG_EIN_AUS_FIRST + 1);
    mApp->PumpMessages();
    EXPECT_EQ(data.UPa(1).mEin, 0);
    EXPECT_EQ(data.UPa(1).mSichtbar, 0);
    EXPECT_TRUE(data.IsModified()) << "the on switch is saved with the document";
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

// Slots without data and negative durations count for nothing in the data and the curve; the point placed is the
// one the curve marks.
TEST_F(DiaProgram, CurvePositioningPlacesThePointTheCurveMarks)
{
    CKesData& data = mDoc->mData;
    CWegZeitDat& wz = data.WZDat(0);
    wz.Loeschen();
    wz.SetPhase(0, 1, 36.0, 0.0, 1.0);
    wz.SetPhase(1, 0, 36.0, 0.0, 5.0); // emptied slot that kept its duration
    wz.SetPhase(2, 2, 36.0, 0.0, 2.0);
    wz.SetPhase(3, 1, 36.0, 0.0, -3.0);
    data.BroadcastMessage(UM_WZDAT_CHANGED, 0, 0, HWND(nullptr));
    mApp->PumpMessages();

    auto* dialog = new CStartWerteDlg(&data, 0, -1);
    ASSERT_TRUE(dialog->DoModeless(mFrame));
    ASSERT_EQ(dialog->SendItemMessage(IDC_SW_PUNKT, CB_GETCOUNT), 4) << "0 and the three phases with data";
    dialog->SendItemMessage(IDC_SW_PUNKT, CB_SETCURSEL, 3);
    dialog->OnPointChanged();
    ASSERT_EQ(dialog->GetPoint(), 4);
    dialog->mZielWeg = 100.0;
    dialog->mZielZeit = 10.0;
    dialog->UpdateDialog();
    dialog->ApplyPosition();
    mApp->PumpMessages();

    const CMvCurve* curve = mView->GetKurve(0);
    ASSERT_EQ(curve->GetMarks().size(), 4u);
    const MvPoint end = curve->GetTransf().DirectTransf(curve->GetMarks().back().pt);
    EXPECT_NEAR(end.x, 100.0, 1e-9);
    EXPECT_NEAR(end.y, 10.0, 1e-9);
    dialog->OnCancel();
    mApp->PumpMessages();
}

void Click(CWnd& dialog, UINT id)
{
    AfxUserClick(dialog.GetDlgItem(static_cast<int>(id)));
}

void Type(CWnd& dialog, UINT id, const char* text)
{
    CWnd* edit = dialog.GetDlgItem(static_cast<int>(id));
    AfxUserType(edit, text);
    edit->SendMessage(WM_KILLFOCUS);
}

bool Checked(CWnd& dialog, UINT id)
{
    return dialog.IsDlgButtonChecked(static_cast<int>(id)) != 0;
}

bool Visible(CWnd& dialog, UINT id)
{
    return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE;
}

bool Enabled(CWnd& dialog, UINT id)
{
    return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
}

TEST_F(DiaProgram, AxisDialogFollowsTheAutomaticSwitchAndCancelRestoresAfterAView)
{
    mView->SetAutoScale(true);
    mView->SetKurvenfreierRand(0.05);
    mView->RepaintData(0, 0);
    const CDRect opened = mView->GetAxes()->GetRange();
    RunCommand(ID_ACHSEN_POSITIONIERUNG, IDD_ACHSEN_POS,
               [&](CDialog& d)
               {
                   EXPECT_TRUE(Visible(d, IDC_AP_RAND)) << "automatic: only the margin";
                   EXPECT_FALSE(Enabled(d, IDC_AP_LINKS));
                   EXPECT_FALSE(Enabled(d, IDC_AP_OBEN));
                   EXPECT_FALSE(Visible(d, IDC_AP_MASSSTABSGLEICH)) << "in the template, never shown";
                   Click(d, IDC_AP_AUTO);
                   const std::string picture = testing::TempDir() + "achsen.png";
                   EXPECT_TRUE(AfxRenderWindowToPng(&d, picture.c_str()));
                   EXPECT_FALSE(Visible(d, IDC_AP_RAND));
                   EXPECT_TRUE(Enabled(d, IDC_AP_LINKS));
                   EXPECT_TRUE(Enabled(d, IDC_AP_UNTEN));
                   Type(d, IDC_AP_LINKS, "20");
                   Type(d, IDC_AP_RECHTS, "80");
                   Type(d, IDC_AP_OBEN, "5");
                   Type(d, IDC_AP_UNTEN, "2");
                   Click(d, IDC_AP_ANSEHEN);
                   EXPECT_EQ(mView->GetAxes()->GetRange(), (CDRect{-20.0, -5.0, 80.0, 2.0}));
                   EXPECT_FALSE(mView->GetAutoScale());
                   Click(d, IDCANCEL);
               });
    EXPECT_TRUE(mView->GetAutoScale()) << "cancel restores the switch";
    EXPECT_DOUBLE_EQ(mView->GetKurvenfreierRand(), 0.05);
    EXPECT_EQ(mView->GetAxes()->GetRange(), opened);
    EXPECT_FALSE(mDoc->mData.IsModified());
}

TEST_F(DiaProgram, AxisDialogStoresTheMarginAsAPositiveFractionBelowOne)
{
    struct Case
    {
        const char* what;
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {"a negative margin counts by its size", "-15", 0.15},
        {"the whole diagram or more leaves 90 %", "100", 0.9},
        {"a plain margin", "12.5", 0.125},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mView->SetAutoScale(true);
        RunCommand(ID_ACHSEN_POSITIONIERUNG, IDD_ACHSEN_POS,
                   [&](CDialog& d)
                   {
                       Type(d, IDC_AP_RAND, c.typed);
                       Click(d, IDOK);
                   });
        EXPECT_DOUBLE_EQ(mView->GetKurvenfreierRand(), c.stored);
        EXPECT_TRUE(mDoc->mData.IsModified());
    }
}

TEST_F(DiaProgram, AxisDialogOkKeepsTypedRanges)
{
    mView->SetAutoScale(false);
    RunCommand(ID_ACHSEN_POSITIONIERUNG, IDD_ACHSEN_POS,
               [&](CDialog& d)
               {
                   EXPECT_TRUE(Enabled(d, IDC_AP_RECHTS));
                   Type(d, IDC_AP_LINKS, "0");
                   Type(d, IDC_AP_RECHTS, "120");
                   Type(d, IDC_AP_OBEN, "1");
                   Type(d, IDC_AP_UNTEN, "4");
                   Click(d, IDOK);
               });
    EXPECT_EQ(mView->GetAxes()->GetRange(), (CDRect{0.0, -1.0, 120.0, 4.0}));
    mView->RepaintData(0, 0);
    EXPECT_EQ(mView->GetAxes()->GetRange(), (CDRect{0.0, -1.0, 120.0, 4.0})) << "no automatic fit takes it back";
}

TEST_F(DiaProgram, TrafficLightDialogSwitchesLightsAndOpensTheirSettings)
{
    CKesData& data = mDoc->mData;
    data.mAmpelSchalter[2] = 1;
    int sheets = 0;
    RunCommand(ID_MV_AMPELN, IDD_AMPELN,
               [&](CDialog& d)
               {
                   EXPECT_FALSE(Checked(d, CAmpelnDlg::BoxId(0)));
                   EXPECT_TRUE(Checked(d, CAmpelnDlg::BoxId(2)));
                   Click(d, CAmpelnDlg::BoxId(0));
                   EXPECT_EQ(data.mAmpelSchalter[0], 1) << "at once";
                   EXPECT_TRUE(data.IsModified()) << "the shown flags are saved with the document";
                   data.SetModifiedFlag(FALSE);
                   Click(d, CAmpelnDlg::BoxId(2));
                   EXPECT_EQ(data.mAmpelSchalter[2], 0);
                   EXPECT_TRUE(data.IsModified());
                   data.SetModifiedFlag(FALSE);
                   // The light's settings: the sheet ends with OK.
                   CAfxQuestions::Get().PushDialogScript(0,
                                                         [&](CDialog& page)
                                                         {
                                                             ++sheets;
                                                             auto* sheet =
                                                                 dynamic_cast<CPropertySheet*>(page.GetParent());
                                                             ASSERT_NE(sheet, nullptr);
                                                             sheet->PressButton(PSBTN_OK);
                                                         });
                   Click(d, CAmpelnDlg::EinstellenId(3));
                   Click(d, IDOK);
               });
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(data.IsModified()) << "settings confirmed with OK";
}

TEST_F(DiaProgram, TrafficLightDialogClosedWithoutASwitchLeavesTheDocumentUnchanged)
{
    CKesData& data = mDoc->mData;
    data.mAmpelSchalter[1] = 1;
    data.SetModifiedFlag(FALSE);
    RunCommand(ID_MV_AMPELN, IDD_AMPELN, [&](CDialog& d) { Click(d, IDOK); });
    EXPECT_EQ(data.mAmpelSchalter[1], 1);
    EXPECT_FALSE(data.IsModified());
}

TEST_F(DiaProgram, TrafficLightSettingsDoNothingWithoutTheLight)
{
    CMvObject* light = mView->GetMvList()->FindByObjId(CWZDiaView::kAmpelTagFirst + 4);
    ASSERT_NE(light, nullptr);
    light->SetObjId(99999);
    CAmpelnDlg dialog(mView);
    CAfxQuestions::Get().PushDialogScript(0, [](CDialog&) { ADD_FAILURE() << "no sheet without the light"; });
    dialog.OnEinstellen(4);
    CAfxQuestions::Get().Clear();
    light->SetObjId(CWZDiaView::kAmpelTagFirst + 4);
}

TEST_F(DiaProgram, DiagramChoiceShowsOpenDiagramsAndSwitchesThem)
{
    CDiagrammeDlg dialog(mFrame);
    CAfxQuestions::Get().PushDialogScript(IDD_DIAGRAMME,
                                          [&](CDialog& d)
                                          {
                                              EXPECT_TRUE(Checked(d, ID_DIA_WEG_ZEIT)) << "the open diagram";
                                              EXPECT_FALSE(Checked(d, ID_DIA_WEG_GESCHW));
                                              EXPECT_FALSE(Checked(d, ID_DIA_ZEIT_GESCHW));
                                              EXPECT_FALSE(Checked(d, IDC_DIA_SIMULATION));
                                              Click(d, ID_DIA_ZEIT_GESCHW);
                                              Click(d, ID_DIA_WEG_ZEIT);
                                              Click(d, IDC_DIA_SIMULATION);
                                              const std::string picture = testing::TempDir() + "diagramme.png";
                                              EXPECT_TRUE(AfxRenderWindowToPng(&d, picture.c_str()));
                                              Click(d, IDOK);
                                          });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Main().mSwitched, (std::vector<int>{CWZDiaView::kZeitGeschw, CWZDiaView::kWegZeit}));
    EXPECT_EQ(Main().mSimuDia, 1);
}
TEST_F(DiaProgram, DiagramSettingsReachTheOtherDiagramsOfTheDocumentOnce)
{
    // A time-speed diagram of the same document beside the path-time diagram.
    CDocTemplate* tmpl = mDoc->GetDocTemplate();
    ASSERT_NE(tmpl, nullptr);
    g_nNewDiaTyp = CWZDiaView::kZeitGeschw;
    CFrameWnd* second = tmpl->CreateNewFrame(mDoc, nullptr);
    g_nNewDiaTyp = 0;
    ASSERT_NE(second, nullptr);
    tmpl->InitialUpdateFrame(second, mDoc);
    mApp->PumpMessages();
    auto* other = dynamic_cast<CWZDiaView*>(second->GetActiveView());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->GetDiaType(), CWZDiaView::kZeitGeschw);

    SDiagramSettings settings;
    settings.titleFont = "DejaVu Serif";
    settings.titleSize = 18.0;
    settings.labelFont = "DejaVu Sans Mono";
    settings.labelSize = 11.0;
    mView->ApplyDiagramSettings(settings, 0);
    for (CWZDiaView* view : {mView, other})
    {
        SCOPED_TRACE(view == mView ? "the diagram itself" : "the other diagram of the document");
        ASSERT_NE(view->GetTitelLabel(), nullptr);
        EXPECT_EQ(std::string(view->GetTitelLabel()->GetFontName().GetString()), "DejaVu Serif");
        EXPECT_EQ(view->GetTitelLabel()->GetFontSize(), 18.0);
        for (int n : {0, 15})
        {
            ASSERT_NE(view->GetFzgLabel(n), nullptr);
            EXPECT_EQ(std::string(view->GetFzgLabel(n)->GetFontName().GetString()), "DejaVu Sans Mono");
            EXPECT_EQ(view->GetFzgLabel(n)->GetFontSize(), 11.0);
            auto* number = dynamic_cast<CMvFzgNr*>(view->GetMvList()->FindByObjId(CWZDiaView::GetFzgNrObjId(n)));
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->GetFixedFontSize(), 11.0);
            EXPECT_EQ(std::string(view->GetKurve(n)->GetFontName().GetString()), "DejaVu Sans Mono");
        }
    }

    // Applied on the other diagram without passing it on: the first keeps what it has.
    settings.titleSize = 9.0;
    other->ApplyDiagramSettings(settings, 1);
    EXPECT_EQ(other->GetTitelLabel()->GetFontSize(), 9.0);
    EXPECT_EQ(mView->GetTitelLabel()->GetFontSize(), 18.0);
    second->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
}

CCmdUIState UpdateState(CWnd* target, UINT id)
{
    CCmdUIState state;
    state.m_nID = id;
    state.DoUpdate(target, FALSE);
    return state;
}

TEST_F(DiaProgram, ReadoutCommandShowsTheRulerAndThePrintedPageCarriesTheReadout)
{
    CKesData& data = mDoc->mData;
    EXPECT_TRUE(UpdateState(mView, ID_KOORDINATENANZEIGE).m_bEnabled);
    EXPECT_EQ(UpdateState(mView, ID_KOORDINATENANZEIGE).m_nCheck, 0);
    EXPECT_FALSE(mView->GetLineal()->IsVisible());
    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
    CWnd* readout = data.m_pKoordDlg;
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(UpdateState(mView, ID_KOORDINATENANZEIGE).m_nCheck, 1);
    EXPECT_TRUE(mView->GetLineal()->IsVisible()) << "the ruler marks the readout's time";

    // The readout stands at the view's right edge, half way down.
    CRect view;
    mView->GetWindowRect(&view);
    CRect placed;
    readout->GetWindowRect(&placed);
    readout->SetWindowPos(nullptr, view.right - placed.Width() / 2 - 2,
                          view.top + view.Height() / 2 - placed.Height() / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    readout->GetWindowRect(&placed);
    mView->ScreenToClient(&placed);
    CRect client;
    mView->GetClientRect(&client);
    CRect readoutClient;
    readout->GetClientRect(&readoutClient);
    const double k = 72.0 * 1.5 / 96.0;
    // The diagram is printed inside the page frame, which stands at the print margin of 5 % of the page's height:
    // 31 points inside each edge of the 842 x 595 point page.
    const double inset = std::ceil(595.0 * KesCfg.mDiagrammDruckRand / 100.0) + 1.0;
    const CDRect expected = CWZDiaView::PlaceReadout(
        CDRect{inset, inset, 842.0 - inset, 595.0 - inset}, readoutClient.Width() * k, readoutClient.Height() * k,
        (placed.left + placed.right) / 2.0 / client.Width(), (placed.top + placed.bottom) / 2.0 / client.Height());
    EXPECT_DOUBLE_EQ(expected.right, 842.0 - inset) << "at the right side of the frame's inside, whole";

    TestSupport::TemporaryFolder folder;
    const std::string pdf = folder.Path("readout.pdf");
    CD2DPrintPreviewDlg preview(mView);
    ASSERT_TRUE(mView->D2DPrint(pdf.c_str()));
    const std::string png = testing::TempDir() + "wz_dia_readout";
    if (std::system(("pdftoppm -png -r 72 -singlefile '" + pdf + "' '" + png + "' 2>/dev/null").c_str()) != 0)
    {
        GTEST_SKIP() << "pdftoppm is not installed (scripts/install-deps.sh)";
    }
    cairo_surface_t* page = cairo_image_surface_create_from_png((png + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    const auto pixel = [&](double x, double y)
    {
        const unsigned char* bytes = cairo_image_surface_get_data(page);
        const auto v = *reinterpret_cast<const uint32_t*>(
            bytes + static_cast<int>(y) * cairo_image_surface_get_stride(page) + static_cast<int>(x) * 4);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    };
    const double middle = (expected.top + expected.bottom) / 2.0;
    EXPECT_EQ(pixel(expected.right - 3.0, middle), RGB(240, 240, 240)) << "the readout's face";
    EXPECT_EQ(pixel(expected.left + 3.0, expected.bottom - 3.0), RGB(240, 240, 240));
    EXPECT_EQ(pixel(expected.left - 3.0, expected.top - 3.0), RGB(255, 255, 255)) << "the page around it";
    cairo_surface_destroy(page);

    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
    EXPECT_EQ(data.m_pKoordDlg, nullptr);
    EXPECT_EQ(UpdateState(mView, ID_KOORDINATENANZEIGE).m_nCheck, 0);
    EXPECT_FALSE(mView->GetLineal()->IsVisible());
}

// A dragged curve refills the readout's time bounds (the document's start and end time) only while the readout is
// open.
TEST_F(DiaProgram, DraggedCurveRefillsTheTimeBoundsOnlyWithTheReadoutOpen)
{
    CKesData& data = mDoc->mData;
    CMvCurve* curve = mView->GetKurve(0);
    const auto drag = [&](double timeShift)
    {
        data.mStartZeit = 99.0;
        curve->SetOrigin(MvPoint{0.0, timeShift});
        CWZDiaView::OnCurveMoved(mView, curve);
        mApp->PumpMessages();
    };
    drag(4.0);
    EXPECT_EQ(data.UPa(0).mZeitOffset, 4.0);
    EXPECT_EQ(data.mStartZeit, 99.0) << "readout closed";

    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
    ASSERT_NE(data.m_pKoordDlg, nullptr);
    drag(5.0);
    EXPECT_EQ(data.mStartZeit, 8.0) << "the dragged curve's 3 s of data shifted by 5 s";
    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
}

TEST(DiaReadoutPrint, ScreenFactorAndPlacementOnThePage)
{
    struct Factor
    {
        const char* what;
        int dpi;
        double f;
    };
    const Factor factors[] = {{"96 dpi", 96, 1.5},
                              {"144 dpi", 144, 1.0},
                              {"192 dpi", 192, 0.75},
                              {"below 72: at most 2", 60, 2.0},
                              {"no resolution", 0, 1.0}};
    for (const Factor& c : factors)
    {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(CWZDiaView::ReadoutScreenFactor(c.dpi), c.f);
    }
    const CDRect page{0.0, 0.0, 800.0, 600.0};
    const CDRect centred = CWZDiaView::PlaceReadout(page, 100.0, 50.0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(centred.left, 350.0);
    EXPECT_DOUBLE_EQ(centred.top, 275.0);
    const CDRect corner = CWZDiaView::PlaceReadout(page, 100.0, 50.0, 1.2, -0.1);
    EXPECT_DOUBLE_EQ(corner.right, 800.0) << "kept on the page";
    EXPECT_DOUBLE_EQ(corner.top, 0.0);
    const CDRect wide = CWZDiaView::PlaceReadout(page, 1000.0, 50.0, 0.0, 0.5);
    EXPECT_DOUBLE_EQ(wide.left, -200.0) << "wider than the page: the bounds are exchanged, its left half stays off";
}

// The traffic light's page, opened on light `n` of the diagram; `script` works the page and the sheet ends with OK.
class WZAmpelPage : public DiaProgram
{
protected:
    void SetUp() override
    {
        DiaProgram::SetUp();
        mSaved = {KesCfg.mGruen, KesCfg.mGruenBlink, KesCfg.mAus,      KesCfg.mGelb,
                  KesCfg.mRot,   KesCfg.mRotGelb,    KesCfg.mGelbBlink};
        // Configured durations: the worked example.
        KesCfg.mGruen = 30, KesCfg.mGruenBlink = 4, KesCfg.mAus = 0, KesCfg.mGelb = 3;
        KesCfg.mRot = 40, KesCfg.mRotGelb = 2, KesCfg.mGelbBlink = 0;
        Data().RegisterBroadcastWnd(&mListener);
    }
    void TearDown() override
    {
        Data().UnregisterBroadcastWnd(&mListener);
        KesCfg.mGruen = mSaved[0], KesCfg.mGruenBlink = mSaved[1], KesCfg.mAus = mSaved[2];
        KesCfg.mGelb = mSaved[3], KesCfg.mRot = mSaved[4], KesCfg.mRotGelb = mSaved[5];
        KesCfg.mGelbBlink = mSaved[6];
        DiaProgram::TearDown();
    }
    CKesData& Data() { return mDoc->mData; }
    void SetLight(int n, const std::vector<int>& durations, double R, int mode = 0)
    {
        for (int p = 0; p < CWZAmpelPg::kPhasen; ++p)
        {
            Data().mAmpelDauer[n][p] = durations[static_cast<size_t>(p)];
        }
        Data().mAmpelBezugsZeit[n] = R;
        Data().mAmpelModus[n] = mode;
    }
    std::vector<int> Durations(int n)
    {
        return std::vector<int>(std::begin(Data().mAmpelDauer[n]), std::end(Data().mAmpelDauer[n]));
    }
    // The lights announced as changed since the last call.
    std::vector<LPARAM> Announced()
    {
        std::vector<LPARAM> lights;
        for (const DialogTesting::Listener::Message& m : std::exchange(mListener.mMessages, {}))
        {
            if (m.message == UM_AMPEL_CHANGED)
            {
                EXPECT_EQ(m.wParam, 0u);
                lights.push_back(m.lParam);
            }
        }
        return lights;
    }
    // `button` ends the sheet (PSBTN_OK or PSBTN_CANCEL).
    void RunPage(int n, std::function<void(CWZAmpelPg&)> script, int button = PSBTN_OK)
    {
        CMvObject* light = mView->GetMvList()->FindByObjId(CWZDiaView::kAmpelTagFirst + n);
        ASSERT_NE(light, nullptr);
        int pages = 0;
        CAfxQuestions::Get().PushDialogScript(0,
                                              [&](CDialog& first)
                                              {
                                                  auto* sheet = dynamic_cast<CPropertySheet*>(first.GetParent());
                                                  ASSERT_NE(sheet, nullptr);
                                                  ASSERT_EQ(sheet->GetPageCount(), 2)
                                                      << "colour page, then the light's";
                                                  sheet->SetActivePage(1);
                                                  auto* page = dynamic_cast<CWZAmpelPg*>(sheet->GetActivePage());
                                                  ASSERT_NE(page, nullptr);
                                                  ++pages;
                                                  script(*page);
                                                  sheet->PressButton(button);
                                              });
        CMvPropertySheet sheet("Ampel", mFrame, mView, mView->GetMvList(), light);
        sheet.DoModal();
        mApp->PumpMessages();
        EXPECT_EQ(pages, 1);
    }
    std::string Text(CWnd& page, UINT id) { return std::string(DialogTesting::Shown(&page, id).GetString()); }

    DialogTesting::Listener mListener;
    std::vector<int> mSaved;
};

TEST_F(WZAmpelPage, ShowsTheWorkedExampleAndKeepsTheGreenEndWhenADurationChanges)
{
    SetLight(3, {30, 4, 0, 3, 40, 2, 0}, 0.0);
    RunPage(3,
            [&](CWZAmpelPg& page)
            {
                EXPECT_EQ(Text(page, IDC_WZA_UMLAUF), "79");
                EXPECT_EQ(Text(page, IDC_WZA_GRUEN_ENDE), "4");
                EXPECT_EQ(Text(page, IDC_WZA_KOMPLEMENT), "75");
                EXPECT_FALSE(Enabled(page, IDC_WZA_AMPEL)) << "the light cannot be changed here";
                EXPECT_TRUE(Checked(page, IDC_WZA_MODUS_FIRST));
                const std::string picture = testing::TempDir() + "wz_ampel_pg.png";
                EXPECT_TRUE(AfxRenderWindowToPng(&page, picture.c_str()));
                EXPECT_TRUE(Announced().empty()) << "opening writes nothing";

                // Flashing green 4 -> 6: the green end stays at 4 s, so the reference time moves by -2 s.
                Type(page, IDC_WZA_GRUEN_BLINK, "6");
                EXPECT_EQ(Durations(3), (std::vector<int>{30, 6, 0, 3, 40, 2, 0})) << "written at once";
                EXPECT_DOUBLE_EQ(Data().mAmpelBezugsZeit[3], -2.0);
                EXPECT_EQ(Text(page, IDC_WZA_UMLAUF), "81");
                EXPECT_EQ(Text(page, IDC_WZA_GRUEN_ENDE), "4");
                EXPECT_EQ(Text(page, IDC_WZA_KOMPLEMENT), "77");
                EXPECT_EQ(Announced(), (std::vector<LPARAM>{3}));

                // The green end moves the reference time; the complement follows.
                Type(page, IDC_WZA_GRUEN_ENDE, "10");
                EXPECT_DOUBLE_EQ(Data().mAmpelBezugsZeit[3], 4.0);
                EXPECT_EQ(Text(page, IDC_WZA_KOMPLEMENT), "71");
                // The complement gives the green end.
                Type(page, IDC_WZA_KOMPLEMENT, "80");
                EXPECT_EQ(Text(page, IDC_WZA_GRUEN_ENDE), "1");
                EXPECT_DOUBLE_EQ(Data().mAmpelBezugsZeit[3], -5.0);
                EXPECT_EQ(Announced(), (std::vector<LPARAM>{3, 3}));

                // Out of range: nothing is written.
                Type(page, IDC_WZA_GELB, "100");
                EXPECT_EQ(Data().mAmpelDauer[3][3], 3);
                EXPECT_TRUE(Announced().empty());
                Type(page, IDC_WZA_GELB, "3");
            });
}

TEST_F(WZAmpelPage, ModesSetTheirPresetsAndNormalRestoresTheConfiguredDurations)
{
    struct Case
    {
        const char* what;
        int mode;
        std::vector<int> durations;
        std::vector<int> start = {30, 4, 0, 3, 40, 2, 0};
        const char* cycle = "79";
        const char* greenEnd = "4";
    };
    const Case cases[] = {
        {"flashing yellow throughout", 3, {0, 0, 0, 0, 0, 0, 79}},
        {"flashing green throughout", 1, {0, 79, 0, 0, 0, 0, 0}},
        {"flashing green, second mode", 2, {0, 79, 0, 0, 0, 0, 0}},
        {"two lamps", 4, {15, 0, 0, 0, 64, 0, 0}},
        {"two lamps on a cycle shorter than the green", 4, {15, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 10}, "15", "0"},
        {"normal: the configured durations, red included", 0, {30, 4, 0, 3, 40, 2, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetLight(5, c.start, 0.0);
        RunPage(5,
                [&](CWZAmpelPg& page)
                {
                    if (c.mode == 0)
                    {
                        Click(page, IDC_WZA_MODUS_FIRST + 3);
                    }
                    Click(page, IDC_WZA_MODUS_FIRST + static_cast<UINT>(c.mode));
                    EXPECT_EQ(Durations(5), c.durations);
                    EXPECT_EQ(Data().mAmpelModus[5], c.mode);
                    EXPECT_EQ(Text(page, IDC_WZA_UMLAUF), c.cycle);
                    EXPECT_EQ(Text(page, IDC_WZA_GRUEN_ENDE), c.greenEnd) << "the green end is kept";
                    EXPECT_FALSE(Announced().empty());
                });
    }
}

TEST_F(WZAmpelPage, SolidFlagIsDocumentWideAndReadingKindZeroRestoresTheMode)
{
    SetLight(1, {30, 4, 0, 3, 40, 2, 0}, 0.0, 1);
    Data().mAmpelVoll = 1;
    RunPage(1,
            [&](CWZAmpelPg& page)
            {
                EXPECT_TRUE(Checked(page, IDC_WZA_VOLL));
                Click(page, IDC_WZA_SCHRAFFIERT);
                page.SendMessage(UM_READ_DIALOG, 11);
                EXPECT_EQ(Data().mAmpelVoll, 0) << "hatched for all ten lights";
                Click(page, IDC_WZA_MODUS_FIRST + 4);
                EXPECT_EQ(Data().mAmpelModus[1], 4);
                page.SendMessage(UM_READ_DIALOG, 0);
                EXPECT_EQ(Data().mAmpelModus[1], 1) << "the mode the page opened with";
                EXPECT_EQ(Durations(1), (std::vector<int>{15, 0, 0, 0, 64, 0, 0})) << "durations stay";
            });
}

TEST_F(WZAmpelPage, ChangesMarkTheDocumentAndStayWhenTheSheetIsCancelled)
{
    struct Case
    {
        const char* what;
        std::function<void(CWZAmpelPg&)> script;
        int button;
        bool modified;
    };
    const Case cases[] = {
        {"opened and cancelled", [](CWZAmpelPg&) {}, PSBTN_CANCEL, false},
        {"opened and confirmed unchanged", [](CWZAmpelPg&) {}, PSBTN_OK, false},
        {"a duration typed, then cancelled", [](CWZAmpelPg& page) { Type(page, IDC_WZA_ROT, "45"); }, PSBTN_CANCEL,
         true},
        {"the green end typed, then cancelled", [](CWZAmpelPg& page) { Type(page, IDC_WZA_GRUEN_ENDE, "9"); },
         PSBTN_CANCEL, true},
        {"a mode chosen, then cancelled", [](CWZAmpelPg& page) { Click(page, IDC_WZA_MODUS_FIRST + 3); }, PSBTN_CANCEL,
         true},
        {"hatched chosen and confirmed", [](CWZAmpelPg& page) { Click(page, IDC_WZA_SCHRAFFIERT); }, PSBTN_OK, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetLight(6, {30, 4, 0, 3, 40, 2, 0}, 0.0);
        Data().mAmpelVoll = 1;
        Data().SetModifiedFlag(FALSE);
        RunPage(6, c.script, c.button);
        EXPECT_EQ(Data().IsModified() != FALSE, c.modified);
    }
}

TEST(WZAmpelPageValues, GreenEndRoundsHalfAwayFromZeroToATenThousandth)
{
    EXPECT_DOUBLE_EQ(CWZAmpelPg::RoundTime(1.23445), 1.2345);
    EXPECT_DOUBLE_EQ(CWZAmpelPg::RoundTime(-1.23445), -1.2345);
    EXPECT_DOUBLE_EQ(CWZAmpelPg::RoundTime(2.00004), 2.0);
    EXPECT_DOUBLE_EQ(CWZAmpelPg::RoundTime(0.0), 0.0);
}
} // namespace
