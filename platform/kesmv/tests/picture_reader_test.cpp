#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/picture_reader.h"
#include "testing/libjpeg_file.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace
{
// A 64 x 32 picture: red left half, blue right half, encoded by the JPEG library itself.
std::vector<unsigned char> EncodeJpeg()
{
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x < 32 ? 255 : 0), 0,
                                         static_cast<unsigned char>(x < 32 ? 0 : 255)});
        }
    }
    return TestSupport::EncodeWithLibjpeg(pixels, 64, 32, 3, JCS_RGB, 95);
}

std::vector<unsigned char> EncodePng(int w, int h, uint32_t rgb)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length)
        {
            auto* v = static_cast<std::vector<unsigned char>*>(closure);
            v->insert(v->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

uint32_t Pixel(cairo_surface_t* image, int x, int y)
{
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

void ExpectNear(uint32_t got, uint32_t want)
{
    for (int shift : {16, 8, 0})
    {
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 12)
            << std::hex << got << " " << want;
    }
}

TEST(PictureReader, DecodesJpegAndPng)
{
    const std::vector<unsigned char> jpeg = EncodeJpeg();
    cairo_surface_t* image = MvReadPictureMemory(jpeg.data(), jpeg.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 64);
    EXPECT_EQ(cairo_image_surface_get_height(image), 32);
    ExpectNear(Pixel(image, 8, 16), 0xFF0000);
    ExpectNear(Pixel(image, 56, 16), 0x0000FF);
    cairo_surface_destroy(image);

    const std::vector<unsigned char> png = EncodePng(5, 3, 0x12AB34);
    image = MvReadPictureMemory(png.data(), png.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 5);
    EXPECT_EQ(Pixel(image, 4, 2), 0x12ABu << 8 | 0x34u);
    cairo_surface_destroy(image);
}

TEST(PictureReader, RefusesWhatItCannotDecode)
{
    std::vector<unsigned char> png = EncodePng(4, 4, 0);
    std::vector<unsigned char> huge = png;
    huge[16] = 0x7F; // width in the header chunk far beyond the limit
    std::vector<unsigned char> zero = png;
    zero[20] = zero[21] = zero[22] = zero[23] = 0; // height 0
    const std::vector<unsigned char> jpeg = EncodeJpeg();
    std::vector<unsigned char> badJpeg(jpeg.begin(), jpeg.begin() + 4);
    badJpeg.insert(badJpeg.end(), 64, 0x55);
    const std::vector<unsigned char> cases[] = {
        {},
        {'G', 'I', 'F', '8', '9', 'a', 0, 0},
        std::vector<unsigned char>(png.begin(), png.begin() + 20), // signature and part of the header
        std::vector<unsigned char>(png.begin(), png.end() - 20),   // image data cut short
        huge,
        zero,
        badJpeg,
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        cairo_surface_t* image = MvReadPictureMemory(cases[i].data(), cases[i].size());
        EXPECT_EQ(image, nullptr) << i;
        if (image)
        {
            cairo_surface_destroy(image);
        }
    }
}

TEST(PictureReader, BitmapObjectsReadJpegFiles)
{
    const std::string file = ::testing::TempDir() + "kesmv_picture.jpg";
    const std::vector<unsigned char> jpeg = EncodeJpeg();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    CMvBitmap picture(nullptr, "Foto");
    ASSERT_TRUE(picture.Open(file.c_str()));
    EXPECT_EQ(picture.GetPixelWidth(), 64);
    EXPECT_EQ(picture.GetPixelHeight(), 32);
    EXPECT_DOUBLE_EQ(picture.GetRect().Width(), 64.0); // one centimetre per pixel
    EXPECT_FALSE(picture.Open("/dev/null"));
    EXPECT_FALSE(picture.HasPicture());
}
} // namespace
