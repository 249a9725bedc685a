#include "app/dialogs/fdyn_dat_dlg.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/kursvf_dlg.h"
#include "app/dialogs/lkw_dlg.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace DialogTesting;

namespace
{
class ModalVehicleDialogs : public VehicleDialogTest
{
protected:
    void SetUp() override
    {
        VehicleDialogTest::SetUp();
        KesWin32::ResetKeyboard();
    }
    void TearDown() override
    {
        for (CWnd* open : std::initializer_list<CWnd*>{CFzgGeometrie::GetInstance(), CSimuBasDlg::GetInstance()})
        {
            if (open != nullptr)
            {
                open->DestroyWindow();
            }
        }
        KesCfg.mUebertragenBeiAenderung = false;
        KesWin32::ResetKeyboard();
        TestSupport::ResetQuestions();
    }

    const std::string mFolder = KES_BINARY_DIR;
};
} // namespace

TEST_F(ModalVehicleDialogs, TruckAxlesTakeTheirDefaultDistanceAndTheSteeredAxleMovesThePivot)
{
    CKfzDaten truck;
    truck.mFzgArt = CKfzDaten::Lkw;
    truck.mRadstand = 3.5;
    truck.mAchsabstand2 = truck.mAchsabstand3 = truck.mAchsabstand4 = 0.0;
    CLKWDlg dialog(nullptr, &mData, 2);
    const INT_PTR result = Run<CLKWDlg>(dialog, truck,
                                        [&](CLKWDlg& d)
                                        {
                                            CKfzDaten& k = d.GetArbeitskopie();
                                            EXPECT_FALSE(Checked(&d, IDC_LKW_HINTERACHSE2));
                                            Click(&d, IDC_LKW_HINTERACHSE2);
                                            EXPECT_EQ(k.mAchsabstand2, 1.3);
                                            Click(&d, IDC_LKW_HINTERACHSE2);
                                            EXPECT_EQ(k.mAchsabstand2, 0.0);
                                            Click(&d, IDC_LKW_VORDERACHSE2);
                                            EXPECT_EQ(k.mAchsabstand4, 1.3);

                                            Click(&d, IDC_LKW_GELENKT);
                                            EXPECT_EQ(k.mDrehpunktAbstand, 3.5) << "wheelbase 2 was still 0";
                                            EXPECT_EQ(k.mAchsabstand2, 1.3);
                                            EXPECT_EQ(k.mAchsabstand3, 1.3);
                                            EXPECT_EQ(k.mHinterachseGelenkt, 1);
                                            ProcessEvents();
                                            EXPECT_TRUE(Checked(&d, IDC_LKW_HINTERACHSE2));
                                            EXPECT_TRUE(Checked(&d, IDC_LKW_HINTERACHSE3));
                                            EXPECT_EQ(Shown(&d, IDC_LKW_RADSTAND3), "1,300");
                                            EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_lkw.png").c_str()));
                                            Click(&d, IDC_FZG_OK);
                                        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mData.KfzDat(2), CKfzDaten{}) << "the truck dialog writes only its working copy";
    EXPECT_TRUE(mListener.mGeoDat.empty());
}

TEST_F(ModalVehicleDialogs, TwinTyresHalveOnlyASingleWideTyre)
{
    struct Case
    {
        const char* what;
        double width;
        double expected;
    };
    const Case cases[] = {{"0.55 becomes two of 0.275", 0.55, 0.275}, {"0.5 stays", 0.5, 0.5}, {"0.6 stays", 0.6, 0.6}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten truck;
        truck.mRadBreiteHinten = c.width;
        truck.mRadBreite3 = c.width;
        CLKWDlg dialog(nullptr, &mData, 0);
        Run<CLKWDlg>(dialog, truck,
                     [&](CLKWDlg& d)
                     {
                         Click(&d, IDC_LKW_ZWILLING1);
                         EXPECT_EQ(d.GetArbeitskopie().mRadBreiteHinten, c.expected);
                         EXPECT_EQ(d.GetArbeitskopie().mRadBreite3, c.width) << "the third axle follows the second";
                         Click(&d, IDC_LKW_ZWILLING1 + 1);
                         EXPECT_EQ(d.GetArbeitskopie().mRadBreite3, c.expected);
                         d.EndDialog(IDCANCEL);
                     });
    }
}

TEST_F(ModalVehicleDialogs, GeometryDialogTakesTheTruckAndFreesWheelsOfChangedAxles)
{
    CKfzDaten& k = mData.KfzDat(1);
    k.mFzgArt = CKfzDaten::Lkw;
    k.mAchsabstand2 = 0.0;
    for (BYTE& flag : k.mRadFlags)
    {
        flag = 1;
    }
    CFzgGeometrie* geometry = CFzgGeometrie::CreateOrShow(&mData, 1);
    ProcessEvents();
    mListener.mGeoDat.clear();
    CAfxQuestions::Get().PushDialogScript(IDD_LKW,
                                          [&](CDialog& d)
                                          {
                                              Click(&d, IDC_LKW_HINTERACHSE2);
                                              Click(&d, IDC_FZG_OK);
                                          });
    Click(geometry, 13420);
    const CKfzDaten& result = mData.KfzDat(1);
    EXPECT_EQ(result.mAchsabstand2, 1.3);
    const BYTE expected[CKfzDaten::kRadRecords] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1};
    for (int i = 0; i < CKfzDaten::kRadRecords; ++i)
    {
        EXPECT_EQ(result.mRadFlags[i], expected[i]) << "wheel record " << i;
    }
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{1});
}

// The largest wheel angle of the inner front wheel turning about the rear axle line: tan(delta) = l / r_inner with
// r_inner from the turning circle of the outer front corner.
TEST(CourseFollowing, LargestWheelAngleFromTheTurningCircle)
{
    CKfzDaten car;
    car.mRadstand = 2.7;
    car.mUeberhangVorn = 0.9;
    car.mEckKorrektur = 0.0;
    car.mBreite = 1.8;
    car.mWendekreis = 11.0;
    double degrees = 0.0;
    ASSERT_TRUE(MaxRadLenkWinkel(car, degrees));
    const double inner = std::sqrt(5.5 * 5.5 - 3.6 * 3.6) - 0.9;
    EXPECT_NEAR(degrees, std::atan2(2.7, inner) * 180.0 / M_PI, 1e-12);
    car.mWendekreis = 0.0;
    EXPECT_FALSE(MaxRadLenkWinkel(car, degrees)) << "no turning circle: no angle instead of NaN";
    car.mWendekreis = 7.5;
    car.mBreite = 6.0;
    EXPECT_FALSE(MaxRadLenkWinkel(car, degrees)) << "the inner wheel would lie beyond the pivot";
}

TEST_F(ModalVehicleDialogs, CourseFollowingCouplesTheTwoLimitsAndWritesOnlyWithTransfer)
{
    CKfzDaten car;
    car.mLenkuebersetzung = 18.0;
    mData.KfzDat(3) = car;
    CKURSVFDlg dialog(nullptr, &mData, 3);
    Run<CKURSVFDlg>(dialog, car,
                    [&](CKURSVFDlg& d)
                    {
                        double expected = 0.0;
                        ASSERT_TRUE(MaxRadLenkWinkel(car, expected));
                        EXPECT_NEAR(d.GetRadLenkMax(), expected, 1e-12) << "recomputed at the opening";
                        EXPECT_NEAR(d.GetArbeitskopie().mLenkradMax, expected * 18.0, 1e-9);
                        Type(&d, IDC_KURS_LENKRAD_MAX, "540");
                        EXPECT_EQ(Shown(&d, IDC_KURS_RAD_MAX), "30");
                        Type(&d, IDC_KURS_RAD_MAX, "25");
                        EXPECT_EQ(d.GetArbeitskopie().mLenkradMax, 450.0);
                        CString caption;
                        d.GetWindowText(caption);
                        EXPECT_NE(caption.Find("Fahrzeug 4"), -1) << caption.GetString();
                        EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_kursverfolgung.png").c_str()));
                        Click(&d, IDC_FZG_OK);
                    });
    EXPECT_EQ(mData.KfzDat(3), car) << "without transfer on every change OK writes nothing";
    EXPECT_TRUE(mListener.mGeoDat.empty());

    KesCfg.mUebertragenBeiAenderung = true;
    CKURSVFDlg again(nullptr, &mData, 3);
    Run<CKURSVFDlg>(again, car,
                    [&](CKURSVFDlg& d)
                    {
                        Type(&d, IDC_KURS_VORSCHAU, "2,5");
                        EXPECT_EQ(mData.KfzDat(3).mKursVorschau, 2.5) << "with transfer each change goes out";
                        d.EndDialog(IDCANCEL);
                    });
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{3});
}

TEST_F(ModalVehicleDialogs, SimulationBasicsStoreTheVehicleLeftAndShowTheOneChosen)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        for (int i = 0; i < CKesData::SimuBasisWerte; ++i)
        {
            mData.mSimuBasis[i][n] = 10.0 * n + i;
        }
    }
    CSimuBasDlg* dialog = CSimuBasDlg::CreateOrShow(&mData, 1);
    ProcessEvents();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CSimuBasDlg::CreateOrShow(&mData, 3), dialog);
    EXPECT_EQ(dialog->GetFzgIndex(), 1) << "opening again only shows it";
    EXPECT_FALSE(dialog->GetDlgItem(IDC_SIMUBAS_ERSTER)->IsWindowEnabled()) << "the start time is not edited here";
    CString caption;
    dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Basisdaten - [ 2 ]");

    const UINT speed = IDC_SIMUBAS_ERSTER + CKesData::SimuGeschw;
    EXPECT_FALSE(mData.IsModified());
    Type(dialog, IDC_SIMUBAS_ERSTER + CKesData::SimuKurs, "45");
    EXPECT_EQ(mData.mSimuBasis[CKesData::SimuKurs][1], 45.0);
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{1});
    EXPECT_TRUE(mData.IsModified()) << "a changed start value asks for the document to be saved";

    // The combo moves from vehicle 2 to vehicle 5: vehicle 2 keeps what was typed, vehicle 5 is shown.
    ::SetWindowTextA(::GetDlgItem(dialog->GetSafeHwnd(), IDC_SIMUBAS_FZG), "Fzg 5");
    ::SendMessageA(::GetDlgItem(dialog->GetSafeHwnd(), IDC_SIMUBAS_FZG), WM_KILLFOCUS, 0, 0);
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 4);
    EXPECT_EQ(dialog->GetWerte()[CKesData::SimuX], 44.0);
    EXPECT_EQ(mData.mSimuBasis[CKesData::SimuKurs][1], 45.0);

    // Selecting by key does not store first; the next button does.
    dialog->GetWerte();
    const_cast<double*>(dialog->GetWerte())[CKesData::SimuGier] = -7.0;
    dialog->SendMessage(UM_SELECT_FZG, 8, 0);
    ProcessEvents();
    EXPECT_EQ(mData.mSimuBasis[CKesData::SimuGier][4], 43.0);
    EXPECT_EQ(dialog->GetFzgIndex(), 8);
    Type(dialog, speed, "20");
    Click(dialog, IDC_FZG_NACHHER);
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 9);
    EXPECT_EQ(Shown(dialog, IDC_SIMUBAS_FZG), "Fzg 10");
    EXPECT_EQ(mData.mSimuBasis[CKesData::SimuGeschw][8], 20.0);

    const unsigned beeps = KesWin32::GetBeepCount();
    dialog->SendMessage(UM_SELECT_FZG, 9, 0);
    dialog->SendMessage(UM_SELECT_FZG, 16, 0);
    EXPECT_EQ(KesWin32::GetBeepCount() - beeps, 2u) << "the vehicle shown and one beyond 16 beep";

    dialog->SendMessage(UM_SIMUBAS_SHOW_FZG, 2, 0);
    EXPECT_EQ(dialog->GetFzgIndex(), 2);
    EXPECT_EQ(Shown(dialog, IDC_SIMUBAS_FZG), "Fzg 3");
    EXPECT_TRUE(AfxRenderWindowToPng(dialog, (mFolder + "/kes_simu_basis.png").c_str()));
}

TEST_F(ModalVehicleDialogs, DrivingDynamicsPairsWheelsAndWritesOnOkOrWithTransfer)
{
    CKfzDaten& k = mData.KfzDat(5);
    k.mFeder[CKfzDaten::VL] = k.mFeder[CKfzDaten::VR] = 30000.0;
    k.mFeder[CKfzDaten::HL] = 28000.0;
    k.mFeder[CKfzDaten::HR] = 29000.0;
    CFDynDatDlg dialog(nullptr, &mData, 5);
    const CKfzDaten before = k;
    Run<CFDynDatDlg>(dialog, k,
                     [&](CFDynDatDlg& d)
                     {
                         EXPECT_TRUE(Checked(&d, IDC_FDYN_PAAR_VORN));
                         EXPECT_FALSE(Checked(&d, IDC_FDYN_PAAR_HINTEN)) << "unequal rear springs";
                         EXPECT_TRUE(Checked(&d, IDC_FDYN_GLEICH_TRAGF));
                         const CKfzDaten& w = d.GetArbeitskopie();
                         Type(&d, IDC_FDYN_TRAGF_HL, "6000");
                         for (double capacity : w.mTragfaehigkeit)
                         {
                             EXPECT_EQ(capacity, 6000.0);
                         }
                         EXPECT_EQ(w.mLoadIndex, 91.0);
                         Type(&d, IDC_FDYN_LOADINDEX, "100");
                         EXPECT_EQ(w.mTragfaehigkeit[CKfzDaten::VR], 7850.0);
                         Type(&d, IDC_FDYN_FEDER_VL, "31000");
                         EXPECT_EQ(w.mFeder[CKfzDaten::VR], 31000.0) << "the front pair follows";
                         Type(&d, IDC_FDYN_FEDER_HL, "27000");
                         EXPECT_EQ(w.mFeder[CKfzDaten::HR], 29000.0) << "the rear pair does not";
                         Type(&d, IDC_BKV_UNTEN, "0,3");
                         EXPECT_EQ(w.mBremsUnten[CKfzDaten::VR], 0.3);
                         EXPECT_NEAR(w.mBremsUnten[CKfzDaten::HL], 0.2, 1e-15);
                         EXPECT_NEAR(w.mBremsUnten[CKfzDaten::HR], 0.2, 1e-15);
                         Type(&d, IDC_BKV_UNTEN + 1, "0,7");
                         EXPECT_EQ(w.mBremsUnten[CKfzDaten::VL], 0.5) << "no share turns negative";
                         EXPECT_EQ(w.mBremsUnten[CKfzDaten::HR], 0.0);
                         EXPECT_EQ(mData.KfzDat(5), before) << "without transfer nothing is written yet";
                         Type(&d, IDC_FDYN_SENSOR, "0,5");
                         EXPECT_NEAR(w.mSensor[0], 0.5 + w.mSchwerpunktBeladen[0], 1e-12);
                         ProcessEvents();
                         EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_fahrdynamik.png").c_str()));
                         // It cannot be dragged larger than it first was (plus 10 pixels), even once it grew.
                         CRect first;
                         d.GetWindowRect(&first);
                         MINMAXINFO limits{};
                         d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                         d.SetWindowPos(nullptr, 0, 0, first.Width() + 200, first.Height() + 200,
                                        SWP_NOMOVE | SWP_NOZORDER);
                         d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                         EXPECT_EQ(limits.ptMaxTrackSize.x, first.Width() + 10);
                         EXPECT_EQ(limits.ptMaxTrackSize.y, first.Height() + 10);
                         Click(&d, IDC_FZG_OK);
                     });
    EXPECT_EQ(mData.KfzDat(5).mFeder[CKfzDaten::VR], 31000.0);
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{5});

    KesCfg.mUebertragenBeiAenderung = true;
    CFDynDatDlg again(nullptr, &mData, 5);
    Run<CFDynDatDlg>(again, mData.KfzDat(5),
                     [&](CFDynDatDlg& d)
                     {
                         Type(&d, IDC_FDYN_CW, "0,28");
                         EXPECT_EQ(mData.KfzDat(5).mCw, 0.28) << "with transfer at once";
                         d.EndDialog(IDCANCEL);
                     });
}
