#include "engine/imaging/compatible_pixel_formats.h"

#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/raw_image_file.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <array>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::MakeSurface;
using Map = std::array<SInt32, 4>;

struct Answer
{
    Bool found = false;
    PF surfaceFormat = PF::UNDEFINED;
    PF fileFormat = PF::UNDEFINED;
    Map map = {-7, -7, -7, -7};
    bool operator==(const Answer&) const = default;
};

void PrintTo(const Answer& a, std::ostream* out)
{
    *out << a.found << " " << int(a.surfaceFormat) << " " << int(a.fileFormat) << " {" << a.map[0] << "," << a.map[1]
         << "," << a.map[2] << "," << a.map[3] << "}";
}

using Query = Bool (*)(PF, PF&, PF&, SInt32[4]);

Answer Ask(Query query, PF format)
{
    Answer answer;
    answer.found = query(format, answer.surfaceFormat, answer.fileFormat, answer.map.data());
    return answer;
}

TEST(CompatiblePixelFormats, TablesPerFileKind)
{
    struct Case
    {
        const char* what;
        Query query;
        PF format;
        Answer expected;
    };
    const Map untouched = {-7, -7, -7, -7};
    const Case cases[] = {
        {"JPEG drops alpha of ARGB",
         &GetJpgCompatiblePixelFormat,
         PF::A8_R8_G8_B8,
         {true, PF::A8_R8_G8_B8, PF::R8_G8_B8, {1, 2, 3, -1}}},
        {"JPEG luminance-alpha: alpha in red",
         &GetJpgCompatiblePixelFormat,
         PF::LF32_AF32,
         {true, PF::L8_A8, PF::R8_G8_B8, {1, 0, -1, -1}}},
        {"JPEG half floats become bytes",
         &GetJpgCompatiblePixelFormat,
         PF::RF16_GF16_BF16,
         {true, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}}},
        {"PNG half red goes as 16-bit grey",
         &GetPngCompatiblePixelFormat,
         PF::RF16,
         {true, PF::RF32, PF::LF32, {0, -1, -1, -1}}},
        {"PNG keeps 565 as RGB",
         &GetPngCompatiblePixelFormat,
         PF::R5_G6_B5,
         {true, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}}},
        {"PNG ABGR",
         &GetPngCompatiblePixelFormat,
         PF::A8_B8_G8_R8,
         {true, PF::A8_B8_G8_R8, PF::R8_G8_B8_A8, {3, 2, 1, 0}}},
        {"WebP grey goes as RGB", &GetWebpCompatiblePixelFormat, PF::Y8, {true, PF::L8, PF::R8_G8_B8, {0, -1, -1, -1}}},
        {"WebP has no block formats",
         &GetWebpCompatiblePixelFormat,
         PF::BC1_RGB_4BPP,
         {false, PF::UNDEFINED, PF::UNDEFINED, untouched}},
        {"PNG has no depth formats",
         &GetPngCompatiblePixelFormat,
         PF::D24_S8,
         {false, PF::UNDEFINED, PF::UNDEFINED, untouched}},
        {"JPEG has no packed float format",
         &GetJpgCompatiblePixelFormat,
         PF::RF11_GF11_BF10,
         {false, PF::UNDEFINED, PF::UNDEFINED, untouched}},
        {"nothing for UNDEFINED",
         &GetPngCompatiblePixelFormat,
         PF::UNDEFINED,
         {false, PF::UNDEFINED, PF::UNDEFINED, untouched}},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(Ask(c.query, c.format), c.expected); });
}

TEST(CompatiblePixelFormats, ComponentMaps)
{
    SInt32 inverse[4];
    const SInt32 swapTwo[4] = {1, 0, -1, -1};
    InvertComponentMap(swapTwo, inverse);
    EXPECT_EQ(Map(std::to_array(inverse)), (Map{1, 0, -1, -1}));
    const SInt32 bgra[4] = {2, 1, 0, 3};
    InvertComponentMap(bgra, inverse);
    EXPECT_EQ(Map(std::to_array(inverse)), (Map{2, 1, 0, 3}));
    const SInt32 twice[4] = {0, 0, -1, -1};
    InvertComponentMap(twice, inverse);
    EXPECT_EQ(Map(std::to_array(inverse)), (Map{1, -1, -1, -1}));

    const SInt32 identityOfThree[4] = {0, 1, 2, 9};
    EXPECT_TRUE(IsComponentMapIdentity(PF::R8_G8_B8, PF::SR8_SG8_SB8, identityOfThree));
    EXPECT_FALSE(IsComponentMapIdentity(PF::R8_G8_B8, PF::R8_G8_B8_A8, identityOfThree));
    EXPECT_FALSE(IsComponentMapIdentity(PF::R8_G8_B8_A8, PF::B8_G8_R8_A8, bgra));
}

TEST(CompatiblePixelFormats, DecoderSurfacesTakeTheSrgbTwinOnly)
{
    struct Case
    {
        const char* what;
        PF requested;
        PF delivered;
        PF made;
    };
    const Case cases[] = {
        {"sRGB twin of RGB", PF::SR8_SG8_SB8, PF::R8_G8_B8, PF::SR8_SG8_SB8},
        {"sRGB twin of grey-alpha", PF::SL8_A8, PF::L8_A8, PF::SL8_A8},
        {"sRGB RGBA is not the twin of RGB", PF::SR8_SG8_SB8_A8, PF::R8_G8_B8, PF::R8_G8_B8},
        {"nothing requested", PF::UNDEFINED, PF::L8, PF::L8},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 PF decoded = c.delivered;
                                 std::unique_ptr<IVideoSurface> surface(
                                     CreateDecoderSurface(3, 2, c.requested, decoded));
                                 EXPECT_EQ(decoded, c.made);
                                 EXPECT_EQ(surface->GetPixelFormat(), c.made);
                             });
}

TEST(CompatiblePixelFormats, RemapSurfacePixels)
{
    const auto greyAlpha = MakeSurface(PF::L8_A8, 2, 1, {10, 200, 20, 100});
    const SInt32 map[4] = {1, 0, -1, -1};
    UInt32 sizeX = 0;
    UInt32 sizeY = 0;
    UInt32 bytesPerRow = 0;
    const UInt8* pixels = nullptr;
    Bool allocated = false;
    ASSERT_TRUE(RemapSurfacePixels(greyAlpha.get(), PF::R8_G8_B8, map, sizeX, sizeY, bytesPerRow, pixels, allocated));
    EXPECT_TRUE(allocated);
    EXPECT_EQ(bytesPerRow, 6u);
    EXPECT_EQ(Bytes(pixels, pixels + 6), (Bytes{200, 10, 0, 100, 20, 0}));
    delete[] pixels;

    const auto padded = MakeSurface(PF::R8_G8_B8, 1, 2, {1, 2, 3, 4, 5, 6}, 8);
    const SInt32 identity[4] = {0, 1, 2, 3};
    ASSERT_TRUE(RemapSurfacePixels(padded.get(), PF::R8_G8_B8, identity, sizeX, sizeY, bytesPerRow, pixels, allocated));
    EXPECT_FALSE(allocated);
    EXPECT_EQ(bytesPerRow, 8u);
    EXPECT_EQ(pixels, padded->GetPixels().GetData());

    const auto floats = MakeSurface(PF::RF32, 1, 1, Bytes(4, 0));
    EXPECT_FALSE(RemapSurfacePixels(floats.get(), PF::LF32, identity, sizeX, sizeY, bytesPerRow, pixels, allocated));
    EXPECT_FALSE(RemapSurfacePixels(greyAlpha.get(), PF::LF32, identity, sizeX, sizeY, bytesPerRow, pixels, allocated));

    const auto halves = MakeSurface(PF::RF16_GF16, 1, 1, {1, 2, 3, 4});
    const SInt32 swap[4] = {1, 0, -1, -1};
    ASSERT_TRUE(RemapSurfacePixels(halves.get(), PF::LF16_AF16, swap, sizeX, sizeY, bytesPerRow, pixels, allocated));
    EXPECT_EQ(Bytes(pixels, pixels + 4), (Bytes{3, 4, 1, 2}));
    delete[] pixels;
}

TEST(RawImageFile, DecodeChecksTheLengthAndSharesOnRequest)
{
    Bytes bytes(64);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<UInt8>(i);
    }
    EXPECT_EQ(DecodeRawFile(ConstData(bytes.data(), 63), 0, PF::R8_G8_B8_A8, 4, 4, 16), nullptr);
    EXPECT_EQ(DecodeRawFile(Testing::View(bytes), 0, PF::R8_G8_B8_A8, 4, 4, 0), nullptr);
    EXPECT_EQ(DecodeRawFile(Testing::View(bytes), 0, PF::R8_G8_B8_A8, 4, 4, 8), nullptr);
    EXPECT_EQ(DecodeRawFile(Testing::View(bytes), 0, PF::UNDEFINED, 4, 4, 16), nullptr);
    EXPECT_EQ(DecodeRawFile(ConstData(), 0, PF::R8_G8_B8_A8, 4, 4, 16), nullptr);
    std::unique_ptr<IVideoSurface> copied(DecodeRawFile(Testing::View(bytes), 0, PF::R8_G8_B8_A8, 4, 4, 16));
    std::unique_ptr<IVideoSurface> shared(
        DecodeRawFile(Testing::View(bytes), IImageDecoder::DECODE_FLAG_SHARE_DATA, PF::R8_G8_B8_A8, 4, 4, 16));
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(shared, nullptr);
    bytes[5] = 99;
    EXPECT_EQ(shared->GetPixels().GetData()[5], 99);
    EXPECT_EQ(copied->GetPixels().GetData()[5], 5);

    // Block formats need whole blocks: 5 x 3 BC1 is 2 x 1 blocks of 8 bytes.
    EXPECT_EQ(DecodeRawFile(ConstData(bytes.data(), 15), 0, PF::BC1_RGB_4BPP, 5, 3, 0), nullptr);
    std::unique_ptr<IVideoSurface> blocks(DecodeRawFile(ConstData(bytes.data(), 16), 0, PF::BC1_RGB_4BPP, 5, 3, 0));
    EXPECT_NE(blocks, nullptr);
}

TEST(RawImageFile, EncodePacksTheRows)
{
    const auto padded =
        MakeSurface(PF::R8_G8_B8, 3, 2, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 12);
    Data out;
    ASSERT_TRUE(EncodeRawFile(out, padded.get()));
    EXPECT_EQ(Testing::ToBytes(out), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_FALSE(EncodeRawFile(out, nullptr));
}
} // namespace
} // namespace Vesk::Util
