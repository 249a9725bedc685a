// The collision optimiser's objects in the movie view: collision and end positions, the overlap of the two outlines
// with the start tangent, the picture of a chosen solution and the centre-of-gravity ellipse. The overlaps are
// checked against the closed-form area of two overlapping rectangles.
#include "movie_fixture.h"
#include "movie_peer.h"

#include "app/ids/kes_ids.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/win32/win_system.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;
constexpr double kPi = std::numbers::pi;

// A rectangular contour of length x width centimetres centred on the vehicle's origin: 96 points, 12.5 cm apart
// for 400 x 200, counter-clockwise from the rear right corner, so that every corner is a point.
void RechteckKontur(CKfzDaten& kfz, double length, double width)
{
    const double hl = length / 2.0, hw = width / 2.0;
    const double perimeter = 2.0 * (length + width);
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        double s = perimeter * i / CKfzDaten::kKonturPunkte;
        double x, y;
        if (s < length)
        {
            x = -hl + s, y = -hw;
        }
        else if ((s -= length) < width)
        {
            x = hl, y = -hw + s;
        }
        else if ((s -= width) < length)
        {
            x = hl - s, y = hw;
        }
        else
        {
            s -= length;
            x = -hl, y = hw - s;
        }
        kfz.mKontur[i][0] = x;
        kfz.mKontur[i][1] = y;
    }
    kfz.mLaenge = length / 100.0;
    kfz.mBreite = width / 100.0;
}

// Area of the drawn nodes of a path (one closed figure), shoelace formula.
double Area(const CPath& path)
{
    std::vector<MvPoint> p;
    for (const CPath::Node& n : path.GetNodes())
    {
        if (CPath::IsDrawn(n.kind))
        {
            p.push_back(MvPoint{n.x, n.y});
        }
    }
    double twice = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
    {
        const MvPoint& a = p[i];
        const MvPoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0;
}

class MovieOpti : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open([](CKesData&) {});
        RechteckKontur(Data().KfzDat(0), 400.0, 200.0);
        RechteckKontur(Data().KfzDat(1), 400.0, 200.0);
        KesWin32::TakeMessageBoxes();
    }

    void Show(MvPoint pos1, double rot1, MvPoint pos2, double rot2, int modus = 0)
    {
        mView->ShowAnfPos(0, pos1, rot1, 1, pos2, rot2, MvPoint{}, 0.0, 1, modus);
    }

    // The view's optimiser objects.
    struct Objects
    {
        CMovieView& v;
        CMvDummyFzg* AnfPos(int i) const { return MovieViewPeer::AnfPos(v, i); }
        CMvDummyFzg* EndPos(int i) const { return MovieViewPeer::EndPos(v, i); }
        CMvTangente* Tangente() const { return MovieViewPeer::AnfTangente(v); }
        CMvPoly* Ueberlapp() const { return MovieViewPeer::Ueberlapp(v); }
        CMvDummyFzg* LoesungAnfPos(int i) const { return MovieViewPeer::LoesungAnfPos(v, i); }
        CMvDummyFzg* LoesungEndPos(int i) const { return MovieViewPeer::LoesungEndPos(v, i); }
        CMvTangente* LoesungTangente() const { return MovieViewPeer::LoesungTangente(v); }
        const std::vector<CMvDummyFzg*>& SekKolFzg(int i) const { return MovieViewPeer::SekKolFzg(v, i); }
        const std::vector<CMvTangente*>& SekKolTangenten() const { return MovieViewPeer::SekKolTangenten(v); }
        const std::vector<CMvDummyFzg*>& Strobos(int i) const { return MovieViewPeer::Strobos(v, i); }
        const std::vector<CMvPoly*>& Bremsspuren() const { return MovieViewPeer::Bremsspuren(v); }
        CMvRectangle* Ellipse() const { return MovieViewPeer::Ellipse(v); }
    };
    Objects Peer() const { return Objects{*mView}; }
};

TEST_F(MovieOpti, OverlapOfTwoRectanglesHasTheirClosedFormArea)
{
    const struct
    {
        const char* what;
        MvPoint pos2;
        double rot2;
        double area; // cm^2: overlap in x times overlap in y
    } rows[] = {
        {"corner into corner", {300, 100}, 0.0, 100.0 * 100.0},
        {"the other vehicle turned across the front", {250, 0}, kPi / 2, 50.0 * 200.0},
        {"side by side, half a width over", {50, 100}, 0.0, 350.0 * 100.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Shown objects would only be shown again: the positions are new ones.
        mView->HideAnfPos();
        Show(MvPoint{0, 0}, 0.0, row.pos2, row.rot2);
        ASSERT_NE(Peer().Ueberlapp(), nullptr);
        EXPECT_EQ(mView->UpdateUeberlapp(), 1);
        EXPECT_NEAR(Area(Peer().Ueberlapp()->GetPath()), row.area, 1e-6);
        EXPECT_TRUE(Peer().Ueberlapp()->IsVisible());
    }
}

TEST_F(MovieOpti, TangentIsPlacedOnceAndStaysUntilACollisionPositionIsDragged)
{
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    CMvTangente* tangent = Peer().Tangente();
    ASSERT_NE(tangent, nullptr);
    // Equal stiffnesses: the contact lies half-way between the deepest corners (200, 100) and (100, 0), along the
    // line through the two crossing points (100, 100) and (200, 0).
    EXPECT_NEAR(tangent->GetOrigin().x, 150.0, 1e-9);
    EXPECT_NEAR(tangent->GetOrigin().y, 50.0, 1e-9);
    EXPECT_NEAR(tangent->GetRotation(), -kPi / 4, 1e-12);
    EXPECT_TRUE(tangent->IsVisible());

    // A recomputation after the second vehicle moved leaves the placed tangent where it is.
    Peer().AnfPos(1)->SetOrigin(MvPoint{250, 100});
    EXPECT_EQ(mView->UpdateUeberlapp(), 1);
    EXPECT_NEAR(tangent->GetOrigin().x, 150.0, 1e-9);
    EXPECT_NEAR(Area(Peer().Ueberlapp()->GetPath()), 150.0 * 100.0, 1e-6) << "the overlap follows";

    // Dragging a collision position (its move event) places it anew; a drag of the tangent marks it as the user's.
    mView->MoveObject(Peer().AnfPos(1), MvPoint{0, 0});
    EXPECT_NEAR(tangent->GetOrigin().x, 125.0, 1e-9);
    EXPECT_NEAR(tangent->GetOrigin().y, 50.0, 1e-9);

    MvPoint p1, p2, tanPos;
    double r1 = 0, r2 = 0, tanRot = 0;
    CPath poly;
    int moved = -1;
    ASSERT_EQ(mView->Read_Opti_AnfPos(p1, r1, p2, r2, tanPos, tanRot, poly, moved), 1);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(p2.x, 250.0);
    EXPECT_EQ(tanPos.x, 125.0);
    EXPECT_EQ(poly.GetNodeCount(), Peer().Ueberlapp()->GetPath().GetNodeCount() - 1) << "without the first node";
    mView->OptiTangenteMoved();
    mView->RecalcUeberlapp();
    ASSERT_EQ(mView->Read_Opti_AnfPos(p1, r1, p2, r2, tanPos, tanRot, poly, moved), 1);
    EXPECT_EQ(moved, 0) << "a dragged collision position places the tangent again";
}

TEST_F(MovieOpti, StiffnessRatioMovesTheContactTowardTheSofterVehicle)
{
    Data().KfzDat(0).mStruktursteifigkeit = 3.0e6; // the first vehicle is three times as stiff
    Data().KfzDat(1).mStruktursteifigkeit = 1.0e6;
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    // q = 1/3: the first vehicle gives way a quarter of the distance from its deepest corner (200, 100) toward
    // the second's (100, 0).
    EXPECT_NEAR(Peer().Tangente()->GetOrigin().x, 175.0, 1e-9);
    EXPECT_NEAR(Peer().Tangente()->GetOrigin().y, 75.0, 1e-9);
}

TEST_F(MovieOpti, OutlinesApartGiveNoOverlapAndAreRefused)
{
    Show(MvPoint{0, 0}, 0.0, MvPoint{1000, 0}, 0.0);
    EXPECT_EQ(Peer().Ueberlapp()->GetPath().GetNodeCount(), 0);
    MvPoint p1{1, 1}, p2, tanPos;
    double r1 = 7, r2 = 0, tanRot = 0;
    CPath poly;
    int moved = 0;
    EXPECT_EQ(mView->Read_Opti_AnfPos(p1, r1, p2, r2, tanPos, tanRot, poly, moved), 0);
    EXPECT_EQ(p1.x, 1.0) << "nothing written";
    EXPECT_EQ(r1, 7.0);
    const auto boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Kollisionsposition"), std::string::npos);
}

TEST_F(MovieOpti, AnOutlineWhollyInsideTheOtherIsTheOverlap)
{
    RechteckKontur(Data().KfzDat(0), 100.0, 50.0);
    RechteckKontur(Data().KfzDat(1), 400.0, 200.0);
    const double r = 0.3;
    Show(MvPoint{20, 10}, 0.0, MvPoint{0, 0}, r);
    // The first vehicle lies inside: the tangent stands half its length behind its origin against the second
    // vehicle's heading, turned across that heading.
    EXPECT_NEAR(Peer().Tangente()->GetOrigin().x, 20.0 - 50.0 * 1.0 * std::cos(r), 1e-9);
    EXPECT_NEAR(Peer().Tangente()->GetOrigin().y, 10.0 - 50.0 * 1.0 * std::sin(r), 1e-9);
    EXPECT_NEAR(Peer().Tangente()->GetRotation(), r - kPi / 2, 1e-12);
    EXPECT_NEAR(Area(Peer().Ueberlapp()->GetPath()), 100.0 * 50.0, 1e-6);

    // The other way round the inner one is the second vehicle.
    mView->HideAnfPos();
    mView->ShowAnfPos(1, MvPoint{0, 0}, r, 0, MvPoint{20, 10}, 0.0, MvPoint{}, 0.0, 1, 0);
    EXPECT_NEAR(Area(Peer().Ueberlapp()->GetPath()), 100.0 * 50.0, 1e-6);
}

TEST_F(MovieOpti, ModeOneHidesModeZeroShowsAndAnythingElseRebuilds)
{
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    mView->ShowSchwerpunktEllipse(MvPoint{50, 50}, 1.0, 0.5, 0.0, 1);
    CMvDummyFzg* first = Peer().AnfPos(0);
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0, 1);
    EXPECT_EQ(Peer().AnfPos(0), first);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(Peer().Tangente()->IsVisible());
    EXPECT_NE(Peer().Ellipse(), nullptr) << "hiding keeps the ellipse";
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0, 0);
    EXPECT_EQ(Peer().AnfPos(0), first);
    EXPECT_TRUE(first->IsVisible());
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0, 2);
    EXPECT_NE(Peer().AnfPos(0), nullptr);
    EXPECT_EQ(Peer().Ellipse(), nullptr) << "a rebuild removes the ellipse";
    mView->HideAnfPos();
    EXPECT_EQ(Peer().AnfPos(0), nullptr);
    EXPECT_EQ(Peer().Ueberlapp(), nullptr);
    EXPECT_EQ(Peer().Tangente(), nullptr);
}

TEST_F(MovieOpti, EndPositionsReadBackAndSwitchSidesApart)
{
    MvPoint p1, p2;
    double r1 = 0, r2 = 0;
    EXPECT_EQ(mView->Read_Opti_EndPos(p1, r1, p2, r2), 0);
    mView->ShowEndPos(0, MvPoint{-500, 20}, 0.1, 1, MvPoint{800, -40}, -0.2, false, true, 1);
    EXPECT_FALSE(Peer().EndPos(0)->IsVisible());
    EXPECT_TRUE(Peer().EndPos(1)->IsVisible());
    ASSERT_EQ(mView->Read_Opti_EndPos(p1, r1, p2, r2), 1);
    EXPECT_EQ(p1.x, -500.0);
    EXPECT_EQ(r2, -0.2);

    // The pair's second side now belongs to vehicle 3: its objects are rebuilt for it in the same place and keep
    // whether they were shown.
    mView->ShowAnfPos(0, MvPoint{0, 0}, 0.0, 1, MvPoint{300, 100}, 0.0, MvPoint{}, 0.0, 0, 1);
    EXPECT_FALSE(Peer().AnfPos(1)->IsVisible());
    mView->OptiFzgChanged(1, 2);
    EXPECT_EQ(Peer().EndPos(1)->GetFzgNr(), 2);
    EXPECT_TRUE(Peer().EndPos(1)->IsVisible());
    EXPECT_EQ(Peer().EndPos(1)->GetOrigin().x, 800.0);
    EXPECT_EQ(Peer().AnfPos(1)->GetFzgNr(), 2);
    EXPECT_FALSE(Peer().AnfPos(1)->IsVisible());
    EXPECT_EQ(std::string(Peer().AnfPos(1)->GetName()), "Kollisionsposition Fzg 3");
}

TEST_F(MovieOpti, SolutionPictureAndItsRemoval)
{
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    const int objectsBefore = mView->GetMvList()->GetCount();
    KesCfg.mFzgAusgefuellt = true;
    KesCfg.mUmrissFzg = 3;
    KesCfg.mBreiteSpuren = true;
    Data().KfzDat(1).mRadBreiteVorn = 0.2;
    Data().KfzDat(1).mRadBreiteHinten = 0.3;

    CKolliOptiUserEingaben::OptiSekKol sek;
    sek.Pos1 = MvPoint{600, 0};
    sek.Pos2 = MvPoint{700, 50};
    for (int i = 0; i < CKolliOptiUserEingaben::kUmrissPunkte; ++i)
    {
        const double a = 2 * kPi * i / CKolliOptiUserEingaben::kUmrissPunkte;
        sek.Umriss1[i] = sek.Umriss2[i] = MvPoint{100 * std::cos(a), 100 * std::sin(a)};
    }
    CKolliOptiUserEingaben::OptiBremsSpuren front{{0, 0}, {{100, 0}, {200, 10}}, 1, 0};
    CKolliOptiUserEingaben::OptiBremsSpuren rear{{0, 50}, {{100, 50}}, 1, 2};
    mView->ShowLoesungsPos(0, MvPoint{900, 0}, 0.0, 1, MvPoint{950, 300}, 0.5, true, MvPoint{0, 0}, 0.0,
                           MvPoint{310, 100}, 0.0, true, MvPoint{150, 50}, 0.2, {sek}, {front, rear}, true,
                           {{{500, 0}, 0.0}, {{550, 0}, 0.1}}, {}, true, true);
    EXPECT_EQ(Peer().LoesungAnfPos(0), nullptr) << "the same place as the optimiser's own position";
    ASSERT_NE(Peer().LoesungAnfPos(1), nullptr);
    EXPECT_TRUE(Peer().LoesungAnfPos(1)->IsVisible());
    ASSERT_NE(Peer().LoesungTangente(), nullptr);
    EXPECT_EQ(Peer().LoesungEndPos(1)->GetOrigin().y, 300.0);
    ASSERT_EQ(Peer().SekKolFzg(0).size(), 1u);
    EXPECT_NEAR(Area(Peer().SekKolFzg(0)[0]->GetUmriss()), kPi * 100 * 100, 0.01 * kPi * 100 * 100);
    EXPECT_EQ(std::string(Peer().SekKolFzg(1)[0]->GetName()), "Sekund\xC3\xA4rkollision 1, Fzg 2");
    EXPECT_EQ(Peer().SekKolTangenten().size(), 1u);
    EXPECT_TRUE(KesCfg.mFzgAusgefuellt) << "restored after the secondary collisions";
    EXPECT_EQ(KesCfg.mUmrissFzg, 3);
    EXPECT_EQ(Peer().Strobos(0).size(), 2u);
    ASSERT_EQ(Peer().Bremsspuren().size(), 2u);
    EXPECT_DOUBLE_EQ(Peer().Bremsspuren()[0]->GetPaintAttr().GetWidthcm(), 20.0) << "front tyre width";
    EXPECT_DOUBLE_EQ(Peer().Bremsspuren()[1]->GetPaintAttr().GetWidthcm(), 30.0) << "second axle's tyre width";
    EXPECT_EQ(Peer().Bremsspuren()[0]->GetPath().GetNodeCount(), 3);
    // The overlap now shows the solution's collision positions.
    EXPECT_NEAR(Area(Peer().Ueberlapp()->GetPath()), 90.0 * 100.0, 1e-6);
    EXPECT_TRUE(Peer().AnfPos(0)->IsVisible());

    mView->HideLoesungsPos();
    EXPECT_EQ(mView->GetMvList()->GetCount(), objectsBefore);
    EXPECT_TRUE(Peer().SekKolFzg(0).empty());
    EXPECT_TRUE(Peer().Bremsspuren().empty());
    KesCfg.mFzgAusgefuellt = false;
    KesCfg.mUmrissFzg = 0;
    KesCfg.mBreiteSpuren = false;
}

TEST_F(MovieOpti, EllipseReadsBackInMetres)
{
    mView->ShowSchwerpunktEllipse(MvPoint{120, -30}, 1.5, 0.75, 0.4, 0);
    double a = 0, b = 0, rot = 0;
    MvPoint centre;
    mView->ReadSchwerpunktEllipse(a, b, rot, centre);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(b, 0.75);
    EXPECT_DOUBLE_EQ(rot, 0.4);
    EXPECT_EQ(centre.x, 120.0);
    const MvRect box = Peer().Ellipse()->GetMaxRect();
    EXPECT_DOUBLE_EQ(box.Width(), 300.0) << "a and b are the half axes";
    mView->HideSchwerpunktEllipse();
    EXPECT_EQ(Peer().Ellipse(), nullptr);
}

TEST_F(MovieOpti, FilledVehiclesRaiseTheOverlapAndTheStartTangent)
{
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    CMvPoly* overlap = Peer().Ueberlapp();
    CMvTangente* tangent = Peer().Tangente();
    ASSERT_NE(overlap, nullptr);
    ASSERT_NE(tangent, nullptr);
    CMvObject* parent = overlap->GetParent();
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(tangent->GetParent(), parent);
    // Two objects drawn after the overlap, which it passes when raised.
    for (int i = 0; i < 3; ++i)
    {
        auto* later = new CMvObject(&Data(), "later");
        later->SetParent(parent);
        mDoc->mMovie.Add(later);
    }
    const auto place = [parent](const CMvObject* o)
    {
        for (int i = 0; i < parent->GetChildCount(); ++i)
        {
            if (parent->GetChild(i) == o)
            {
                return i;
            }
        }
        return -1;
    };
    const bool filled = KesCfg.mFzgAusgefuellt;
    KesCfg.mFzgAusgefuellt = false;
    const int overlapBefore = place(overlap);
    const int tangentBefore = place(tangent);
    ASSERT_EQ(tangentBefore, overlapBefore + 1) << "the start tangent is made right after the overlap";
    mView->SendMessage(WM_COMMAND, ID_FZG_FILLED, 0);
    ASSERT_TRUE(KesCfg.mFzgAusgefuellt);
    EXPECT_EQ(place(overlap), overlapBefore + 2) << "past the tangent and the next object";
    EXPECT_EQ(place(tangent), tangentBefore) << "passed by the overlap, then raised once";
    // Switched off again, nothing moves.
    const int overlapFilled = place(overlap);
    mView->SendMessage(WM_COMMAND, ID_FZG_FILLED, 0);
    EXPECT_EQ(place(overlap), overlapFilled);
    KesCfg.mFzgAusgefuellt = filled;
}

TEST_F(MovieOpti, PictureShowsTheOverlapAboveBothVehicles)
{
    Data().SetColor(KES_COLOR_FZG_FIRST + 0, RGB(200, 0, 0));
    Data().SetColor(KES_COLOR_FZG_FIRST + 1, RGB(0, 0, 200));
    // Lines four pixels wide, so that a pixel on an edge is wholly in the vehicle's colour.
    const int width = KesCfg.mLinienstaerkeFzg;
    KesCfg.mLinienstaerkeFzg = 4;
    Show(MvPoint{0, 0}, 0.0, MvPoint{300, 100}, 0.0);
    mView->SetViewScale(0.5);
    mView->SetViewCentre(MvPoint{150, 50});
    const std::string file = testing::TempDir() + "opti_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const auto pixel = [&](double x, double y)
    {
        const int px = static_cast<int>(cairo_image_surface_get_width(png) / 2 + (x - 150) * 0.5);
        const int py = static_cast<int>(cairo_image_surface_get_height(png) / 2 - (y - 50) * 0.5);
        const auto v = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) +
                                                          py * cairo_image_surface_get_stride(png) + px * 4);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    };
    // A point of the overlap away from the tangent's lines (at 160 degrees from its origin, 30 cm out).
    EXPECT_EQ(pixel(122, 60), RGB(230, 210, 245)) << "the overlap is filled";
    const COLORREF onTangent = pixel(150, 50);
    EXPECT_TRUE(GetGValue(onTangent) > 100 && GetRValue(onTangent) < 60) << "the green tangent above it";
    EXPECT_EQ(pixel(-100, -100), RGB(200, 0, 0)) << "the first vehicle's rear edge in its colour";
    EXPECT_EQ(pixel(400, 200), RGB(0, 0, 200)) << "the second vehicle's front edge";
    EXPECT_EQ(pixel(-50, 50), RGB(255, 255, 255)) << "inside the first vehicle only: not filled";
    cairo_surface_destroy(png);
    ::unlink(file.c_str());
    KesCfg.mLinienstaerkeFzg = width;
}
} // namespace
