// The view-angle links and mirror fields of the movie view, asked for by the messages of the view-angle evaluation
// and of the mirror settings, and the sight-line event that keeps a driver's sights together.
#include "movie_fixture.h"

#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_path_object.h"
#include "platform/kesmv/mv_sicht_lin.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;

constexpr double kDeg = std::numbers::pi / 180.0;

class MovieSight : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open(
            [](CKesData& data)
            {
                for (int n = 0; n < 10; ++n)
                {
                    GiveStraightRun(data, n, 36.0, 3.0);
                }
                data.KfzDat(2).mBreite = 1.8;
                data.KfzDat(2).mLaenge2 = 4.4;
                data.KfzDat(2).mWeitereLaenge = 1.2;
                data.KfzDat(2).mRadstand = 2.6;
                data.KfzDat(5).mRadstand = 3.0;
                data.KfzDat(5).mUeberhangVorn = 0.9;
                data.KfzDat(5).mBreite = 2.0;
            });
    }
    LRESULT Sight(bool show, int low, int high)
    {
        return mView->SendMessage(UM_SICHTLINIEN_CHANGED, show ? 1 : 0, (high << 16) | low);
    }
    template <class T> T* Find(int id) { return dynamic_cast<T*>(mDoc->mMovie.FindByObjId(id)); }
};

TEST(MovieSightIds, SightLineIdsOfVehiclePairs)
{
    EXPECT_EQ(CMovieView::SichtLinObjId(2, 5), 1225);
    EXPECT_EQ(CMovieView::SichtLinObjId(7, 7), 1277);
    EXPECT_EQ(CMovieView::SichtLinObjId(2, 9), 4129);
    EXPECT_EQ(CMovieView::SichtLinObjId(8, 0), 4180);
}

TEST_F(MovieSight, HidingALineThatDoesNotExistCreatesNothing)
{
    const int count = mDoc->mMovie.GetCount();
    const struct
    {
        const char* what;
        int low;
        int high;
    } rows[] = {
        {"fixed angle", 2, 1302},
        {"fixed point", 2, 1322},
        {"vehicle", 2, 5},
        {"foveal vehicle", 1362, 5},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Sight(false, row.low, row.high), 0);
        EXPECT_EQ(mDoc->mMovie.GetCount(), count);
    }
}

TEST_F(MovieSight, FixedAngleLineIsATenMetreArrowAlongTheViewAngle)
{
    Data().mSichtWinkel.mWinkel = 30.0;
    Sight(true, 2, 1302);
    auto* line = Find<CMvSichtLin>(1302);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetParent(), mView->GetFzg(2));
    EXPECT_TRUE(line->IsVisible());
    // The eye point's default: a quarter of the width forward, a quarter of the further length (not the body length)
    // to the side, so inside the 1.8 m body.
    EXPECT_NEAR(Data().mAugpunkt[2][0], 45.0, 1e-9);
    EXPECT_NEAR(Data().mAugpunkt[2][1], 30.0, 1e-9);
    EXPECT_NEAR(line->GetOrigin().x, 45.0, 1e-9);
    EXPECT_NEAR(line->GetOrigin().y, 30.0, 1e-9);
    EXPECT_NEAR(line->GetRotation(), 30.0 * kDeg, 1e-12);
    EXPECT_EQ(line->GetPaintAttr().GetFgRGBColor(), Data().GetColor(KES_COLOR_FZG_FIRST + 2));
    // Shaft of 1000 and a closed head of side 100 at 15 degrees to it.
    const CPath& path = line->GetPath();
    ASSERT_EQ(path.GetNodeCount(), 5);
    EXPECT_EQ(path.GetNode(1).x, 1000.0);
    EXPECT_NEAR(path.GetNode(3).x, 1000.0 - 100.0 * std::cos(15.0 * kDeg), 1e-9);
    EXPECT_NEAR(path.GetNode(3).y, 100.0 * std::sin(15.0 * kDeg), 1e-9);
    EXPECT_NEAR(path.GetNode(4).y, -100.0 * std::sin(15.0 * kDeg), 1e-9);
    // Its end lies 10 m from the eye point in the view direction, relative to the vehicle.
    MvPoint start;
    MvPoint end;
    ASSERT_TRUE(line->GetWorldLinkPoints(start, end));
    const MvPoint tip = mView->GetFzg(2)->DirectWorldTransf(
        MvPoint{45.0 + 1000.0 * std::cos(30.0 * kDeg), 30.0 + 1000.0 * std::sin(30.0 * kDeg)});
    EXPECT_NEAR(end.x, tip.x, 1e-6);
    EXPECT_NEAR(end.y, tip.y, 1e-6);

    const int count = mDoc->mMovie.GetCount();
    Sight(false, 2, 1302);
    EXPECT_FALSE(line->IsVisible());
    EXPECT_EQ(mDoc->mMovie.GetCount(), count);
}

TEST_F(MovieSight, FixedPointLineEndsOnTheFixedPoint)
{
    Data().mSichtWinkel.mPunktX = 12.0;
    Data().mSichtWinkel.mPunktY = -3.5;
    Sight(true, 2, 1322);
    auto* line = Find<CMvSichtLin>(1322);
    auto* point = Find<CMvPathObject>(1340);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(std::string(line->GetName()), "Blickrichtung");
    EXPECT_EQ(std::string(point->GetName()), "Fester Punkt");
    EXPECT_EQ(point->GetParent(), mView->GetGrid());
    EXPECT_EQ(point->GetOrigin(), (MvPoint{1200.0, -350.0}));
    EXPECT_EQ(line->GetParent2(), point);
    // Outline of 13 points moved by (-20, 120), then the two strokes of the cross.
    ASSERT_EQ(point->GetPath().GetNodeCount(), 13 + 4);
    EXPECT_EQ(point->GetPath().GetNode(3).x, 120.0);
    EXPECT_EQ(point->GetPath().GetNode(3).y, 20.0);
    MvPoint start;
    MvPoint end;
    ASSERT_TRUE(line->GetWorldLinkPoints(start, end));
    EXPECT_NEAR(end.x, mView->GetGrid()->DirectWorldTransf(MvPoint{1200.0, -350.0}).x, 1e-9);
    EXPECT_NEAR(start.x, mView->GetFzg(2)->DirectWorldTransf(MvPoint{45.0, 30.0}).x, 1e-9);

    Sight(false, 2, 1322);
    EXPECT_FALSE(line->IsVisible());
    EXPECT_FALSE(point->IsVisible());
}

TEST_F(MovieSight, VehicleLinesAimAtTheOtherVehicle)
{
    Data().mSichtlinienAnzeigen = 0;
    Sight(true, 2, 5);
    auto* line = Find<CMvSichtLin>(1225);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetTarget(), mView->GetFzg(5));
    EXPECT_EQ(line->GetFzg1(), 2);
    EXPECT_EQ(line->GetFzg2(), 5);
    // Eye point toward a vehicle: 5 % of the wheelbase back, a quarter of the width to the side.
    EXPECT_NEAR(line->GetOrigin().x, -13.0, 1e-9);
    EXPECT_NEAR(line->GetOrigin().y, 45.0, 1e-9);
    EXPECT_EQ(line->GetTargetPoint(), (MvPoint{240.0, 0.0}));

    Sight(true, 1362, 5);
    auto* foveal = Find<CMvSichtLin>(1362);
    ASSERT_NE(foveal, nullptr);
    EXPECT_EQ(std::string(foveal->GetName()), "2->5'");
    EXPECT_EQ(foveal->GetTargetPoint(), (MvPoint{240.0, -100.0}));
    EXPECT_FALSE(foveal->IsVisible()) << "the view-angle display is off";
    Data().mSichtlinienAnzeigen = 1;
    Sight(true, 1362, 5);
    EXPECT_TRUE(foveal->IsVisible());
    Sight(false, 1362, 5);
    EXPECT_FALSE(foveal->IsVisible());
}

TEST_F(MovieSight, MirrorFieldFollowsItsSwitchAndRecord)
{
    const int count = mDoc->mMovie.GetCount();
    mView->SendMessage(UM_SPIEGEL_CHANGED, 3, CKesData::AussenLinks);
    EXPECT_EQ(mDoc->mMovie.GetCount(), count) << "a mirror that is switched off creates nothing";
    mView->SendMessage(UM_SPIEGEL_CHANGED, 3, 7);
    EXPECT_EQ(mDoc->mMovie.GetCount(), count) << "nor does an unknown mirror";

    Data().mSpiegel[CKesData::AussenLinks] = 1;
    double(&par)[CKesData::kSpiegelWerte] = Data().mSpiegelParameter[CKesData::AussenLinks];
    par[CKesData::SpBreite] = 20.0;
    par[CKesData::SpWinkel] = 90.0;
    par[CKesData::SpX] = 30.0;
    par[CKesData::SpY] = 80.0;
    par[CKesData::SpGrenze1] = 20.0;
    par[CKesData::SpGrenze2] = -10.0;
    par[CKesData::SpSichtweite] = 50.0;
    mView->SendMessage(UM_SPIEGEL_CHANGED, 3, CKesData::AussenLinks);
    auto* field = Find<CMvPathObject>(1423);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::string(field->GetName()), "Aussenspiegel links Fzg 4");
    EXPECT_EQ(field->GetParent(), mView->GetFzg(3));
    EXPECT_TRUE(field->IsVisible());
    EXPECT_FALSE(field->GetShowIn3D());
    // Turned by 90 degrees the mirror lies along x: its ends are 10 cm before and behind its middle.
    const CPath& path = field->GetPath();
    ASSERT_EQ(path.GetNodeCount(), 8);
    EXPECT_NEAR(path.GetNode(1).x, 20.0, 1e-9);
    EXPECT_NEAR(path.GetNode(1).y, 80.0, 1e-9);
    EXPECT_NEAR(path.GetNode(2).x, 40.0, 1e-9);
    // The field reaches 50 m back at pi - (-10 degrees) from the first end and -pi - 20 degrees from the second.
    EXPECT_NEAR(path.GetNode(0).x, 20.0 + 5000.0 * std::cos(std::numbers::pi + 10.0 * kDeg), 1e-9);
    EXPECT_NEAR(path.GetNode(0).y, 80.0 + 5000.0 * std::sin(std::numbers::pi + 10.0 * kDeg), 1e-9);
    EXPECT_NEAR(path.GetNode(3).y, 80.0 + 5000.0 * std::sin(-std::numbers::pi - 20.0 * kDeg), 1e-9);
    EXPECT_EQ(path.GetNode(5).x, 40.0) << "strokes from the eye point to both ends";

    Data().mSpiegel[CKesData::AussenLinks] = 0;
    mView->SendMessage(UM_SPIEGEL_CHANGED, 3, CKesData::AussenLinks);
    EXPECT_FALSE(field->IsVisible());
    EXPECT_EQ(Find<CMvPathObject>(1423), field) << "switching off hides the field, it stays";
}

TEST_F(MovieSight, InnerMirrorFieldLiesToTheRight)
{
    Data().mSpiegel[CKesData::InnenSpiegel] = 1;
    double(&par)[CKesData::kSpiegelWerte] = Data().mSpiegelParameter[CKesData::InnenSpiegel];
    par[CKesData::SpBreite] = 30.0;
    par[CKesData::SpWinkel] = 0.0;
    par[CKesData::SpX] = 60.0;
    par[CKesData::SpY] = 35.0;
    mView->SendMessage(UM_SPIEGEL_CHANGED, 0, CKesData::InnenSpiegel);
    auto* field = Find<CMvPathObject>(1400);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::string(field->GetName()), "Innenspiegel Fzg 1");
    EXPECT_NEAR(field->GetPath().GetNode(1).x, 60.0, 1e-9);
    EXPECT_NEAR(field->GetPath().GetNode(1).y, 15.0 - 35.0, 1e-9);
    EXPECT_NEAR(field->GetPath().GetNode(2).y, -35.0 - 15.0, 1e-9);
}

TEST_F(MovieSight, MovingASightLineTakesTheDriversOtherSightsAndMirrors)
{
    Sight(true, 2, 1302);
    Sight(true, 2, 5);
    Data().mSpiegel[CKesData::InnenSpiegel] = 1;
    Data().mSpiegel[CKesData::AussenRechts] = 1;
    mView->SendMessage(UM_SPIEGEL_CHANGED, 2, CKesData::InnenSpiegel);
    mView->SendMessage(UM_SPIEGEL_CHANGED, 2, CKesData::AussenRechts);
    Sight(true, 3, 1303);

    auto* moved = Find<CMvSichtLin>(1225);
    ASSERT_TRUE(mView->MoveObject(moved, MvPoint{10.0, -20.0}));
    const MvPoint eye = moved->GetOrigin();
    EXPECT_EQ(Data().mAugpunkt[2][0], eye.x);
    EXPECT_EQ(Data().mAugpunkt[2][1], eye.y);
    EXPECT_EQ(Find<CMvSichtLin>(1302)->GetOrigin(), eye);
    EXPECT_EQ(Find<CMvPathObject>(1402)->GetOrigin(), eye);
    EXPECT_EQ(Find<CMvPathObject>(1442)->GetOrigin(), eye);
    EXPECT_NE(Find<CMvSichtLin>(1303)->GetOrigin(), eye) << "another driver's line stays";
}

TEST_F(MovieSight, TurningTheViewAngleLineOrDraggingTheFixedPointUpdatesTheData)
{
    Data().mSichtlinienAnzeigen = 1;
    Data().mSichtWinkel.mBeobachter = 2;
    Data().mSichtWinkel.mWinkel = 10.0;
    Sight(true, 2, 1302);
    ASSERT_TRUE(mView->RotateObject(Find<CMvSichtLin>(1302), 20.0 * kDeg));
    EXPECT_NEAR(Data().mSichtWinkel.mWinkel, 30.0, 1e-9);

    Data().mSichtWinkel.mPunktX = 5.0;
    Data().mSichtWinkel.mPunktY = 1.0;
    Sight(true, 2, 1322);
    auto* link = Find<CMvSichtLin>(1322);
    auto* point = Find<CMvPathObject>(1340);
    // The end of the link was dragged by (150, -50): the fixed point takes it up and the data follows.
    link->SetOrigin2(MvPoint{150.0, -50.0});
    link->FireEvent(CMvObject::EventDragged, mView);
    EXPECT_EQ(link->GetOrigin2(), (MvPoint{0.0, 0.0}));
    EXPECT_EQ(point->GetOrigin(), (MvPoint{650.0, 50.0}));
    EXPECT_NEAR(Data().mSichtWinkel.mPunktX, 6.5, 1e-9);
    EXPECT_NEAR(Data().mSichtWinkel.mPunktY, 0.5, 1e-9);

    // Moving the fixed point itself moves the link's end with it.
    ASSERT_TRUE(mView->MoveObject(point, MvPoint{-250.0, 0.0}));
    EXPECT_NEAR(Data().mSichtWinkel.mPunktX, 4.0, 1e-9);
}

TEST_F(MovieSight, APickedPointMovesTheFixedPointAndTheLinkEndsOnIt)
{
    Data().mSichtlinienAnzeigen = 1;
    Data().mSichtWinkel.mAktiv = 1;
    Data().mSichtWinkel.mModus = CSichtWiDat::FixerPunkt;
    Data().mSichtWinkel.mBeobachter = 2;
    Data().mSichtWinkel.mPunktX = 5.0;
    Data().mSichtWinkel.mPunktY = 1.0;
    Sight(true, 2, 1322);
    auto* link = Find<CMvSichtLin>(1322);
    auto* point = Find<CMvPathObject>(1340);
    ASSERT_NE(point, nullptr);

    CMvDrawTool::c_drawShape = CMvView::kShapePunkt;
    const CPoint click(mView->GetClientSize().cx / 4, mView->GetClientSize().cy / 3);
    const MvPoint picked = mView->GetGrid()->InverseWorldTransf(mView->ClientToDoc(click));
    mView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
    EXPECT_EQ(CMvDrawTool::c_drawShape, 0);
    EXPECT_NEAR(Data().mSichtWinkel.mPunktX, picked.x / 100.0, 1e-9);
    EXPECT_NEAR(Data().mSichtWinkel.mPunktY, picked.y / 100.0, 1e-9);
    EXPECT_NEAR(point->GetOrigin().x, picked.x, 1e-9);
    EXPECT_NEAR(point->GetOrigin().y, picked.y, 1e-9);
    MvPoint start;
    MvPoint end;
    ASSERT_TRUE(link->GetWorldLinkPoints(start, end));
    EXPECT_NEAR(end.x, mView->ClientToDoc(click).x, 1e-9);
    EXPECT_NEAR(end.y, mView->ClientToDoc(click).y, 1e-9);
}

// Colour of a picture of the view at a scene point.
COLORREF PixelAt(const std::string& file, const CMovieView& view, MvPoint p)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const MvPoint centre = view.GetViewCentre();
    const double scale = view.GetViewScale();
    const int px = static_cast<int>(cairo_image_surface_get_width(png) / 2 + (p.x - centre.x) * scale);
    const int py = static_cast<int>(cairo_image_surface_get_height(png) / 2 - (p.y - centre.y) * scale);
    const unsigned char* bytes = cairo_image_surface_get_data(png);
    const auto v = *reinterpret_cast<const uint32_t*>(bytes + py * cairo_image_surface_get_stride(png) + px * 4);
    cairo_surface_destroy(png);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

TEST_F(MovieSight, PictureShowsTheViewDirectionTheSightLineAndTheMirrorField)
{
    // Vehicle 3 drives along x to the origin, vehicle 6 stands 15 m ahead and 10 m to the left of it.
    LayPath(2, {-3000, 0}, {0, 0});
    LayPath(5, {1500, -2000}, {1500, 1000});
    for (int n = 0; n < CMovieView::kFzg; ++n)
    {
        mView->GetFzg(n)->SetVisible(n == 2 || n == 5);
        mView->GetFahrlinie(n)->SetVisible(n == 2 || n == 5);
    }
    constexpr COLORREF kRed = RGB(230, 20, 20);
    Data().SetColor(KES_COLOR_FZG_FIRST + 2, kRed);
    Data().mSichtWinkel.mWinkel = 90.0;
    Data().mSichtlinienAnzeigen = 1;
    Data().mSpiegel[CKesData::AussenLinks] = 1;
    mView->SetMovieTime(0.0, 1);
    Sight(true, 2, 1302);
    Sight(true, 2, 5);
    mView->SendMessage(UM_SPIEGEL_CHANGED, 2, CKesData::AussenLinks);
    mView->SetViewScale(0.25);
    mView->SetViewCentre(MvPoint{0, 0});
    const std::string file = testing::TempDir() + "sight_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    // The view direction: 90 degrees to the left of the vehicle, from its eye point, 10 m long.
    const MvPoint eye{Data().mAugpunkt[2][0], Data().mAugpunkt[2][1]};
    const MvPoint eyeWorld = mView->GetFzg(2)->DirectWorldTransf(eye);
    // Thin lines are smoothed over two pixel columns: a drawn one is clearly red there.
    auto reddish = [](COLORREF c) { return GetRValue(c) > GetGValue(c) + 60 && GetRValue(c) > GetBValue(c) + 60; };
    EXPECT_TRUE(reddish(PixelAt(file, *mView, MvPoint{eyeWorld.x, eyeWorld.y + 500.0})));
    // The sight line toward vehicle 6, half way there.
    MvPoint start;
    MvPoint end;
    ASSERT_TRUE(Find<CMvSichtLin>(1225)->GetWorldLinkPoints(start, end));
    EXPECT_TRUE(reddish(PixelAt(file, *mView, MvPoint{(start.x + end.x) / 2.0, (start.y + end.y) / 2.0})));
    // Off the lines only the white background.
    EXPECT_EQ(PixelAt(file, *mView, MvPoint{eyeWorld.x + 300.0, eyeWorld.y + 500.0}), RGB(255, 255, 255));
    ::unlink(file.c_str());
}
} // namespace
