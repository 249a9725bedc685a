#include "app/dialogs/bremskraft_dlg.h"
#include "app/dialogs/reifen_tragfaehigkeit.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace DialogTesting;

// Published load indices and capacities (kg) of the tyre standards.
TEST(LoadIndex, AgreesWithThePublishedTable)
{
    struct Case
    {
        const char* what;
        int index;
        double kg;
    };
    const Case cases[] = {{"LI 60", 60, 250},   {"LI 70", 70, 335},   {"LI 75", 75, 387},   {"LI 80", 80, 450},
                          {"LI 85", 85, 515},   {"LI 88", 88, 560},   {"LI 91", 91, 615},   {"LI 94", 94, 670},
                          {"LI 97", 97, 730},   {"LI 100", 100, 800}, {"LI 105", 105, 925}, {"LI 110", 110, 1060},
                          {"LI 115", 115, 1215}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 EXPECT_EQ(LoadIndexFromCapacity(c.kg * 9.81), c.index);
                                 EXPECT_NEAR(CapacityFromLoadIndex(c.index) / 9.81, c.kg, 0.015 * c.kg);
                             });
    EXPECT_EQ(LoadIndexFromCapacity(6000.0), 91);
    EXPECT_EQ(CapacityFromLoadIndex(100), 7850.0);
    EXPECT_EQ(LoadIndexFromCapacity(0.0), 0);
    EXPECT_EQ(LoadIndexFromCapacity(100.0), 0) << "never below 0";
}

// The ideal distribution against its definition: at deceleration z both axles use the same friction, so the front
// brake force is z times the dynamic front axle load and the rear one z times the rear load.
TEST(BrakeDiagram, IdealDistributionMatchesTheAxleLoadsAtEachDeceleration)
{
    const double wheelbase = 2.5, cog = 1.1, height = 0.5;
    const double c = cog / wheelbase, chi = height / wheelbase;
    for (int i = 1; i <= 20; ++i)
    {
        const double z = 0.05 * i;
        const double front = z * (1.0 - c + z * chi);
        const double rear = z * (c - z * chi);
        SCOPED_TRACE("z = " + std::to_string(z));
        EXPECT_NEAR(CBremskraftDlg::IdealY(front, c, chi), rear, 1e-12);
    }
    EXPECT_NEAR(CBremskraftDlg::IdealY(0.0, c, chi), 0.0, 1e-15) << "through the origin";
    EXPECT_GT(CBremskraftDlg::IdealY(1.0, c, chi), 0.0) << "back at y = 0 only beyond x = 1";
}

class BrakeDialog : public ::testing::Test
{
protected:
    void SetUp() override { RegisterVehicleDialogTemplates(); }
    void TearDown() override { TestSupport::ResetQuestions(); }
    CKesData mData;
};

TEST_F(BrakeDialog, SharesKeepTheirSumAndTheInstalledLineBreaksAtTheKnee)
{
    mData.KfzDat(0).mRadstand = 2.5;
    mData.KfzDat(0).mSchwerpunktAbstand = 1.1;
    mData.KfzDat(0).mSchwerpunktHoehe = 0.5;
    mData.SetColor(KES_COLOR_FZG_FIRST, 0x000000C0);
    KesCfg.mDezimalTrennzeichen = ',';
    CBremskraftDlg dialog(&mData, 0);
    dialog.SetArbeitskopie(mData.KfzDat(0)); // the opener hands over its working copy
    CAfxQuestions::Get().PushDialogScript(
        CBremskraftDlg::kIDD,
        [&](CDialog& dlg)
        {
            auto& d = static_cast<CBremskraftDlg&>(dlg);
            Type(&d, IDC_BKV_UNTEN, "0,3");
            const CKfzDaten& k = mData.KfzDat(0);
            EXPECT_EQ(k.mBremsUnten[CKfzDaten::VR], 0.3);
            EXPECT_NEAR(k.mBremsUnten[CKfzDaten::HL], 0.2, 1e-12);
            EXPECT_NEAR(k.mBremsUnten[CKfzDaten::HR], 0.2, 1e-12);
            EXPECT_EQ(Shown(&d, IDC_BKV_UNTEN + 3), "0,200");
            Type(&d, IDC_BKV_UNTEN, "0,35");
            Type(&d, IDC_BKV_KNICK, "0,5");
            BkvPunkt points[3];
            d.InstalledDistribution(points);
            EXPECT_NEAR(points[1].x, 0.5 / (0.15 / 0.35 + 1.0), 1e-12);
            EXPECT_NEAR(points[1].x, 0.35, 1e-12);
            EXPECT_NEAR(points[1].y, 0.15, 1e-12);
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_bremskraft.png"));
            EXPECT_TRUE(d.SaveToPng(KES_BINARY_DIR "/kes_bremskraft_own.png"));
            const TestSupport::PngPixels shown(KES_BINARY_DIR "/kes_bremskraft.png");
            const TestSupport::PngPixels own(KES_BINARY_DIR "/kes_bremskraft_own.png");
            CRect client;
            d.GetClientRect(&client);
            const int captionBar = shown.Height() - client.Height();
            // The frames are hidden once their rectangles are taken; the diagram
            // keeps its place.
            EXPECT_FALSE(d.GetDlgItem(IDC_BKV_RAHMEN)->IsWindowVisible());
            // The pictures of both distributions are drawn into their controls and show through the group boxes
            // around them: the dialog as shown has the dialog's own pixels all over each picture's place.
            for (UINT picture : {IDC_BKV_BILD_OBEN, IDC_BKV_BILD_UNTEN})
            {
                CRect place;
                d.GetDlgItem(static_cast<int>(picture))->GetWindowRect(&place);
                d.ScreenToClient(&place);
                int covered = 0;
                for (int y = place.top; y < place.bottom; ++y)
                {
                    for (int x = place.left; x < place.right; ++x)
                    {
                        covered += shown.At(x, y + captionBar) != own.At(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(covered, 0) << "pixels of picture " << picture << " covered";
                const std::vector<AfxDrawCall>& calls = AfxGetPaintCalls(&d);
                const bool drawn = std::any_of(calls.begin(), calls.end(),
                                               [&](const AfxDrawCall& call)
                                               {
                                                   return (call.op == "FillSolidRect" || call.op == "StretchBlt") &&
                                                          call.args.size() >= 2 && call.args[0] == place.left &&
                                                          call.args[1] == place.top;
                                               });
                EXPECT_TRUE(drawn) << "picture " << picture;
            }
            d.EndDialog(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Inclination, GradientAndDirectionFollowTheComponentsAndBack)
{
    struct Case
    {
        const char* what;
        double x, y, gradient, direction;
    };
    const Case cases[] = {{"3:4", 3.0, 4.0, 5.0, 53.130102354},
                          {"downhill across", 0.0, -2.0, 2.0, -90.0},
                          {"downhill along x", -5.0, 0.0, -5.0, 0.0},
                          {"flat", 0.0, 0.0, 0.0, 0.0},
                          {"tiny components snap to 0", 1e-12, -1e-12, 0.0, 0.0}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 double x = c.x, y = c.y, gradient = 0.0, direction = 0.0;
                                 NeigungAusKomponenten(x, y, gradient, direction);
                                 EXPECT_NEAR(gradient, c.gradient, 1e-9);
                                 EXPECT_NEAR(direction, c.direction, 1e-8);
                                 double backX = 0.0, backY = 0.0;
                                 KomponentenAusNeigung(gradient, direction, backX, backY);
                                 EXPECT_NEAR(backX, x, 1e-9);
                                 EXPECT_NEAR(backY, y, 1e-9);
                             });
    double gradient = 5.0, x = 1.0, y = 1.0;
    KomponentenAusNeigung(gradient, 90.0, x, y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
}

TEST(Inclination, DialogConvertsTypedComponents)
{
    RegisterVehicleDialogTemplates();
    KesCfg.mDezimalTrennzeichen = ',';
    CKesData data;
    CUmgNeigDlg* dialog = CUmgNeigDlg::CreateOrShow(&data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CUmgNeigDlg::CreateOrShow(&data), dialog) << "one instance";
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<int>(IDC_NEIG_X)) << "the dialog opens on the x gradient";
    data.SetModifiedFlag(FALSE);
    Type(dialog, IDC_NEIG_X, "3");
    EXPECT_TRUE(data.IsModified()) << "a typed gradient asks for the document to be saved";
    Type(dialog, IDC_NEIG_Y, "4");
    EXPECT_EQ(Shown(dialog, IDC_NEIG_BETRAG), "5,0");
    EXPECT_EQ(Shown(dialog, IDC_NEIG_RICHTUNG), "53,1");
    Type(dialog, IDC_NEIG_RICHTUNG, "90");
    EXPECT_NEAR(data.mSteigung, 0.0, 1e-12);
    EXPECT_NEAR(data.mQuerneigung, 5.0, 1e-12);
    EXPECT_TRUE(AfxRenderWindowToPng(dialog, KES_BINARY_DIR "/kes_umgebungsneigung.png"));
    dialog->DestroyWindow();
    ProcessEvents();
    EXPECT_EQ(CUmgNeigDlg::GetInstance(), nullptr);
}
