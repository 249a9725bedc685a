// The collision run: reset, play to rest, the silent run, the step commands and their time grid, a close during
// the message pump, secondary collisions found during the run, and the export into the path-time data.
#include "kolli_fixture.h"

#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "testing/desktop/questions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using namespace KolliTest;

// A window that records the document data's broadcasts.
class Zuhoerer : public CWnd
{
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == UM_WZDAT_CHANGED || message == UM_UPA_CHANGED)
        {
            mEmpfangen.emplace_back(message, static_cast<int>(wParam));
        }
        if (message == UM_KOLLI_TIME_CHANGED)
        {
            mZeiten.push_back(static_cast<uint32_t>(lParam));
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<std::pair<UINT, int>> mEmpfangen;
    std::vector<uint32_t> mZeiten;
};

class KolliRunTest : public KolliProgram
{
protected:
    void SetUp() override
    {
        KolliProgram::SetUp();
        Open(GiveSideImpact);
    }

    bool AllRest()
    {
        for (int i = 0; i < 16; ++i)
        {
            if (Kolli().m_bFzgAktiv[i] && !Kolli().m_bInRuhe[i])
            {
                return false;
            }
        }
        return true;
    }
};

TEST(NormalizeAngle, WrapsIntoOneTurn)
{
    const struct
    {
        const char* what;
        bool degrees;
        double x, expected;
    } rows[] = {
        {"beyond ten turns", true, 4000.0, 40.0},
        {"beyond ten turns, negative", true, -4000.0, -40.0},
        {"half a turn stays", true, 180.0, 180.0},
        {"minus half a turn becomes half a turn", true, -180.0, 180.0},
        {"radians", false, 3.0 * 3.14159265358979323846, 3.14159265358979323846},
        {"inside", true, -90.0, -90.0},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(NormalizeAngle(r.degrees, r.x), r.expected, 1e-9);
    }
}

TEST_F(KolliRunTest, ResetPutsTheVehiclesAtTheirStart)
{
    mView->m_tAkt = 0.5;
    mView->ResetSimulation();
    EXPECT_EQ(mView->m_tAkt, 0.0);
    EXPECT_EQ(mView->m_nAktSK, 0);
    EXPECT_TRUE(mView->m_bPause);
    EXPECT_TRUE(mView->m_bPaceRealTime);
    EXPECT_TRUE(mView->m_bNotStarted);
    EXPECT_FALSE(mView->m_bRunning);
    // The body of vehicle 2 (heading north, centre of gravity at 0, -0.2 m).
    const CMvTransf t = mView->BodyTransfFromSim(1);
    EXPECT_NEAR(mView->GetFzg(1)->GetOrigin().x, t.GetOrigin().x, 1e-9);
    EXPECT_NEAR(mView->GetFzg(1)->GetOrigin().y, t.GetOrigin().y, 1e-9);
}

TEST_F(KolliRunTest, PlayRunsUntilEveryVehicleRests)
{
    mView->ResetSimulation();
    mView->StartPlay();
    EXPECT_TRUE(AllRest());
    EXPECT_TRUE(mView->m_bStopped);
    EXPECT_FALSE(mView->m_bRunning);
    EXPECT_LT(mView->m_tAkt, Data().m_dKolliEndZeit);
    EXPECT_EQ(Data().m_dKolliLaufEnde, mView->m_tAkt) << "the stop time is where the run ended";
    EXPECT_TRUE(Kolli().pAkt->mBerechnet) << "play calculated the collision at its start";
    // The bodies stand where the simulation left the vehicles.
    for (int i : {0, 1})
    {
        const CMvTransf t = mView->BodyTransfFromSim(i);
        EXPECT_NEAR(mView->GetFzg(i)->GetOrigin().x, t.GetOrigin().x, 1e-6);
        EXPECT_NEAR(mView->GetFzg(i)->GetRotation(), t.GetRotation(), 1e-9);
    }
    // The vehicles moved away from the impact: the struck car is pushed east.
    EXPECT_GT(Kolli().m_SimFzg[1].mX, 0.3);
}

TEST_F(KolliRunTest, SilentRunComputesToTheEndWithoutDrawingAndRecordsStrobes)
{
    mView->ResetSimulation();
    const MvPoint vorher = mView->GetFzg(0)->GetOrigin();
    KolliStrobeLists listen;
    mView->RunSilent(5.0, true, &listen, true);
    EXPECT_TRUE(AllRest());
    EXPECT_EQ(mView->GetFzg(0)->GetOrigin().x, vorher.x) << "no drawing";
    // One record per 0.2 s while the vehicles move, from time 0.
    const double ende = Data().m_dKolliLaufEnde;
    EXPECT_GT(ende, 0.5);
    EXPECT_EQ(static_cast<int>(listen[0].size()), static_cast<int>(ende / 0.2) + 1);
    EXPECT_EQ(mView->m_nStroboAnzahl[0], static_cast<int>(listen[0].size()));
    EXPECT_TRUE(listen[2].empty());
}

TEST_F(KolliRunTest, RunOutPositionsSwitchedOnFirstStandWhereTheVehiclesComeToRest)
{
    // The command calculates the collision that is not calculated yet and runs to rest; the positions it shows must
    // be those of that run, as they are when the switch goes off and on again.
    ASSERT_FALSE(Kolli().pAkt && Kolli().pAkt->mBerechnet);
    mView->SendMessage(WM_COMMAND, ID_KOLLI_AUSLAUF, 0);
    ASSERT_TRUE(Kolli().pAkt->mBerechnet);
    const CMvDummyFzg* auslauf = mView->GetAuslaufFzg(1);
    ASSERT_TRUE(auslauf->IsVisible());
    const MvPoint first = auslauf->GetOrigin();
    const double firstRotation = auslauf->GetRotation();
    mView->SendMessage(WM_COMMAND, ID_KOLLI_AUSLAUF, 0);
    mView->SendMessage(WM_COMMAND, ID_KOLLI_AUSLAUF, 0);
    EXPECT_NEAR(first.x, auslauf->GetOrigin().x, 1e-6);
    EXPECT_NEAR(first.y, auslauf->GetOrigin().y, 1e-6);
    EXPECT_NEAR(firstRotation, auslauf->GetRotation(), 1e-9);
    // The struck car is pushed east of where it stands at the collision.
    EXPECT_GT(first.x - mView->GetFzg(1)->GetOrigin().x, 30.0);
}

TEST_F(KolliRunTest, AStrobeIntervalOutOfAnyRangeRecordsNoStrobesOrOnlyTheStart)
{
    // The interval comes from the document as it was stored; made whole milliseconds, a value beyond an int (or
    // not a number) was an undefined conversion that stopped the program.
    const struct
    {
        const char* what;
        double interval;
        size_t records;
    } rows[] = {
        {"not a number", std::nan(""), 0},
        {"negative", -0.2, 0},
        {"below a millisecond", 0.0004, 0},
        {"far beyond the run", 1e300, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Data().m_dKolliStroboDeltaT = row.interval;
        mView->ResetSimulation();
        KolliStrobeLists listen;
        mView->RunSilent(5.0, true, &listen, true);
        EXPECT_TRUE(AllRest());
        EXPECT_EQ(listen[0].size(), row.records);
        EXPECT_EQ(mView->m_nStroboAnzahl[0], static_cast<int>(row.records));
    }
}

TEST_F(KolliRunTest, AStoredStepThatIsNoStepRunsWithOneMillisecond)
{
    // A damaged document's step: with 1e300 s the silent run ended at 1e300 s, and the play bar's range in
    // milliseconds was an undefined conversion that stopped the program.
    mView->ResetSimulation();
    KolliStrobeLists listen;
    mView->RunSilent(5.0, true, &listen, true);
    const double ende = Data().m_dKolliLaufEnde;
    const size_t strobes = listen[0].size();
    const struct
    {
        const char* what;
        double step;
    } rows[] = {{"far too long", 1e300}, {"not a number", std::nan("")}, {"zero", 0.0}, {"negative", -0.001}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Data().m_dKolliDeltaT = row.step;
        mView->ResetSimulation();
        mView->RunSilent(5.0, true, &listen, true);
        EXPECT_TRUE(AllRest());
        EXPECT_EQ(Data().m_dKolliLaufEnde, ende);
        EXPECT_EQ(listen[0].size(), strobes);
        mView->ResetSimulation();
        mView->StartPlay();
        EXPECT_TRUE(AllRest());
        EXPECT_NEAR(mView->m_tAkt, ende, 0.0015);
    }
}

TEST_F(KolliRunTest, TheRunTimeIsBroadcastInWholeMilliseconds)
{
    Zuhoerer zuhoerer;
    ASSERT_TRUE(zuhoerer.CreateEx(0, "Static", "", WS_CHILD, CRect(0, 0, 1, 1), mFrame, 4711));
    Data().RegisterBroadcastWnd(&zuhoerer);
    const struct
    {
        const char* what;
        double t;
        uint32_t ms;
    } rows[] = {
        {"a time just below its millisecond in floating point", 4.007, 4007},
        {"another such time", 1.001, 1001},
        {"a part of a millisecond is cut off", 0.00175, 1},
        {"time 0", 0.0, 0},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        zuhoerer.mZeiten.clear();
        Kolli().m_tSim = r.t;
        mView->BroadcastSimulationTime(r.t);
        mApp->PumpMessages();
        EXPECT_EQ(zuhoerer.mZeiten, std::vector<uint32_t>{r.ms});
    }
    Data().UnregisterBroadcastWnd(&zuhoerer);
    zuhoerer.DestroyWindow();
}

TEST_F(KolliRunTest, StepByNEndsOnTheTenMillisecondGrid)
{
    mView->ResetSimulation();
    mView->StepSimulation(123);
    EXPECT_NEAR(mView->m_tAkt, 0.12, 1e-9) << "123 steps of 1 ms from 0 end at 0.12 s";
    mView->m_tAkt = mView->m_tStart = 0.123;
    mView->StepSimulation(100);
    EXPECT_NEAR(mView->m_tAkt, 0.22, 1e-9);
    EXPECT_NEAR(Kolli().m_SimFzg[0].mZeit, 0.22, 1e-9) << "the state belongs to the time shown";
    EXPECT_TRUE(mView->m_bPause);
    EXPECT_FALSE(mView->m_bStepN);
}

TEST_F(KolliRunTest, SingleStepsGoOneStepForwardAndBack)
{
    mView->ResetSimulation();
    mView->StepForward();
    EXPECT_NEAR(mView->m_tAkt, 0.001, 1e-12) << "the first step is already one step ahead";
    mView->StepForward();
    EXPECT_NEAR(mView->m_tAkt, 0.002, 1e-12);
    const double x2 = Kolli().m_SimFzg[0].mX;
    mView->StepForward();
    mView->StepBack();
    EXPECT_NEAR(mView->m_tAkt, 0.002, 1e-12);
    EXPECT_NEAR(Kolli().m_SimFzg[0].mX, x2, 1e-12) << "the same state as on the way forward";
    mView->SetSimulationTime(0.3);
    EXPECT_NEAR(mView->m_tAkt, 0.299, 1e-12) << "the state one step before the time";
    mView->SetSimulationTime(0.0);
    EXPECT_EQ(mView->m_tAkt, 0.0) << "not below 0";
}

TEST_F(KolliRunTest, SlowMotionShortensTheAnimatedStep)
{
    const struct
    {
        const char* what;
        double zeitlupe;
        int schritte; // evaluated steps for 10 ms of simulated time
    } rows[] = {
        {"F = 100: 0.1 ms", 100.0, 100},
        {"F = 20: 0.25 ms", 20.0, 40},
        {"F = 10: 1 ms", 10.0, 10},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        Data().m_dKolliZeitlupe = r.zeitlupe;
        Data().m_dKolliEndZeit = 0.01;
        Kolli().m_bAufzeichnung = true;
        mView->ResetSimulation();
        Kolli().mSim.PrepareRecording(0, -1.0);
        mView->StartPlay();
        EXPECT_NEAR(static_cast<double>(Kolli().mSim.GetAufzeichnung(0).size()), r.schritte + 1.0, 1.0);
    }
}

TEST_F(KolliRunTest, ACloseDuringThePumpIsCarriedOutAfterTheStep)
{
    mView->ResetSimulation();
    mFrame->PostMessage(WM_CLOSE, 0, 0);
    mView->StartPlay();
    EXPECT_FALSE(mView->m_bRunning) << "play works again";
    EXPECT_FALSE(mView->m_bStopped) << "the run left without its end processing";
    EXPECT_FALSE(mView->m_bAtEnd);
    EXPECT_LT(mView->m_tAkt, 0.1);
    const HWND frame = mFrame->GetSafeHwnd();
    mApp->PumpMessages();
    EXPECT_FALSE(::IsWindow(frame)) << "the frame closed once the run had returned";
    mFrame = nullptr;
    mView = nullptr;
    mDoc = nullptr;
}

class KolliSecondaryTest : public KolliProgram
{
protected:
    void SetUp() override
    {
        KolliProgram::SetUp();
        Open(
            [](CKesData& data)
            {
                GiveSideImpact(data);
                // A parked car east of the struck one, in its run-out.
                GiveVehicle(data, 2, 4.0, -0.2, 90.0, 0.0);
            });
    }
};

TEST_F(KolliSecondaryTest, ManualModeStopsAtTheSecondaryCollisionAndNumbersIt)
{
    Data().m_bKolliAutoSK = 0;
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_EQ(Kolli().m_Kollisionen.size(), 2u);
    const Kollisionsdaten& sk = Kolli().m_Kollisionen[1];
    EXPECT_EQ(mView->m_nAktSK, 1);
    EXPECT_EQ(sk.mSKNr, 1);
    EXPECT_EQ(sk.mNummer, 2) << "a new collision event";
    EXPECT_EQ(sk.mFzg1 == 1 || sk.mFzg2 == 1, true);
    EXPECT_EQ(sk.mFzg1 == 2 || sk.mFzg2 == 2, true);
    EXPECT_NEAR(sk.mZeit, mView->m_tAkt, 1e-12);
    EXPECT_GT(sk.mZeit, 0.0);
    EXPECT_TRUE(sk.mBerechnet) << "the stopped run calculates the collision it stopped at";
    EXPECT_FALSE(mView->m_bAtEnd);
    // Play goes on from there to rest.
    mView->StartPlay();
    EXPECT_TRUE(Kolli().m_bInRuhe[2]);
    EXPECT_GT(Kolli().m_SimFzg[2].mX, 4.0) << "the parked car was pushed";
}

TEST_F(KolliSecondaryTest, AutomaticModeCalculatesAndGoesOnInTheSameCall)
{
    Data().m_bKolliAutoSK = 1;
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_EQ(Kolli().m_Kollisionen.size(), 2u);
    EXPECT_TRUE(Kolli().m_Kollisionen[1].mBerechnet);
    EXPECT_TRUE(mView->m_bStopped);
    EXPECT_TRUE(Kolli().m_bInRuhe[2]);
    EXPECT_GT(Kolli().m_SimFzg[2].mX, 4.0);
}

TEST_F(KolliSecondaryTest, JumpingToACollisionShowsItsState)
{
    Data().m_bKolliAutoSK = 1;
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_EQ(Kolli().m_Kollisionen.size(), 2u);
    mView->Jump_to_SK(1, true);
    EXPECT_EQ(mView->m_nAktSK, 1);
    EXPECT_EQ(mView->m_tAkt, Kolli().m_Kollisionen[1].mZeit);
    EXPECT_EQ(Kolli().m_SimFzg[2].mX, 4.0);
    mView->Jump_to_SK(-1, true);
    EXPECT_EQ(mView->m_nAktSK, 1) << "before the primary collision only in methods 2 and 3";
    mView->Jump_to_SK(0, true);
    EXPECT_EQ(mView->m_tAkt, 0.0);
    mView->Jump_to_SK(5, true);
    EXPECT_EQ(mView->m_nAktSK, 0);
}

TEST_F(KolliSecondaryTest, AnUncalculatedCollisionBlocksTheExport)
{
    Data().m_bKolliAutoSK = 1;
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_EQ(Kolli().m_Kollisionen.size(), 2u);
    Kolli().m_Kollisionen[1].mBerechnet = false;
    const CWegZeitDat vorher = Data().WZDat(1);
    TestSupport::ResetQuestions();
    EXPECT_FALSE(mView->ExportToWegZeit());
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(),
              (std::vector<std::string>{"Es sind noch nicht alle Kollisionen berechnet."}));
    EXPECT_TRUE(Data().WZDat(1) == vorher) << "nothing changed";
}

TEST_F(KolliSecondaryTest, TheExportAddsTheRunOutToThePathTimeDataAndTellsEachVehicle)
{
    Data().m_bKolliAutoSK = 1;
    Zuhoerer zuhoerer;
    ASSERT_TRUE(zuhoerer.CreateEx(0, "Static", "", WS_CHILD, CRect(0, 0, 1, 1), mFrame, 4711));
    Data().RegisterBroadcastWnd(&zuhoerer);
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_TRUE(mView->ExportToWegZeit());
    mApp->PumpMessages();
    for (int v : {0, 1, 2})
    {
        SCOPED_TRACE(v);
        const CWegZeitDat& wz = Data().WZDat(v);
        EXPECT_EQ(wz.m_nArt[0], CAuslaufDlg::kNachKolliPhase) << "the run-out is the last phase";
        EXPECT_EQ(wz.mV0[0], 0.0) << "it ends at rest";
        // From the vehicle's last collision (the primary one for vehicle 1, the secondary one for the others) to
        // its rest.
        const double letzte = v == 0 ? 0.0 : Kolli().m_Kollisionen[1].mZeit;
        EXPECT_NEAR(wz.mDauer[0], Kolli().Uebertragen().mAuslauf[v].mEnde - letzte, 1e-9);
        EXPECT_EQ(wz.m_nArt[1], CAuslaufDlg::kKolliPhase);
        EXPECT_NE(
            std::find(zuhoerer.mEmpfangen.begin(), zuhoerer.mEmpfangen.end(), std::make_pair(UM_WZDAT_CHANGED, v)),
            zuhoerer.mEmpfangen.end());
        EXPECT_NE(std::find(zuhoerer.mEmpfangen.begin(), zuhoerer.mEmpfangen.end(), std::make_pair(UM_UPA_CHANGED, v)),
                  zuhoerer.mEmpfangen.end());
    }
    // Vehicle 2 of the scene (index 1) collided twice: its data reach back to the primary collision through both
    // collision phases, and the primary collision lies at the document's time 0.
    const CWegZeitDat& wz1 = Data().WZDat(1);
    EXPECT_EQ(wz1.m_nArt[2], CAuslaufDlg::kNachKolliPhase);
    EXPECT_EQ(wz1.m_nArt[3], CAuslaufDlg::kKolliPhase);
    EXPECT_NEAR(Data().UPa(1).mZeitOffset, -Kolli().Uebertragen().mAuslauf[1].mEnde, 1e-9);
    // A vehicle that stood before its collision gets a last phase of no motion.
    EXPECT_EQ(Data().WZDat(2).m_nArt[2], 9);
    EXPECT_NEAR(Data().WZDat(2).mDauer[2], 0.01, 1e-12);
    Data().UnregisterBroadcastWnd(&zuhoerer);
    zuhoerer.DestroyWindow();
}
// The document's path of vehicle v at document time t (its data moved by its display parameters).
double DocWeg(CKesData& data, int v, double t)
{
    double s = 0.0;
    double kmh = 0.0;
    data.WZDat(v).WegGeschwRechnen(t - data.UPa(v).mZeitOffset, s, kmh, 0);
    return s + data.UPa(v).mWegOffset;
}

TEST_F(KolliSecondaryTest, TheExportPutsEveryCollisionOnTheDocumentsAxes)
{
    Data().m_bKolliAutoSK = 1;
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_TRUE(mView->ExportToWegZeit());
    const CKolliZustand& zustand = Kolli().Uebertragen();
    ASSERT_EQ(zustand.mKollisionen.size(), 2u);
    const double tSK = zustand.mKollisionen[1].mZeit;
    ASSERT_GT(tSK, 0.0);
    // The document counts time from the primary collision toward the past, one clock for every vehicle: each
    // vehicle's data begin (its rest) at minus the simulated time of its rest.
    for (int v : {0, 1, 2})
    {
        SCOPED_TRACE(v);
        EXPECT_NEAR(Data().UPa(v).mZeitOffset, -zustand.mAuslauf[v].mEnde, 1e-9);
        EXPECT_EQ(Data().UPa(v).mStartZeitGegeben, 1);
        EXPECT_EQ(Data().UPa(v).mStartWegGegeben, 1);
    }
    // The parked car met vehicle index 1 at the secondary collision: both curves pass through the same document
    // path at that time, and the car stands still before it.
    EXPECT_NEAR(DocWeg(Data(), 2, -tSK), DocWeg(Data(), 1, -tSK), 1e-9);
    EXPECT_NEAR(DocWeg(Data(), 2, -tSK), DocWeg(Data(), 2, 0.5), 1e-9) << "no motion before its collision";
    EXPECT_NEAR(Data().mKolliVersatz[2][CKesData::VersatzZeit], tSK, 1e-12);
    EXPECT_EQ(Data().mKolliVersatz[1][CKesData::VersatzZeit], 0.0) << "a vehicle of the primary collision";
}

TEST_F(KolliSecondaryTest, TheExportRecordsWhereEachVehicleCameToRest)
{
    Data().m_bKolliAutoSK = 1;
    Data().SpV(1).At(3, 2).mDaten = 1; // a run-out chain of an earlier analysis
    mView->ResetSimulation();
    mView->StartPlay();
    ASSERT_TRUE(mView->ExportToWegZeit());
    EXPECT_FALSE(Data().SpV(1).KetteVorhanden(2)) << "the export empties the exported vehicles' run-out chains";
    // The same run played to its end leaves the bodies where the export's records put them.
    mView->ResetSimulation();
    mView->StartPlay();
    for (int v : {0, 1, 2})
    {
        SCOPED_TRACE(v);
        const int n = Kolli().m_nExportAnzahl[v];
        ASSERT_EQ(n, v == 1 ? 3 : 2) << "its collision events and its run-out end";
        const int ende = n - 1;
        EXPECT_EQ(Data().mSpurBelegt[v][ende], 1);
        EXPECT_EQ(Data().mSpurArt[v][ende], CKesData::SpurAuslaufEnde);
        const double* w = Data().mSpurWerte[v][ende];
        const CMvDummyFzg* body = mView->GetFzg(v);
        EXPECT_NEAR(w[CKesData::SpurX], body->GetOrigin().x / 100.0, 1e-9);
        EXPECT_NEAR(w[CKesData::SpurY], body->GetOrigin().y / 100.0, 1e-9);
        EXPECT_NEAR(w[CKesData::SpurGierWinkel], body->GetRotation() * 180.0 / M_PI, 1e-9);
        EXPECT_EQ(w[CKesData::SpurEreignis], 0.0) << "at rest";
        // The run-out began with the speed after the vehicle's last collision.
        const double* letzte = Data().mSpurWerte[v][ende - 1];
        EXPECT_EQ(Data().mSpurArt[v][ende - 1], CKesData::SpurUebertragen);
        EXPECT_GT(letzte[CKesData::SpurEreignis], 0.0);
        EXPECT_EQ(w[CKesData::SpurEreignisVorher], letzte[CKesData::SpurEreignis]);
        EXPECT_EQ(Data().mSpurBelegt[v][n], 0) << "nothing after the run-out end";
    }
}

TEST_F(KolliSecondaryTest, ABrakingPhaseIntoThePrimaryCollisionGoesToTheBrakingModule)
{
    Data().m_bKolliAutoSK = 1;
    // Vehicle 1 of the scene (index 0) braked into the primary collision, vehicle 2 drove at constant speed; the
    // parked car (index 2) has a braking phase too, but it was not in the primary collision.
    Data().WZDat(0).SetPhase(0, 13, 60.0, -7.0, 0.5);
    Data().WZDat(1).SetPhase(0, 1, 18.0, 0.0, 1.0);
    Data().WZDat(2).SetPhase(0, 13, 20.0, -7.0, 0.5);
    mView->ResetSimulation();
    mView->StartPlay();
    const CWegZeitDat geparkt = Data().WZDat(2);
    ASSERT_TRUE(mView->ExportToWegZeit());
    // Vehicle 1's data: the run-out (0) and the collision (1), then its braking phase (2), which the braking module
    // made to end at the speed the vehicle entered the collision with, over the distance it had (16.67 m/s for
    // 0.5 s at -7 m/s^2 toward the past).
    const CWegZeitDat& wz = Data().WZDat(0);
    ASSERT_EQ(wz.m_nArt[2], 13);
    const Kollisionsdaten& primaer = Kolli().m_Kollisionen.front();
    EXPECT_NEAR(wz.mV0[2], primaer.mTeil[primaer.GetFzg_i(0)].mV * 3.6, 1e-9);
    const double v = 60.0 / 3.6;
    EXPECT_NEAR(wz.mWeg[2], v * 0.5 - 7.0 * 0.25 / 2.0, 1e-9);
    EXPECT_EQ(wz.mA[2], -7.0);
    // The parked car was not in the primary collision: its braking phase is not the module's.
    bool unveraendert = false;
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        unveraendert = unveraendert || (Data().WZDat(2).m_nArt[k] == 13 && Data().WZDat(2).mV0[k] == geparkt.mV0[0] &&
                                        Data().WZDat(2).mDauer[k] == geparkt.mDauer[0]);
    }
    EXPECT_TRUE(unveraendert);
}
} // namespace
