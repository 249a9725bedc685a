#include "engine/imaging/image_decoder_hdr.h"
#include "engine/imaging/image_decoder_pfm.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

void AppendHdrBytes(void* context, void* data, int size)
{
    Bytes* bytes = static_cast<Bytes*>(context);
    bytes->insert(bytes->end(), static_cast<UInt8*>(data), static_cast<UInt8*>(data) + size);
}

TEST(ImageDecoderHdr, FilesWrittenByStbReadAsStbReadsThem)
{
    for (int width : {4, 37})
    {
        SCOPED_TRACE(width);
        const int height = 3;
        std::vector<Float> pixels;
        for (int i = 0; i < width * height * 3; ++i)
        {
            pixels.push_back(static_cast<Float>((i / 6) % 7) * 0.37f + (i % 3) * 3.5f);
        }
        Bytes file;
        // Rows of 8 or more pixels are written run-length coded, narrower ones flat.
        stbi_write_hdr_to_func(&AppendHdrBytes, &file, width, height, 3, pixels.data());
        ImageInfo info;
        ASSERT_TRUE(GetHdrFileInfo(View(file), info));
        EXPECT_EQ(info.sizeX, static_cast<UInt32>(width));
        EXPECT_EQ(info.flags, IImageDecoder::IMAGE_INFO_FLIP_Y);
        EXPECT_EQ(info.bitsPerPixel, 128u);
        std::unique_ptr<IVideoSurface> surface(DecodeHdrFile(info, 0, PF::UNDEFINED));
        ASSERT_NE(surface, nullptr);
        int w = 0;
        int h = 0;
        int n = 0;
        Float* reference = stbi_loadf_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 3);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(Testing::PackedFloats(*surface, 3), std::vector<Float>(reference, reference + w * h * 3));
        stbi_image_free(reference);
    }
}

TEST(ImageDecoderHdr, HeaderAndResolutionLines)
{
    struct Case
    {
        const char* what;
        std::string header;
        Bool accepted;
        UInt32 sizeX;
        UInt32 sizeY;
        UInt32 flags;
        const char* message;
    };
    const std::string start = "#?RADIANCE\nFORMAT=32-BIT_RLE_RGBE\n";
    const Case cases[] = {
        {"upper-case format accepted", start + "\n-Y 512 +X 768\n", true, 768, 512, 2, ""},
        {"keys in either order", start + "\n+X 768 -Y 512\n", true, 768, 512, 2, ""},
        {"flipped X", "#?RGBE\n\n+Y 2 -X 3\n", true, 3, 2, 1, ""},
        {"other keys ignored", start + "EXPOSURE=1.0\n# comment\n\n-Y 1 +X 1\n", true, 1, 1, 2, ""},
        {"a line without '=' is reported and ignored", start + "nonsense\n\n-Y 1 +X 1\n", true, 1, 1, 2,
         "Ignoring illegal line in HDR header: 'nonsense', must be <key>=<value>"},
        {"a foreign format", "#?RADIANCE\nFORMAT=32-bit_rle_rgba\n\n-Y 1 +X 1\n", false, 0, 0, 0,
         "Unsupported HDR format '32-bit_rle_rgba'"},
        {"zero height", start + "\n-Y 0 +X 5\n", false, 0, 0, 0,
         "Illegal value '0' for dimension key '-y', must be positive integer"},
        {"Y twice", start + "\n-Y 5 -y 6\n", false, 0, 0, 0, "Duplicate dimension key for Y size"},
        {"three tokens", start + "\n-Y 5 +X\n", false, 0, 0, 0, "must contain 4 whitespace-separated tokens"},
        {"a word for a size", start + "\n-Y five +X 5\n", false, 0, 0, 0,
         "Cannot convert value 'five' for dimension key '-y'"},
        {"a key that is no axis", start + "\n-Z 5 +X 5\n", false, 0, 0, 0, "Illegal dimension key '-z'"},
        {"no resolution line", start + "\n", false, 0, 0, 0, "Failed to parse HDR dimensions"},
        {"header without its end", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe", false, 0, 0, 0, "Failed to parse HDR header"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 testing::internal::CaptureStderr();
                                 const Bool accepted = GetHdrFileInfo(View(Text(c.header)), info);
                                 const std::string errors = testing::internal::GetCapturedStderr();
                                 ASSERT_EQ(accepted, c.accepted) << errors;
                                 EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
                                 if (accepted)
                                 {
                                     EXPECT_EQ(info.sizeX, c.sizeX);
                                     EXPECT_EQ(info.sizeY, c.sizeY);
                                     EXPECT_EQ(info.flags, c.flags);
                                 }
                             });
    ImageDecoderHdr decoder(nullptr);
    EXPECT_FALSE(decoder.IsValid(View(Text("#?RADIANCEX\n\n-Y 1 +X 1\n"))));
    EXPECT_FALSE(decoder.IsValid(ConstData()));
}

TEST(ImageDecoderHdr, PixelsAndBrokenScanlines)
{
    const std::string header = "#?RADIANCE\n\n-Y 1 +X 4\n";
    Bytes file = Text(header);
    // One flat pixel, then a repeat pixel (1, 1, 1, 2) copying it twice, then one more.
    file.insert(file.end(), {128, 64, 0, 128, 1, 1, 1, 2, 0, 0, 0, 0});
    std::unique_ptr<IVideoSurface> surface(DecodeHdrFile(View(file), 0, PF::UNDEFINED));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(Testing::PackedFloats(*surface, 3),
              (std::vector<Float>{0.5f, 0.25f, 0.0f, 0.5f, 0.25f, 0.0f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f}));

    struct Case
    {
        const char* what;
        Bytes pixels;
    };
    const Case cases[] = {
        {"a repeat with nothing before it", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a repeat past the scanline", {9, 9, 9, 9, 1, 1, 1, 9, 0, 0, 0, 0}},
        {"data ending early", {9, 9, 9, 9, 9, 9}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Bytes broken = Text(header);
                                 broken.insert(broken.end(), c.pixels.begin(), c.pixels.end());
                                 EXPECT_EQ(DecodeHdrFile(View(broken), 0, PF::UNDEFINED), nullptr);
                             });
}

TEST(ImageDecoderHdr, ARowBeyond32BitsOfBytesIsRefused)
{
    // 0x15555556 pixels of 12 bytes need a row over 2^32 bytes, which the surface cannot address; five flat pixels
    // (one, then repeats of 0x55, 0x55 << 8, 0x55 << 16 and 0x15 << 24) describe the whole scanline, and the file is
    // long enough for the picture to pass as plausible.
    const Bytes header = Text("#?RADIANCE\n\n-Y 1 +X 357913942\n");
    const UInt8 scanline[] = {9, 9, 9, 128, 1, 1, 1, 0x55, 1, 1, 1, 0x55, 1, 1, 1, 0x55, 1, 1, 1, 0x15};
    Bytes file(header.size() + sizeof(scanline) + 70000, 0);
    std::copy(header.begin(), header.end(), file.begin());
    std::copy(std::begin(scanline), std::end(scanline), file.begin() + static_cast<std::ptrdiff_t>(header.size()));
    EXPECT_EQ(DecodeHdrFile(View(file), 0, PF::UNDEFINED), nullptr);
}

Bytes Pfm(const std::string& header, std::initializer_list<Float> samples, Bool bigEndian)
{
    Bytes file = Text(header);
    for (Float sample : samples)
    {
        UInt8 bytes[4];
        std::memcpy(bytes, &sample, 4);
        if (bigEndian)
        {
            std::swap(bytes[0], bytes[3]);
            std::swap(bytes[1], bytes[2]);
        }
        file.insert(file.end(), bytes, bytes + 4);
    }
    return file;
}

TEST(ImageDecoderPfm, RowsComeTopFirstInTheFileByteOrder)
{
    const Bytes little = Pfm("Pf\n1 2\n-1.0\n", {1.5f, -2.0f}, false);
    const Bytes big = Pfm("Pf\n1 2\n1.0\n", {1.5f, -2.0f}, true);
    for (const Bytes* file : {&little, &big})
    {
        ImageInfo info;
        ASSERT_TRUE(GetPfmFileInfo(View(*file), info));
        EXPECT_EQ(info.pixelFormat, PF::LF32);
        std::unique_ptr<IVideoSurface> surface(DecodePfmFile(View(*file), 0, PF::UNDEFINED));
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(Testing::PackedFloats(*surface, 1), (std::vector<Float>{-2.0f, 1.5f}));
    }
    ImageInfo colour;
    ASSERT_TRUE(GetPfmFileInfo(View(Pfm("PF\n1\t1\n-1\n", {1, 2, 3}, false)), colour));
    EXPECT_EQ(colour.pixelFormat, PF::RF32_GF32_BF32);
    EXPECT_EQ(colour.bitsPerPixel, 96u);
    EXPECT_EQ(colour.flags, 0u);

    struct Case
    {
        const char* what;
        Bytes file;
    };
    Bytes longer = little;
    longer.push_back(0);
    const Case refused[] = {
        {"a blank before the first line feed", Pfm("PF \n1 1\n-1\n", {1, 2, 3}, false)},
        {"one byte short", Bytes(little.begin(), little.end() - 1)},
        {"one byte long", longer},
        {"three size tokens", Pfm("Pf\n1 1 1\n-1\n", {1}, false)},
        {"a scale that is no number", Pfm("Pf\n1 1\nx\n", {1}, false)},
        {"another magic", Pfm("P6\n1 1\n-1\n", {1}, false)},
        {"no width", Pfm("Pf\n0 2\n-1\n", {}, false)},
        {"no height", Pfm("PF\n3 0\n-1\n", {}, false)},
        {"2^62 samples, whose bytes wrap to none", Pfm("Pf\n2147483648 2147483648\n-1\n", {}, false)},
        {"2^62 colour pixels, whose bytes wrap to none", Pfm("PF\n2147483648 2147483648\n-1\n", {}, false)},
    };
    TestSupport::ForEachCase(refused,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 EXPECT_FALSE(GetPfmFileInfo(View(c.file), info));
                             });
}
} // namespace
} // namespace Vesk::Util
