// The lamp dialogs of a vehicle on the vehicle data of the movie view that opens them: every typed value goes into
// the vehicle data at once, the limits of the edits, the check boxes, Cancel, and no vehicle data without a parent.
// The dialogs are drawn as kes_brake_lights.png and kes_turn_signals.png.
#include "app/view3d/brake_light_dlg.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/flash_light_dlg.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/tests/scene_dialog_fixture.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace DialogTesting;

namespace
{
constexpr int kVehicle = 2;

class LampDialogs : public SceneDialogTest
{
protected:
    void SetUp() override
    {
        RegisterLampDialogTemplates();
        KesCfg.mDezimalTrennzeichen = '.';
        SceneDialogTest::SetUp();
        CKfzDaten& kfz = Kfz();
        kfz.BrakeLightGeometry = {5, 10, 40, 20, 12, 30, 20, 1};
        kfz.FrontSignalGeometryB = {6, 7, 8, 30, 9, 25, 15, 1};
        kfz.RearSignalGeometryB = {1, 2, 3, 30, 4, 20, 10, 0};
        kfz.FrontSignalGeometryA.Depth = 11;
        kfz.RearSignalGeometryA.Depth = 13;
    }
    template <class Dialog> INT_PTR Run(CWnd* parent, const std::function<void(Dialog&)>& script)
    {
        Dialog dialog(parent, kVehicle);
        return RunScripted(dialog, script);
    }
    CKfzDaten& Kfz() { return mData.KfzDat(kVehicle); }
};

TEST_F(LampDialogs, TypedBrakeLightValuesGoIntoTheVehicleDataAtOnceAndCancelPutsBackTheFirst)
{
    const LampGeometry before = Kfz().BrakeLightGeometry;
    const INT_PTR result = Run<CBrakeLightDlg>(mView,
                                               [&](CBrakeLightDlg& d)
                                               {
                                                   EXPECT_TRUE(Checked(&d, CBrakeLightDlg::kOn));
                                                   EXPECT_EQ(Shown(&d, CBrakeLightDlg::kShiftZ), "40.0");
                                                   Type(&d, CBrakeLightDlg::kShiftX, "-25");
                                                   Type(&d, CBrakeLightDlg::kWidth, "45");
                                                   EXPECT_EQ(Kfz().BrakeLightGeometry.ShiftX, -25.0);
                                                   EXPECT_EQ(Kfz().BrakeLightGeometry.Width, 45.0);
                                                   EXPECT_EQ(Kfz().BrakeLightGeometry.Depth, 12.0)
                                                       << "the depth is the 3D view's";
                                                   Click(&d, IDCANCEL);
                                               });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Kfz().BrakeLightGeometry, before);
}

TEST_F(LampDialogs, TheEditsKeepTheirLimits)
{
    struct Case
    {
        const char* what;
        bool brake;
        UINT id;
        const char* typed;
        double LampGeometry::*member;
        double want;
    };
    const Case cases[] = {
        {"brake lights: shift z up to 360 cm", true, CBrakeLightDlg::kShiftZ, "500", &LampGeometry::ShiftZ, 360},
        {"brake lights: shift x down to -1000 cm", true, CBrakeLightDlg::kShiftX, "-1500", &LampGeometry::ShiftX,
         -1000},
        {"brake lights: width up to 100 cm", true, CBrakeLightDlg::kWidth, "150", &LampGeometry::Width, 100},
        {"brake lights: orientation down to -360", true, CBrakeLightDlg::kOrientation, "-400",
         &LampGeometry::Orientation, -360},
        {"turn signals: shift z up to 1000 cm", false, CFlashLightDlg::kShiftZ, "800", &LampGeometry::ShiftZ, 800},
        {"turn signals: height not below 0", false, CFlashLightDlg::kHeight, "-5", &LampGeometry::Height, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 if (c.brake)
                                 {
                                     Run<CBrakeLightDlg>(mView,
                                                         [&](CBrakeLightDlg& d)
                                                         {
                                                             Type(&d, c.id, c.typed);
                                                             Click(&d, CBrakeLightDlg::kOk);
                                                         });
                                     EXPECT_EQ(Kfz().BrakeLightGeometry.*c.member, c.want);
                                 }
                                 else
                                 {
                                     Run<CFlashLightDlg>(mView,
                                                         [&](CFlashLightDlg& d)
                                                         {
                                                             Type(&d, c.id, c.typed);
                                                             Click(&d, CFlashLightDlg::kOk);
                                                         });
                                     EXPECT_EQ(Kfz().FrontSignalGeometryB.*c.member, c.want);
                                 }
                             });
}

TEST_F(LampDialogs, TheBrakeLightSwitchGoesIntoTheVehicleDataAlone)
{
    Run<CBrakeLightDlg>(mView,
                        [&](CBrakeLightDlg& d)
                        {
                            Click(&d, CBrakeLightDlg::kOn);
                            EXPECT_EQ(Kfz().BrakeLightGeometry.On, 0);
                            EXPECT_EQ(d.GetValues().On, 0);
                            const std::string png = KES_BINARY_DIR "/kes_brake_lights.png";
                            ASSERT_TRUE(AfxRenderWindowToPng(&d, png.c_str()));
                            const TestSupport::PngPixels pixels(png);
                            EXPECT_EQ(pixels.At(22, 44), RGB(255, 255, 255)) << "the switch shows off";
                            Click(&d, CBrakeLightDlg::kOk);
                        });
    EXPECT_EQ(Kfz().BrakeLightGeometry.On, 0) << "OK keeps it";
}

TEST_F(LampDialogs, TurnSignalsTakeTheSameValuesOnBothSidesAndOneSwitchForAllFourGroups)
{
    const INT_PTR result = Run<CFlashLightDlg>(
        mView,
        [&](CFlashLightDlg& d)
        {
            EXPECT_TRUE(Checked(&d, CFlashLightDlg::kOn)) << "the front group's switch";
            EXPECT_EQ(d.GetRearValues().On, 0) << "the rear group's own switch is shown nowhere";
            Type(&d, CFlashLightDlg::kShiftY, "17");
            Type(&d, CFlashLightDlg::kRearShiftX, "-4");
            const CKfzDaten& k = Kfz();
            EXPECT_EQ(k.FrontSignalGeometryB.ShiftY, 17.0);
            EXPECT_EQ(k.FrontSignalGeometryA.ShiftY, 17.0);
            EXPECT_EQ(k.FrontSignalGeometryA.Width, 25.0) << "side A takes every front value";
            EXPECT_EQ(k.RearSignalGeometryB.ShiftX, -4.0);
            EXPECT_EQ(k.RearSignalGeometryA.ShiftX, -4.0);
            EXPECT_EQ(k.RearSignalGeometryB.On, 1) << "the front switch holds for the rear";
            EXPECT_EQ(k.FrontSignalGeometryA.Depth, 11.0) << "each group keeps its depth";
            EXPECT_EQ(k.RearSignalGeometryA.Depth, 13.0);
            const std::string png = KES_BINARY_DIR "/kes_turn_signals.png";
            ASSERT_TRUE(AfxRenderWindowToPng(&d, png.c_str()));
            EXPECT_EQ(TestSupport::PngPixels(png).At(21, 46), RGB(0, 0, 0)) << "the tick of the switch";

            Click(&d, CFlashLightDlg::kOn);
            for (const LampGeometry* g :
                 {&k.FrontSignalGeometryA, &k.RearSignalGeometryA, &k.FrontSignalGeometryB, &k.RearSignalGeometryB})
            {
                EXPECT_EQ(g->On, 0) << "unchecked, all four groups are off";
            }
            Click(&d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    const CKfzDaten& k = Kfz();
    EXPECT_EQ(k.FrontSignalGeometryB.ShiftY, 7.0) << "Cancel writes back what the dialog found";
    EXPECT_EQ(k.RearSignalGeometryB.ShiftX, 1.0);
    EXPECT_EQ(k.RearSignalGeometryA.ShiftX, 1.0);
    EXPECT_EQ(k.FrontSignalGeometryA.On, 1);
    EXPECT_EQ(k.RearSignalGeometryB.On, 1) << "with the front group's switch";
}

TEST_F(LampDialogs, WithoutAParentNothingIsWritten)
{
    const CKfzDaten before = Kfz();
    Run<CBrakeLightDlg>(nullptr,
                        [&](CBrakeLightDlg& d)
                        {
                            Type(&d, CBrakeLightDlg::kShiftX, "99");
                            Click(&d, CBrakeLightDlg::kOn);
                            Click(&d, CBrakeLightDlg::kOk);
                        });
    Run<CFlashLightDlg>(nullptr,
                        [&](CFlashLightDlg& d)
                        {
                            Type(&d, CFlashLightDlg::kShiftX, "99");
                            Click(&d, CFlashLightDlg::kOn);
                            Click(&d, CFlashLightDlg::kOk);
                        });
    EXPECT_EQ(Kfz(), before);
}
} // namespace
