// The collision overlay: the impulse triangles close, the vectors stand at the collision point, and the tangent,
// the vector groups and the run-out positions are shown as the calculation method says.
#include "kolli_fixture.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/simu_koord_dlg.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/window_render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
using namespace KolliTest;

class KolliVectors : public KolliProgram
{
protected:
    // The case with its primary collision calculated and the overlay filled.
    void OpenCalculated(int methode = 0)
    {
        Open(
            [methode](CKesData& data)
            {
                GiveSideImpact(data);
                data.m_nRechenweise = methode;
            });
        Kolli().Set_pAkt(0);
        ASSERT_TRUE(Kolli().DatBerechnung());
        mView->UpdateCollisionVectors();
    }

    // World point (scene centimetres) of a point given in a vector's own coordinates.
    static MvPoint World(const CMvVector* v, MvPoint p) { return v->DirectWorldTransf(p); }
};

TEST_F(KolliVectors, ImpulseTriangleClosesAtTheCollisionPoint)
{
    OpenCalculated();
    const Kollisionsdaten& k = *Kolli().pAkt;
    const MvPoint punkt{k.mStossX * 100.0, k.mStossY * 100.0};
    for (int p = 0; p < 2; ++p)
    {
        SCOPED_TRACE(p);
        const CMvVector* ein = mView->GetImpulsVektor(3 * p);
        const CMvVector* aus = mView->GetImpulsVektor(3 * p + 1);
        const CMvVector* stoss = mView->GetImpulsVektor(3 * p + 2);
        // The incoming impulse ends at the collision point, the outgoing starts where it starts, and the collision
        // impulse, starting at the collision point, ends where the outgoing one ends.
        const MvPoint einEnde = World(ein, ein->GetEnd());
        EXPECT_NEAR(einEnde.x, punkt.x, 1e-6);
        EXPECT_NEAR(einEnde.y, punkt.y, 1e-6);
        EXPECT_EQ(aus->GetStart(), ein->GetStart());
        EXPECT_EQ(stoss->GetStart(), (MvPoint{0.0, 0.0}));
        const MvPoint ausEnde = World(aus, aus->GetEnd());
        const MvPoint stossEnde = World(stoss, stoss->GetEnd());
        EXPECT_NEAR(ausEnde.x, stossEnde.x, 1e-6);
        EXPECT_NEAR(ausEnde.y, stossEnde.y, 1e-6);
        // The collision impulse is the impact's impulse on the vehicle: its size is the record's, and the two
        // vehicles' impulses are opposite (momentum is kept).
        const KolliImpulsDreieck d = mView->ImpulsDreieck(p);
        EXPECT_NEAR(std::hypot(d.S.x, d.S.y), k.mTeil[p].mImpuls, 1e-6 * k.mTeil[p].mImpuls);
    }
    const KolliImpulsDreieck a = mView->ImpulsDreieck(0);
    const KolliImpulsDreieck b = mView->ImpulsDreieck(1);
    EXPECT_NEAR(a.S.x + b.S.x, 0.0, 1e-6 * std::hypot(a.S.x, a.S.y));
    EXPECT_NEAR(a.S.y + b.S.y, 0.0, 1e-6 * std::hypot(a.S.x, a.S.y));
    EXPECT_STREQ(mView->GetImpulsVektor(2)->GetName(), "Sto\xC3\x9F"
                                                       "antrieb Fzg 1");
    EXPECT_STREQ(mView->GetGeschwVektor(3)->GetName(), "Auslaufgeschw. Fzg 2");
    EXPECT_EQ(mView->GetImpulsVektor(4)->GetPaintAttr().GetFgRGBColor(), Data().GetColor(CKolliView::kFzgColorIdx + 1));
    // The tangent's cone opens by the friction between the vehicles.
    EXPECT_NEAR(mView->GetMvTangente()->GetOpening(), std::atan(k.mMu), 1e-12);
    EXPECT_FALSE(mView->m_bNichtBerechnet);
}

TEST_F(KolliVectors, ACoupledMassCountsInBothImpulsesOfItsVehicle)
{
    OpenCalculated();
    Kollisionsdaten& k = *Kolli().pAkt;
    KolliTeilnehmer& t = k.mTeil[0];
    const double m = Data().KfzDat(k.mFzg1).GesMasse();
    // 80 kg ride with vehicle 1 into the collision and leave it at 4 m/s straight north.
    t.mZusatzMasse = 80.0;
    t.mZusatzVNach = 4.0;
    t.mZusatzKursNach = std::acos(-1.0) / 2.0;
    mView->UpdateCollisionVectors();
    const KolliImpulsDreieck d = mView->ImpulsDreieck(0);
    EXPECT_NEAR(d.P.x, (m + 80.0) * t.mV * std::cos(t.mKurs), 1e-6);
    EXPECT_NEAR(d.P.y, (m + 80.0) * t.mV * std::sin(t.mKurs), 1e-6);
    EXPECT_NEAR(d.PNach.x, m * t.mVNach * std::cos(t.mKursNach), 1e-6);
    EXPECT_NEAR(d.PNach.y, m * t.mVNach * std::sin(t.mKursNach) + 80.0 * 4.0, 1e-6);
    // The drawn outgoing impulse is that sum.
    EXPECT_EQ(mView->GetImpulsVektor(1)->GetVector(), d.PNach);
    EXPECT_EQ(mView->GetImpulsVektor(2)->GetVector(), d.S);
}

TEST_F(KolliVectors, OverlayFollowsTheCalculationMethod)
{
    const struct
    {
        const char* what;
        int methode;
        bool tangente;
        bool anker;
    } rows[] = {
        {"method 1: tangent and vectors", 1, true, true},
        {"method 2: neither", 2, false, false},
        {"method 3 before the collision time: no vectors", 3, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        OpenCalculated(row.methode);
        if (row.methode == 3)
        {
            Kolli().m_Kollisionen.front().mZeit = 1.0;
            mView->m_tAkt = 0.5;
        }
        mView->UpdateOverlayVisibility(true);
        EXPECT_EQ(mView->GetMvTangente()->IsVisible(), row.tangente);
        EXPECT_EQ(mView->GetImpulsAnker()->IsVisible(), row.anker);
        EXPECT_EQ(mView->GetGeschwAnker(0)->IsVisible(), row.anker);
        CloseDocument();
    }
}

TEST_F(KolliVectors, HidingKeepsTheTangentAndASilentRunChangesNothing)
{
    OpenCalculated(1);
    mView->UpdateOverlayVisibility(true);
    ASSERT_TRUE(mView->GetMvTangente()->IsVisible());
    mView->UpdateOverlayVisibility(false);
    EXPECT_TRUE(mView->GetMvTangente()->IsVisible());
    EXPECT_FALSE(mView->GetImpulsAnker()->IsVisible());

    Kolli().m_bSilent = true;
    const MvPoint before = mView->GetImpulsVektor(0)->GetVector();
    Kolli().pAkt->mTeil[0].mV = 40.0;
    mView->UpdateCollisionVectors();
    mView->UpdateOverlayVisibility(true);
    Kolli().m_bSilent = false;
    EXPECT_EQ(mView->GetImpulsVektor(0)->GetVector(), before);
    EXPECT_FALSE(mView->GetImpulsAnker()->IsVisible());
}

TEST_F(KolliVectors, FixedObstacleHasNoVelocityVectorsAndNoRunOutPosition)
{
    OpenCalculated(1);
    Kolli().m_bFestHindernis[1] = true;
    mView->UpdateCollisionVectors();
    EXPECT_EQ(mView->GetGeschwVektor(2)->GetVector(), (MvPoint{0.0, 0.0}));
    EXPECT_EQ(mView->GetGeschwVektor(3)->GetVector(), (MvPoint{0.0, 0.0}));
    EXPECT_NE(mView->GetImpulsVektor(3)->GetVector(), (MvPoint{0.0, 0.0})) << "its impulses are still shown";
    mView->m_bShowAuslauf = true;
    mView->UpdateAuslaufVisibility(1, false);
    mView->UpdateAuslaufVisibility(0, false);
    EXPECT_FALSE(mView->GetAuslaufFzg(1)->IsVisible());
    EXPECT_TRUE(mView->GetAuslaufFzg(0)->IsVisible());
}

TEST_F(KolliVectors, ScaleKeysChangeLengthsByATenthAndBack)
{
    OpenCalculated(1);
    mView->UpdateOverlayVisibility(true);
    const double length = mView->GetMvTangente()->GetModulo();
    mView->SendMessage(WM_COMMAND, ID_KOLLI_TANGENTE_KLEINER, 0);
    EXPECT_NEAR(mView->GetMvTangente()->GetModulo(), length / 1.1, 1e-9);
    mView->SendMessage(WM_COMMAND, ID_KOLLI_TANGENTE_GROESSER, 0);
    EXPECT_NEAR(mView->GetMvTangente()->GetModulo(), length, 1e-9);
    const double scale = mView->GetImpulsAnker()->GetScale().x;
    mView->SendMessage(WM_COMMAND, ID_KOLLI_IMPULSE_GROESSER, 0);
    EXPECT_NEAR(mView->GetImpulsAnker()->GetScale().x, scale * 1.1, 1e-12);
}

TEST_F(KolliVectors, SimulationCoordinatesAtTimeZeroTakeTheSimulationTime)
{
    OpenCalculated(1);
    Kolli().m_SimFzg[0].mZeit = 0.0;
    EXPECT_EQ(mView->SimuKoordWerte(0, 0.0).werte[0], 0.0);
    Kolli().m_SimFzg[0].mZeit = 0.4;
    Kolli().m_tSim = 0.4;
    EXPECT_EQ(mView->SimuKoordWerte(0, 0.0).werte[0], 0.4);
    // The speed before the collision from the calculated primary collision, in km/h.
    EXPECT_NEAR(mView->SimuKoordWerte(0, 0.5).werte[3], Kolli().pAkt->mTeil[0].mV * 3.6, 1e-9);
}

TEST_F(KolliVectors, TheSimulationReadoutShowsEachTakingPartVehicleAndFollowsTheRun)
{
    OpenCalculated(1);
    const char separator = KesCfg.mDezimalTrennzeichen;
    KesCfg.mDezimalTrennzeichen = '.';
    mView->SendMessage(WM_COMMAND, ID_KOLLI_SIMUKOORD, 0);
    CSimuKoordDlg* readout = Data().m_pSimuKoordDlg;
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(mView->m_bSimuKoordVisible);
    EXPECT_TRUE(readout->IsWindowVisible());
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Data().m_SimuKoord.HasData(i)) << "a taking-part vehicle's values are handed over at once";
        EXPECT_EQ(Data().m_SimuKoord.GetData(i)[4], mView->SimuKoordWerte(i, mView->m_tAkt).werte[4]);
    }
    EXPECT_FALSE(Data().m_SimuKoord.HasData(2));
    EXPECT_TRUE(readout->RowText(2).IsEmpty());
    // The row: the vehicle, then time, path, ... without the vehicle index.
    const std::string row(readout->RowText(1).GetString());
    EXPECT_EQ(row.substr(0, 7), "Fzg  2\t");
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 12);

    if (const char* keep = std::getenv("KES_SIMU_KOORD_PNG"))
    {
        AfxRenderWindowToPng(readout, keep);
    }
    // The run hands in new values as the vehicles move.
    mView->UpdateVehicleAtTime(0.25, 0);
    EXPECT_EQ(Data().m_SimuKoord.GetData(0)[0], 0.25);

    // The command closes it again; the view follows the window.
    mView->SendMessage(WM_COMMAND, ID_KOLLI_SIMUKOORD, 0);
    EXPECT_EQ(Data().m_pSimuKoordDlg, nullptr);
    EXPECT_FALSE(mView->m_bSimuKoordVisible);
    KesCfg.mDezimalTrennzeichen = separator;
}
} // namespace
