// Brake marks of a path line against the closed form of a car that brakes to rest: 8 m/s^2 from 8 m/s over the last
// second (phase 0, 4 m), after 2 s at a steady 8 m/s (phase 1, 16 m), on a path line of 30 m along x. At document
// time t in the braking second the car has 8 t^2 / 2 metres to go, so its body's middle stands at
// x = 3000 - 400 t^2 centimetres; the default car (4.5 m long, 2.7 m wheelbase, 0.9 m front overhang) has the
// middle of its body on the middle of its wheelbase, its axles 135 cm ahead and behind, its tracks 155 cm wide.
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/mv_wheel.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <limits>

#include <set>

namespace
{
// A scene view whose time the test sets, as the movie view's clock does.
class TimedView : public CMvView
{
public:
    double GetTime() const override { return mTime; }
    double mTime = 0.0;
};

class BremsSpuren : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSavedWide = KesCfg.mBreiteSpuren;
        KesCfg.mBreiteSpuren = false;
        mList.SetRoot(new CMvMovieRoot(&mData, "Movieablauf (Einstellungen)"));
        mGrid = new CMvGrid(&mData, "Hintergrund");
        mGrid->SetObjId(110);
        mGrid->SetParent(mList.GetRoot());
        mList.Add(mGrid);
        mLine = new CFahrlinie(&mData, 0, "Fahrlinie", &mView);
        mLine->SetObjId(1800);
        mLine->SetParent(mGrid);
        CPath path;
        path.MoveTo(0, 0);
        path.LineTo(3000, 0);
        mLine->SetPath(path);
        mList.Add(mLine);
        mFzg = new CMvFzg(&mData, 0, "Fahrzeug");
        mFzg->SetObjId(1000);
        mFzg->SetParent(mLine);
        mFzg->Build();
        mFzg->GetPaintAttr().SetFgRGBColor(RGB(0, 0, 255));
        mList.Add(mFzg);
        mData.KfzDat(0).mSpurOptionen[0] = 1;
        Brake(8.0);
        mView.SetMvList(&mList);
        mView.SetKesData(&mData);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.5);
        mView.SetViewCentre(MvPoint{2800, 0});
    }
    void TearDown() override { KesCfg.mBreiteSpuren = mSavedWide; }

    // The last second slows the car to rest by `a`; before it, 2 s at the speed it had.
    void Brake(double a)
    {
        CWegZeitDat& wz = mData.WZDat(0);
        wz.Loeschen();
        wz.SetPhase(0, 2, 0.0, a, 1.0);
        wz.SetPhase(1, 1, a * 3.6, 0.0, 2.0);
    }
    const CFahrlinie::BremsSpur* Mark(int rad) const
    {
        for (const CFahrlinie::BremsSpur& spur : mLine->GetBremsSpuren())
        {
            if (spur.rad == rad)
            {
                return &spur;
            }
        }
        return nullptr;
    }
    // The colour of a device pixel of the rendered view.
    COLORREF Pixel(int x, int y)
    {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
        cairo_t* cr = cairo_create(image);
        mView.Render(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        const unsigned char* p =
            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image) + 4 * x;
        const COLORREF colour = RGB(p[2], p[1], p[0]);
        cairo_surface_destroy(image);
        return colour;
    }
    // Device pixel of a scene point: 0.5 pixels per centimetre around (2800, 0), y upwards.
    static int DeviceX(double x) { return static_cast<int>(200.0 + (x - 2800.0) * 0.5); }
    static int DeviceY(double y) { return static_cast<int>(150.0 - y * 0.5); }

    CKesData mData;
    CMvList mList{1};
    CMvGrid* mGrid = nullptr;
    CFahrlinie* mLine = nullptr;
    CMvFzg* mFzg = nullptr;
    TimedView mView;
    bool mSavedWide = false;
};

TEST_F(BremsSpuren, EachWheelMarksItsTrackWhileTheCarBrakes)
{
    mLine->BuildBremsSpuren();
    ASSERT_EQ(mLine->GetBremsSpuren().size(), 4U) << "one mark per wheel, none for the steady phase";
    const struct
    {
        const char* what;
        int rad;
        double xFrom, y; // where the braking begins (t = 1 s); it ends 400 cm further
    } rows[] = {
        {"front left", 0, 2600.0 + 135.0, 77.5},
        {"rear left", 1, 2600.0 - 135.0, 77.5},
        {"rear right", 2, 2600.0 - 135.0, -77.5},
        {"front right", 3, 2600.0 + 135.0, -77.5},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        const CFahrlinie::BremsSpur* spur = Mark(r.rad);
        ASSERT_NE(spur, nullptr);
        ASSERT_EQ(spur->punkte.size(), spur->zeiten.size());
        EXPECT_DOUBLE_EQ(spur->zeiten.front(), 1.0);
        EXPECT_NEAR(spur->zeiten.back(), 0.0, 1e-12);
        EXPECT_NEAR(spur->punkte.front().x, r.xFrom, 1e-6);
        EXPECT_NEAR(spur->punkte.back().x, r.xFrom + 400.0, 1e-6);
        for (size_t i = 0; i < spur->punkte.size(); ++i)
        {
            const double t = spur->zeiten[i];
            EXPECT_NEAR(spur->punkte[i].x, r.xFrom + 400.0 - 400.0 * t * t, 1e-6) << "t = " << t;
            EXPECT_NEAR(spur->punkte[i].y, r.y, 1e-9);
        }
    }
}

// What leaves marks and how many: the wheels the vehicle's axles give it.
TEST_F(BremsSpuren, MarksFollowTheOptionTheBrakingAndTheWheelsOfTheVehicle)
{
    const struct
    {
        const char* what;
        int kind;
        int option;
        double a;
        double axle2, axle3, axle4;
        std::set<int> wheels;
    } rows[] = {
        {"a car braking hard", CKfzDaten::Pkw, 1, 8.0, 0, 0, 0, {0, 1, 2, 3}},
        {"just at the least deceleration", CKfzDaten::Pkw, 1, 3.0, 0, 0, 0, {0, 1, 2, 3}},
        {"gentle slowing leaves none", CKfzDaten::Pkw, 1, 2.9, 0, 0, 0, {}},
        {"wheel marks not asked for", CKfzDaten::Pkw, 0, 8.0, 0, 0, 0, {}},
        {"a motorcycle: two wheels in a line", CKfzDaten::Motorrad, 1, 8.0, 0, 0, 0, {0, 1}},
        {"a pedestrian has no wheels", CKfzDaten::Fussgaenger, 1, 8.0, 0, 0, 0, {}},
        {"a fixed obstacle", CKfzDaten::FestesHindernis, 1, 8.0, 0, 0, 0, {}},
        {"a truck with a second rear axle", CKfzDaten::Lkw, 1, 8.0, 1.3, 0, 0, {0, 1, 2, 3, 4, 5}},
        {"a third rear axle needs the second", CKfzDaten::Lkw, 1, 8.0, 0, 1.3, 0, {0, 1, 2, 3}},
        {"three rear axles and two front axles", CKfzDaten::Lkw, 1, 8.0, 1.3, 1.3, 1.5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        CKfzDaten& k = mData.KfzDat(0);
        k.mFzgArt = r.kind;
        k.mSpurOptionen[0] = r.option;
        k.mAchsabstand2 = r.axle2;
        k.mAchsabstand3 = r.axle3;
        k.mAchsabstand4 = r.axle4;
        Brake(r.a);
        mLine->BuildBremsSpuren();
        std::set<int> wheels;
        for (const CFahrlinie::BremsSpur& spur : mLine->GetBremsSpuren())
        {
            wheels.insert(spur.rad);
        }
        EXPECT_EQ(wheels, r.wheels);
        EXPECT_EQ(mLine->IsBremsSpurenVisible(),
                  r.option != 0 && r.kind != CKfzDaten::Fussgaenger && r.kind != CKfzDaten::FestesHindernis);
    }
    // The second rear axle stands its distance behind the first; a two-wheeler's wheels on its middle line.
    CKfzDaten& k = mData.KfzDat(0);
    k.mFzgArt = CKfzDaten::Lkw;
    k.mAchsabstand2 = 1.3;
    mLine->BuildBremsSpuren();
    ASSERT_NE(Mark(4), nullptr);
    EXPECT_NEAR(Mark(1)->punkte.back().x - Mark(4)->punkte.back().x, 130.0, 1e-6);
    k.mFzgArt = CKfzDaten::Motorrad;
    k.mSpurVorn = k.mSpurHinten = 0.0;
    mLine->BuildBremsSpuren();
    EXPECT_NEAR(Mark(0)->punkte.back().y, 0.0, 1e-9);
}

// A braking phase from a document may last any time: each phase still gives marks of a bounded number of points.
TEST_F(BremsSpuren, AnyPhaseDurationGivesBoundedMarks)
{
    for (double dauer : {1e12, 1e300, std::numeric_limits<double>::infinity()})
    {
        CWegZeitDat& wz = mData.WZDat(0);
        wz.Loeschen();
        wz.SetPhase(0, 2, 0.0, 5.0, dauer);
        mLine->BuildBremsSpuren();
        ASSERT_EQ(mLine->GetBremsSpuren().size(), 4U) << dauer;
        for (const CFahrlinie::BremsSpur& spur : mLine->GetBremsSpuren())
        {
            EXPECT_LE(spur.punkte.size(), 501U) << dauer;
        }
    }
}

// Marks take their wheel's colour (the vehicle's without a wheel object) and, with "BreiteSpuren", the tyre's width.
TEST_F(BremsSpuren, MarksTakeTheirWheelsColourAndWidth)
{
    auto* wheel = new CMvWheel(&mData, 0, 1, "Reifen");
    wheel->SetParent(mFzg);
    wheel->GetPaintAttr().SetFgRGBColor(RGB(255, 0, 0));
    mList.Add(wheel);
    mData.KfzDat(0).mRadBreiteVorn = 0.225;
    mData.KfzDat(0).mRadBreiteHinten = 0.245;
    KesCfg.mBreiteSpuren = true;
    mLine->BuildBremsSpuren();
    EXPECT_EQ(Mark(1)->color, RGB(255, 0, 0));
    EXPECT_EQ(Mark(0)->color, RGB(0, 0, 255));
    EXPECT_NEAR(Mark(0)->breiteCm, 22.5, 1e-9);
    EXPECT_NEAR(Mark(1)->breiteCm, 24.5, 1e-9);
    wheel->GetPaintAttr().SetFgRGBColor(RGB(0, 160, 0));
    mFzg->SetBremsSpurenColor();
    EXPECT_EQ(Mark(1)->color, RGB(0, 160, 0)) << "the wheel's new colour";
    KesCfg.mBreiteSpuren = false;
    mLine->BuildBremsSpuren();
    EXPECT_EQ(Mark(0)->breiteCm, 0.0) << "one pixel";
}

// A mark grows as the movie plays: at time t it reaches where the wheel is then; a hidden vehicle shows none.
TEST_F(BremsSpuren, TheDrawnMarkReachesWhereTheWheelIsAtTheViewsTime)
{
    KesCfg.mBreiteSpuren = true; // 20.5 cm: ten pixels
    mLine->BuildBremsSpuren();
    const int leftTrack = DeviceY(77.5);
    const struct
    {
        const char* what;
        double time;
        double x; // on the left wheels' track
        bool inked;
    } rows[] = {
        {"braking just begun: nothing yet", 1.0, 2480.0, false},
        {"passed at t = 0.5 (the rear wheel is at 2765)", 0.5, 2480.0, true},
        {"not yet reached at t = 0.5 (the front wheel is at 3035)", 0.5, 3080.0, false},
        {"at rest: the rear wheel's mark from its start", 0.0, 2480.0, true},
        {"at rest: the front wheel's mark to its end (3135)", 0.0, 3080.0, true},
        {"before the braking: nothing", 2.0, 2480.0, false},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        mView.mTime = r.time;
        mLine->OnTimeChanged(&mView);
        EXPECT_EQ(Pixel(DeviceX(r.x), leftTrack) == RGB(0, 0, 255), r.inked);
    }
    mView.mTime = 0.0;
    mLine->OnTimeChanged(&mView);
    mFzg->SetVisible(0);
    EXPECT_NE(Pixel(DeviceX(2480.0), leftTrack), RGB(0, 0, 255)) << "hidden with the vehicle";
    mFzg->SetVisible(1);
    mData.KfzDat(0).mSpurOptionen[0] = 0;
    EXPECT_NE(Pixel(DeviceX(2480.0), leftTrack), RGB(0, 0, 255)) << "the option switched off";
}
} // namespace
