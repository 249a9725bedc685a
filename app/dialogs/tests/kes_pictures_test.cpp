// The program's own pictures: registered under their numbers, of the sizes the bars and dialogs expect, and showing
// what they stand for at known pixels.
#include "app/dialogs/kes_pictures.h"
#include "app/ids/kes_ids.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
COLORREF PixelOf(const CBitmap& bitmap, int x, int y)
{
    cairo_surface_t* image = bitmap.GetImage();
    cairo_surface_flush(image);
    const unsigned char* bytes = cairo_image_surface_get_data(image);
    const auto v = *reinterpret_cast<const uint32_t*>(bytes + y * cairo_image_surface_get_stride(image) + x * 4);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

TEST(KesPictures, StripsHaveOneImagePerButtonInTheBarsSize)
{
    RegisterKesPictures();
    struct Case
    {
        const char* what;
        UINT id;
        int w;
        int h;
        int images;
    };
    const Case cases[] = {
        {"vehicles 1 to 8, large", IDB_DIA_FZG_1_8_GROSS, 40, 36, 8},
        {"vehicles 9 to 16, medium", IDB_DIA_FZG_9_16_MITTEL, 30, 27, 8},
        {"diagram settings, small", IDB_DIA_TB_KLEIN, 20, 18, 7},
        {"movie tools, medium", IDB_MOVIE_MITTEL, 30, 27, 4},
        {"main frame: standard, large", IDB_TB_STANDARD_GROSS, 40, 36, 8},
        {"main frame: editing, small", IDB_TB_BEARBEITEN_KLEIN, 20, 18, 3},
        {"main frame: tools, medium", IDB_TB_TOOLS_MITTEL, 30, 27, 9},
        {"main frame: path-time data 9 to 16, large", IDB_TB_WZ_9_BIS_16_GROSS, 40, 36, 8},
        {"main frame: modules, medium", IDB_TB_MODULE_MITTEL, 30, 27, 12},
        {"main frame: pedestrian modules, small", IDB_TB_FUSSGAENGER_KLEIN, 20, 18, 4},
        {"main frame: collision, large", IDB_TB_KOLLISION_GROSS, 40, 36, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBitmap strip;
        ASSERT_TRUE(strip.LoadBitmap(c.id));
        EXPECT_EQ(strip.GetBitmapDimension(), CSize(c.w * c.images, c.h));
        EXPECT_EQ(PixelOf(strip, 0, 0), kPictureTransparent) << "the corners are see-through";
    }
}

TEST(KesPictures, VehicleButtonsShowTheVehiclesColours)
{
    RegisterKesPictures();
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_DIA_FZG_1_8_GROSS));
    // Left of the number on each disc: vehicle 1 red, vehicle 2 blue, vehicle 3 green.
    EXPECT_EQ(PixelOf(strip, 8, 18), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(strip, 40 + 8, 18), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(strip, 80 + 8, 18), RGB(0, 128, 0));
    const std::string file = testing::TempDir() + "kes_pictures_fzg.png";
    EXPECT_EQ(cairo_surface_write_to_png(strip.GetImage(), file.c_str()), CAIRO_STATUS_SUCCESS);
}

TEST(KesPictures, MainFrameButtonsShowWhatTheyStandFor)
{
    RegisterKesPictures();
    CBitmap standard;
    ASSERT_TRUE(standard.LoadBitmap(IDB_TB_STANDARD_GROSS));
    // Images of 40 x 36 hold a 34-pixel glyph 3 pixels from the left and 1 from the top.
    EXPECT_EQ(PixelOf(standard, 3 * 40 + 8, 16), RGB(40, 60, 140)) << "the save button's disk";
    EXPECT_EQ(PixelOf(standard, 1 * 40 + 10, 20), RGB(240, 200, 80)) << "the open button's folder";
    CBitmap vehicles;
    ASSERT_TRUE(vehicles.LoadBitmap(IDB_TB_WZ_1_BIS_8_GROSS));
    EXPECT_EQ(PixelOf(vehicles, 40 + 8, 18), RGB(0, 0, 255)) << "vehicle 2's path-time data in its colour";
    const std::string file = testing::TempDir() + "kes_pictures_main_frame.png";
    CBitmap tools;
    ASSERT_TRUE(tools.LoadBitmap(IDB_TB_TOOLS_GROSS));
    EXPECT_EQ(cairo_surface_write_to_png(tools.GetImage(), file.c_str()), CAIRO_STATUS_SUCCESS);
}

TEST(KesPictures, PhasePicturesLightTheirLamps)
{
    RegisterKesPictures();
    struct Case
    {
        const char* what;
        UINT id;
        int y;
        COLORREF lamp;
    };
    // Lamps of 32 x 32 pictures: red at y 6, yellow at 16, green at 26 (x 16).
    const Case cases[] = {
        {"green", IDB_AMPEL_GRUEN, 26, RGB(0, 200, 60)},
        {"red", IDB_AMPEL_ROT, 6, RGB(230, 0, 0)},
        {"red and yellow: red", IDB_AMPEL_ROT_GELB, 6, RGB(230, 0, 0)},
        {"red and yellow: yellow", IDB_AMPEL_ROT_GELB, 16, RGB(255, 200, 0)},
        {"off: green dark", IDB_AMPEL_AUS, 26, RGB(40, 80, 50)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(c.id));
        EXPECT_EQ(picture.GetBitmapDimension(), CSize(32, 32));
        EXPECT_EQ(PixelOf(picture, 16, c.y), c.lamp);
    }
    CBitmap folder;
    ASSERT_TRUE(folder.LoadBitmap(IDB_ORDNER));
    EXPECT_EQ(PixelOf(folder, 12, 12), RGB(240, 200, 80)) << "the folder's face";
    EXPECT_FALSE(CBitmap().LoadBitmap(4711)) << "no picture under another number";
}
} // namespace
