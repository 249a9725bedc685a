// The light dialog on a view with a window of its own, and the scene object it works on: the fixture of the light
// dialog's tests.
#pragma once

#include "app/view3d/light_dlg.h"
#include "app/view3d/tests/scene_dialog_fixture.h"
#include "platform/basilo/kes_cfg.h"

#include <gtest/gtest.h>

#include <functional>

class LightDialog : public SceneDialogTest
{
protected:
    void SetUp() override
    {
        RegisterLightDialogTemplate();
        SceneDialogTest::SetUp();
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
    // Runs the dialog on the view with `script`, which ends it with OK or Cancel.
    INT_PTR Run(const std::function<void(CLightDlg&)>& script)
    {
        CLightDlg dialog(mView);
        return RunScripted(dialog, script);
    }
};
