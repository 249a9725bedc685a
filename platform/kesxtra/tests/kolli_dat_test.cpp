#include "platform/kesxtra/kolli_dat.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/auslauf_kolli_dlg.h"
#include "platform/kesxtra/impact.h"
#include "platform/kesxtra/kes_xtra_masks.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/kesxtra/kolli_simul_tool_dlg.h"
#include "platform/kesxtra/runout.h"
#include "platform/kesxtra/simul_kurven.h"
#include "platform/win32/win_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Cars of the default size (4.5 m long, the centre of gravity 0.15 m ahead of the middle of the wheelbase, so the
// front is 2.1 m ahead of it and the rear 2.4 m behind) on locked wheels with mu 0.8.
class KolliDatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 16; ++i)
            mData.UPa(i).mEin = 0;
    }

    void Fahrzeug(int i, double x, double y, double gradKurs, double v, double gradGier = -1000.0)
    {
        mData.UPa(i).mEin = 1;
        CKfzDaten& kfz = mData.KfzDat(i);
        kfz.mAbs = 1;
        for (int w = 0; w < 4; ++w)
            kfz.mTeilbremsfaktor[w][0] = 1.0;
        kfz.mZuladung[0] = 0.0; // 1400 kg
        kfz.Init_KP_Umrisse(true, false);
        mData.mSimuBasis[CKesData::SimuX][i] = x;
        mData.mSimuBasis[CKesData::SimuY][i] = y;
        mData.mSimuBasis[CKesData::SimuKurs][i] = gradKurs;
        mData.mSimuBasis[CKesData::SimuGierWinkel][i] = gradGier < -999.0 ? gradKurs : gradGier;
        mData.mSimuBasis[CKesData::SimuGeschw][i] = v;
    }

    // Head-on: vehicle 0 eastward at 15 m/s, vehicle 1 westward at 10 m/s, fronts overlapping by 0.1 m at x = 0.
    std::unique_ptr<CKolliDat> Frontal(double k)
    {
        Fahrzeug(0, -2.05, 0.0, 0.0, 15.0);
        Fahrzeug(1, 2.05, 0.0, 180.0, 10.0);
        auto kolli = std::make_unique<CKolliDat>(&mData, nullptr);
        kolli->InitFromKesData();
        kolli->pAkt->mK = k;
        return kolli;
    }

    // Runs every taking-part vehicle until all rest; returns the time.
    static double BisZurRuhe(CKolliDat& kolli, double d, bool erkennen = false)
    {
        kolli.pAktSED_to_Sim();
        double t = 0.0;
        for (int schritt = 0; schritt < 100000; ++schritt)
        {
            bool alle = true;
            for (int i = 0; i < 16; ++i)
            {
                if (!kolli.m_bFzgAktiv[i])
                    continue;
                kolli.AuslaufPosition(i, t, d, false);
                alle = alle && kolli.m_bInRuhe[i];
            }
            if (erkennen && kolli.mSim.DoNewCollisionDetection(t))
                return t;
            if (alle)
                return t;
            t += d;
        }
        return t;
    }

    CKesData mData;
};

TEST_F(KolliDatTest, ThePrimaryCollisionIsCalculatedFromTheStartValues)
{
    auto kolli = Frontal(0.1);
    EXPECT_EQ(kolli->pAkt->mFzg1, 0);
    EXPECT_EQ(kolli->pAkt->mFzg2, 1);
    ASSERT_TRUE(kolli->DatBerechnung());
    const Kollisionsdaten& k = *kolli->pAkt;
    EXPECT_TRUE(k.mBerechnet);
    // The impact point lies in the middle of the overlap, the contact plane across the road.
    EXPECT_NEAR(k.mStossX, 0.0, 0.06);
    EXPECT_NEAR(std::fabs(std::sin(k.mTangentenWinkel)), 1.0, 1e-9);
    // Equal masses, central: v' = common velocity -/+ k (v1 - v2) / 2.
    const double m = kolli->m_dMasse[0];
    EXPECT_EQ(kolli->m_dMasse[1], m);
    const auto vx = [&](int j) { return k.mTeil[j].mVNach * std::cos(k.mTeil[j].mKursNach); };
    EXPECT_NEAR(m * vx(0) + m * vx(1), m * 15.0 - m * 10.0, 1e-6);
    EXPECT_NEAR(vx(0), 2.5 - 0.1 * 25.0 / 2.0, 1e-9);
    EXPECT_NEAR(vx(1), 2.5 + 0.1 * 25.0 / 2.0, 1e-9);
    EXPECT_NEAR(k.mTeil[0].mDeltaV, 15.0 - 1.25, 1e-9);
    EXPECT_NEAR(k.mEnergieVerlust, (1.0 - 0.01) / 2.0 * m / 2.0 * 625.0, 1e-6);
    EXPECT_GT(k.mEndWert[0], 0.0);
    EXPECT_EQ(kolli->FzgUmrissNeeded(0, 0.0), 1);
    EXPECT_EQ(kolli->FzgUmrissNeeded(0, 0.01), 2);
    // The deformed front no longer reaches into the other car.
    ASSERT_TRUE(k.mTeil[0].mKonturNachGueltig);
    double vorne = -1e9;
    for (const auto& p : k.mTeil[0].mKonturNach)
        vorne = std::max(vorne, p[0] / 100.0 - kolli->m_dSchwerpunktX[0] - 2.05);
    EXPECT_NEAR(vorne, k.mStossX, 1e-6);
}

// A vehicle without mass is named when the collision meets it, and nothing is calculated.
TEST_F(KolliDatTest, AVehicleWithoutMassIsNamedAndNotCalculated)
{
    mData.KfzDat(1).mLeerMasse = 0.0;
    auto kolli = Frontal(0.1);
    KesWin32::TakeMessageBoxes();
    EXPECT_FALSE(kolli->DatBerechnung());
    EXPECT_FALSE(kolli->pAkt->mBerechnet);
    const std::vector<KesWin32::MessageBoxRecord> boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Fahrzeug 2 hat keine Leermasse.");
}

TEST_F(KolliDatTest, TheRunOutSlidesToTheClosedFormAndEndsWhenAllRest)
{
    auto kolli = Frontal(0.1);
    ASSERT_TRUE(kolli->DatBerechnung());
    const double v0 = kolli->pAkt->mTeil[0].mVNach;
    const double v1 = kolli->pAkt->mTeil[1].mVNach;
    const double t = BisZurRuhe(*kolli, 0.001);
    for (int i : {0, 1})
    {
        EXPECT_TRUE(kolli->m_bInRuhe[i]);
        EXPECT_GE(kolli->m_tAuslaufEnde[i], 0.0);
        EXPECT_LE(kolli->m_tAuslaufEnde[i], t);
        EXPECT_EQ(kolli->m_SimFzg[i].mV, 0.0);
    }
    const double mu = 0.8;
    EXPECT_NEAR(kolli->m_dAuslaufWeg[0], v0 * v0 / (2.0 * mu * KesXtra::kG), 1e-6);
    EXPECT_NEAR(kolli->m_dAuslaufWeg[1], v1 * v1 / (2.0 * mu * KesXtra::kG), 1e-6);
    EXPECT_NEAR(kolli->m_SimFzg[1].mX, 2.05 + kolli->m_dAuslaufWeg[1], 1e-6);
    EXPECT_NEAR(kolli->m_tAuslaufEnde[1], v1 / (mu * KesXtra::kG), 0.002);
    // Back to the collision: the state at it comes again.
    kolli->Set_mSim_to_pAkt(false);
    EXPECT_EQ(kolli->m_SimFzg[1].mX, 2.05);
    EXPECT_EQ(kolli->m_SimFzg[1].mV, v1);
    kolli->Set_mSim_to_pAkt(true);
    EXPECT_EQ(kolli->m_SimFzg[1].mV, 10.0) << "before the collision: the start values";
}

TEST_F(KolliDatTest, AnEarlierTimeIsRecomputedFromTheCollision)
{
    auto kolli = Frontal(0.1);
    ASSERT_TRUE(kolli->DatBerechnung());
    kolli->pAktSED_to_Sim();
    SimFzgDaten bei100ms;
    for (int n = 0; n <= 300; ++n)
    {
        kolli->AuslaufPosition(1, n * 0.001, 0.001, false);
        if (n == 100)
            bei100ms = kolli->m_SimFzg[1];
    }
    kolli->AuslaufPosition(1, 0.1, 0.001, false);
    EXPECT_NEAR(kolli->m_SimFzg[1].mX, bei100ms.mX, 1e-9);
    EXPECT_NEAR(kolli->m_SimFzg[1].mV, bei100ms.mV, 1e-9);
    EXPECT_EQ(kolli->m_SimFzg[1].mZeit, 0.1);
}

TEST_F(KolliDatTest, TheRunOutBecomesThePathTimeDataInFrontOfTheCollision)
{
    auto kolli = Frontal(0.1);
    // Vehicle 1 reached the collision braking: 10 m/s at it after 1 s from 15 m/s (a phase of the path-time data).
    mData.WZDat(1).SetPhase(0, 2, 36.0, 5.0, 1.0);
    ASSERT_TRUE(kolli->DatBerechnung());
    const double v1 = kolli->pAkt->mTeil[1].mVNach;
    BisZurRuhe(*kolli, 0.001);
    kolli->AuslaufAbschliessen();
    kolli->GlobalUebertrag();
    EXPECT_EQ(kolli->Uebertragen().mKollisionen.size(), 1u);
    ASSERT_TRUE(CAuslaufDlg::Import(1, mData, kolli->Uebertragen()));
    const CWegZeitDat& wz = mData.WZDat(1);
    const double ende = kolli->Uebertragen().mAuslauf[1].mEnde;
    EXPECT_NEAR(ende, v1 / (0.8 * KesXtra::kG), 0.002);
    EXPECT_EQ(wz.m_nArt[0], CAuslaufDlg::kNachKolliPhase);
    EXPECT_EQ(wz.mV0[0], 0.0);
    EXPECT_NEAR(wz.mDauer[0], ende, 1e-12);
    EXPECT_NEAR(wz.mA[0], v1 / ende, 1e-9);
    EXPECT_EQ(wz.m_nArt[1], CAuslaufDlg::kKolliPhase);
    EXPECT_EQ(wz.mDauer[1], 0.0);
    EXPECT_EQ(wz.m_nArt[2], 2) << "the phase before the collision follows";
    EXPECT_EQ(wz.mV0[2], 36.0);
    // The collision stays at the document's time 0 and path 0.
    EXPECT_NEAR(mData.UPa(1).mZeitOffset, -ende, 1e-12);
    EXPECT_NEAR(mData.UPa(1).mWegOffset, -(v1 / 2.0 * ende), 1e-9);
    // Importing again replaces the run-out instead of adding a second one.
    ASSERT_TRUE(CAuslaufDlg::Import(1, mData, kolli->Uebertragen()));
    EXPECT_EQ(mData.WZDat(1).m_nArt[2], 2);
    EXPECT_EQ(mData.WZDat(1).m_nArt[3], 0);
    // Without a calculated collision nothing changes.
    EXPECT_FALSE(CAuslaufDlg::Import(5, mData, kolli->Uebertragen()));
}

// The speeds before the collision are the path-time data's at the collision, the document's time 0: data whose run-out
// comes first (2 s from rest, 10 m/s at the collision) lie shifted by -2 s, so the collision is their time 2 s.
TEST_F(KolliDatTest, TheSpeedsBeforeTheCollisionAreTheDataAtTheDocumentsTimeZero)
{
    auto kolli = Frontal(0.1);
    CWegZeitDat& wz = mData.WZDat(1);
    wz.SetPhase(0, CAuslaufDlg::kNachKolliPhase, 0.0, 5.0, 2.0);
    wz.SetPhase(1, CAuslaufDlg::kKolliPhase, 36.0, 0.0, 0.0);
    wz.SetPhase(2, 1, 36.0, 0.0, 1.0);
    mData.UPa(1).mZeitOffset = -2.0;
    kolli->GetKolliDatFromMovie(1);
    EXPECT_NEAR(kolli->m_SimFzgStart[1].mV, 10.0, 1e-9);
    EXPECT_NEAR(kolli->m_SimFzg[1].mV, 10.0, 1e-9);
}

TEST_F(KolliDatTest, AParkedCarInTheRunOutIsFoundAsASecondaryCollision)
{
    auto kolli = Frontal(0.1);
    Fahrzeug(2, 7.0, 0.0, 0.0, 0.0); // its rear at x = 4.6; vehicle 1's rear starts at 4.45
    kolli->InitFromKesData();
    ASSERT_TRUE(kolli->DatBerechnung());
    const double t = BisZurRuhe(*kolli, 0.001, true);
    ASSERT_TRUE(kolli->m_bNeueKollision);
    EXPECT_EQ(kolli->m_nNeuFzg1, 1);
    EXPECT_EQ(kolli->m_nNeuFzg2, 2);
    EXPECT_EQ(kolli->m_nLetzteKolliFzg[0], 1);
    ASSERT_EQ(kolli->m_Kollisionen.size(), 2u);
    const Kollisionsdaten& sk = kolli->m_Kollisionen[1];
    EXPECT_FALSE(sk.mBerechnet);
    EXPECT_EQ(sk.mSKNr, 1);
    EXPECT_EQ(sk.mZeit, t);
    EXPECT_TRUE(sk.mZustandGueltig);
    // Vehicle 1 reached the parked car after moving 0.15 m: t from 0.15 = v t - mu g t^2 / 2.
    const double v1 = kolli->m_Kollisionen[0].mTeil[1].mVNach;
    const double a = 0.8 * KesXtra::kG;
    EXPECT_NEAR(t, (v1 - std::sqrt(v1 * v1 - 2.0 * a * 0.15)) / a, 0.002);
    // The same overlap is not found again while the two stay in contact.
    EXPECT_FALSE(kolli->mSim.DoNewCollisionDetection(t + 0.001));
    // Calculated, the parked car is pushed off.
    kolli->Set_pAkt(1);
    ASSERT_TRUE(kolli->DatBerechnung());
    EXPECT_GT(kolli->pAkt->mTeil[1].mVNach, 0.0);
    kolli->pAktSED_to_Sim();
    EXPECT_FALSE(kolli->m_bInRuhe[2]);
    EXPECT_GT(kolli->m_SimFzg[2].mV, 0.0);
}

TEST_F(KolliDatTest, InMethodTwoTheFirstCollisionFoundIsThePrimaryOne)
{
    Fahrzeug(0, -10.0, 0.0, 0.0, 10.0);
    Fahrzeug(1, 6.0, 0.0, 180.0, 0.0);
    CKolliDat kolli(&mData, nullptr);
    kolli.InitFromKesData();
    kolli.m_bRechenweise23 = true;
    for (int w = 0; w < 4; ++w)
        mData.KfzDat(0).mTeilbremsfaktor[w][0] = 0.0; // rolling in
    const double t = BisZurRuhe(kolli, 0.001, true);
    ASSERT_TRUE(kolli.m_bNeueKollision);
    EXPECT_EQ(kolli.m_Kollisionen.size(), 1u);
    EXPECT_EQ(kolli.m_Kollisionen[0].mZeit, t);
    EXPECT_TRUE(kolli.m_Kollisionen[0].mZustandGueltig);
    // The fronts met: 16 m between the centres less 2.1 + 2.1 m of front.
    EXPECT_NEAR(kolli.m_Kollisionen[0].mTeil[0].mX, 6.0 - 4.2, 0.02);
}

TEST_F(KolliDatTest, SecondaryCollisionListUpkeep)
{
    Fahrzeug(0, 0.0, 0.0, 0.0, 0.0);
    Fahrzeug(1, 10.0, 0.0, 0.0, 0.0);
    Fahrzeug(2, 20.0, 0.0, 0.0, 0.0);
    CKolliDat kolli(&mData, nullptr);
    kolli.InitFromKesData();
    const auto liste = [&](std::vector<double> zeiten, std::vector<bool> berechnet)
    {
        kolli.Loeschen(true);
        for (size_t i = 0; i < zeiten.size(); ++i)
        {
            const int n = kolli.NeueKollision(zeiten[i], 1, 2);
            kolli.m_Kollisionen[static_cast<size_t>(n)].mBerechnet = berechnet[i];
        }
    };
    liste({0.1, 0.2, 0.3}, {true, false, true});
    kolli.Set_pAkt(3);
    EXPECT_TRUE(kolli.Loesche_Ungerechnete_SKs());
    ASSERT_EQ(kolli.m_Kollisionen.size(), 3u);
    EXPECT_EQ(kolli.m_Kollisionen[2].mZeit, 0.3);
    EXPECT_EQ(kolli.m_Kollisionen[2].mSKNr, 2) << "renumbered";
    EXPECT_EQ(kolli.GetAktIndex(), 2) << "still on the same record";
    EXPECT_EQ(kolli.pAkt, &kolli.m_Kollisionen[2]);
    EXPECT_FALSE(kolli.Loesche_Ungerechnete_SKs());

    liste({0.1, 0.2, 0.3}, {true, true, true});
    kolli.DeleteWrongSecondaryCollisions(0.25, 1);
    EXPECT_EQ(kolli.m_Kollisionen.size(), 3u) << "records after 0.25 s beyond number 1 go";

    liste({0.1, 0.2, 0.3}, {true, true, true});
    kolli.Determine_SKMIN_SKMAX();
    EXPECT_EQ(kolli.m_nSKMin, 1);
    EXPECT_EQ(kolli.m_nSKMax, 3);
    kolli.Set_pAkt(3);
    EXPECT_EQ(kolli.LoescheSekKoll(2), 2);
    EXPECT_EQ(kolli.m_Kollisionen.size(), 2u);
    EXPECT_EQ(kolli.GetAktIndex(), 1);
    EXPECT_EQ(kolli.LoescheSekKoll(0), 1) << "0: every secondary collision, the primary stays";
    EXPECT_EQ(kolli.m_Kollisionen.size(), 1u);
}

TEST_F(KolliDatTest, FixedObstacleDoesNotMoveAndReflectsTheCar)
{
    Fahrzeug(0, -2.05, 0.0, 0.0, 10.0);
    Fahrzeug(1, 2.05, 0.0, 180.0, 0.0);
    mData.KfzDat(1).mFzgArt = CKfzDaten::FestesHindernis;
    mData.KfzDat(1).mLeerMasse = 100000.0;
    CKolliDat kolli(&mData, nullptr);
    kolli.InitFromKesData();
    EXPECT_TRUE(kolli.m_bFestHindernis[1]);
    kolli.pAkt->mK = 0.2;
    ASSERT_TRUE(kolli.DatBerechnung());
    EXPECT_NEAR(kolli.pAkt->mTeil[0].mVNach, 2.0, 1e-9);
    EXPECT_NEAR(std::cos(kolli.pAkt->mTeil[0].mKursNach), -1.0, 1e-9);
    EXPECT_EQ(kolli.pAkt->mEndWert[1], 0.0);
    BisZurRuhe(kolli, 0.001);
    EXPECT_EQ(kolli.m_SimFzg[1].mX, 2.05);
    EXPECT_LT(kolli.m_SimFzg[0].mX, -2.05);
}

TEST_F(KolliDatTest, CollisionMasksOpenTheCollisionDialog)
{
    std::vector<int> geoeffnet;
    SetKesXtraMaskObserver([&](int n, CKesData*) { geoeffnet.push_back(n); });
    Fahrzeug(0, -2.05, 0.0, 0.0, 15.0);
    Fahrzeug(1, 2.05, 0.0, 180.0, 10.0);
    CKolliDat kolli(&mData, nullptr);
    kolli.InitFromKesData();
    for (const int maske : {516, 515, 524})
    {
        SCOPED_TRACE(maske);
        CMDIRechDialog* dlg = ExecuteKesXtraRechnungsMaske(maske, &mData);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(&mData, maske), dlg);
        EXPECT_EQ(ExecuteKesXtraRechnungsMaske(maske, &mData), dlg) << "shown again, not opened twice";
        auto* kolliDlg = dynamic_cast<CKolliDlg*>(dlg);
        ASSERT_NE(kolliDlg, nullptr);
        kolliDlg->SetKolliDat(&kolli);
        EXPECT_EQ(kolli.m_pKolliDlg, kolliDlg);
        kolliDlg->GetDlgDat().mK = 1.0;
        kolliDlg->GetDlgDat().mMu = 0.0;
        // The dialog's controls hold the inputs it shows: write them back from the working copy first.
        kolliDlg->UpdateDialog();
        EXPECT_TRUE(kolliDlg->Rechnen());
        EXPECT_EQ(kolli.pAkt->mK, 1.0);
        EXPECT_NEAR(kolliDlg->GetDlgDat().mVNach[0], 10.0 * 3.6, 1e-6) << "elastic: the velocities trade";
        kolli.DatCancel();
        EXPECT_EQ(kolli.m_pKolliDlg, nullptr);
        EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(&mData, maske), nullptr);
    }
    EXPECT_EQ(ExecuteKesXtraRechnungsMaske(500, &mData), nullptr);
    EXPECT_EQ(geoeffnet, (std::vector<int>{516, 516, 515, 515, 524, 524, 500}));
    SetKesXtraMaskObserver(nullptr);
}

TEST_F(KolliDatTest, TheRunOutAnalysisTakesAValidPairAndClosesWithItsData)
{
    Fahrzeug(0, -2.05, 0.0, 0.0, 15.0);
    Fahrzeug(1, 2.05, 0.0, 180.0, 10.0);
    const struct
    {
        const char* what;
        int a, b;
    } refused[] = {{"the same vehicle twice", 1, 1}, {"no first vehicle", -1, 1}, {"a vehicle past 15", 0, 16}};
    for (const auto& row : refused)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CAuslaufKolliDlg::Open(&mData, nullptr, row.a, row.b), nullptr);
        EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, nullptr);
    }
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::Open(&mData, nullptr, 1, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, dlg);
    EXPECT_EQ(dlg->GetKolliDat()->pAkt->mFzg1, 1) << "the pair in the order asked";
    EXPECT_TRUE(dlg->LastCalcCheck());
    EXPECT_EQ(CAuslaufKolliDlg::Open(&mData, nullptr, 0, 1), dlg) << "the open analysis takes the new pair";
    EXPECT_EQ(dlg->GetKolliDat()->pAkt->mFzg1, 0);
    {
        // An analysis of other data replaces it, and goes with its data.
        CKesData other;
        for (int i = 0; i < 16; ++i)
            other.UPa(i).mEin = 0;
        CAuslaufKolliDlg* second = CAuslaufKolliDlg::Open(&other, nullptr, 0, 1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, second);
        EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(&mData, CAuslaufKolliDlg::kMaske), nullptr);
    }
    EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, nullptr);
    EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(nullptr, CAuslaufKolliDlg::kMaske), nullptr);
}

TEST_F(KolliDatTest, SimulationToolShowsTheState)
{
    Fahrzeug(0, 1.0, 2.0, 90.0, 5.0);
    CKolliDat kolli(&mData, nullptr);
    kolli.InitFromKesData();
    auto* dlg = new CKolliSimulToolDlg(&mData, &kolli);
    ASSERT_TRUE(dlg->DoModeless(nullptr));
    EXPECT_EQ(CKolliSimulToolDlg::KolliSimulToolDlg, dlg);
    EXPECT_NE(std::string(dlg->ZustandText()).find("Fzg 1: x 1.00 m, y 2.00 m, 90.0 Grad, 18.0 km/h"),
              std::string::npos);
    dlg->DestroyWindow();
    EXPECT_EQ(CKolliSimulToolDlg::KolliSimulToolDlg, nullptr);
}

TEST_F(KolliDatTest, TheSimulationToolClosesWithItsCollisionData)
{
    // The tool shows the state of one collision view's data; when that view goes, nothing is left to show, and a
    // later refresh of the dialog read the freed collision data.
    Fahrzeug(0, 1.0, 2.0, 90.0, 5.0);
    auto kolli = std::make_unique<CKolliDat>(&mData, nullptr);
    kolli->InitFromKesData();
    auto* dlg = new CKolliSimulToolDlg(&mData, kolli.get());
    ASSERT_TRUE(dlg->DoModeless(nullptr));
    // Another view's collision data leave the dialog alone.
    {
        CKolliDat andere(&mData, nullptr);
    }
    EXPECT_EQ(CKolliSimulToolDlg::KolliSimulToolDlg, dlg);
    kolli.reset();
    EXPECT_EQ(CKolliSimulToolDlg::KolliSimulToolDlg, nullptr);
    // The document's refresh reaches no dialog of the gone data.
    mData.SendBroadcastMessage(UM_UPDATE_DIALOG, 0, 0, HWND(nullptr));
}
TEST_F(KolliDatTest, TheRecordedCurvesCarryTheTyreForcesWhileTheVehicleSlides)
{
    auto kolli = Frontal(0.1);
    ASSERT_TRUE(kolli->DatBerechnung());
    kolli->pAktSED_to_Sim();
    const double d = 0.001;
    for (int n = 0; n < 3000 && !kolli->m_bInRuhe[0]; ++n)
        kolli->AuslaufPosition(0, n * d, d, true);
    const std::vector<SimFzgDaten>& kurve = kolli->mSim.GetAufzeichnung(0);
    ASSERT_GT(kurve.size(), 10u);
    // Four locked wheels: together they carry mu m g, shared by the axles as the wheel loads are.
    const SimFzgDaten& mitte = kurve[kurve.size() / 2];
    ASSERT_GT(mitte.mV, 0.1);
    const double mu = 0.8;
    const double vorn = CSimulKurven::Wert(3, mitte);
    const double hinten = CSimulKurven::Wert(4, mitte);
    EXPECT_NEAR(vorn + hinten, mu * kolli->m_dMasse[0] * KesXtra::kG, 1e-6);
    const KesXtra::AuslaufFahrzeug modell = kolli->AuslaufModell(0, mitte.mZeit);
    EXPECT_NEAR(vorn, mu * kolli->m_dMasse[0] * KesXtra::kG * 2.0 * modell.mRad[0].mLastAnteil, 1e-6);
    EXPECT_NEAR(CSimulKurven::Wert(5, mitte), mitte.mWeg * 100.0, 1e-9);
    EXPECT_EQ(CSimulKurven::Wert(3, kurve.back()), 0.0) << "at rest";
    EXPECT_EQ(kurve.front().mZeit, 0.0);
    EXPECT_NEAR(CSimulKurven::Wert(3, kurve.front()) + CSimulKurven::Wert(4, kurve.front()),
                mu * kolli->m_dMasse[0] * KesXtra::kG, 1e-6)
        << "the record at the collision, before any step, shows the forces of the sliding start";
}

TEST_F(KolliDatTest, ASimulationObjectThatGoesAwayLeavesTheCurvesWithoutSource)
{
    auto kolli = Frontal(0.1);
    SimulKurven.SetDatenQuelle(&kolli->mSim);
    kolli.reset();
    EXPECT_EQ(SimulKurven.GetDatenQuelle(), nullptr);
    // An object that is not the source leaves the source as it is.
    auto erste = Frontal(0.1);
    auto zweite = Frontal(0.1);
    SimulKurven.SetDatenQuelle(&erste->mSim);
    zweite.reset();
    EXPECT_EQ(SimulKurven.GetDatenQuelle(), &erste->mSim);
    erste.reset();
    EXPECT_EQ(SimulKurven.GetDatenQuelle(), nullptr);
}
} // namespace
