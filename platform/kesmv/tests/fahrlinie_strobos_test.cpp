// Strobe images of a path line and the sight lines drawn from them, against the closed form of a vehicle that drives
// at constant speed: 36 km/h (10 m/s) over a path line of 30 m along x, so that at document time t it stands at
// x = 3000 - 1000 (t - time offset) centimetres.
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_view.h"
#include "testing/desktop/font_caches.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class Strobos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSavedPhaseLimits = KesCfg.mPhaseLimits;
        mSavedDashed = KesCfg.mStrobosDashed;
        Reset();
        mList.SetRoot(new CMvMovieRoot(&mData, "Movieablauf (Einstellungen)"));
        mGrid = new CMvGrid(&mData, "Hintergrund");
        mGrid->SetObjId(110);
        mGrid->SetParent(mList.GetRoot());
        mList.Add(mGrid);
        mLine0 = AddVehicle(0, MvPoint{0, 0}, MvPoint{3000, 0});
        mView.SetMvList(&mList);
        mView.SetKesData(&mData);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.2);
        mView.SetViewCentre(MvPoint{1500, 0});
    }
    void TearDown() override
    {
        KesCfg.mPhaseLimits = mSavedPhaseLimits;
        KesCfg.mStrobosDashed = mSavedDashed;
    }

    // Vehicle 0 alone drives for 3 s; strobes every 0.5 s from the movie's start, no phase limits, solid.
    void Reset()
    {
        KesCfg.mPhaseLimits = false;
        KesCfg.mStrobosDashed = false;
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            mData.WZDat(n).Loeschen();
            mData.UPa(n).mZeitOffset = 0.0;
        }
        Drive(0, {3.0});
        mData.mStrobos = 1;
        mData.mStroboIntervall = 0.5;
        mData.mStroboBeginn = 0;
        mData.mStroboNurBisNull = 0;
    }

    // Vehicle n drives at 36 km/h through phases of the given durations (kinds 1, 2, ...), from document time 0.
    void Drive(int n, std::vector<double> durations)
    {
        CWegZeitDat& wz = mData.WZDat(n);
        wz.Loeschen();
        for (size_t k = 0; k < durations.size(); ++k)
        {
            wz.SetPhase(static_cast<int>(k), static_cast<int>(k) + 1, 36.0, 0.0, durations[k]);
        }
    }

    CFahrlinie* AddVehicle(int n, MvPoint from, MvPoint to)
    {
        auto* line = new CFahrlinie(&mData, n, "Fahrlinie");
        line->SetObjId(1800 + n);
        line->SetParent(mGrid);
        CPath path;
        path.MoveTo(from.x, from.y);
        path.LineTo(to.x, to.y);
        line->SetPath(path);
        mList.Add(line);
        auto* fzg = new CMvFzg(&mData, n, "Fahrzeug");
        fzg->SetObjId(1000 + n);
        fzg->SetParent(line);
        fzg->Build();
        fzg->GetPaintAttr().SetFgRGBColor(RGB(0, 0, 255));
        mList.Add(fzg);
        return line;
    }

    std::vector<double> Times() const
    {
        std::vector<double> times;
        for (const CFahrlinie::Strobo& s : mLine0->GetStrobos())
        {
            times.push_back(s.time);
        }
        return times;
    }

    CKesData mData;
    CMvList mList{1};
    CMvGrid* mGrid = nullptr;
    CFahrlinie* mLine0 = nullptr;
    CMvView mView;
    bool mSavedPhaseLimits = true;
    bool mSavedDashed = false;
};

TEST_F(Strobos, ImagesStandAtTheMomentsTheSettingsAskFor)
{
    const struct
    {
        const char* what;
        std::function<void(CKesData&)> setup;
        std::vector<double> times;
    } cases[] = {
        {"every 0.5 s from the movie's start", [](CKesData&) {}, {3, 2.5, 2, 1.5, 1, 0.5, 0}},
        {"the movie starts earlier than the vehicle's data: only its moments within them",
         [](CKesData& d)
         {
             d.mStroboIntervall = 0.75;
             d.WZDat(2).SetPhase(0, 1, 36.0, 0.0, 4.0);
         },
         {2.5, 1.75, 1, 0.25}},
        {"counted from the movie's end",
         [](CKesData& d)
         {
             d.mStroboIntervall = 0.75;
             d.mStroboBeginn = 2;
         },
         {3, 2.25, 1.5, 0.75, 0}},
        {"counted from t = 0 both ways, the data shifted by -1 s",
         [](CKesData& d)
         {
             d.mStroboBeginn = 1;
             d.UPa(0).mZeitOffset = -1.0;
         },
         {2, 1.5, 1, 0.5, 0, -0.5, -1}},
        {"only up to t = 0",
         [](CKesData& d)
         {
             d.mStroboBeginn = 1;
             d.mStroboNurBisNull = 1;
             d.UPa(0).mZeitOffset = -1.0;
         },
         {2, 1.5, 1, 0.5, 0}},
        {"no interval: no images", [](CKesData& d) { d.mStroboIntervall = 0.0; }, {}},
        {"phase limits alone: at each boundary of the data",
         [](CKesData& d)
         {
             d.mStroboIntervall = 0.0;
             KesCfg.mPhaseLimits = true;
             d.WZDat(0).Loeschen();
             d.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 1.0);
             d.WZDat(0).SetPhase(1, 2, 36.0, 0.0, 2.0);
         },
         {3, 1, 0}},
        {"phase limits with the interval: a moment on a boundary drawn once",
         [](CKesData& d)
         {
             d.mStroboIntervall = 1.0;
             KesCfg.mPhaseLimits = true;
             d.WZDat(0).Loeschen();
             d.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 1.5);
             d.WZDat(0).SetPhase(1, 2, 36.0, 0.0, 1.5);
         },
         {3, 2, 1.5, 1, 0}},
        {"strobes switched off", [](CKesData& d) { d.mStrobos = 0; }, {}},
        {"a vehicle without path-time data", [](CKesData& d) { d.WZDat(0).Loeschen(); }, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Reset();
        c.setup(mData);
        mLine0->BuildStrobos();
        const std::vector<double> times = Times();
        ASSERT_EQ(times.size(), c.times.size());
        for (size_t i = 0; i < times.size(); ++i)
        {
            EXPECT_NEAR(times[i], c.times[i], 1e-9) << i;
            const CMvTransf& at = mLine0->GetStrobos()[i].transf;
            EXPECT_NEAR(at.GetOrigin().x, 3000 - 1000 * (times[i] - mData.UPa(0).mZeitOffset), 1e-6) << i;
            EXPECT_NEAR(at.GetOrigin().y, 0.0, 1e-9) << i;
            EXPECT_NEAR(at.GetRotation(), 0.0, 1e-12) << i;
        }
    }
}

TEST_F(Strobos, ATotalRebuildTakesTheVehiclesNewOutline)
{
    mData.mStroboIntervall = 1.0;
    mLine0->BuildStrobos();
    CMvFzg* fzg = mLine0->GetFzgObject();
    mData.KfzDat(0).mLaenge = 9.0;
    fzg->Build();
    const auto paintedLength = [this]
    {
        // The outline the images are drawn with, measured by where a picture shows ink along the body's middle.
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
        cairo_t* cr = cairo_create(image);
        mView.Render(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // The image at t = 2 s stands at x = 1000: its rear edge is at 1000 - length / 2.
        int ink = -1;
        const int row = 150 + 10; // y = -50, inside the body
        for (int px = 0; px < 100; ++px)
        {
            const uint32_t v = *reinterpret_cast<const uint32_t*>(data + row * stride + px * 4);
            if ((v & 0xFFFFFF) != 0xFFFFFF && ink < 0)
            {
                ink = px;
            }
        }
        cairo_surface_destroy(image);
        return ink;
    };
    // Scene x = 1500 + (px - 200) / 0.2: the rear edge of a 4.5 m body at x = 775 is pixel 55, of a 9 m body at
    // x = 550 pixel 10.
    EXPECT_NEAR(paintedLength(), 55, 1) << "a plain rebuild keeps the outline it took";
    mLine0->BuildStrobos();
    EXPECT_NEAR(paintedLength(), 55, 1);
    mLine0->ForceTotalStrobosReBuild();
    EXPECT_TRUE(mLine0->GetStrobos().empty());
    mLine0->BuildStrobos();
    EXPECT_NEAR(paintedLength(), 10, 1) << "the new outline after a total rebuild";
}

TEST_F(Strobos, SightLinesAreDrawnFromEachImageTowardWhereTheirTargetIsThen)
{
    // Vehicle 1 drives 30 m along y from (1000, -2000), so at time t it stands at (1000, 1000 - 1000 t).
    Drive(1, {3.0});
    CFahrlinie* line1 = AddVehicle(1, MvPoint{1000, -2000}, MvPoint{1000, 1000});
    CMvFzg* fzg0 = mLine0->GetFzgObject();
    auto* toVehicle = new CMvSichtLin(&mData, "1->2", 0, 1);
    toVehicle->SetParent(fzg0);
    toVehicle->SetOrigin(MvPoint{50, 30});
    toVehicle->SetObjects(nullptr, line1->GetFzgObject());
    toVehicle->GetPaintAttr().SetFgRGBColor(RGB(0, 128, 0));
    mList.Add(toVehicle);
    auto* ahead = new CMvSichtLin(&mData, "Blickrichtung", 0, -1);
    ahead->SetParent(fzg0);
    ahead->SetOrigin(MvPoint{50, 30});
    ahead->SetPolar(500, 0.0);
    mList.Add(ahead);
    for (CFahrlinie* l : {mLine0, line1})
    {
        l->OnTimeChanged(&mView);
    }
    mData.mStroboIntervall = 1.0;
    mLine0->BuildStrobos();
    EXPECT_FALSE(mLine0->IsSLStrobosModified());

    const std::vector<CFahrlinie::StroboLine>& lines = mLine0->GetSichtLinStrobos();
    ASSERT_EQ(lines.size(), 2 * 4U) << "two lines from each of the four images";
    const double times[] = {3, 2, 1, 0};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(times[i]);
        const double x = 3000 - 1000 * times[i] + 50;
        const CFahrlinie::StroboLine& to = lines[i];
        EXPECT_NEAR(to.start.x, x, 1e-6);
        EXPECT_NEAR(to.start.y, 30, 1e-6);
        EXPECT_NEAR(to.end.x, 1000, 1e-6) << "vehicle 1 where it is at that moment";
        EXPECT_NEAR(to.end.y, 1000 - 1000 * times[i], 1e-6);
        EXPECT_EQ(to.color, RGB(0, 128, 0));
        const CFahrlinie::StroboLine& fixed = lines[4 + i];
        EXPECT_NEAR(fixed.end.x, x + 500, 1e-6) << "a line without target turns and moves with the image";
        EXPECT_NEAR(fixed.end.y, 30, 1e-6);
    }

    // A change of the sight lines is taken only once they are marked as changed.
    toVehicle->SetVisible(0);
    mLine0->BuildSichtLinForStrobos();
    EXPECT_EQ(mLine0->GetSichtLinStrobos().size(), 8U);
    mLine0->SetSLStrobosModified();
    mLine0->BuildSichtLinForStrobos();
    EXPECT_EQ(mLine0->GetSichtLinStrobos().size(), 4U);
}

TEST_F(Strobos, ImagesAreDrawnInTheVehiclesColourSolidOrDashed)
{
    mData.mStroboIntervall = 1.0;
    const auto edgeInk = [this](bool dashed, const char* name)
    {
        KesCfg.mStrobosDashed = dashed;
        mLine0->BuildStrobos();
        const std::string file = ::testing::TempDir() + name;
        EXPECT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // The side y = -90 of the image at x = 1000 lies between rows 167 and 168, from pixel 55 to 139.
        int ink = 0;
        for (int px = 60; px < 135; ++px)
        {
            bool inked = false;
            for (int row : {167, 168})
            {
                const uint32_t v = *reinterpret_cast<const uint32_t*>(data + row * stride + px * 4);
                inked = inked || (v & 0xFFFFFF) != 0xFFFFFF;
                if ((v & 0xFFFFFF) != 0xFFFFFF)
                {
                    EXPECT_GT(v & 0xFF, (v >> 16) & 0xFF) << "blue, the vehicle's colour, at " << px;
                }
            }
            ink += inked ? 1 : 0;
        }
        const uint32_t between = *reinterpret_cast<const uint32_t*>(data + 168 * stride + 200 * 4);
        EXPECT_EQ(between & 0xFFFFFF, 0xFFFFFFU) << "nothing between the images at x = 1500";
        cairo_surface_destroy(image);
        return ink;
    };
    EXPECT_EQ(edgeInk(false, "kesmv_strobos_solid.png"), 75) << "a solid side";
    const int dashed = edgeInk(true, "kesmv_strobos_dashed.png");
    EXPECT_GT(dashed, 20);
    EXPECT_LT(dashed, 70) << "a dashed side has gaps";

    mLine0->GetFzgObject()->SetVisible(0);
    EXPECT_EQ(edgeInk(false, "kesmv_strobos_hidden.png"), 0) << "a hidden vehicle shows no images";
}
} // namespace
