#include "engine/imaging/image_decoder_jpg.h"

#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"
#include "testing/libjpeg_file.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

// A smooth picture (JPEG keeps it close) of `components` bytes per pixel.
Bytes Gradient(UInt32 sizeX, UInt32 sizeY, UInt32 components)
{
    Bytes bytes;
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            for (UInt32 c = 0; c < components; ++c)
            {
                bytes.push_back(static_cast<UInt8>((x * 4 + y * 2 + c * 60) % 256));
            }
        }
    }
    return bytes;
}

// libjpeg used directly, the reference for both our encoder's settings and our decoder's pixels.
Bytes CompressWithLibjpeg(const Bytes& pixels, UInt32 sizeX, UInt32 sizeY, int components, J_COLOR_SPACE space,
                          int quality)
{
    return TestSupport::EncodeWithLibjpeg(pixels, sizeX, sizeY, components, space, quality, JDCT_FLOAT);
}

Bytes DecompressWithLibjpeg(const Bytes& file)
{
    Bytes pixels;
    TestSupport::DecodeWithLibjpeg(file.data(), file.size(),
                                   [&](UInt32 sizeX, UInt32 sizeY, int components)
                                   {
                                       pixels.resize(static_cast<size_t>(sizeX) * sizeY * components);
                                       return pixels.data();
                                   });
    return pixels;
}

TEST(ImageDecoderJpg, DecodesAsLibjpegDoes)
{
    const Bytes colour = CompressWithLibjpeg(Gradient(37, 21, 3), 37, 21, 3, JCS_RGB, 85);
    const Bytes grey = CompressWithLibjpeg(Gradient(19, 8, 1), 19, 8, 1, JCS_GRAYSCALE, 85);
    struct Case
    {
        const char* what;
        const Bytes* file;
        PF format;
        UInt32 components;
    };
    const Case cases[] = {{"RGB", &colour, PF::R8_G8_B8, 3}, {"grey", &grey, PF::L8, 1}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 ASSERT_TRUE(GetJpgFileInfo(View(*c.file), info));
                                 EXPECT_EQ(info.pixelFormat, c.format);
                                 EXPECT_EQ(info.bitsPerPixel, 8 * c.components);
                                 EXPECT_EQ(info.flags, IImageDecoder::IMAGE_INFO_COMPRESSED);
                                 std::unique_ptr<IVideoSurface> surface(DecodeJpgFile(info, 0, PF::UNDEFINED));
                                 ASSERT_NE(surface, nullptr);
                                 EXPECT_EQ(surface->GetPixelFormat(), c.format);
                                 EXPECT_EQ(Testing::PackedRows(*surface, surface->GetSizeX() * c.components),
                                           DecompressWithLibjpeg(*c.file));
                             });
}

TEST(ImageDecoderJpg, RequestedAndConvertedFormats)
{
    const Bytes colour = CompressWithLibjpeg(Gradient(9, 4, 3), 9, 4, 3, JCS_RGB, 95);
    const Bytes grey = CompressWithLibjpeg(Gradient(9, 4, 1), 9, 4, 1, JCS_GRAYSCALE, 95);
    const UInt32 use = IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT;
    const UInt32 convert = IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT;
    EXPECT_EQ(DecodeJpgFile(View(grey), use, PF::R8_G8_B8), nullptr);
    EXPECT_EQ(DecodeJpgFile(View(grey), use, PF::UNDEFINED), nullptr);
    std::unique_ptr<IVideoSurface> l8(DecodeJpgFile(View(grey), use, PF::L8));
    ASSERT_NE(l8, nullptr);
    EXPECT_EQ(l8->GetPixelFormat(), PF::L8);

    const Bytes reference = DecompressWithLibjpeg(colour);
    std::unique_ptr<IVideoSurface> rgba(DecodeJpgFile(View(colour), convert, PF::R8_G8_B8_A8));
    std::unique_ptr<IVideoSurface> bgra(DecodeJpgFile(View(colour), convert, PF::B8_G8_R8_A8));
    ASSERT_NE(rgba, nullptr);
    ASSERT_NE(bgra, nullptr);
    Bytes expectedRgba;
    Bytes expectedBgra;
    for (size_t i = 0; i < reference.size(); i += 3)
    {
        expectedRgba.insert(expectedRgba.end(), {reference[i], reference[i + 1], reference[i + 2], 255});
        expectedBgra.insert(expectedBgra.end(), {reference[i + 2], reference[i + 1], reference[i], 255});
    }
    EXPECT_EQ(Testing::PackedRows(*rgba, 9 * 4), expectedRgba);
    EXPECT_EQ(Testing::PackedRows(*bgra, 9 * 4), expectedBgra);
    // Converting needs the table to name the file's own format.
    EXPECT_EQ(DecodeJpgFile(View(grey), convert, PF::R8_G8_B8_A8), nullptr);
}

TEST(ImageDecoderJpg, CmykAndBrokenFiles)
{
    const Bytes cmyk = CompressWithLibjpeg(Gradient(8, 8, 4), 8, 8, 4, JCS_CMYK, 90);
    ImageDecoderJpg decoder(nullptr);
    EXPECT_TRUE(decoder.IsValid(View(cmyk)));
    ImageInfo info;
    EXPECT_FALSE(decoder.GetImageInfo(View(cmyk), info));
    EXPECT_EQ(decoder.Decode(View(cmyk), 0, 0, 0, PF::UNDEFINED), nullptr);

    EXPECT_FALSE(decoder.IsValid(ConstData()));
    EXPECT_EQ(decoder.Decode(ConstData(), 0, 0, 0, PF::UNDEFINED), nullptr);
    const Bytes colour = CompressWithLibjpeg(Gradient(16, 16, 3), 16, 16, 3, JCS_RGB, 90);
    for (UInt64 length = 0; length < colour.size(); length += 23)
    {
        SCOPED_TRACE(length);
        // A file cut inside the header fails; one cut inside the scan data decodes what is there (libjpeg pads the
        // rest) and never reads past the bytes.
        std::unique_ptr<IVideoSurface> surface(
            decoder.Decode(ConstData(colour.data(), length), 0, 0, 0, PF::UNDEFINED));
        if (surface != nullptr)
        {
            EXPECT_EQ(surface->GetSizeX(), 16u);
        }
    }
    Bytes notJpeg = colour;
    notJpeg[0] = 0;
    EXPECT_FALSE(decoder.IsValid(View(notJpeg)));
}
} // namespace
} // namespace Vesk::Util
