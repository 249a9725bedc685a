#include "app/view3d/options_dlg.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/adapter_dlg.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_data.h"
#include "app/view3d/scene_anchor.h"
#include "platform/egl/egl_adapter.h"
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

class View3DOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterView3DOptionTemplates();
        Set3DScene(&mScene);
    }
    void TearDown() override
    {
        Set3DScene(nullptr);
        TestSupport::ResetQuestions();
    }

    template <class Dialog> INT_PTR Run(const std::function<void(Dialog&)>& script)
    {
        Dialog dialog(nullptr);
        CAfxQuestions::Get().PushDialogScript(Dialog::kIDD, [&](CDialog& d) { script(static_cast<Dialog&>(d)); });
        return dialog.DoModal();
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    C3D_Engine mScene;
};

TEST_F(View3DOptions, DayAndNightSkyExcludeEachOtherAndBothMayBeOff)
{
    struct Case
    {
        const char* what;
        int daySky, nightSky;
        UINT click;
        int wantDay, wantNight;
    };
    const Case cases[] = {
        {"the day sky switches the night sky off", 0, 1, COptionsDlg::kDaySky, 1, 0},
        {"the night sky switches the day sky off", 1, 0, COptionsDlg::kNightSky, 0, 1},
        {"the day sky off leaves both off", 1, 0, COptionsDlg::kDaySky, 0, 0},
        {"the night sky off leaves both off", 0, 1, COptionsDlg::kNightSky, 0, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mScene.DrawSky = c.daySky;
                                 mScene.DrawNightSky = c.nightSky;
                                 Run<COptionsDlg>(
                                     [&](COptionsDlg& d)
                                     {
                                         Click(&d, c.click);
                                         EXPECT_EQ(mScene.DrawSky, c.wantDay);
                                         EXPECT_EQ(mScene.DrawNightSky, c.wantNight);
                                         EXPECT_EQ(Checked(&d, COptionsDlg::kDaySky), c.wantDay == 1);
                                         EXPECT_EQ(Checked(&d, COptionsDlg::kNightSky), c.wantNight == 1);
                                         Click(&d, COptionsDlg::kOk);
                                     });
                                 EXPECT_EQ(mScene.DrawSky, c.wantDay) << "OK keeps what was applied";
                             });
}

TEST_F(View3DOptions, ShadowsSetTheBodyItemFlagsAndCancelLeavesThem)
{
    ItemData built, notBuilt;
    mScene.BodyItems[0] = &built;
    mScene.BodyItems[3] = &notBuilt;
    mScene.VehicleItemsBuilt[0] = 1;
    mScene.VehicleItemsBuilt[3] = 0;
    mScene.AmbientBrightness = 30;
    const INT_PTR result = Run<COptionsDlg>(
        [&](COptionsDlg& d)
        {
            Click(&d, COptionsDlg::kShadows);
            EXPECT_EQ(mScene.DrawShadows, 1);
            EXPECT_EQ(built.flags, COptionsDlg::kShadowFlags);
            EXPECT_EQ(notBuilt.flags, COptionsDlg::kShadowFlags | ItemData::kHidden);
            Click(&d, COptionsDlg::kShadows);
            EXPECT_EQ(built.flags, 0);
            EXPECT_EQ(notBuilt.flags, ItemData::kHidden);
            Click(&d, COptionsDlg::kShadows);
            Type(&d, COptionsDlg::kAmbient, "150");
            EXPECT_EQ(mScene.AmbientBrightness, 100) << "brightness limited to 100 %";
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_3d_options.png"));
            Click(&d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mScene.DrawShadows, 0);
    EXPECT_EQ(mScene.AmbientBrightness, 30);
    EXPECT_EQ(built.flags, COptionsDlg::kShadowFlags) << "the items keep the flags last set";
}

TEST_F(View3DOptions, ADialogThatFitsTheWorkAreaShowsNoScrollBar)
{
    Run<COptionsDlg>(
        [&](COptionsDlg& d)
        {
            EXPECT_EQ(d.GetStyle() & WS_VSCROLL, 0u);
            d.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            EXPECT_EQ(d.GetScrollPosition(), 0) << "nothing to scroll";
            Click(&d, COptionsDlg::kOk);
        });
}

TEST_F(View3DOptions, AdapterDialogShowsTheReportOfTheChosenAdapter)
{
    if (Vesk::Platform::EglAdapter::GetCount() == 0)
    {
        GTEST_SKIP() << "No EGL device";
    }
    Run<CAdapterDlg>(
        [&](CAdapterDlg& d)
        {
            EXPECT_EQ(Shown(&d, CAdapterDlg::kDriver), "") << "nothing queried yet";
            CWnd* list = d.GetDlgItem(CAdapterDlg::kAdapter);
            list->SendMessage(CB_SETCURSEL, 0, 0);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(CAdapterDlg::kAdapter, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
            EXPECT_NE(std::string(mScene.AdapterDriver), "");
            EXPECT_EQ(Shown(&d, CAdapterDlg::kDriver), mScene.AdapterDriver);
            EXPECT_EQ(Shown(&d, CAdapterDlg::kDeviceName), mScene.AdapterDeviceName);
            EXPECT_EQ(Shown(&d, CAdapterDlg::kModeWidth + 7), mScene.Anisotropic);
            EXPECT_EQ(Shown(&d, CAdapterDlg::kModeWidth + 3), "22x");
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_3d_adapter.png"));
            Click(&d, IDCANCEL);
        });
}
