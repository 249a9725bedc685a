#include "app/view3d/light_dlg.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/light_dialog_fixture.h"
#include "app/view3d/wind_rose_2d.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace DialogTesting;

// Named, not anonymous: the tests are built as one unity source with the module's others.
namespace LightDlgTest
{
// The sun after the NOAA solar calculator (the spreadsheet's formulas after Meeus), written here from its
// published form as the reference: Julian day from the calendar, apparent longitude, obliquity, equation of time,
// true solar time and hour angle.
struct NoaaSun
{
    double azimuth;   // degrees, 0 south, positive towards west (as the dialog counts)
    double elevation; // degrees, no refraction
};

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Deg(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

NoaaSun Noaa(double longitude, double latitude, int year, int month, int day, double localMinutes, int offset)
{
    using namespace std::chrono;
    const auto date = sys_days{std::chrono::year{year} / month / day};
    const double jd = date.time_since_epoch().count() + 2440587.5 + (localMinutes / 60.0 - offset) / 24.0;
    const double t = (jd - 2451545.0) / 36525.0;
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(Rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(Rad(2 * m)) * (0.019993 - 0.000101 * t) + std::sin(Rad(3 * m)) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double apparent = l0 + centre - 0.00569 - 0.00478 * std::sin(Rad(omega));
    const double obliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60 + 0.00256 * std::cos(Rad(omega));
    const double declination = Deg(std::asin(std::sin(Rad(obliquity)) * std::sin(Rad(apparent))));
    const double y = std::pow(std::tan(Rad(obliquity / 2)), 2);
    const double eot = 4 * Deg(y * std::sin(2 * Rad(l0)) - 2 * e * std::sin(Rad(m)) +
                               4 * e * y * std::sin(Rad(m)) * std::cos(2 * Rad(l0)) -
                               0.5 * y * y * std::sin(4 * Rad(l0)) - 1.25 * e * e * std::sin(2 * Rad(m)));
    const double trueSolar = std::fmod(localMinutes + eot + 4 * longitude - 60 * offset + 2880.0, 1440.0);
    const double hourAngle = trueSolar / 4 < 0 ? trueSolar / 4 + 180 : trueSolar / 4 - 180;
    const double phi = Rad(latitude), delta = Rad(declination), h = Rad(hourAngle);
    const double zenith =
        Deg(std::acos(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h)));
    const double azimuth = Deg(std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi)));
    return {azimuth, 90.0 - zenith};
}

// Minutes after local midnight at which the NOAA sun crosses `zenith` (rising or setting), found by bisection
// between the sun's lowest and highest point of the day.
double NoaaEventMinutes(double longitude, double latitude, int year, int month, int day, int offset, bool rise,
                        double zenith)
{
    const double target = 90.0 - zenith;
    const double noon = 720.0 - 4 * longitude + 60 * offset;
    double low = rise ? noon - 720 : noon, high = rise ? noon : noon + 720;
    for (int i = 0; i < 60; ++i)
    {
        const double mid = (low + high) / 2;
        const bool above = Noaa(longitude, latitude, year, month, day, mid, offset).elevation > target;
        (above == rise ? high : low) = mid;
    }
    return (low + high) / 2;
}

double TextMinutes(const CString& text)
{
    const std::string s = text.GetString();
    return std::stoi(s.substr(0, 2)) * 60.0 + std::stoi(s.substr(3, 2));
}

struct Place
{
    const char* what;
    double longitude, latitude;
    int year, month, day, hour, minute, offset;
};

// Places on both hemispheres, east and west of Greenwich, every season, morning to evening.
const Place kPlaces[] = {
    {"Vienna, midsummer noon, summer time", 16.37, 48.2, 2022, 6, 21, 12, 0, 2},
    {"Vienna, midsummer evening", 16.37, 48.2, 2022, 6, 21, 18, 30, 2},
    {"Vienna, January (month 13 of the year before)", 16.37, 48.2, 2022, 1, 15, 10, 20, 1},
    {"New York, December morning", -74.0, 40.7, 2023, 12, 3, 9, 15, -5},
    {"Sydney, March afternoon", 151.2, -33.87, 2021, 3, 10, 15, 45, 11},
    {"Tokyo, September dawn", 139.7, 35.7, 2024, 9, 1, 6, 0, 9},
    {"Quito, equinox noon", -78.5, -0.22, 2025, 3, 20, 12, 10, -5},
    {"Reykjavik, February, late morning", -21.9, 64.1, 2020, 2, 29, 11, 0, 0},
};
} // namespace LightDlgTest

using namespace LightDlgTest;

TEST(SunPosition, AgreesWithTheNoaaFormulasWithinATenthOfADegree)
{
    TestSupport::ForEachCase(kPlaces,
                             [](const Place& p)
                             {
                                 const NoaaSun want = Noaa(p.longitude, p.latitude, p.year, p.month, p.day,
                                                           p.hour * 60.0 + p.minute, p.offset);
                                 const double azimuth = CLightDlg::ComputeSunAzimuth(
                                     p.longitude, p.latitude, p.year, p.month, p.day, p.hour, p.minute, p.offset);
                                 const double elevation = CLightDlg::ComputeSunElevation(
                                     p.longitude, p.latitude, p.year, p.month, p.day, p.hour, p.minute, p.offset);
                                 EXPECT_NEAR(std::remainder(azimuth - want.azimuth, 360.0), 0.0, 0.1);
                                 EXPECT_NEAR(elevation, want.elevation, 0.1);
                             });
}

// Rise and set are told to the minute, cut towards zero: the text lies within the minute before the NOAA time (found
// by bisection on the NOAA elevation). The allowance of 0.02 minutes beyond it is 0.005 degrees of the earth's turn.
TEST(SunPosition, RiseAndSetAgreeWithTheNoaaSunToTheMinute)
{
    TestSupport::ForEachCase(
        kPlaces,
        [](const Place& p)
        {
            for (std::size_t row = 0; row < CLightDlg::kZeniths.size(); ++row)
            {
                for (bool rise : {true, false})
                {
                    const double zenith = CLightDlg::kZeniths[row];
                    SCOPED_TRACE(std::string(rise ? "rise" : "set") + " at zenith " + std::to_string(zenith));
                    const CString text = CLightDlg::ComputeRiseSetTime(p.longitude, p.latitude, p.year, p.month, p.day,
                                                                       p.offset, rise, zenith);
                    const double lowest = Noaa(p.longitude, p.latitude, p.year, p.month, p.day,
                                               720.0 - 4 * p.longitude + 60 * p.offset + 720.0, p.offset)
                                              .elevation;
                    if (text == "--:--")
                    {
                        EXPECT_GT(lowest, 90.0 - zenith - 0.3) << "the sun stays above that depression";
                        continue;
                    }
                    const double want = std::fmod(
                        NoaaEventMinutes(p.longitude, p.latitude, p.year, p.month, p.day, p.offset, rise, zenith) +
                            1440.0,
                        1440.0);
                    const double diff = std::remainder(TextMinutes(text) - want, 1440.0);
                    EXPECT_GE(diff, -1.02) << text.GetString();
                    EXPECT_LE(diff, 0.02) << text.GetString();
                }
            }
        });
}

TEST(SunPosition, RiseAndSetTextsOfTheKnownDays)
{
    struct Case
    {
        const char* what;
        double latitude;
        int month, day, offset;
        const char* rise;
        const char* set;
    };
    const Case cases[] = {
        {"Vienna, 21 June, summer time", 48.2, 6, 21, 2, "04:53", "20:58"},
        {"Vienna, 15 January (month 13 of 2021)", 48.2, 1, 15, 1, "07:40", "16:27"},
        {"polar night at 80 degrees", 80.0, 1, 15, 1, "--:--", "--:--"},
        {"midnight sun at 80 degrees", 80.0, 6, 21, 2, "--:--", "--:--"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            EXPECT_EQ(CLightDlg::ComputeRiseSetTime(16.37, c.latitude, 2022, c.month, c.day, c.offset, true, 90.83333),
                      c.rise);
            EXPECT_EQ(CLightDlg::ComputeRiseSetTime(16.37, c.latitude, 2022, c.month, c.day, c.offset, false, 90.83333),
                      c.set);
        });
}

TEST(SunPosition, DayFractionsAsClockTexts)
{
    struct Case
    {
        const char* what;
        double fraction;
        const char* text;
    };
    const Case cases[] = {
        {"after midnight counts into the next day, both with a leading zero", 1.25, "06:00"},
        {"two-digit hour and minutes", 0.5 + 10.0 / 1440.0 + 1e-9, "12:10"},
        {"minutes below ten get their zero", 20.0 / 24.0 + 5.0 / 1440.0 + 1e-9, "20:05"},
        {"not a number: no rise or set", std::nan(""), "--:--"},
        {"a rise before local midnight belongs to the evening before", -1.0 / 24.0, "23:00"},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(CLightDlg::FormatDayFraction(c.fraction), c.text); });
}

TEST_F(LightDialog, TypedHourTurnsTheSunAndOkKeepsDateAndPlace)
{
    const INT_PTR result = Run(
        [&](CLightDlg& d)
        {
            EXPECT_EQ(Shown(&d, CLightDlg::kFirstRise), "04:53") << "times shown at set-up";
            EXPECT_EQ(Shown(&d, CLightDlg::kFirstSet), "20:58");
            EXPECT_EQ(Shown(&d, CLightDlg::kFirstRise + 3), "01:28");
            Type(&d, CLightDlg::kHour, "12");
            // Azimuth -29.26, elevation 62.83 (NOAA): horizontal trunc(29.26 - 90) = -60.
            EXPECT_EQ(mScene.SunAzimuth, -60);
            EXPECT_EQ(mScene.SunElevation, 62);
            EXPECT_EQ(Shown(&d, CLightDlg::kHorizontal), "-60");
            EXPECT_FALSE(d.GetDlgItem(CLightDlg::kHorizontal)->IsWindowEnabled()) << "computed: no manual angles";
            EXPECT_TRUE(d.GetDlgItem(CLightDlg::kYear)->IsWindowEnabled());
            Type(&d, CLightDlg::kNorthRotation, "10");
            EXPECT_EQ(mScene.SunAzimuth, -50) << "the north rotation turns the scene's sun";
            const std::string png = KES_BINARY_DIR "/kes_light_dialog_computed.png";
            ASSERT_TRUE(AfxRenderWindowToPng(&d, png.c_str()));
            CRect swatch;
            d.GetDlgItem(CLightDlg::kFirstSwatch + 1)->GetWindowRect(&swatch);
            d.ScreenToClient(&swatch);
            const TestSupport::PngPixels pixels(png);
            CRect client;
            d.GetClientRect(&client);
            // The picture holds the frame: the client area sits below the caption.
            const int top = pixels.Height() - client.Height();
            EXPECT_EQ(
                pixels.At(swatch.CenterPoint().x + (pixels.Width() - client.Width()) / 2, swatch.CenterPoint().y + top),
                RGB(102, 178, 255))
                << "the civil row's colour";
            Click(&d, CLightDlg::kOk);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mScene.SunHour, 12);
    EXPECT_EQ(mScene.NorthRotation, 10.0);
    EXPECT_EQ(mScene.SunFromDate, 1);
    EXPECT_NEAR(mData.mSonnenRotation, (-50 + 90) * std::numbers::pi / 180.0, 1e-12);
}

TEST_F(LightDialog, YearAloneWaitsForTheNextListedChange)
{
    Run(
        [&](CLightDlg& d)
        {
            Type(&d, CLightDlg::kHour, "12");
            // A marker in place of the computed angle: every change hands the dialog's angles to the scene, and
            // only a recomputation replaces it.
            d.Settings().HorizontalAngle = 5;
            Type(&d, CLightDlg::kYear, "2030");
            EXPECT_EQ(mScene.SunAzimuth, 5) << "typed year";
            d.Settings().Year = 2031;
            d.IncValue(CLightDlg::kYear);
            EXPECT_EQ(mScene.SunAzimuth, 5) << "stepped year";
            Type(&d, CLightDlg::kMinute, "1");
            const double azimuth = CLightDlg::ComputeSunAzimuth(16.37, 48.2, 2031, 6, 21, 12, 1, 2);
            EXPECT_EQ(mScene.SunAzimuth, static_cast<int>(std::trunc(-azimuth - 90))) << "the minute turns it";
            Click(&d, IDCANCEL);
        });
}

TEST_F(LightDialog, SteppedValuesAreClamped)
{
    struct Case
    {
        const char* what;
        LONGLONG day, month, year;
        double northRotation;
        LONGLONG wantDay, wantMonth;
        double wantRotation;
    };
    const Case cases[] = {
        {"31 April becomes 30 April", 31, 4, 2022, 0, 30, 4, 0},
        {"29 February 2023 becomes 28", 29, 2, 2023, 0, 28, 2, 0},
        {"29 February 2024 stays", 29, 2, 2024, 0, 29, 2, 0},
        {"month 0 becomes January, the day stays", 31, 0, 2022, 0, 31, 1, 0},
        {"month 13 becomes December", 31, 13, 2022, 0, 31, 12, 0},
        {"a north rotation of 400 becomes 0", 1, 1, 2022, 400, 1, 1, 0},
        {"a north rotation of -359 stays", 1, 1, 2022, -359, 1, 1, -359},
    };
    Run(
        [&](CLightDlg& d)
        {
            TestSupport::ForEachCase(cases,
                                     [&](const Case& c)
                                     {
                                         LightSettings& s = d.Settings();
                                         s.Day = c.day;
                                         s.Month = c.month;
                                         s.Year = c.year;
                                         s.NorthRotation = c.northRotation;
                                         d.IncValue(CLightDlg::kDay);
                                         EXPECT_EQ(s.Day, c.wantDay);
                                         EXPECT_EQ(s.Month, c.wantMonth);
                                         EXPECT_EQ(s.NorthRotation, c.wantRotation);
                                     });
            Click(&d, IDCANCEL);
        });
}

TEST_F(LightDialog, ManualAnglesActAtOnceAndCancelPutsTheLightBack)
{
    mScene.SunFromDate = 0;
    const INT_PTR result = Run(
        [&](CLightDlg& d)
        {
            EXPECT_TRUE(d.GetDlgItem(CLightDlg::kHorizontal)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(CLightDlg::kHour)->IsWindowEnabled()) << "no date while not computed";
            Type(&d, CLightDlg::kIntensity, "40");
            Type(&d, CLightDlg::kHorizontal, "-200");
            EXPECT_EQ(mScene.SunIntensity, 40);
            EXPECT_EQ(mScene.SunAzimuth, 160) << "below -180 raised by a turn";
            Type(&d, CLightDlg::kVertical, "-20");
            EXPECT_EQ(mScene.SunElevation, 0) << "the sun stays above the horizon";
            Type(&d, CLightDlg::kLatitude, "10");
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_light_dialog.png"));
            Click(&d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mScene.SunIntensity, 70);
    EXPECT_EQ(mScene.SunAzimuth, 45);
    EXPECT_EQ(mScene.SunElevation, 30);
    EXPECT_EQ(mScene.Latitude, 48.2) << "place only by OK";
}

// The sun is stored with the case: a light value changed and kept marks the case changed; OK without a change, or
// Cancel that puts the light back, leaves the case as it was.
TEST_F(LightDialog, OnlyAKeptChangeOfTheLightMarksTheCaseChanged)
{
    mScene.SunFromDate = 0;
    // The sun marker's rotation as a stored case has it for the scene's sun.
    mData.mSonnenRotation = (mScene.SunAzimuth + 90) * (std::numbers::pi / 180.0);
    const struct
    {
        const char* what;
        const char* intensity; // null: nothing typed
        UINT closeWith;
        bool marks;
    } rows[] = {
        {"OK without a change", nullptr, CLightDlg::kOk, false},
        {"a new intensity kept with OK", "55", CLightDlg::kOk, true},
        {"a new intensity taken back with Cancel", "20", IDCANCEL, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mData.SetModifiedFlag(FALSE);
        Run(
            [&](CLightDlg& d)
            {
                if (row.intensity != nullptr)
                {
                    Type(&d, CLightDlg::kIntensity, row.intensity);
                }
                Click(&d, row.closeWith);
            });
        EXPECT_EQ(mData.IsModified() != FALSE, row.marks);
    }
    EXPECT_EQ(mScene.SunIntensity, 55);
}

TEST(Compass, IsTheFirstLiveObjectOfItsKind)
{
    C3D_Engine scene;
    EXPECT_EQ(scene.FindCompass(), nullptr) << "none in an empty scene";
    scene.Objects.push_back(std::make_unique<C3D_Object>(1, &scene, 1));
    scene.Objects.push_back(nullptr); // deleted, not yet compacted
    scene.Objects.push_back(std::make_unique<C3D_Object>(2, &scene, C3D_Engine::kCompassKind));
    scene.Objects.push_back(std::make_unique<C3D_Object>(3, &scene, C3D_Engine::kCompassKind));
    ASSERT_NE(scene.FindCompass(), nullptr);
    EXPECT_EQ(scene.FindCompass()->ID, 2);
}

TEST_F(LightDialog, NorthCrossStandsWhereTheSceneWindRoseIs)
{
    auto compass = std::make_unique<C3D_Object>(7, &mScene, C3D_Engine::kCompassKind);
    compass->Pos = {1500.0, -300.0, 0.0};
    compass->Yaw = 30.0;
    mScene.Objects.push_back(std::move(compass));
    Run(
        [&](CLightDlg& d)
        {
            EXPECT_EQ(d.Settings().NorthRotation, 30.0);
            EXPECT_EQ(Shown(&d, CLightDlg::kNorthCrossX), "15.0");
            EXPECT_EQ(Shown(&d, CLightDlg::kNorthCrossY), "-3.0");
            Click(&d, IDCANCEL);
        });
}

namespace LightDlgTest
{
// The movie view that drives the 3D view: the light dialog's own view, with a list and a background object.
class DrivingMovieView final : public ISourceViews
{
public:
    explicit DrivingMovieView(CMvView*& view) : mView(view) {}
    CMvView* GetActiveMovieView() override { return mView; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}

private:
    CMvView*& mView;
};

// The roses of the list marked north (north crosses), respectively not.
std::vector<C2D_Kompass*> Roses(const CMvList& list, bool north)
{
    std::vector<C2D_Kompass*> roses;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        if (auto* rose = dynamic_cast<C2D_Kompass*>(list.GetAt(i)); rose != nullptr && rose->IsNorth() == north)
        {
            roses.push_back(rose);
        }
    }
    return roses;
}

// Where the middle of a rose's picture is in the scene.
MvPoint Middle(const C2D_Kompass& rose)
{
    const MvRect box = rose.GetMaxRect();
    return rose.GetTransf().DirectTransf(MvPoint{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0});
}

bool HasUndoRecordOfAdding(const CMvView& view, const CMvObject* object)
{
    for (const MvUndoRecord& record : view.GetUndoRecords())
    {
        if (record.obj == object && record.kind == MvUndoRecord::kAdded)
        {
            return true;
        }
    }
    return false;
}
} // namespace LightDlgTest

// The north cross and the sun rose in the movie view, with the 3D view open (the wind-rose pictures the build
// writes into the program folder).
class WindRoses : public LightDialog
{
protected:
    void SetUp() override
    {
        LightDialog::SetUp();
        mBackground = new CMvObject(&mData, "Hintergrund");
        mList.Add(mBackground);
        mView->SetMvList(&mList);
        mView->SetBackgroundObj(mBackground);
        SetSourceViews(&mSources);
        SetProgramFolder(std::filesystem::path(KES_STANDARD3D_DIR).parent_path().string().c_str());
        mScene.View = &mView3D;
    }
    void TearDown() override
    {
        mScene.View = nullptr;
        mScene.Objects.clear();
        SetSourceViews(nullptr);
        SetProgramFolder("");
        LightDialog::TearDown();
    }

    CMvList mList;
    CMvObject* mBackground = nullptr;
    LightDlgTest::DrivingMovieView mSources{mView};
    C3D_View mView3D;
};

TEST_F(WindRoses, TheWindRoseIsMadeOnceWithOneNorthCross)
{
    EXPECT_EQ(mScene.CreateCompass(CDPoint(500.0, 300.0), 0.0), mScene.FindCompass());
    C3D_Object* compass = mScene.FindCompass();
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(mScene.CreateCompass(CDPoint(0.0, 0.0), 45.0), compass) << "asked again: the same";
    EXPECT_EQ(compass->Kind, C3D_Engine::kCompassKind);
    EXPECT_EQ(compass->Name, "Kompass");
    EXPECT_EQ(compass->ModelPath, GetRootDirectory() + "\\Standard3D/WindroseSonnenstand.veskpkg");
    EXPECT_TRUE(std::filesystem::exists(std::string(KES_STANDARD3D_DIR) + "/WindroseSonnenstand.veskpkg"));
    EXPECT_EQ(compass->Pos[0], 500.0);
    EXPECT_EQ(compass->Pos[1], 300.0);
    EXPECT_TRUE(LightDlgTest::Roses(mList, false).empty());
    const std::vector<C2D_Kompass*> roses = LightDlgTest::Roses(mList, true);
    ASSERT_EQ(roses.size(), 1u);
    C2D_Kompass* cross = roses[0];
    EXPECT_EQ(mScene.Compass, cross);
    EXPECT_EQ(compass->Obj2D, cross);
    EXPECT_TRUE(cross->IsNorth());
    EXPECT_FALSE(cross->IsSun());
    EXPECT_EQ(cross->GetID_3D(), compass->ID);
    EXPECT_EQ(cross->Get3DType(), C3D_Engine::kCompassRoseType);
    EXPECT_TRUE(cross->GetShowIn3D());
    EXPECT_EQ(cross->GetName(), "Kompass");
    EXPECT_EQ(cross->GetParent(), mBackground);
    EXPECT_TRUE(LightDlgTest::HasUndoRecordOfAdding(*mView, cross));
    const MvRect picture = cross->GetMaxRect();
    EXPECT_DOUBLE_EQ(cross->GetScale().x * picture.Width(), 200.0) << "two metres across";
    EXPECT_DOUBLE_EQ(cross->GetScale().y * picture.Height(), 200.0);
    EXPECT_EQ(cross->GetOrigin(), (MvPoint{501.0, 301.0}));
}

TEST_F(WindRoses, WithoutA3DViewNoWindRoseIsMade)
{
    mScene.View = nullptr;
    EXPECT_EQ(mScene.CreateCompass(CDPoint(0.0, 0.0), 0.0), nullptr);
    EXPECT_TRUE(mScene.Objects.empty());
    EXPECT_TRUE(LightDlgTest::Roses(mList, true).empty());
}

TEST_F(WindRoses, AWindRoseTakesTheNorthCrossTheViewHas)
{
    auto* loaded = new C2D_Kompass(&mData, "Kompass");
    loaded->SetNorth(true);
    mList.Add(loaded);
    C3D_Object* compass = mScene.CreateCompass(CDPoint(0.0, 0.0), 10.0);
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(LightDlgTest::Roses(mList, true).size(), 1u);
    EXPECT_EQ(compass->Obj2D, loaded);
    EXPECT_EQ(mScene.Compass, loaded);
    EXPECT_EQ(loaded->GetID_3D(), compass->ID);
}

// "Norden anzeigen" makes the wind rose with its cross, turned by the north rotation and centred on the north cross
// position; the position typed later moves the 3D rose at once and the cross with OK. Taking north away takes the
// cross (and the 3D rose's link to it) away.
TEST_F(WindRoses, ShowingNorthPlacesTheCrossAndTheWindRose)
{
    mScene.NorthCrossX = 12.0;
    mScene.NorthCrossY = -4.0;
    mScene.NorthRotation = 30.0;
    Run(
        [&](CLightDlg& d)
        {
            Click(&d, CLightDlg::kShowNorth);
            C3D_Object* compass = mScene.FindCompass();
            ASSERT_NE(compass, nullptr);
            EXPECT_EQ(compass->Visible, 1);
            EXPECT_EQ(compass->Yaw, 30.0);
            ASSERT_EQ(LightDlgTest::Roses(mList, true).size(), 1u);
            C2D_Kompass* cross = LightDlgTest::Roses(mList, true)[0];
            EXPECT_EQ(d.HeldNorthCross2D(), cross);
            EXPECT_NEAR(cross->GetRotation(), 30.0 * std::numbers::pi / 180.0, 1e-12)
                << "turned as the updates turn it, so the cross reads back the rotation it was given";
            EXPECT_NEAR(LightDlgTest::Middle(*cross).x, 1200.0, 1e-9) << "centred on the position, turned as well";
            EXPECT_NEAR(LightDlgTest::Middle(*cross).y, -400.0, 1e-9);
            EXPECT_NEAR(cross->GetScale().x * cross->GetMaxRect().Width(), 200.0, 1e-9);
            mView->SetViewCentre(MvPoint{1200.0, -400.0});
            mView->SetViewScale(1.0);
            ASSERT_TRUE(mView->SaveRenderTargetAsPng(KES_BINARY_DIR "/kes_light_north_cross.png"));
            Type(&d, CLightDlg::kNorthCrossX, "15");
            EXPECT_EQ(compass->Pos[0], 1500.0);
            EXPECT_EQ(compass->Pos[1], -400.0);
            Click(&d, CLightDlg::kOk);
        });
    ASSERT_EQ(LightDlgTest::Roses(mList, true).size(), 1u);
    C2D_Kompass* cross = LightDlgTest::Roses(mList, true)[0];
    EXPECT_NEAR(LightDlgTest::Middle(*cross).x, 1500.0, 1e-9);
    EXPECT_NEAR(LightDlgTest::Middle(*cross).y, -400.0, 1e-9);
    EXPECT_EQ(mScene.Compass, cross);
    EXPECT_EQ(mScene.ShowNorth, 1);
    EXPECT_EQ(mScene.NorthCrossX, 15.0);
    EXPECT_EQ(mScene.SunDialogValue2, 1);

    Run(
        [&](CLightDlg& d)
        {
            EXPECT_EQ(d.HeldNorthCross2D(), cross) << "the scene's cross, found again";
            EXPECT_NEAR(d.Settings().NorthCrossX, 15.0, 1e-9) << "read back from the cross's middle";
            EXPECT_NEAR(d.Settings().NorthRotation, 30.0, 1e-9);
            Click(&d, CLightDlg::kShowNorth);
            EXPECT_TRUE(LightDlgTest::Roses(mList, true).empty());
            EXPECT_EQ(mScene.FindCompass()->Obj2D, nullptr);
            Click(&d, CLightDlg::kOk);
        });
    EXPECT_EQ(mScene.Compass, nullptr);
    EXPECT_EQ(mScene.ShowNorth, 0);
    EXPECT_EQ(mScene.SunDialogValue2, 0);
}

// The scene object keeps pointing at a cross or rose deleted in the 2D view; set-up takes only those the view still
// holds.
TEST_F(WindRoses, RosesDeletedInTheViewAreNotTakenAgain)
{
    auto* cross = new C2D_Kompass(&mData, "Kompass");
    cross->SetNorth(true);
    auto* rose = new C2D_Kompass(&mData, "Richtung der Sonne");
    rose->SetSun(true);
    mList.Add(cross);
    mList.Add(rose);
    mScene.Compass = cross;
    mScene.SunObject2D = rose;
    mScene.ShowSunIn2D = 1;
    ASSERT_TRUE(mView->Remove(cross));
    ASSERT_TRUE(mView->Remove(rose));
    mScene.SunFromDate = 0;
    Run(
        [&](CLightDlg& d)
        {
            EXPECT_EQ(d.HeldNorthCross2D(), nullptr);
            EXPECT_EQ(d.HeldSunRose2D(), nullptr);
            EXPECT_EQ(d.Settings().ShowSunIn2D, 0);
            Click(&d, IDCANCEL);
        });
    // Cancel brings "Sonnenstand in 2D anzeigen" back as the scene had it, with a new rose.
    const std::vector<C2D_Kompass*> roses = LightDlgTest::Roses(mList, false);
    ASSERT_EQ(roses.size(), 1u);
    EXPECT_EQ(mScene.SunObject2D, roses[0]);
}

// The sun rose points to the sun: made when "Sonnenstand in 2D anzeigen" is checked, turned by the horizontal angle
// plus a quarter turn and kept by OK, shown only while the sun is above the horizon.
TEST_F(WindRoses, TheSunRoseFollowsTheSunsDirection)
{
    mScene.NorthCrossX = 10.0;
    mScene.NorthCrossY = 10.0;
    Run(
        [&](CLightDlg& d)
        {
            Type(&d, CLightDlg::kHour, "12");
            ASSERT_EQ(LightDlgTest::Roses(mList, false).size(), 1u) << "a computed sun gets its rose at once, hidden";
            C2D_Kompass* rose = LightDlgTest::Roses(mList, false)[0];
            EXPECT_FALSE(rose->IsVisible());
            Click(&d, CLightDlg::kShowSunIn2D);
            EXPECT_EQ(d.HeldSunRose2D(), rose);
            EXPECT_TRUE(rose->IsVisible());
            EXPECT_TRUE(rose->IsSun());
            EXPECT_FALSE(rose->IsNorth());
            EXPECT_EQ(rose->GetName(), "Richtung der Sonne");
            EXPECT_EQ(rose->GetScale(), (MvPoint{0.6, 0.6}));
            EXPECT_NEAR(rose->GetRotation(), (-60 + 90) * std::numbers::pi / 180.0, 1e-12);
            EXPECT_TRUE(LightDlgTest::HasUndoRecordOfAdding(*mView, rose));
            mView->SetViewCentre(MvPoint{1250.0, 1250.0});
            mView->SetViewScale(1.0);
            ASSERT_TRUE(mView->SaveRenderTargetAsPng(KES_BINARY_DIR "/kes_light_sun_rose.png"));
            Click(&d, CLightDlg::kOk);
        });
    ASSERT_EQ(LightDlgTest::Roses(mList, false).size(), 1u);
    C2D_Kompass* rose = LightDlgTest::Roses(mList, false)[0];
    EXPECT_EQ(mScene.SunObject2D, rose);
    EXPECT_EQ(mScene.ShowSunIn2D, 1);
    EXPECT_TRUE(rose->IsVisible());

    Run(
        [&](CLightDlg& d)
        {
            EXPECT_EQ(d.HeldSunRose2D(), rose);
            Type(&d, CLightDlg::kHour, "23");
            EXPECT_LT(d.Settings().VerticalAngle, 0);
            Click(&d, CLightDlg::kOk);
        });
    EXPECT_FALSE(rose->IsVisible()) << "the sun is down";
    EXPECT_EQ(LightDlgTest::Roses(mList, false).size(), 1u);
}

TEST_F(WindRoses, ASunRoseWithoutItsPictureIsReported)
{
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "kes_light_no_pictures";
    std::filesystem::create_directories(empty);
    SetProgramFolder(empty.string().c_str());
    mScene.SunFromDate = 0;
    TestSupport::TakeMessageBoxTexts();
    Run(
        [&](CLightDlg& d)
        {
            Click(&d, CLightDlg::kShowSunIn2D);
            EXPECT_EQ(TestSupport::TakeMessageBoxTexts().size(), 1u);
            EXPECT_EQ(d.HeldSunRose2D(), nullptr);
            Click(&d, IDCANCEL);
        });
    EXPECT_TRUE(LightDlgTest::Roses(mList, false).empty());
}
