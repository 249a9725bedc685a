#include "app/dialogs/simu_dat_dlg.h"

#include "app/dialogs/kursvf_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace DialogTesting;

namespace
{
class SimulationData : public VehicleDialogTest
{
protected:
    void SetUp() override
    {
        VehicleDialogTest::SetUp();
        KesWin32::ResetKeyboard();
        KesCfg.mUebertragenBeiAenderung = false;
        KesCfg.mKleineSimulationsmaske = false;
    }
    void TearDown() override
    {
        while (!CSimuDatDlg::OpenDialogs().empty())
        {
            CSimuDatDlg::OpenDialogs().front()->DestroyWindow();
        }
        KesCfg.mUebertragenBeiAenderung = false;
        KesCfg.mKleineSimulationsmaske = false;
        TestSupport::ResetQuestions();
    }
    CSimuDatDlg* Open(int n)
    {
        CSimuDatDlg* dialog = CSimuDatDlg::Open(n, &mData);
        ProcessEvents();
        return dialog;
    }
    static void Focus(CWnd* dialog, UINT id) { dialog->GetDlgItem(static_cast<int>(id))->SetFocus(); }

    const std::string mFolder = KES_BINARY_DIR;
};

// The deceleration written out for all four wheels alike: friction mu, partial braking b and tyre condition t.
double Deceleration(double mu, double b, double t)
{
    return std::min(4.0 * mu * b * t * 0.25 * 9.81, 4.0 * mu * 0.25 * 9.81);
}
} // namespace

TEST_F(SimulationData, ASecondWindowMovesOnToTheNextVehicleNotShown)
{
    CSimuDatDlg* third = Open(2);
    CSimuDatDlg* fourth = Open(3);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(fourth, nullptr);
    CSimuDatDlg* next = Open(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetFzgIndex(), 4) << "vehicles 3 and 4 are shown: vehicle 5 opens";
    CString caption;
    next->GetWindowText(caption);
    EXPECT_EQ(caption, "Simulationsdaten - [ Fahrzeug 5 ]");

    for (int n = 5; n < CKesData::kFahrzeuge; ++n)
    {
        Open(n);
    }
    CSimuDatDlg* last = Open(14);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetFzgIndex(), CKesData::kFahrzeuge - 1) << "all from 15 on are shown: vehicle 16 a second time";
    EXPECT_EQ(CSimuDatDlg::OpenDialogs().size(), 15u);
}

TEST_F(SimulationData, TheSameValueBoxCopiesOneWheelToTheOtherThreeOfThatPhase)
{
    CSimuDatDlg* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Checked(dialog, IDC_SIMU_GLEICH_REIB)) << "the four first friction values are equal";
    EXPECT_FALSE(Checked(dialog, IDC_SIMU_GLEICH_BREMS));
    Click(dialog, IDC_SIMU_GLEICH_BREMS);
    const CKfzDaten before = dialog->GetArbeitskopie();
    Type(dialog, IDC_SIMU_BREMS[CKfzDaten::VR] + 1, "0,3");
    CKfzDaten expected = before;
    for (auto& wheel : expected.mTeilbremsfaktor)
    {
        wheel[1] = 0.3;
    }
    CKfzDaten shown = dialog->GetArbeitskopie();
    shown.mGeaendert = expected.mGeaendert;
    EXPECT_EQ(shown, expected) << "phase 2 of the braking table and nothing else";

    Click(dialog, IDC_SIMU_GLEICH_BREMS);
    Type(dialog, IDC_SIMU_BREMS[CKfzDaten::HL] + 1, "0,4");
    EXPECT_EQ(dialog->GetArbeitskopie().mTeilbremsfaktor[CKfzDaten::HR][1], 0.3) << "box cleared: one wheel only";
    EXPECT_EQ(mData.KfzDat(0), CKfzDaten{}) << "without transfer on every change the document waits for OK";
    Click(dialog, IDC_FZG_OK);
    ProcessEvents();
    EXPECT_EQ(mData.KfzDat(0).mTeilbremsfaktor[CKfzDaten::HL][1], 0.4);
    EXPECT_TRUE(CSimuDatDlg::OpenDialogs().empty());
}

TEST_F(SimulationData, ARiseTimePushesTheNextPhaseAndTheLastPhasePushesNothing)
{
    CKfzDaten& k = mData.KfzDat(1);
    k.mLenkBeginn[0] = 1.0;
    k.mLenkBeginn[1] = 1.2;
    k.mLenkradWinkel[0] = 30.0;
    k.mLenkradWinkel[1] = 90.0;
    k.mAnstiegsdauer[1] = 0.1;
    k.mLenkBeginn[9] = 5.0;
    CSimuDatDlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    const CKfzDaten& w = dialog->GetArbeitskopie();

    Type(dialog, IDC_SIMU_ANSTIEG, "0,5");
    EXPECT_EQ(w.mLenkBeginn[1], 1.5);
    EXPECT_EQ(w.mLenkradWinkel[1], 30.0) << "phase 2 takes phase 1's angle";
    EXPECT_EQ(Shown(dialog, IDC_SIMU_LENK_BEGINN + 1), "1,500");

    const CKfzDaten before = w;
    Type(dialog, IDC_SIMU_ANSTIEG + 9, "3");
    EXPECT_EQ(w.mAnstiegsdauer[9], 3.0);
    EXPECT_EQ(w.mLenkBeginn[9], before.mLenkBeginn[9]) << "the tenth phase has no successor";

    // A later phase reached at once (rise time 0) cannot have an angle of its own.
    Type(dialog, IDC_SIMU_LENKRAD + 2, "45");
    Type(dialog, IDC_SIMU_ANSTIEG + 2, "0,2");
    Type(dialog, IDC_SIMU_ANSTIEG + 2, "0");
    EXPECT_EQ(w.mLenkradWinkel[2], w.mLenkradWinkel[1]);
}

TEST_F(SimulationData, DecelerationFromTheFirstPhaseOfTheWheelTables)
{
    struct Case
    {
        const char* what;
        double friction, braking, tyre, pedal, shareFront, shareRear;
        double expected;
    };
    const Case cases[] = {
        {"full braking on optimal tyres", 1.0, 1.0, 1.0, 0.0, 0.35, 0.15, 9.81},
        {"half the braking factor", 1.0, 0.5, 1.0, 0.0, 0.35, 0.15, 4.905},
        {"worn tyres", 0.8, 1.0, 0.5, 0.0, 0.35, 0.15, Deceleration(0.8, 1.0, 0.5)},
        // Pedal 40 %: (0.35 * 2 + 0.15 * 2) * 0.8 * 40 * 9.81 / 100 on top of no partial braking.
        {"the pedal's share", 0.8, 0.0, 1.0, 40.0, 0.35, 0.15, 1.0 * 0.8 * 40.0 * 9.81 / 100.0},
        {"the pedal cannot pass the friction", 0.8, 0.5, 1.0, 100.0, 0.35, 0.15, 0.8 * 9.81},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten k;
        for (int wheel = 0; wheel < 4; ++wheel)
        {
            k.mReibwert[wheel][0] = c.friction;
            k.mTeilbremsfaktor[wheel][0] = c.braking;
            k.mReifenzustand[wheel][0] = c.tyre;
        }
        k.mBremspedal[0] = c.pedal;
        k.mBremsUnten[CKfzDaten::VL] = c.shareFront;
        k.mBremsUnten[CKfzDaten::HL] = c.shareRear;
        EXPECT_NEAR(CSimuDatDlg::CalcDeceleration(k, c.pedal > 0.0), c.expected, 1e-12);
    }
}

TEST_F(SimulationData, ThePedalsGiveTheResultingAccelerationAt50KmH)
{
    CKfzDaten& k = mData.KfzDat(0);
    k.mCw = 0.3;
    k.mQuerschnitt = 2.0;
    k.mRollWid10 = 0.01;
    k.mRollWid200 = 0.029;
    k.mAntriebsleistung = 100.0;
    const double mass = k.GesMasse();
    const double v = 50.0 / 3.6;
    const double drag = 0.5 * 0.3 * 2.0 * mData.mLuftdichte * v * v;
    const double rolling = mass * 0.014 * 9.81;
    CSimuDatDlg* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_SIMU_GASPEDAL, "50");
    EXPECT_NEAR(dialog->GetBeschleunigung(), (100000.0 / v * 0.5 - drag - rolling) / mass, 1e-9);
    Type(dialog, IDC_SIMU_BREMSPEDAL, "20");
    const double pedal = (0.35 * 1.6 + 0.15 * 1.6) * 20.0 * 9.81 / 100.0;
    EXPECT_NEAR(dialog->GetBeschleunigung(), (-drag - rolling) / mass - pedal, 1e-9);
    EXPECT_FALSE(dialog->GetDlgItem(IDC_SIMU_BESCHL)->IsWindowEnabled());
}

TEST_F(SimulationData, SteeringBeyondTheLimitAsksWhichGivesWay)
{
    CKfzDaten& k = mData.KfzDat(0);
    k.mLenkuebersetzung = 16.0;
    CSimuDatDlg* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    const CKfzDaten& w = dialog->GetArbeitskopie();
    double largest = 0.0;
    ASSERT_TRUE(CSimuDatDlg::MaxLenkradWinkel(k, largest));
    EXPECT_NEAR(w.mLenkradMax, largest, 1e-9) << "the limit follows the geometry at the opening";

    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    Type(dialog, IDC_SIMU_LENKRAD + 1, "-900");
    EXPECT_NEAR(w.mLenkradWinkel[1], -largest, 1e-9) << "Yes: the input gives way, with its sign";

    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Type(dialog, IDC_SIMU_LENKRAD + 1, "800");
    EXPECT_EQ(w.mLenkradMax, 800.0) << "No: the limit gives way";
    CKfzDaten turned = w;
    double again = 0.0;
    ASSERT_TRUE(CSimuDatDlg::MaxLenkradWinkel(turned, again));
    EXPECT_NEAR(again, 800.0, 1e-6) << "the turning circle follows the new limit";

    // Steering rate: 800 degrees in 0.1 s is beyond 720 degrees/s; Yes stretches the rise time.
    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    Type(dialog, IDC_SIMU_ANSTIEG + 1, "0,1");
    EXPECT_NEAR(w.mAnstiegsdauer[1], 800.0 / 720.0, 1e-9);
    EXPECT_EQ(w.mLenkradRateMax, 720.0);
}

TEST_F(SimulationData, CourseFollowingDisablesTheSteeringTableAndItsParametersAreKept)
{
    CSimuDatDlg* dialog = Open(6);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, IDC_SIMU_KURS);
    EXPECT_EQ(dialog->GetArbeitskopie().mKursverfolgung, 1);
    EXPECT_FALSE(dialog->GetDlgItem(IDC_SIMU_LENKRAD + 3)->IsWindowEnabled());
    EXPECT_TRUE(dialog->GetDlgItem(IDC_SIMU_BREMSPEDAL + 3)->IsWindowEnabled());

    // Transfer is off: the course dialog writes nothing itself, yet what it took on OK must not be lost.
    CAfxQuestions::Get().PushDialogScript(IDD_KURSVERFOLGUNG,
                                          [&](CDialog& d)
                                          {
                                              Type(&d, IDC_KURS_VORSCHAU, "2,5");
                                              Click(&d, IDC_FZG_OK);
                                          });
    Click(dialog, IDC_SIMU_KURS_DLG);
    EXPECT_EQ(dialog->GetArbeitskopie().mKursVorschau, 2.5);
    EXPECT_EQ(mData.KfzDat(6).mKursVorschau, CKfzDaten{}.mKursVorschau);

    KesCfg.mUebertragenBeiAenderung = true;
    CAfxQuestions::Get().PushDialogScript(IDD_KURSVERFOLGUNG,
                                          [&](CDialog& d)
                                          {
                                              Type(&d, IDC_KURS_VORSCHAU, "4");
                                              EXPECT_EQ(mData.KfzDat(6).mKursVorschau, 4.0);
                                              mListener.mGeoDat.clear();
                                              d.EndDialog(IDCANCEL);
                                          });
    Click(dialog, IDC_SIMU_KURS_DLG);
    EXPECT_EQ(mData.KfzDat(6).mKursVorschau, 2.5) << "cancelled: the document is set back to the working copy";
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{6}) << "and the windows that saw the cancelled value hear of it";
    KesCfg.mUebertragenBeiAenderung = false;
    mListener.mGeoDat.clear();
    Click(dialog, IDC_FZG_OK);
    ProcessEvents();
    EXPECT_EQ(mData.KfzDat(6).mKursverfolgung, 1);
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{6}) << "what OK writes is announced";
}

TEST_F(SimulationData, FocusChoosesTheSteeringPhaseAndTheTenthFallsBack)
{
    CKfzDaten& k = mData.KfzDat(0);
    k.mRadLenkWinkel[CKfzDaten::VR][3] = 12.5;
    CSimuDatDlg* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    Focus(dialog, IDC_SIMU_ANSTIEG + 3);
    EXPECT_EQ(dialog->GetPhase(), 4);
    EXPECT_EQ(Shown(dialog, IDC_SIMU_PHASE), "4");
    EXPECT_EQ(Shown(dialog, IDC_SIMU_RADWINKEL + CKfzDaten::VR), "12,5");
    Type(dialog, IDC_SIMU_RADWINKEL + CKfzDaten::HL, "-3");
    EXPECT_EQ(dialog->GetArbeitskopie().mRadLenkWinkel[CKfzDaten::HL][3], -3.0);

    Focus(dialog, IDC_SIMU_LENKRAD + 9);
    EXPECT_EQ(dialog->GetPhase(), 10);
    Focus(dialog, IDC_SIMU_ANSTIEG + 9);
    EXPECT_EQ(dialog->GetPhase(), 1) << "the second notification of the tenth phase";
}

TEST_F(SimulationData, VehicleSwitchesHandTheWorkingCopyOver)
{
    CSimuDatDlg* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_SIMU_GASPEDAL, "30");
    Click(dialog, IDC_FZG_NACHHER);
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 1);
    EXPECT_EQ(mData.KfzDat(0).mGaspedal[0], 30.0);
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{0});
    Type(dialog, IDC_SIMU_GASPEDAL, "-20");
    ::SetWindowTextA(::GetDlgItem(dialog->GetSafeHwnd(), IDC_FZG_COMBO), "Fzg 9");
    ::SendMessageA(::GetDlgItem(dialog->GetSafeHwnd(), IDC_FZG_COMBO), WM_KILLFOCUS, 0, 0);
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 8);
    EXPECT_EQ(mData.KfzDat(1).mGaspedal[0], -20.0) << "the combo hands the vehicle left to the document";
    const unsigned beeps = KesWin32::GetBeepCount();
    dialog->SendMessage(UM_SELECT_FZG, 8, 0);
    EXPECT_EQ(KesWin32::GetBeepCount() - beeps, 1u);

    KesCfg.mUebertragenBeiAenderung = true;
    mListener.mGeoDat.clear();
    Type(dialog, IDC_SIMU_PHASENWERT + 2, "7");
    EXPECT_EQ(mData.KfzDat(8).mPhasenWert[2], 7.0);
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{8});
}

TEST_F(SimulationData, TheMaskSwitchKeepsTheVehicleAndTheSmallMaskHidesTheScrollBar)
{
    CSimuDatDlg* large = Open(4);
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(large->IsKlein());
    EXPECT_EQ(large->GetDialogId(), IDD_SIMULATION_GROSS);
    Type(large, IDC_SIMU_REIFEN[CKfzDaten::VL] + 4, "0,7");
    EXPECT_TRUE(AfxRenderWindowToPng(large, (mFolder + "/kes_simulation_gross.png").c_str()));

    Click(large, IDC_SIMU_KLEIN);
    ProcessEvents();
    EXPECT_TRUE(KesCfg.mKleineSimulationsmaske);
    ASSERT_EQ(CSimuDatDlg::OpenDialogs().size(), 1u);
    CSimuDatDlg* small = CSimuDatDlg::OpenDialogs().front();
    EXPECT_TRUE(small->IsKlein());
    EXPECT_EQ(small->GetDialogId(), IDD_SIMULATION_KLEIN);
    EXPECT_EQ(small->GetFzgIndex(), 4);
    EXPECT_FALSE(small->HasVScroll());
    EXPECT_EQ(small->GetArbeitskopie().mReifenzustand[CKfzDaten::VL][4], 0.7) << "the hidden phase is kept";
    EXPECT_EQ(small->GetDlgItem(IDC_SIMU_REIFEN[CKfzDaten::VL] + 2), nullptr) << "two wheel phases only";
    EXPECT_NE(small->GetDlgItem(IDC_SIMU_LENKRAD + 2), nullptr);
    EXPECT_EQ(small->GetDlgItem(IDC_SIMU_LENKRAD + 3), nullptr) << "three steering phases only";
    EXPECT_TRUE(Checked(small, IDC_SIMU_KLEIN));
    EXPECT_TRUE(AfxRenderWindowToPng(small, (mFolder + "/kes_simulation_klein.png").c_str()));

    KeyUp(small, CSimuDatDlg::kVkF4);
    ProcessEvents();
    ASSERT_EQ(CSimuDatDlg::OpenDialogs().size(), 1u);
    EXPECT_FALSE(CSimuDatDlg::OpenDialogs().front()->IsKlein()) << "F4 toggles the mask";
    EXPECT_EQ(CSimuDatDlg::OpenDialogs().front()->GetFzgIndex(), 4);
}

TEST_F(SimulationData, ClearingResetsTheSimulationInputsOnly)
{
    CKfzDaten& k = mData.KfzDat(2);
    k.mGaspedal[0] = 80.0;
    k.mReibwert[CKfzDaten::HR][1] = 0.2;
    k.mRadstand = 3.1;
    CSimuDatDlg* dialog = Open(2);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, IDC_FZG_LOESCHEN);
    CKfzDaten expected = k;
    expected.DefaultSimulationsDat();
    CKfzDaten shown = dialog->GetArbeitskopie();
    shown.mLenkradMax = expected.mLenkradMax;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Shown(dialog, IDC_SIMU_GASPEDAL), "0");
}
