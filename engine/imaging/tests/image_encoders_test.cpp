#include "engine/base/paths.h"
#include "engine/imaging/buffered_data.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_encoder_dds.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/image_format_names.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"
#include "testing/vesk/temporary_folder.h"

#include <gtest/gtest.h>

#include <webp/decode.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::MakeSurface;
using Testing::View;

UInt32 Word(const Bytes& bytes, size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<UInt32>(bytes[offset + 3]) << 24;
}

Bytes FloatBytes(std::initializer_list<Float> values)
{
    Bytes bytes(values.size() * sizeof(Float));
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

TEST(ImageEncoderDds, UncompressedRgbStoresBlueFirstAndLeavesTheSurface)
{
    const auto surface = MakeSurface(PF::R8_G8_B8, 2, 1, {10, 20, 30, 40, 50, 60});
    Data out;
    out.Assign("01234", 5);
    ASSERT_TRUE(EncodeDdsFile(out, surface.get()));
    const Bytes bytes = Testing::ToBytes(out);
    ASSERT_EQ(bytes.size(), 5u + 128u + 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "01234");
    const Bytes file(bytes.begin() + 5, bytes.end());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "DDS ");
    EXPECT_EQ(Word(file, 4), 124u);
    EXPECT_EQ(Word(file, 8), 0x100Fu);
    EXPECT_EQ(Word(file, 12), 1u);
    EXPECT_EQ(Word(file, 16), 2u);
    EXPECT_EQ(Word(file, 20), 6u);
    EXPECT_EQ(Word(file, 80), 0x40u);
    EXPECT_EQ(Word(file, 88), 24u);
    EXPECT_EQ(Word(file, 92), 0x00FF0000u);
    EXPECT_EQ(Word(file, 96), 0x0000FF00u);
    EXPECT_EQ(Word(file, 100), 0x000000FFu);
    EXPECT_EQ(Word(file, 104), 0u);
    EXPECT_EQ(Word(file, 108), 0x1000u);
    EXPECT_EQ(Bytes(file.begin() + 128, file.end()), (Bytes{30, 20, 10, 60, 50, 40}));
    EXPECT_EQ(Testing::PackedRows(*surface, 6), (Bytes{10, 20, 30, 40, 50, 60}));
}

TEST(ImageEncoderDds, FloatFormatsGoUnderTheDx10Header)
{
    const Bytes samples = FloatBytes({0.25f, -3.5f});
    const auto surface = MakeSurface(PF::RF32, 2, 1, samples);
    Data out;
    ASSERT_TRUE(EncodeDdsFile(out, surface.get()));
    const Bytes file = Testing::ToBytes(out);
    ASSERT_EQ(file.size(), 148u + 8u);
    EXPECT_EQ(Word(file, 80), 4u);
    EXPECT_EQ(std::string(file.begin() + 84, file.begin() + 88), "DX10");
    EXPECT_EQ(Word(file, 128), 41u);
    EXPECT_EQ(Word(file, 132), 3u);
    EXPECT_EQ(Word(file, 140), 1u);
    EXPECT_EQ(Bytes(file.begin() + 148, file.end()), samples);

    const SInt32 identity[4] = {0, 1, 2, 3};
    ImageEncoderDds encoder(nullptr);
    EXPECT_FALSE(encoder.Encode(out, surface.get(), IEnums::CompressionType::DEFAULT, 100.0f, PF::RF32, identity));
    const auto unsupported = MakeSurface(PF::L8, 1, 1, {1});
    EXPECT_FALSE(EncodeDdsFile(out, unsupported.get()));
    EXPECT_FALSE(EncodeDdsFile(out, nullptr));
}

TEST(ImageEncoderPng, LibpngReadsBackWhatWasWritten)
{
    struct Case
    {
        const char* what;
        PF format;
        Bytes pixels; // 3 x 2
        int colorType;
        int bitDepth;
        Bytes stored;
    };
    const Bytes rgba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const Case cases[] = {
        {"grey", PF::L8, {0, 50, 100, 150, 200, 250}, PNG_COLOR_TYPE_GRAY, 8, {0, 50, 100, 150, 200, 250}},
        {"sRGB grey", PF::SL8, {9, 8, 7, 6, 5, 4}, PNG_COLOR_TYPE_GRAY, 8, {9, 8, 7, 6, 5, 4}},
        {"RGBA", PF::R8_G8_B8_A8, rgba, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba},
        {"16-bit grey: 1.0, 0.5, 0 and 0.25 round to the nearest step; values outside 0..1 saturate",
         PF::LF32,
         FloatBytes({1.0f, 0.5f, 0.0f, 0.25f, 1.5f, -1.0f}),
         PNG_COLOR_TYPE_GRAY,
         16,
         {0xFF, 0xFF, 0x80, 0x00, 0, 0, 0x40, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const auto surface = MakeSurface(c.format, 3, 2, c.pixels);
                                 Data out;
                                 out.Assign("old", 3);
                                 ASSERT_TRUE(EncodePngFile(out, surface.get(), IEnums::CompressionType::DEFAULT));
                                 const Testing::ReadPng read = Testing::ReadPngWithLibpng(Testing::ToBytes(out));
                                 EXPECT_EQ(read.sizeX, 3u);
                                 EXPECT_EQ(read.sizeY, 2u);
                                 EXPECT_EQ(read.colorType, c.colorType);
                                 EXPECT_EQ(read.bitDepth, c.bitDepth);
                                 EXPECT_EQ(read.rows, c.stored);
                             });
    const auto unsupported = MakeSurface(PF::B8_G8_R8_A8, 1, 1, {1, 2, 3, 4});
    Data out;
    EXPECT_FALSE(EncodePngFile(out, unsupported.get(), IEnums::CompressionType::DEFAULT));
}

TEST(ImageEncoderPng, EverySixteenBitSampleSurvivesDecodeAndEncode)
{
    // The decoder turns sample s into s / 65535 in float; writing that back must give s for all 65536 values.
    std::vector<Float> samples(65536);
    Bytes expected;
    for (UInt32 s = 0; s < 65536; ++s)
    {
        samples[s] = static_cast<Float>(s) / 65535.0f;
        expected.insert(expected.end(), {UInt8(s >> 8), UInt8(s)});
    }
    Bytes pixels(samples.size() * sizeof(Float));
    std::memcpy(pixels.data(), samples.data(), pixels.size());
    const auto surface = MakeSurface(PF::LF32, 256, 256, pixels);
    Data out;
    ASSERT_TRUE(EncodePngFile(out, surface.get(), IEnums::CompressionType::DEFAULT));
    EXPECT_EQ(Testing::ReadPngWithLibpng(Testing::ToBytes(out)).rows, expected);
}

TEST(ImageEncoderPng, ConvertingFormRearrangesComponents)
{
    const auto surface = MakeSurface(PF::B8_G8_R8_A8, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    PF surfaceFormat;
    PF fileFormat;
    SInt32 map[4];
    ASSERT_TRUE(GetPngCompatiblePixelFormat(PF::B8_G8_R8_A8, surfaceFormat, fileFormat, map));
    Data out;
    ASSERT_TRUE(EncodePngFile(out, surface.get(), fileFormat, map, IEnums::CompressionType::BEST));
    EXPECT_EQ(Testing::ReadPngWithLibpng(Testing::ToBytes(out)).rows, (Bytes{3, 2, 1, 4, 7, 6, 5, 8}));
    // And the decoder maps it back.
    std::unique_ptr<IVideoSurface> back(
        DecodePngFile(out, IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT, PF::B8_G8_R8_A8));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Testing::PackedRows(*back, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ImageEncoderJpg, QualityIsTruncatedAndTheFileReadsBack)
{
    Bytes pixels;
    for (UInt32 i = 0; i < 16 * 16; ++i)
    {
        pixels.insert(pixels.end(), {UInt8(i), UInt8(255 - i), UInt8(i / 2)});
    }
    const auto surface = MakeSurface(PF::R8_G8_B8, 16, 16, pixels);
    Data at899;
    Data at89;
    Data at90;
    ASSERT_TRUE(EncodeJpgFile(at899, surface.get(), 89.9f));
    ASSERT_TRUE(EncodeJpgFile(at89, surface.get(), 89.0f));
    ASSERT_TRUE(EncodeJpgFile(at90, surface.get(), 90.0f));
    EXPECT_EQ(Testing::ToBytes(at899), Testing::ToBytes(at89));
    EXPECT_NE(Testing::ToBytes(at899), Testing::ToBytes(at90));
    // A quality beyond what an int holds (from an image's description) is the best quality, as 1000 is.
    Data at100;
    Data beyondInt;
    ASSERT_TRUE(EncodeJpgFile(at100, surface.get(), 100.0f));
    ASSERT_TRUE(EncodeJpgFile(beyondInt, surface.get(), 1e10f));
    EXPECT_EQ(Testing::ToBytes(beyondInt), Testing::ToBytes(at100));
    std::unique_ptr<IVideoSurface> decoded(DecodeJpgFile(at90, 0, PF::UNDEFINED));
    ASSERT_NE(decoded, nullptr);
    const Bytes back = Testing::PackedRows(*decoded, 48);
    for (size_t i = 0; i < back.size(); ++i)
    {
        EXPECT_NEAR(back[i], pixels[i], 12) << i;
    }

    // Alpha cannot go to JPEG; the converting form drops it through the map.
    const auto rgba = MakeSurface(PF::R8_G8_B8_A8, 1, 1, {200, 100, 50, 7});
    Data out;
    out.Assign("kept", 4);
    EXPECT_FALSE(EncodeJpgFile(out, rgba.get(), 90.0f));
    EXPECT_EQ(Testing::ToBytes(out), (Bytes{'k', 'e', 'p', 't'}));
    const SInt32 map[4] = {0, 1, 2, -1};
    ASSERT_TRUE(EncodeJpgFile(out, rgba.get(), PF::R8_G8_B8, map, 100.0f));
    std::unique_ptr<IVideoSurface> opaque(DecodeJpgFile(out, 0, PF::UNDEFINED));
    ASSERT_NE(opaque, nullptr);
    EXPECT_NEAR(opaque->GetPixels().GetData()[0], 200, 3);
}

TEST(ImageEncoders, LibraryErrorsEndTheEncodingWithFalse)
{
    // Sizes the libraries refuse in the middle of their work (libjpeg above 65500 pixels, libpng above its width
    // limit of a million): the error jumps back, the result is false and the earlier output stays.
    const auto wide = MakeSurface(PF::L8, 1000001, 1, Bytes(1000001, 7));
    Data out;
    out.Assign("kept", 4);
    EXPECT_FALSE(EncodeJpgFile(out, wide.get(), 90.0f));
    EXPECT_EQ(Testing::ToBytes(out), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_FALSE(EncodePngFile(out, wide.get(), IEnums::CompressionType::DEFAULT));
    EXPECT_EQ(Testing::ToBytes(out), (Bytes{'k', 'e', 'p', 't'}));
}

TEST(ImageEncoderWebp, OnlyLossyModeUsesTheQuality)
{
    Bytes pixels;
    for (UInt32 i = 0; i < 8 * 8; ++i)
    {
        pixels.insert(pixels.end(), {UInt8(i * 4), UInt8(i * 3), UInt8(i), UInt8(255 - i)});
    }
    const auto surface = MakeSurface(PF::R8_G8_B8_A8, 8, 8, pixels);
    struct Case
    {
        const char* what;
        IEnums::CompressionType mode;
        const char* chunk;
    };
    const Case cases[] = {{"default", IEnums::CompressionType::DEFAULT, "VP8L"},
                          {"lossless", IEnums::CompressionType::LOSSLESS, "VP8L"},
                          {"best", IEnums::CompressionType::BEST, "VP8L"},
                          {"lossy", IEnums::CompressionType::LOSSY, "VP8X"}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Data out;
                                 ASSERT_TRUE(EncodeWebpFile(out, surface.get(), c.mode, 75.0f));
                                 const Bytes file = Testing::ToBytes(out);
                                 EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), c.chunk);
                                 int width = 0;
                                 int height = 0;
                                 uint8_t* decoded = WebPDecodeRGBA(file.data(), file.size(), &width, &height);
                                 ASSERT_NE(decoded, nullptr);
                                 if (std::string(c.chunk) == "VP8L")
                                 {
                                     EXPECT_EQ(Bytes(decoded, decoded + pixels.size()), pixels);
                                 }
                                 WebPFree(decoded);
                             });
}

TEST(EncodeVideoSurface, ChoosesTheEncoderByFormat)
{
    const auto surface = MakeSurface(PF::R8_G8_B8, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    struct Case
    {
        const char* what;
        IEnums::ImageFormat format;
        Bool encoded;
        size_t prefixBytes; // bytes of a signature the output starts with
        const char* prefix;
    };
    const Case cases[] = {
        {"PNG", IEnums::ImageFormat::PNG, true, 4, "\x89PNG"},
        {"JPEG", IEnums::ImageFormat::JPG, true, 2, "\xFF\xD8"},
        {"WebP", IEnums::ImageFormat::WEBP, true, 4, "RIFF"},
        {"DDS", IEnums::ImageFormat::DDS, true, 4, "DDS "},
        {"raw rows", IEnums::ImageFormat::RAW, true, 3, "\x01\x02\x03"},
        {"TGA is read only", IEnums::ImageFormat::TGA, false, 0, ""},
        {"no format", IEnums::ImageFormat::UNKNOWN, false, 0, ""},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Data out;
                                 out.Assign("untouched", 9);
                                 EXPECT_EQ(EncodeVideoSurface(c.format, out, surface.get(), 0, 90.0f), c.encoded);
                                 const Bytes bytes = Testing::ToBytes(out);
                                 if (!c.encoded)
                                 {
                                     EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "untouched");
                                     return;
                                 }
                                 const size_t start = c.format == IEnums::ImageFormat::DDS ? 9 : 0; // DDS appends
                                 EXPECT_EQ(std::string(bytes.begin() + start, bytes.begin() + start + c.prefixBytes),
                                           c.prefix);
                             });

    const SInt32 identity[4] = {0, 1, 2, 3};
    const SInt32 swap[4] = {2, 1, 0, -1};
    Data out;
    EXPECT_TRUE(EncodeVideoSurface(IEnums::ImageFormat::DDS, out, surface.get(), PF::R8_G8_B8, identity, 0, 90.0f));
    EXPECT_FALSE(EncodeVideoSurface(IEnums::ImageFormat::DDS, out, surface.get(), PF::R8_G8_B8, swap, 0, 90.0f));
    Data png;
    ASSERT_TRUE(EncodeVideoSurface(IEnums::ImageFormat::PNG, png, surface.get(), PF::R8_G8_B8, swap, 0, 90.0f));
    EXPECT_EQ(Testing::ReadPngWithLibpng(Testing::ToBytes(png)).rows, (Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
    EXPECT_FALSE(EncodeVideoSurface(IEnums::ImageFormat::PNG, out, nullptr, 0, 90.0f));
}

TEST(BufferedData, GrowsToPowersOfTwoThenToWholeSteps)
{
    BufferedData buffer(4096, 4 * 1024 * 1024);
    EXPECT_EQ(buffer.GetByteSize(), 4096u);
    EXPECT_EQ(buffer.GetUsedSize(), 0u);
    const Bytes chunk(5000, 7);
    buffer.Append(chunk.data(), chunk.size());
    EXPECT_EQ(buffer.GetByteSize(), 8192u);
    EXPECT_EQ(buffer.GetUsedSize(), 5000u);
    EXPECT_EQ(buffer.GetData()[4999], 7);
    buffer.Append(nullptr, 5 * 1024 * 1024 - 5000);
    EXPECT_EQ(buffer.GetByteSize(), 8u * 1024 * 1024);
    EXPECT_EQ(buffer.GetData()[6000], 0);
    buffer.Assign("ab", 2);
    EXPECT_EQ(buffer.GetUsedSize(), 2u);
    EXPECT_EQ(buffer.GetData()[1], 'b');

    BufferedData unrounded(0, 0);
    unrounded.Append(chunk.data(), 3000);
    EXPECT_EQ(unrounded.GetByteSize(), 4096u);
}

TEST(ImageFileFunctions, WritingEncodesFirstAndWritesOnlyOnSuccess)
{
    Testing::TemporaryFolder folder;
    const auto surface = MakeSurface(PF::R8_G8_B8_A8, 2, 2, Bytes(16, 90));
    ASSERT_TRUE(WritePngImageToFile(folder.Get("a.png"), surface.get(), IEnums::CompressionType::DEFAULT));
    ASSERT_TRUE(WriteWebpImageToFile(folder.Get("a.webp"), surface.get(), IEnums::CompressionType::LOSSY, 80.0f));
    ASSERT_TRUE(WriteDdsImageToFile(folder.Get("a.dds"), surface.get()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("a.png")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("a.webp")));
    EXPECT_EQ(std::filesystem::file_size(folder.Path("a.dds")), 128u + 16u);

    const auto unsupported = MakeSurface(PF::BC1_RGB_4BPP, 4, 4, Bytes(8, 0));
    EXPECT_FALSE(WritePngImageToFile(folder.Get("b.png"), unsupported.get(), IEnums::CompressionType::DEFAULT));
    EXPECT_FALSE(WriteWebpImageToFile(folder.Get("b.webp"), unsupported.get(), IEnums::CompressionType::LOSSY, 1));
    EXPECT_FALSE(WriteDdsImageToFile(folder.Get("b.dds"), nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("b.png")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("b.webp")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("b.dds")));
    EXPECT_FALSE(IsPngFile(ConstData()));
}

TEST(ImageFileFunctions, PngAndJpegFilesReadBackAndOtherFilesGiveNothing)
{
    Testing::TemporaryFolder folder;
    const auto surface = MakeSurface(PF::R8_G8_B8_A8, 2, 2, Bytes(16, 90));
    ASSERT_TRUE(WritePngImageToFile(folder.Get("a.png"), surface.get(), IEnums::CompressionType::DEFAULT));
    Data jpeg;
    const auto rgb = MakeSurface(PF::R8_G8_B8, 2, 2, Bytes(12, 90));
    ASSERT_TRUE(EncodeJpgFile(jpeg, rgb.get(), 90.0f));
    ASSERT_TRUE(WriteDataToFile(folder.Get("a.jpg"), ConstData(jpeg.GetData(), jpeg.GetByteSize())));
    ASSERT_TRUE(WriteWebpImageToFile(folder.Get("a.webp"), surface.get(), IEnums::CompressionType::LOSSY, 80.0f));

    for (const char* name : {"a.png", "a.jpg"})
    {
        SCOPED_TRACE(name);
        std::unique_ptr<IVideoSurface> read(ReadPngOrJpgFile(folder.Get(name), PF::R8_G8_B8_A8));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetSizeX(), 2u);
        EXPECT_EQ(read->GetSizeY(), 2u);
    }
    EXPECT_EQ(ReadPngOrJpgFile(folder.Get("a.webp"), PF::UNDEFINED), nullptr);
    EXPECT_EQ(ReadPngOrJpgFile(folder.Get("missing.png"), PF::UNDEFINED), nullptr);
}
} // namespace
} // namespace Vesk::Util
