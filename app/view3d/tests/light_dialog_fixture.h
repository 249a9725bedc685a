// The light dialog on a view with a window of its own, and the scene object it works on: the fixture of the light
// dialog's tests.
#pragma once

#include "app/view3d/c3d_engine.h"
#include "app/view3d/light_dlg.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <functional>

class LightDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterLightDialogTemplate();
        Set3DScene(&mScene);
        // A view with a window of its own, so that the dialog has a parent window to run on; like every view it
        // deletes itself with its window.
        mView = new CMvView;
        mView->SetKesData(&mData);
        mView->CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
        KesCfg.mDezimalTrennzeichen = '.';
        mScene.SunIntensity = 70;
        mScene.SunAzimuth = 45;
        mScene.SunElevation = 30;
        mScene.SunFromDate = 1;
        mScene.SunYear = 2022;
        mScene.SunMonth = 6;
        mScene.SunDay = 21;
        mScene.SunHour = 11;
        mScene.SunMinute = 0;
        mScene.TimeZone = 1;
        mScene.DaylightSaving = 1;
        mScene.Latitude = 48.2;
        mScene.Longitude = 16.37;
    }
    void TearDown() override
    {
        mView->DestroyWindow();
        Set3DScene(nullptr);
        TestSupport::ResetQuestions();
    }

    // Runs the dialog on the view with `script`, which ends it with OK or Cancel.
    INT_PTR Run(const std::function<void(CLightDlg&)>& script)
    {
        CLightDlg dialog(mView);
        CAfxQuestions::Get().PushDialogScript(CLightDlg::kIDD, [&](CDialog& d) { script(static_cast<CLightDlg&>(d)); });
        return dialog.DoModal();
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    C3D_Engine mScene;
    CKesData mData;
    CMvView* mView = nullptr;
};
