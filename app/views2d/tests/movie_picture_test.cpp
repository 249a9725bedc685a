// Pictures of the movie view at three times of a played movie: each vehicle is drawn where its path-time data put
// it on its path line, and nowhere else.
#include "movie_fixture.h"

#include "testing/desktop/font_caches.h"

#include <cairo.h>

#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr double kPixelsPerCm = 0.1;

class MoviePictures : public MovieProgram
{
protected:
    // Vehicle 1 along x at 36 km/h for 3 s (30 m, ending at the origin), vehicle 2 along y at 18 km/h for 3 s
    // (15 m, ending 10 m south of the origin); both drawn filled.
    void SetUp() override
    {
        MovieProgram::SetUp();
        OpenCrossingRuns([](CKesData&) {}, true);
        for (int n = 0; n < 2; ++n)
        {
            mView->GetFzg(n)->SetWorkMode(CMvObject::WorkModeFilled);
            mView->GetFzg(n)->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
            mView->GetFzg(n)->GetPaintAttr().SetBgRGBColor(n == 0 ? RGB(220, 30, 30) : RGB(30, 30, 220));
        }
        mView->SetViewScale(kPixelsPerCm);
        mView->SetViewCentre(MvPoint{-1500, -1000});
    }

    // Colour of the view's picture at a scene point.
    COLORREF PixelAt(const std::string& file, double x, double y)
    {
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        const MvPoint centre = mView->GetViewCentre();
        const int px = static_cast<int>(cairo_image_surface_get_width(png) / 2 + (x - centre.x) * kPixelsPerCm);
        const int py = static_cast<int>(cairo_image_surface_get_height(png) / 2 - (y - centre.y) * kPixelsPerCm);
        const unsigned char* bytes = cairo_image_surface_get_data(png);
        const auto v = *reinterpret_cast<const uint32_t*>(bytes + py * cairo_image_surface_get_stride(png) + px * 4);
        cairo_surface_destroy(png);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    std::string Picture(double t)
    {
        const std::string file =
            testing::TempDir() + "movie_" + std::to_string(::getpid()) + "_" + std::to_string(t) + ".png";
        mView->SetMovieTime(t, 1);
        mView->Invalidate(FALSE);
        EXPECT_TRUE(mView->SaveToPng(file.c_str()));
        return file;
    }
};

TEST_F(MoviePictures, VehiclesStandWhereTheirDataPutThemAtThreeTimes)
{
    const struct
    {
        const char* what;
        double t;
        double x1; // centre of vehicle 1 on its line along x
        double y2; // centre of vehicle 2 on its line along y
    } rows[] = {
        {"start", 3.0, -3000, -2500},
        {"half way", 1.5, -1500, -1750},
        {"end", 0.0, 0, -1000},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string file = Picture(row.t);
        EXPECT_EQ(PixelAt(file, row.x1, 0), RGB(220, 30, 30));
        EXPECT_EQ(PixelAt(file, 0, row.y2), RGB(30, 30, 220));
        // Ahead of and behind each vehicle (beyond half its length of 4.5 m) only its path line or nothing.
        EXPECT_NE(PixelAt(file, row.x1 + 400, 60), RGB(220, 30, 30));
        EXPECT_NE(PixelAt(file, row.x1 - 400, 60), RGB(220, 30, 30));
        EXPECT_EQ(PixelAt(file, row.x1, 600), kWhite);
        ::unlink(file.c_str());
    }
}
} // namespace
