// The run-out collision in the movie view: the tangent of the run-out collision analysis at the collision point, the
// momentum triangles and speed vectors of both sides, and the user's moves of the tangent handed back to the
// analysis. Two cars meet head-on with their fronts overlapping (the collision library's own calculation gives the
// result the view shows).
#include "movie_fixture.h"
#include "movie_peer.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_chain.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/auslauf_kolli_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/cmd_target.h"
#include "platform/win32/win_system.h"
#include "testing/case_table.h"
#include "testing/desktop/case_vehicles.h"
#include "testing/desktop/png_pixels.h"

#include <cmath>
#include <numbers>
#include <string>
#include <unistd.h>
#include <utility>

namespace
{
using namespace MovieTest;
using TestSupport::PlaceLockedVehicle;
constexpr double kHalbeDrehung = std::numbers::pi;

void ExpectPoint(MvPoint actual, MvPoint expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

MvPoint Polar(double r, double a)
{
    return MvPoint{r * std::cos(a), r * std::sin(a)};
}

class MovieRunout : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        // Vehicle 1 eastward at 54 km/h, vehicle 2 westward at 36 km/h in the movie; fronts overlap at x = 0.
        Open(
            [](CKesData& data)
            {
                for (int i = 2; i < 16; ++i)
                {
                    data.UPa(i).mEin = 0;
                }
                // Its data reach one second past the collision: a run-out of 15 m at constant speed.
                GiveStraightRun(data, 0, 54.0, 2.0, -1.0);
                GiveStraightRun(data, 1, 36.0, 2.0);
                PlaceLockedVehicle(data, 0, -2.05, 0.0, 0.0);
                PlaceLockedVehicle(data, 1, 2.05, 0.0, 180.0);
            });
    }

    void TearDown() override
    {
        KesWin32::ResetKeyboard();
        MovieProgram::TearDown();
        EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, nullptr) << "the analysis closes with its view";
    }

    CAuslaufKolliDlg* Analyse()
    {
        CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::Open(&Data(), mView, 0, 1);
        EXPECT_NE(dlg, nullptr);
        EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, dlg);
        return dlg;
    }

    CMvTangente* Tangente() const { return MovieViewPeer::Tangente(*mView); }
    CMvVector* Impuls(int s, int k) const { return MovieViewPeer::ImpulsVektor(*mView, s, k); }
    CMvVector* Geschw(int s, int k) const { return MovieViewPeer::GeschwVektor(*mView, s, k); }
};

TEST_F(MovieRunout, TheTangentAloneBeforeAnyAnalysis)
{
    CMvList& list = mDoc->mMovie;
    const int count = list.GetCount();
    mView->Set_AuslKolliTangente(MvPoint{120.0, -40.0}, 0.3, 1);
    CMvTangente* t = Tangente();
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->GetName(), "Tangente");
    EXPECT_EQ(t->GetParent(), mView->GetBackgroundObj());
    ExpectPoint(t->GetOrigin(), MvPoint{120.0, -40.0});
    EXPECT_DOUBLE_EQ(t->GetRotation(), 0.3);
    EXPECT_DOUBLE_EQ(t->GetModulo(), 200.0);
    EXPECT_DOUBLE_EQ(t->GetOpening(), std::atan(0.5));
    EXPECT_EQ(t->GetPaintAttr().GetFgRGBColor(), RGB(0, 128, 0));
    EXPECT_TRUE(t->IsVisible());
    EXPECT_FALSE(t->GetShowIn3D());
    EXPECT_EQ(mView->GetMvTangente(), t);

    // The anchors and vectors are made at once and wait hidden, under anchors of their scale.
    CMvDummy* impulse = MovieViewPeer::ImpulsAnker(*mView);
    ASSERT_NE(impulse, nullptr);
    EXPECT_FALSE(impulse->IsVisible());
    EXPECT_DOUBLE_EQ(impulse->GetScale().x, 0.02);
    EXPECT_DOUBLE_EQ(MovieViewPeer::GeschwAnker(*mView, 1)->GetScale().x, 60.0);
    EXPECT_EQ(Impuls(1, 2)->GetParent(), impulse);
    EXPECT_EQ(Geschw(1, 0)->GetParent(), MovieViewPeer::GeschwAnker(*mView, 1));
    EXPECT_EQ(MovieViewPeer::AuslVektor(*mView, 0)->GetParent(), impulse);
    EXPECT_FALSE(MovieViewPeer::AuslVektor(*mView, 0)->IsVisible());
    EXPECT_EQ(MovieViewPeer::AuslVektor(*mView, 2), nullptr) << "only the first two auxiliary vectors are used";

    struct Name
    {
        const char* what;
        CMvVector* vector;
        const char* name;
        const char* text;
    };
    const Name names[] = {
        {"incoming momentum", Impuls(0, 0), "Einlaufimpuls Fzg 1", ""},
        {"outgoing momentum", Impuls(1, 1), "Auslaufimpuls Fzg 2", ""},
        {"impulse of side 1", Impuls(0, 2),
         "Sto\xC3\x9F"
         "antrieb Fzg 1",
         "s1"},
        {"impulse of side 2", Impuls(1, 2),
         "Sto\xC3\x9F"
         "antrieb Fzg 2",
         "s2"},
        {"speed before", Geschw(0, 0), "Anfangsgeschw. Fzg 1", "vB"},
        {"speed after", Geschw(1, 1), "Auslaufgeschw. Fzg 2", "vB'"},
    };
    TestSupport::ForEachCase(names,
                             [](const Name& n)
                             {
                                 ASSERT_NE(n.vector, nullptr);
                                 EXPECT_STREQ(n.vector->GetName(), n.name);
                                 EXPECT_STREQ(n.vector->GetText(), n.text);
                             });

    // A second call moves the same tangent; zeigen 0 takes it out and leaves the hidden vectors.
    mView->Set_AuslKolliTangente(MvPoint{10.0, 20.0}, -1.0, 1);
    EXPECT_EQ(Tangente(), t);
    ExpectPoint(t->GetOrigin(), MvPoint{10.0, 20.0});
    mView->Set_AuslKolliTangente(MvPoint{}, 0.0, 0);
    EXPECT_EQ(Tangente(), nullptr);
    EXPECT_EQ(list.GetCount(), count + 1 + 2 + 6 + 2 + 4);
}

TEST_F(MovieRunout, AViewWithoutBackgroundMakesNoTangent)
{
    CMvList empty(1);
    CMovieView bare;
    bare.SetKesData(&Data());
    bare.SetMvList(&empty);
    ASSERT_EQ(bare.GetBackgroundObj(), nullptr);
    bare.Set_AuslKolliTangente(MvPoint{1.0, 2.0}, 0.5, 1);
    EXPECT_EQ(bare.GetMvTangente(), nullptr);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(MovieRunout, TheAnalysisShowsItsCollisionAndItsVectors)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    const Kollisionsdaten& k = *dlg->GetKolliDat()->pAkt;
    ASSERT_TRUE(k.mBerechnet);
    EXPECT_TRUE(dlg->LastCalcCheck());
    // The speeds before came from the movie's path-time data at t = 0.
    EXPECT_NEAR(k.mTeil[0].mV, 15.0, 1e-9);
    EXPECT_NEAR(k.mTeil[1].mV, 10.0, 1e-9);
    ASSERT_NE(Tangente(), nullptr);
    ExpectPoint(Tangente()->GetOrigin(), MvPoint{k.mStossX * 100.0, k.mStossY * 100.0});
    EXPECT_DOUBLE_EQ(Tangente()->GetRotation(), k.mTangentenWinkel);
    EXPECT_DOUBLE_EQ(Tangente()->GetOpening(), std::atan(k.mMu));
    EXPECT_TRUE(MovieViewPeer::ImpulsAnker(*mView)->IsVisible());
    EXPECT_TRUE(MovieViewPeer::GeschwAnker(*mView, 0)->IsVisible());
    EXPECT_EQ(MovieViewPeer::LetzterKolliSatz(*mView), k.mNummer);
    ExpectPoint(MovieViewPeer::ImpulsAnker(*mView)->GetOrigin(), Tangente()->GetOrigin());
    // The calculated collision is the document's second collision state, once for the pair however often it is
    // calculated.
    dlg->_Rechnen(0, 0);
    const std::vector<Kollisionsdaten>& second = Data().mKolliZustand[1].mKollisionen;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].mBerechnet);
    EXPECT_EQ(second[0].mNummer, 1) << "no forward run numbered the pair";
    EXPECT_DOUBLE_EQ(second[0].mTeil[0].mVNach, k.mTeil[0].mVNach);
    EXPECT_EQ(Data().mKolliZustand[1].GetKolisionsDat_Via_HauptKolli(1), &second[0]);
    // Momentum is kept: both incoming vectors add up to both outgoing ones.
    const MvPoint in0 = Impuls(0, 0)->GetVector(), in1 = Impuls(1, 0)->GetVector();
    const MvPoint out0 = Impuls(0, 1)->GetVector(), out1 = Impuls(1, 1)->GetVector();
    EXPECT_NEAR(in0.x + in1.x, out0.x + out1.x, 1e-6);
    EXPECT_NEAR(in0.y + in1.y, out0.y + out1.y, 1e-6);
    EXPECT_NEAR(in0.x, k.mTeil[0].mMasse * 15.0, 1e-6);
    ExpectPoint(Geschw(1, 0)->GetVector(), Polar(10.0, k.mTeil[1].mKurs));
    ExpectPoint(Geschw(1, 1)->GetVector(), Polar(k.mTeil[1].mVNach, k.mTeil[1].mKursNach));
}

TEST_F(MovieRunout, MomentumTrianglesCloseAtTheCollisionPoint)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    struct Side
    {
        const char* what;
        double m, ma, v, phi, w, psi, va, psa;
        MvPoint incoming, outgoing;
    };
    const double big = 1000.0 * 2.0;
    const Side sides[] = {
        {"straight in, turned out", 1000, 0, 10, 0.0, 5, 1.2, 0, 0, {10000, 0}, Polar(5000, 1.2)},
        {"a negative speed before turns the momentum by pi", 1000, 0, -10, 0.5, 5, 1.2, 0, 0,
         Polar(10000, 0.5 + kHalbeDrehung), Polar(5000, 1.2)},
        {"an outgoing momentum pointing back keeps its direction",
         1000,
         0,
         10,
         0.0,
         5,
         2.5,
         0,
         0,
         {10000, 0},
         Polar(5000, 2.5)},
        {"an added mass moves in with the vehicle and leaves on its own",
         1000,
         200,
         10,
         0.0,
         5,
         0.0,
         4,
         kHalbeDrehung / 2.0,
         {12000, 0},
         MvPoint{5000, 800}},
        // The added mass's momentum cancels the vehicle's along x exactly: X = 0, Y a rounding remainder of each sign.
        {"X = 0 and Y above 0 points along +pi/2",
         1000,
         500,
         1,
         0.0,
         2,
         0.0,
         4,
         kHalbeDrehung,
         {1500, 0},
         MvPoint{0, big * std::sin(kHalbeDrehung)}},
        {"X = 0 and Y below 0 points along -pi/2",
         1000,
         500,
         1,
         0.0,
         2,
         0.0,
         4,
         -kHalbeDrehung,
         {1500, 0},
         MvPoint{0, -big * std::sin(kHalbeDrehung)}},
    };
    TestSupport::ForEachCase(sides,
                             [&](const Side& c)
                             {
                                 Kollisionsdaten& k = *dlg->GetKolliDat()->pAkt;
                                 for (KolliTeilnehmer& t : k.mTeil)
                                 {
                                     t.mMasse = c.m;
                                     t.mZusatzMasse = c.ma;
                                     t.mV = c.v;
                                     t.mKurs = c.phi;
                                     t.mVNach = c.w;
                                     t.mKursNach = c.psi;
                                     t.mZusatzVNach = c.va;
                                     t.mZusatzKursNach = c.psa;
                                 }
                                 mView->AktualisiereAuslaufKolliObjekte();
                                 for (int s = 0; s < 2; ++s)
                                 {
                                     CMvVector* in = Impuls(s, 0);
                                     CMvVector* out = Impuls(s, 1);
                                     CMvVector* stoss = Impuls(s, 2);
                                     ExpectPoint(in->GetVector(), c.incoming, 1e-6);
                                     ExpectPoint(in->GetEnd(), MvPoint{}, 1e-6);
                                     ExpectPoint(out->GetStart(), in->GetStart());
                                     ExpectPoint(out->GetVector(), c.outgoing, 1e-6);
                                     ExpectPoint(stoss->GetStart(), MvPoint{});
                                     ExpectPoint(stoss->GetEnd(), out->GetEnd(), 1e-6);
                                     if (c.outgoing.x == 0.0)
                                     {
                                         EXPECT_EQ(out->GetVector().y > 0.0, c.outgoing.y > 0.0);
                                         EXPECT_NEAR(out->GetVector().x, 0.0, 1e-20);
                                     }
                                 }
                             });
}

TEST_F(MovieRunout, EachSideTakesItsVehiclesColourAndNumber)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    Kollisionsdaten& k = *dlg->GetKolliDat()->pAkt;
    k.mFzg1 = 4;
    k.mFzg2 = -1;
    mView->AktualisiereAuslaufKolliObjekte();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Impuls(0, i)->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 4);
        EXPECT_EQ(Impuls(1, i)->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 1)
            << "a side without vehicle keeps its colour";
    }
    EXPECT_EQ(Geschw(0, 1)->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 4);
    EXPECT_EQ(MovieViewPeer::AuslVektor(*mView, 0)->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 4);
    EXPECT_EQ(Geschw(1, 0)->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 1);
    EXPECT_STREQ(Impuls(0, 0)->GetName(), "Einlaufimpuls Fzg 5");
    EXPECT_STREQ(Geschw(1, 1)->GetName(), "Auslaufgeschw. Fzg 0") << "named even without a vehicle";
    EXPECT_EQ(Impuls(0, 0)->GetDrawFgColor(), Data().GetColor(KES_COLOR_FZG_FIRST + 4));
}

TEST_F(MovieRunout, VectorsShowOnlyForACalculatedCollisionThatWantsThem)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    struct Case
    {
        const char* what;
        bool calculated;
        bool vectorsWanted;
        BYTE impulses;
        int zeigeTangente;
        int zeigeVektoren;
        bool tangent, impulse, speed;
    };
    const Case cases[] = {
        {"all wanted", true, true, 1, 1, 1, true, true, true},
        {"not calculated", false, true, 1, 1, 1, true, false, false},
        {"the analysis does not show vectors", true, false, 1, 1, 1, true, false, false},
        {"momentum vectors not wanted by the view", true, true, 0, 1, 1, true, false, true},
        {"vectors off in the call", true, true, 1, 1, 0, true, false, false},
        {"tangent 0 hides it", true, true, 1, 0, 1, false, true, true},
        {"tangent above 1 hides it too", true, true, 1, 2, 1, false, true, true},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 dlg->GetKolliDat()->pAkt->mBerechnet = c.calculated;
                                 dlg->SetZeigeVektoren(c.vectorsWanted);
                                 MovieViewPeer::ZeigeImpulse(*mView) = c.impulses;
                                 mView->ZeigeAuslaufKolliObjekte(c.zeigeTangente, c.zeigeVektoren);
                                 EXPECT_EQ(Tangente()->IsVisible(), c.tangent);
                                 EXPECT_EQ(MovieViewPeer::ImpulsAnker(*mView)->IsVisible(), c.impulse);
                                 EXPECT_EQ(MovieViewPeer::GeschwAnker(*mView, 0)->IsVisible(), c.speed);
                                 EXPECT_EQ(MovieViewPeer::GeschwAnker(*mView, 1)->IsVisible(), c.speed);
                             });
}

TEST_F(MovieRunout, DraggingTheTangentRecalculatesOnceTheButtonIsUp)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    CKolliDat& kd = *dlg->GetKolliDat();
    const double vNachVorher = kd.pAkt->mTeil[0].mVNach;
    const double gierVorher = kd.pAkt->mTeil[0].mGierNach;
    CMvTangente* t = Tangente();
    ASSERT_NE(t, nullptr);
    const MvPoint start = t->GetOrigin();

    // Held down: the place goes into the data, nothing is calculated.
    KesWin32::SetKeyDown(VK_LBUTTON, true);
    ASSERT_TRUE(mView->MoveObject(t, MvPoint{0.0, 60.0}));
    const MvPoint moved = t->GetOrigin();
    ExpectPoint(moved, MvPoint{start.x, start.y + 60.0});
    EXPECT_EQ(t->GetReminder(), 1);
    EXPECT_NEAR(kd.pAkt->mStossY, moved.y / 100.0, 1e-12);
    ExpectPoint(MvPoint{kd.m_TangentePos.x, kd.m_TangentePos.y}, moved);
    EXPECT_TRUE(kd.m_bTangenteImMovie);
    EXPECT_TRUE(kd.pAkt->mTangenteGesetzt);
    EXPECT_EQ(kd.pAkt->mTeil[0].mVNach, vNachVorher) << "no calculation while the button is down";

    // Released: one calculation with the eccentric impact; the tangent stays where it was put.
    KesWin32::SetKeyDown(VK_LBUTTON, false);
    t->FireEvent(CMvObject::EventMoved, mView);
    EXPECT_EQ(t->GetReminder(), 0);
    EXPECT_TRUE(dlg->LastCalcCheck());
    EXPECT_NE(kd.pAkt->mTeil[0].mGierNach, gierVorher) << "the impact off the centre line turns the cars";
    EXPECT_NEAR(kd.pAkt->mTeil[0].mHebelY, moved.y / 100.0, 1e-9) << "the lever follows the tangent";
    EXPECT_EQ(Tangente(), t);
    ExpectPoint(t->GetOrigin(), moved);
    ExpectPoint(MovieViewPeer::ImpulsAnker(*mView)->GetOrigin(), moved);

    // A recalculation from the dialog keeps the tangent there too.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CAuslaufKolliDlg::kIdRechnen, BN_CLICKED), 0);
    ExpectPoint(Tangente()->GetOrigin(), moved);
}

TEST_F(MovieRunout, TurningTheTangentSetsTheContactPlane)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    CKolliDat& kd = *dlg->GetKolliDat();
    CMvTangente* t = Tangente();
    ASSERT_NE(t, nullptr);
    const double vNach = kd.pAkt->mTeil[1].mVNach;

    KesWin32::SetKeyDown(VK_LBUTTON, true);
    t->SetRotation(kHalbeDrehung / 2.0 + 0.4);
    t->FireEvent(CMvObject::EventDragged, mView);
    EXPECT_DOUBLE_EQ(kd.pAkt->mTangentenWinkel, kHalbeDrehung / 2.0 + 0.4);
    EXPECT_EQ(t->GetReminder(), 1);
    EXPECT_EQ(kd.pAkt->mTeil[1].mVNach, vNach);

    KesWin32::SetKeyDown(VK_LBUTTON, false);
    t->FireEvent(CMvObject::EventDragged, mView);
    EXPECT_EQ(t->GetReminder(), 0);
    EXPECT_NE(kd.pAkt->mTeil[1].mVNach, vNach) << "a slanted contact plane gives another result";
    EXPECT_DOUBLE_EQ(t->GetRotation(), kHalbeDrehung / 2.0 + 0.4) << "the turned tangent stays";
}

TEST_F(MovieRunout, WithoutCalculatingFromTheMovieAMoveOnlyUpdatesTheDialog)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    dlg->SetAusMovie(false);
    CKolliDat& kd = *dlg->GetKolliDat();
    const double vNach = kd.pAkt->mTeil[0].mVNach;
    ASSERT_TRUE(mView->MoveObject(Tangente(), MvPoint{0.0, 50.0}));
    EXPECT_FALSE(dlg->LastCalcCheck()) << "the levers moved: the collision waits for a calculation";
    EXPECT_EQ(kd.pAkt->mTeil[0].mVNach, vNach);
    EXPECT_NEAR(kd.pAkt->mTeil[0].mHebelY, Tangente()->GetOrigin().y / 100.0, 1e-9);
}

TEST_F(MovieRunout, ClosingTheAnalysisTakesItsObjectsOut)
{
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(Tangente(), nullptr);
    dlg->DestroyWindow();
    EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, nullptr);
    EXPECT_EQ(Tangente(), nullptr);
    EXPECT_FALSE(MovieViewPeer::ImpulsAnker(*mView)->IsVisible());
    EXPECT_FALSE(MovieViewPeer::GeschwAnker(*mView, 1)->IsVisible());
    // A move event with no analysis open changes nothing.
    mView->OnMoveKolliTangente();
    mView->OnTangenteMoved();
}

TEST_F(MovieRunout, PictureShowsTheTangentAndTheMomentumTriangles)
{
    Data().SetColor(KES_COLOR_FZG_FIRST + 0, RGB(200, 0, 0));
    Data().SetColor(KES_COLOR_FZG_FIRST + 1, RGB(0, 0, 200));
    // Vehicle 2 comes from the south into vehicle 1's front right corner; the movie's own vehicles are hidden so that
    // only the analysis is drawn.
    PlaceLockedVehicle(Data(), 1, -0.3, -2.8, 90.0);
    mView->GetFahrlinie(0)->SetVisible(FALSE);
    mView->GetFahrlinie(1)->SetVisible(FALSE);
    CAuslaufKolliDlg* dlg = Analyse();
    ASSERT_NE(dlg, nullptr);
    const MvPoint p = Tangente()->GetOrigin();
    constexpr double scale = 0.4; // pixels per centimetre
    mView->SetViewScale(scale);
    mView->SetViewCentre(p);
    const std::string file = testing::TempDir() + "runout_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    TestSupport::PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    const auto pixelOf = [&](MvPoint scene)
    {
        return std::pair<int, int>{static_cast<int>(std::lround(png.Width() / 2 + (scene.x - p.x) * scale)),
                                   static_cast<int>(std::lround(png.Height() / 2 - (scene.y - p.y) * scale))};
    };
    const auto shows = [&](const CMvObject* o, MvPoint local, COLORREF colour)
    {
        const auto [x, y] = pixelOf(o->DirectWorldTransf(local));
        return png.ShowsNear(x, y, colour);
    };
    const auto middle = [](const CMvVector* v) {
        return MvPoint{(v->GetStart().x + v->GetEnd().x) / 2.0, (v->GetStart().y + v->GetEnd().y) / 2.0};
    };
    EXPECT_TRUE(shows(Tangente(), MvPoint{60.0, 0.0}, RGB(0, 128, 0))) << "the tangent";
    EXPECT_TRUE(shows(Tangente(), MvPoint{-60.0, 0.0}, RGB(0, 128, 0)));
    EXPECT_TRUE(shows(Impuls(0, 0), middle(Impuls(0, 0)), RGB(200, 0, 0))) << "vehicle 1's incoming momentum";
    EXPECT_TRUE(shows(Impuls(1, 0), middle(Impuls(1, 0)), RGB(0, 0, 200))) << "vehicle 2's incoming momentum";
    EXPECT_TRUE(shows(Impuls(0, 2), middle(Impuls(0, 2)), RGB(200, 0, 0))) << "vehicle 1's collision impulse";
    EXPECT_TRUE(shows(Geschw(1, 0), middle(Geschw(1, 0)), RGB(0, 0, 200))) << "vehicle 2's speed before";
    const auto [wx, wy] = pixelOf(MvPoint{p.x + 500.0, p.y + 500.0});
    EXPECT_EQ(png.At(wx, wy), RGB(255, 255, 255)) << "nothing away from the collision point";
    if (!::getenv("KES_KEEP_PICTURES"))
    {
        ::unlink(file.c_str());
    }
}
// The run-out dialog of a vehicle and its chain of positions in the movie.
class MovieAuslauf : public MovieRunout
{
protected:
    void SetUp() override
    {
        MovieRunout::SetUp();
        // Vehicle 1's line: 30 m to the collision at the origin and 15 m of run-out beyond it.
        CPath path;
        path.MoveTo(-3000, 0);
        path.LineTo(1500, 0);
        mView->GetFahrlinie(0)->SetPath(path);
        mView->SetMovieTime(0.0, 1);
    }

    CAuslaufDlg* Dialog(int n) { return Data().m_pAuslaufDlg[n]; }
    CMvChain* Chain(int n)
    {
        CAuslaufDlg* dlg = Dialog(n);
        return dlg ? dlg->GetChain() : nullptr;
    }
    int ChainsInList() const
    {
        int count = 0;
        int pos = 0;
        while (mDoc->mMovie.GetNextKindOf(pos, RUNTIME_CLASS(CMvChain)))
        {
            ++count;
        }
        return count;
    }
};

TEST_F(MovieAuslauf, OpeningTheRunOutShowsItsPositionsAndItsCollision)
{
    mView->Open_Auslaufkolli(0, 0);
    CAuslaufDlg* dlg = Dialog(0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_NE(dlg->GetSafeHwnd(), nullptr);
    EXPECT_EQ(Data().m_bAuslaufDlg[0], 1);
    EXPECT_EQ(dlg->GetSpvDat().mFzg, 0);
    EXPECT_EQ(dlg->GetSpvDat().mSchalter, 1);
    // One position at the collision and one every half second (the strobe interval) to the end of the data, 1 s on.
    CMvChain* chain = Chain(0);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetObjId(), CMvChain::kObjIdFirst);
    EXPECT_EQ(chain->GetParent(), mView->GetBackgroundObj());
    const auto& p = chain->GetPositions();
    ASSERT_EQ(p.size(), 3u);
    for (size_t i = 1; i < p.size(); ++i)
    {
        EXPECT_NEAR(std::hypot(p[i].pos.x - p[i - 1].pos.x, p[i].pos.y - p[i - 1].pos.y), 750.0, 1e-6)
            << "15 m/s for half a second";
    }
    // It drives the way its path line points.
    EXPECT_NEAR(p[2].pos.y, p[0].pos.y, 1e-9);
    EXPECT_GT(p[2].pos.x, p[0].pos.x);
    EXPECT_EQ(chain->GetOutline().size(), static_cast<size_t>(CKfzDaten::kKonturPunkte));
    EXPECT_EQ(chain->GetDrawFgColor(), Data().GetColor(KES_COLOR_FZG_FIRST));
    // The collision analysis of vehicle 1 with the other vehicle that takes part opened with it.
    CAuslaufKolliDlg* analyse = CAuslaufKolliDlg::SpurKolliDlg;
    ASSERT_NE(analyse, nullptr);
    EXPECT_EQ(analyse->GetKolliDat()->pAkt->mFzg1, 0);
    EXPECT_EQ(analyse->GetKolliDat()->pAkt->mFzg2, 1);
    EXPECT_NE(Tangente(), nullptr);

    // Again for the same vehicle: no second dialog, the analysis runs again (a changed input is taken).
    analyse->GetKolliDat()->pAkt->mBerechnet = false;
    mView->Open_Auslaufkolli(0, 0);
    EXPECT_EQ(Dialog(0), dlg);
    EXPECT_EQ(ChainsInList(), 1);
    EXPECT_TRUE(analyse->GetKolliDat()->pAkt->mBerechnet);

    // Vehicle numbers outside 0 to 15 do nothing.
    mView->Open_Auslaufkolli(16, 0);
    mView->Open_Auslaufkolli(-1, 0);
    EXPECT_EQ(ChainsInList(), 1);
}

TEST_F(MovieAuslauf, TheRunOutPositionsBecomeTheVehiclesFirstRunOutChain)
{
    Data().SpV(0).At(5, 0).mDaten = 1; // left from an earlier run-out
    mView->Open_Auslaufkolli(0, 0);
    CAuslaufDlg* dlg = Dialog(0);
    ASSERT_NE(dlg, nullptr);
    const auto& p = dlg->GetSpvDat().mPositionen;
    ASSERT_EQ(p.size(), 3u);
    const CSpV& spv = Data().SpV(0);
    struct Case
    {
        const char* what;
        int position;
        size_t from;   // the dialog's position it shows
        double zeit;   // s after the collision
        double geschw; // km/h
        double abstand;
    };
    // 15 m/s for a second after the collision; the data end there, and so does the movie's motion.
    const Case cases[] = {
        {"the rest position first", 0, 2, 1.0, 0.0, 0.0},
        {"then the collision", 1, 0, 0.0, 54.0, 7.5},
        {"then the place half a second on", 2, 1, 0.5, 54.0, 7.5},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ASSERT_EQ(spv.DatenVorhanden(c.position, 0), 1);
                                 const CSpV::Position& at = spv.At(c.position, 0);
                                 EXPECT_NEAR(at.mX, p[c.from].pos.x / 100.0, 1e-9);
                                 EXPECT_NEAR(at.mY, p[c.from].pos.y / 100.0, 1e-9);
                                 EXPECT_NEAR(at.mZeit, c.zeit, 1e-9);
                                 EXPECT_NEAR(at.mGeschw, c.geschw, 0.5);
                                 EXPECT_NEAR(at.mAbstand, c.abstand, 1e-6);
                             });
    EXPECT_NEAR(spv.At(1, 0).mKurs, 0.0, 1e-9) << "it drives along x";
    EXPECT_NEAR(spv.At(1, 0).mSchwimmWinkel, 0.0, 1e-9) << "heading the way it drives";
    EXPECT_EQ(spv.DatenVorhanden(3, 0), 0);
    EXPECT_EQ(spv.DatenVorhanden(5, 0), 0) << "the earlier chain is gone";

    mView->DeleteAuslaufPosition(0, 1);
    EXPECT_EQ(spv.DatenVorhanden(2, 0), 0) << "the chain follows the dialog's positions";
    EXPECT_NEAR(spv.At(0, 0).mZeit, 1.0, 1e-9);
}

TEST_F(MovieAuslauf, ChainsOfClosedDialogsGoAndThoseOfOpenOnesStay)
{
    mView->Open_Auslaufkolli(0, 0);
    mView->Open_Auslaufkolli(1, 0);
    ASSERT_NE(Chain(0), nullptr);
    ASSERT_NE(Chain(1), nullptr);
    EXPECT_EQ(ChainsInList(), 2);
    mView->CheckSpvChains();
    EXPECT_EQ(ChainsInList(), 2) << "both dialogs are open";

    CMvChain* second = Chain(1);
    Dialog(0)->DestroyWindow();
    EXPECT_EQ(Dialog(0), nullptr) << "a closed dialog leaves the data";
    EXPECT_EQ(Data().m_bAuslaufDlg[0], 1) << "the data remembers that one was opened";
    EXPECT_EQ(ChainsInList(), 2) << "its chain waits in the movie until the chains are examined";
    mView->CheckSpvChains();
    EXPECT_EQ(ChainsInList(), 1);
    EXPECT_TRUE(mDoc->mMovie.Contains(second));

    // The examination is part of building the scene.
    Dialog(1)->DestroyWindow();
    mView->InitObjects(0);
    EXPECT_EQ(ChainsInList(), 0);
}

TEST_F(MovieAuslauf, PositionsAreInsertedDeletedAndPlaced)
{
    mView->Open_Auslaufkolli(0, 0);
    CAuslaufDlg* dlg = Dialog(0);
    ASSERT_NE(dlg, nullptr);
    const std::vector<CMvChain::Position> start = dlg->GetSpvDat().mPositionen;
    ASSERT_EQ(start.size(), 3u);
    const MvPoint a = start[0].pos, b = start[1].pos, c = start[2].pos;
    struct Case
    {
        const char* what;
        bool insert;
        int vehicle;
        int index;
        std::vector<MvPoint> after;
    };
    const MvPoint ab{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    const Case cases[] = {
        {"inserted halfway after the first", true, 0, 0, {a, ab, b, c}},
        {"inserted after the last: a copy of it", true, 0, 2, {a, b, c, c}},
        {"the middle one deleted", false, 0, 1, {a, c}},
        {"an index past the end changes nothing", true, 0, 3, {a, b, c}},
        {"a vehicle without dialog changes nothing", false, 1, 0, {a, b, c}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& row)
                             {
                                 dlg->GetSpvDat().mPositionen = start;
                                 if (row.insert)
                                 {
                                     mView->InsertAuslaufPosition(row.vehicle, row.index);
                                 }
                                 else
                                 {
                                     mView->DeleteAuslaufPosition(row.vehicle, row.index);
                                 }
                                 const auto& p = dlg->GetSpvDat().mPositionen;
                                 ASSERT_EQ(p.size(), row.after.size());
                                 for (size_t i = 0; i < p.size(); ++i)
                                 {
                                     ExpectPoint(p[i].pos, row.after[i]);
                                 }
                             });
    dlg->GetSpvDat().mPositionen = start;
    mView->DeleteAuslaufPosition(0, 0);
    EXPECT_EQ(Chain(0)->GetPositions(), dlg->GetSpvDat().mPositionen) << "the chain follows";

    // Key P: the rest position goes where the cursor points.
    CPoint client(500, 200);
    const MvPoint target = mView->GetBackgroundObj()->InverseWorldTransf(mView->ClientToDoc(client));
    mView->ClientToScreen(&client);
    ::SetCursorPos(client.x, client.y);
    mView->SendMessage(WM_COMMAND, ID_POSITION_AT_CURSOR, 0);
    ExpectPoint(dlg->GetSpvDat().mPositionen.back().pos, target);
    ExpectPoint(Chain(0)->GetPositions().back().pos, target);
}

TEST_F(MovieAuslauf, AMovedRunOutVehicleIsReadFromTheMovie)
{
    mView->Open_Auslaufkolli(0, 0);
    CAuslaufDlg* dlg = Dialog(0);
    ASSERT_NE(dlg, nullptr);
    // The movie at half a second after the collision: the vehicle stands where the second position is.
    mView->SetMovieTime(-0.5, 1);
    dlg->GetSpvDat().mPositionen[0].pos = MvPoint{};
    EXPECT_EQ(mView->OnMoveKolliAuslaufFzg(0, 0), 0);
    ExpectPoint(dlg->GetSpvDat().mPositionen[0].pos, dlg->GetSpvDat().mPositionen[1].pos);
    EXPECT_EQ(mView->OnMoveKolliAuslaufFzg(1, 7), 7) << "vehicle 2 has no run-out dialog";
}

TEST_F(MovieAuslauf, ChainsTakeTheirVehiclesNewOutline)
{
    mView->Open_Auslaufkolli(0, 0);
    CMvChain* chain = Chain(0);
    ASSERT_NE(chain, nullptr);
    Data().KfzDat(0).mKontur[5][0] = 777.0;
    EXPECT_NE(chain->GetOutline()[5].x, 777.0);
    mView->UpdateSpVChainFzgStyles();
    EXPECT_EQ(chain->GetOutline()[5].x, 777.0);
    // A change of the vehicle data rebuilds it too, while the dialog is shown.
    Data().KfzDat(0).mKontur[5][0] = 555.0;
    mView->OnGlobalGeoDatChanged(0, true);
    EXPECT_EQ(chain->GetOutline()[5].x, 555.0);
}

TEST_F(MovieAuslauf, ClosingTheDocumentClosesItsDialogs)
{
    mView->Open_Auslaufkolli(0, 0);
    ASSERT_NE(Dialog(0), nullptr);
    ASSERT_NE(CMDIRechDialog::FindMDIRechDialogByDlgId(nullptr, CAuslaufDlg::kMaske), nullptr);
    mFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(CAuslaufKolliDlg::SpurKolliDlg, nullptr) << "the analysis closes with the view";
    EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(nullptr, CAuslaufDlg::kMaske), nullptr)
        << "the run-out dialog closes with its data";
    mView = nullptr;
    mDoc = nullptr;
    mFrame = nullptr;
}
} // namespace
