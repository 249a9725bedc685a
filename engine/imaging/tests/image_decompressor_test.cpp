#include "engine/imaging/image_decompressor.h"

#include "engine/imaging/image_codecs.h"
#include "engine/imaging/image_decompressor_pvrtc.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <astcenc.h>
#include <squish.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

Bytes RandomBytes(size_t size, UInt32 seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (UInt8& byte : bytes)
    {
        byte = static_cast<UInt8>(random());
    }
    return bytes;
}

std::unique_ptr<IVideoSurface> Decompress(const Bytes& data, UInt32 sizeX, UInt32 sizeY, PF source,
                                          PF target = PF::UNDEFINED)
{
    const IImageDecompressor* decompressor = GetImageDecompressor(source);
    if (decompressor == nullptr)
    {
        return nullptr;
    }
    return std::unique_ptr<IVideoSurface>(decompressor->Decompress(View(data), sizeX, sizeY, source, target));
}

// Pixel (x, y) of a decoded block in a surface of `components` bytes per pixel.
Bytes PixelOf(const IVideoSurface& surface, UInt32 x, UInt32 y, UInt32 components)
{
    const UInt8* at = surface.GetPixels().GetData() + y * surface.GetBytesPerRow() + x * components;
    return Bytes(at, at + components);
}

TEST(ImageDecompressorBc, BlocksDecodeAsLibsquishDecodesThem)
{
    struct Case
    {
        const char* what;
        PF format;
        int squishFlags;
        UInt32 blockBytes;
        UInt32 channels;     // channels compared, in the order of the output layout
        UInt32 squishOffset; // the first RGBA byte of squish's output that holds them
    };
    const Case cases[] = {
        {"BC1 as RGB", PF::BC1_RGB_4BPP, squish::kDxt1, 8, 3, 0},
        {"BC1 with alpha", PF::BC1_RGBA_4BPP, squish::kDxt1, 8, 4, 0},
        {"BC2", PF::BC2_RGBA_8BPP, squish::kDxt3, 16, 4, 0},
        {"BC3", PF::BC3_RGBA_8BPP, squish::kDxt5, 16, 4, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 // 8 x 8 pixels: four random blocks, half of them in BC1's three-colour mode.
                                 const Bytes data = RandomBytes(4 * c.blockBytes, static_cast<UInt32>(c.format));
                                 const auto surface = Decompress(data, 8, 8, c.format);
                                 ASSERT_NE(surface, nullptr);
                                 for (UInt32 block = 0; block < 4; ++block)
                                 {
                                     UInt8 reference[64];
                                     squish::Decompress(reference, data.data() + block * c.blockBytes, c.squishFlags);
                                     for (UInt32 i = 0; i < 16; ++i)
                                     {
                                         const UInt32 x = (block % 2) * 4 + i % 4;
                                         const UInt32 y = (block / 2) * 4 + i / 4;
                                         const UInt8* ours = surface->GetPixels().GetData() +
                                                             y * surface->GetBytesPerRow() + x * c.channels;
                                         for (UInt32 k = 0; k < c.channels; ++k)
                                         {
                                             EXPECT_NEAR(ours[k], reference[4 * i + c.squishOffset + k], 1)
                                                 << "block " << block << " pixel " << i;
                                         }
                                     }
                                 }
                             });
}

// libsquish of this release decodes its BC4 and BC5 flags as colour blocks. A BC4 block is exactly the alpha
// block of BC3 (DXT5), so squish's DXT5 alpha is the reference for BC4 and for each half of BC5.
Bytes SquishChannel(const UInt8* channelBlock)
{
    UInt8 dxt5[16] = {};
    std::memcpy(dxt5, channelBlock, 8);
    UInt8 rgba[64];
    squish::Decompress(rgba, dxt5, squish::kDxt5);
    Bytes values(16);
    for (UInt32 i = 0; i < 16; ++i)
    {
        values[i] = rgba[4 * i + 3];
    }
    return values;
}

TEST(ImageDecompressorBc, SingleAndDoubleChannelBlocksDecodeAsDxt5Alpha)
{
    for (UInt32 seed = 0; seed < 8; ++seed)
    {
        SCOPED_TRACE(seed);
        const Bytes data = RandomBytes(16, 100 + seed);
        const auto bc4 = Decompress(data, 4, 4, PF::BC4_R_4BPP);
        const auto bc5 = Decompress(data, 4, 4, PF::BC5_RG_8BPP);
        ASSERT_NE(bc4, nullptr);
        ASSERT_NE(bc5, nullptr);
        const Bytes red = SquishChannel(data.data());
        const Bytes green = SquishChannel(data.data() + 8);
        for (UInt32 i = 0; i < 16; ++i)
        {
            EXPECT_EQ(PixelOf(*bc4, i % 4, i / 4, 1), (Bytes{red[i]})) << i;
            EXPECT_EQ(PixelOf(*bc5, i % 4, i / 4, 2), (Bytes{red[i], green[i]})) << i;
        }
    }
}

TEST(ImageDecompressorBc, BorderBlocksAndShortData)
{
    // 5 x 3 pixels need 2 x 1 BC1 blocks: the second block's first column is pixel column 4.
    Bytes data(16, 0);
    data[8] = 0x1F; // colour 0 of the second block: blue at its maximum, indices 0
    data[9] = 0x00;
    const auto surface = Decompress(data, 5, 3, PF::BC1_RGB_4BPP);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetSizeX(), 5u);
    const UInt8* lastRow = surface->GetPixels().GetData() + 2 * surface->GetBytesPerRow();
    EXPECT_EQ(Bytes(lastRow + 12, lastRow + 15), (Bytes{0, 0, 255}));
    EXPECT_EQ(Bytes(lastRow + 9, lastRow + 12), (Bytes{0, 0, 0}));
    EXPECT_EQ(Decompress(Bytes(15, 0), 5, 3, PF::BC1_RGB_4BPP), nullptr);
    EXPECT_EQ(Decompress(Bytes(), 5, 3, PF::BC1_RGB_4BPP), nullptr);
    EXPECT_EQ(Decompress(data, 0, 3, PF::BC1_RGB_4BPP), nullptr);
}

TEST(ImageDecompressors, FormatTablesAndLookups)
{
    const IImageDecompressor* bc = GetImageDecompressor(String("ImageDecompressorBc"));
    ASSERT_NE(bc, nullptr);
    EXPECT_TRUE(bc->IsSupported(PF::BC4_R_4BPP));
    EXPECT_EQ(bc->GetDefaultDecompressedPixelFormat(PF::BC4_R_4BPP), PF::R8);
    EXPECT_EQ(bc->GetDecompressedPixelFormat(PF::BC4_R_4BPP, PF::L8), PF::L8);
    EXPECT_EQ(bc->GetDecompressedPixelFormat(PF::BC4_R_4BPP, PF::R8_G8), PF::UNDEFINED);
    EXPECT_EQ(bc->GetDefaultDecompressedPixelFormat(PF::BC1_SRGB_4BPP), PF::SR8_SG8_SB8);
    PF target = PF::BC1_RGB_4BPP;
    EXPECT_EQ(bc->GetDecompressFunction(target, PF::BC1_RGB_4BPP), nullptr);
    const IImageDecompressor* etc1 = GetImageDecompressor(PF::ETC1_RGB_4BPP);
    ASSERT_NE(etc1, nullptr);
    EXPECT_EQ(etc1->GetDecompressedPixelFormat(PF::ETC1_RGB_4BPP, PF::SR8_SG8_SB8), PF::UNDEFINED);
    const IImageDecompressor* rgtc = GetImageDecompressor(PF::RGTC_R_U_4BPP);
    ASSERT_NE(rgtc, nullptr);
    EXPECT_EQ(rgtc->GetClassInfo().GetClassName(), String("Vesk::Util::ImageDecompressorRgtc"));
    EXPECT_EQ(rgtc->GetClassInfo().GetBaseClassInfo(), &ImageDecompressorBc::GetStaticClassInfo());
    EXPECT_EQ(GetImageDecompressor(PF::RGTC_R_S_4BPP), nullptr);
    EXPECT_EQ(Decompress(Bytes(16, 0), 6, 6, PF::ASTC_HDR_RGBA_6X6, PF::R8_G8_B8_A8), nullptr);
    EXPECT_EQ(GetImageDecompressor(PF::PVRTC_SRGBA_2BPPV1)->GetDefaultDecompressedPixelFormat(PF::PVRTC_SRGBA_2BPPV1),
              PF::SR8_SG8_SB8_A8);
}

Bytes BigEndianWord(UInt64 word)
{
    Bytes bytes(8);
    for (UInt32 i = 0; i < 8; ++i)
    {
        bytes[i] = static_cast<UInt8>(word >> (56 - 8 * i));
    }
    return bytes;
}

// Pixel index bits of a block where every pixel has index `index` (most significant bits at 16 to 31).
UInt64 AllIndices(UInt32 index)
{
    return ((index >> 1) != 0 ? UInt64(0xFFFF) << 16 : 0) | ((index & 1) != 0 ? 0xFFFF : 0);
}

TEST(ImageDecompressorEtc, HandMadeBlocksOfEachMode)
{
    // Differential mode with R = 28, G = 1, B = 2 (231, 8, 16), table 2 and pixel index 1: +29, clamped.
    const UInt64 differential = UInt64(28) << 59 | UInt64(1) << 51 | UInt64(2) << 43 | UInt64(2) << 37 |
                                UInt64(2) << 34 | UInt64(1) << 33 | AllIndices(1);
    const auto etc1 = Decompress(BigEndianWord(differential), 4, 4, PF::ETC1_RGB_4BPP);
    ASSERT_NE(etc1, nullptr);
    EXPECT_EQ(PixelOf(*etc1, 3, 3, 3), (Bytes{255, 37, 45}));

    // T mode (R + dR overflows): R1 = 0b1010 split as 10|10, G1 = 3, B1 = 4, second colour (5, 6, 7), distance
    // index 5 (32); index 1 paints the second colour plus 32.
    const UInt64 tMode = UInt64(7) << 61 | UInt64(2) << 59 | UInt64(2) << 56 | UInt64(3) << 52 | UInt64(4) << 48 |
                         UInt64(5) << 44 | UInt64(6) << 40 | UInt64(7) << 36 | UInt64(2) << 34 | UInt64(1) << 33 |
                         UInt64(1) << 32;
    const auto t = Decompress(BigEndianWord(tMode | AllIndices(1)), 4, 4, PF::ETC2_RGB8_4BPP);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(PixelOf(*t, 0, 0, 3), (Bytes{5 * 17 + 32, 6 * 17 + 32, 7 * 17 + 32}));
    const auto tFirst = Decompress(BigEndianWord(tMode | AllIndices(0)), 4, 4, PF::ETC2_RGB8_4BPP);
    EXPECT_EQ(PixelOf(*tFirst, 2, 1, 3), (Bytes{10 * 17, 3 * 17, 4 * 17}));

    // Planar mode (B + dB underflows through the unused bit 42): O = (RO 32, GO 64, BO 32) in 6/7/6 bits, H and V
    // equal to O: a flat block.
    const UInt64 planar = UInt64(32) << 57 | UInt64(1) << 56 | UInt64(1) << 48 | UInt64(1) << 42 | UInt64(16) << 34 |
                          UInt64(1) << 33 | UInt64(64) << 25 | UInt64(32) << 19 | UInt64(32) << 13 | UInt64(64) << 6 |
                          UInt64(32);
    const auto flat = Decompress(BigEndianWord(planar), 4, 4, PF::ETC2_RGB8_4BPP);
    ASSERT_NE(flat, nullptr);
    const UInt8 six = 32 << 2 | 32 >> 4;
    const UInt8 seven = 64 << 1 | 64 >> 6;
    EXPECT_EQ(PixelOf(*flat, 3, 2, 3), (Bytes{six, seven, six}));

    // Punch-through, differential mode with the opaque bit clear: index 2 is transparent black, index 0 keeps the
    // base colour.
    const UInt64 punch = UInt64(28) << 59 | UInt64(1) << 51 | UInt64(2) << 43 | UInt64(2) << 37 | UInt64(2) << 34;
    const auto transparent =
        Decompress(BigEndianWord(punch | AllIndices(2)), 4, 4, PF::ETC2_RGB8_PUNCHTHROUGH_ALPHA1_4BPP);
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(PixelOf(*transparent, 1, 1, 4), (Bytes{0, 0, 0, 0}));
    const auto base = Decompress(BigEndianWord(punch | AllIndices(0)), 4, 4, PF::ETC2_RGB8_PUNCHTHROUGH_ALPHA1_4BPP);
    EXPECT_EQ(PixelOf(*base, 1, 1, 4), (Bytes{231, 8, 16, 255}));
}

// An EAC word: base, multiplier, table and the same 3-bit index for every pixel.
Bytes EacWord(UInt32 base, UInt32 multiplier, UInt32 table, UInt32 index)
{
    UInt64 word = UInt64(base) << 56 | UInt64(multiplier) << 52 | UInt64(table) << 48;
    for (UInt32 i = 0; i < 16; ++i)
    {
        word |= UInt64(index) << (45 - 3 * i);
    }
    return BigEndianWord(word);
}

TEST(ImageDecompressorEtc, EacValues)
{
    // The worked examples: base 103, table 13, index 3 (-10), multiplier 2.
    Bytes rgba = EacWord(103, 2, 13, 3);
    const Bytes colour = BigEndianWord(AllIndices(0));
    rgba.insert(rgba.end(), colour.begin(), colour.end());
    const auto alpha = Decompress(rgba, 4, 4, PF::ETC2_RGBA8_8BPP);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(PixelOf(*alpha, 2, 3, 4)[3], 83);

    struct Case
    {
        const char* what;
        PF format;
        Bytes block;
        Float expected;
    };
    const Case cases[] = {
        {"R11: 668 widened to 21386", PF::ETC2_R11_4BPP, EacWord(103, 2, 13, 3), 21386.0f / 65535.0f},
        {"R11 with multiplier 0: 818", PF::ETC2_R11_4BPP, EacWord(103, 0, 13, 3),
         static_cast<Float>((818 << 5 | 818 >> 6) / 65535.0)},
        {"signed R11 clamped at 1023 is 1.0", PF::ETC2_SIGNED_R11_4BPP, EacWord(127, 1, 15, 7), 1.0f},
        {"signed R11 clamped at -1023 is -1.0", PF::ETC2_SIGNED_R11_4BPP, EacWord(0x81, 1, 15, 3), -1.0f},
        {"signed base -128 counts as -127", PF::ETC2_SIGNED_R11_4BPP, EacWord(0x80, 0, 13, 4),
         static_cast<Float>(-((1016 << 5) | (1016 >> 5)) / 32767.0)},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const auto surface = Decompress(c.block, 4, 4, c.format);
                                 ASSERT_NE(surface, nullptr);
                                 EXPECT_EQ(surface->GetPixelFormat(), PF::RF32);
                                 EXPECT_FLOAT_EQ(Testing::PackedFloats(*surface, 1)[5], c.expected);
                             });
    Bytes twoChannels = EacWord(127, 1, 15, 7);
    const Bytes green = EacWord(0x81, 1, 15, 3);
    twoChannels.insert(twoChannels.end(), green.begin(), green.end());
    const auto rg = Decompress(twoChannels, 4, 4, PF::ETC2_SIGNED_RG11_8BPP);
    ASSERT_NE(rg, nullptr);
    EXPECT_EQ(Testing::PackedFloats(*rg, 2)[0], 1.0f);
    EXPECT_EQ(Testing::PackedFloats(*rg, 2)[1], -1.0f);
}

Bytes PvrtcWord(UInt32 modulation, UInt32 colour)
{
    Bytes bytes(8);
    for (UInt32 i = 0; i < 4; ++i)
    {
        bytes[i] = static_cast<UInt8>(modulation >> (8 * i));
        bytes[4 + i] = static_cast<UInt8>(colour >> (8 * i));
    }
    return bytes;
}

TEST(ImageDecompressorPvrtc, UniformWordsAndTheSmallestImages)
{
    // Opaque A = B: red 31, green 0, blue all set (A's blue takes bits 1 to 4 and copies bit 4 into bit 0).
    const UInt32 colourA = 0x8000 | 31 << 10 | 0x1E;
    const UInt32 colourB = 0x8000 | 31 << 10 | 0x1F;
    Bytes words;
    for (UInt32 i = 0; i < 4; ++i)
    {
        const Bytes word = PvrtcWord(0x9A3C5E71 * (i + 1), colourB << 16 | colourA);
        words.insert(words.end(), word.begin(), word.end());
    }
    const auto full = Decompress(words, 8, 8, PF::PVRTC_RGB_4BPPV1);
    ASSERT_NE(full, nullptr);
    for (UInt32 y = 0; y < 8; ++y)
    {
        for (UInt32 x = 0; x < 8; ++x)
        {
            EXPECT_EQ(PixelOf(*full, x, y, 4), (Bytes{255, 0, 255, 255})) << x << "," << y;
        }
    }
    // A 4 x 4 image is decoded as 8 x 8 from the same four words and cut.
    const auto small = Decompress(words, 4, 4, PF::PVRTC_RGBA_4BPPV1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->GetSizeX(), 4u);
    EXPECT_EQ(PixelOf(*small, 3, 3, 4), (Bytes{255, 0, 255, 255}));
    // At 2 bits per pixel the smallest image is 16 x 8, again four words.
    EXPECT_NE(Decompress(words, 4, 4, PF::PVRTC_RGB_2BPPV1), nullptr);
    EXPECT_EQ(Decompress(Bytes(words.begin(), words.end() - 1), 4, 4, PF::PVRTC_RGB_2BPPV1), nullptr);
}

TEST(ImageDecompressorPvrtc, PunchThroughAndWordOrder)
{
    // Mode flag set at 4 bits: modulation bits 2 give alpha 0 and the average of the two colours. A is opaque
    // black, B opaque white.
    const UInt32 colour = (0x8000u | 0x7FFF) << 16 | 0x8000 | 1;
    Bytes words;
    for (UInt32 i = 0; i < 4; ++i)
    {
        const Bytes word = PvrtcWord(0xAAAAAAAA, colour);
        words.insert(words.end(), word.begin(), word.end());
    }
    const auto surface = Decompress(words, 8, 8, PF::PVRTC_RGBA_4BPPV1);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(PixelOf(*surface, 5, 6, 4), (Bytes{127, 127, 127, 0}));

    EXPECT_EQ(ImageDecompressorPvrtc::GetWordIndex(3, 1, 4, 2), 7u);
    EXPECT_EQ(ImageDecompressorPvrtc::GetWordIndex(1, 1, 2, 2), 3u);
    EXPECT_EQ(ImageDecompressorPvrtc::GetWordIndex(0, 3, 2, 4), 5u);
}

TEST(ImageDecompressorPvrtc, TwoBitModesInterpolateTheCellsBetweenStoredValues)
{
    // Four equal words, A opaque black (with the mode flag) and B opaque white. The stored 2-bit values are 0 in
    // word rows 0 and 2 and 8 in rows 1 and 3; the other cells are interpolated by the word's mode.
    struct Case
    {
        const char* what;
        UInt32 modulation;
        Bytes row0;
        Bytes row1;
    };
    const Case cases[] = {
        {"horizontal: each row keeps its own value", 0xFF00FF01, {0, 0, 0, 0}, {255, 255, 255, 255}},
        {"vertical: the rows above and below fill in", 0xFF00FF01 | 1u << 20, {0, 255, 0, 255}, {0, 255, 0, 255}},
        {"both: four neighbours, half way", 0xFF00FF00, {0, 127, 0, 127}, {127, 255, 127, 255}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Bytes words;
                                 for (UInt32 i = 0; i < 4; ++i)
                                 {
                                     const Bytes word = PvrtcWord(c.modulation, 0xFFFFu << 16 | 0x8001);
                                     words.insert(words.end(), word.begin(), word.end());
                                 }
                                 const auto surface = Decompress(words, 16, 8, PF::PVRTC_RGBA_2BPPV1);
                                 ASSERT_NE(surface, nullptr);
                                 for (UInt32 x = 0; x < 4; ++x)
                                 {
                                     EXPECT_EQ(PixelOf(*surface, x, 0, 4)[0], c.row0[x]) << x;
                                     EXPECT_EQ(PixelOf(*surface, x, 1, 4)[0], c.row1[x]) << x;
                                     EXPECT_EQ(PixelOf(*surface, x + 8, 4, 4)[0], c.row0[x]) << x;
                                     EXPECT_EQ(PixelOf(*surface, x, 1, 4)[3], 255) << x;
                                 }
                             });
}

// astcenc compresses a picture; its own decompression is the reference for ours.
TEST(ImageDecompressorAstc, MatchesTheCodecsOwnDecompression)
{
    const UInt32 sizeX = 13;
    const UInt32 sizeY = 9;
    Bytes pixels(sizeX * sizeY * 4);
    for (UInt32 i = 0; i < pixels.size(); ++i)
    {
        pixels[i] = static_cast<UInt8>((i * 7) % 256 ^ (i / 52) * 40);
    }
    astcenc_config config;
    ASSERT_EQ(astcenc_config_init(ASTCENC_PRF_LDR, 6, 5, 1, ASTCENC_PRE_FAST, 0, &config), ASTCENC_SUCCESS);
    astcenc_context* context = nullptr;
    ASSERT_EQ(astcenc_context_alloc(&config, 1, &context), ASTCENC_SUCCESS);
    void* slice = pixels.data();
    astcenc_image image = {sizeX, sizeY, 1, ASTCENC_TYPE_U8, &slice};
    const astcenc_swizzle identity = {ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    Bytes blocks(3 * 2 * 16);
    ASSERT_EQ(astcenc_compress_image(context, &image, &identity, blocks.data(), blocks.size(), 0), ASTCENC_SUCCESS);
    Bytes reference(pixels.size());
    void* referenceSlice = reference.data();
    astcenc_image decoded = {sizeX, sizeY, 1, ASTCENC_TYPE_U8, &referenceSlice};
    astcenc_compress_reset(context);
    ASSERT_EQ(astcenc_decompress_image(context, blocks.data(), blocks.size(), &decoded, &identity, 0), ASTCENC_SUCCESS);
    astcenc_context_free(context);

    const auto surface = Decompress(blocks, sizeX, sizeY, PF::ASTC_RGBA_6X5);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetPixelFormat(), PF::R8_G8_B8_A8);
    EXPECT_EQ(Testing::PackedRows(*surface, sizeX * 4), reference);

    // The same blocks cloned from a compressed surface: the decompressor delivers RGBA, a converter makes BGRA.
    const auto compressed = Testing::MakeSurface(PF::ASTC_RGBA_6X5, sizeX, sizeY, blocks);
    std::unique_ptr<IVideoSurface> bgra(compressed->Clone(PF::B8_G8_R8_A8));
    ASSERT_NE(bgra, nullptr);
    EXPECT_EQ(PixelOf(*bgra, 4, 7, 4), (Bytes{reference[(7 * sizeX + 4) * 4 + 2], reference[(7 * sizeX + 4) * 4 + 1],
                                              reference[(7 * sizeX + 4) * 4], reference[(7 * sizeX + 4) * 4 + 3]}));
}

TEST(ImageDecompressors, CloningCompressedSurfaces)
{
    const Bytes data = RandomBytes(8, 5);
    const auto bc1 = Testing::MakeSurface(PF::BC1_RGB_4BPP, 4, 4, data);
    std::unique_ptr<IVideoSurface> rgb(bc1->Clone(PF::R8_G8_B8));
    std::unique_ptr<IVideoSurface> rgba(bc1->Clone(PF::R8_G8_B8_A8));
    ASSERT_NE(rgb, nullptr);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->GetPixelFormat(), PF::R8_G8_B8_A8);
    for (UInt32 i = 0; i < 16; ++i)
    {
        Bytes expected = PixelOf(*rgb, i % 4, i / 4, 3);
        expected.push_back(255);
        EXPECT_EQ(PixelOf(*rgba, i % 4, i / 4, 4), expected);
    }
    const auto signedRgtc = Testing::MakeSurface(PF::RGTC_R_S_4BPP, 4, 4, data);
    testing::internal::CaptureStderr();
    EXPECT_EQ(signedRgtc->Clone(PF::R8), nullptr);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("Pixel format conversion not available (RGTC_R_S_4BPP -> R8)"),
        std::string::npos);
}
} // namespace
} // namespace Vesk::Util

namespace Vesk::Util
{
namespace
{
// Writes BPTC fields from the least significant bit of byte 0 upwards.
class Bc7Writer
{
public:
    Bc7Writer& Put(UInt32 value, UInt32 count)
    {
        for (UInt32 i = 0; i < count; ++i, ++mPosition)
        {
            const UInt32 bit = i < 32 ? (value >> i) & 1 : 0;
            mBlock[mPosition / 8] |= static_cast<UInt8>(bit << (mPosition % 8));
        }
        return *this;
    }
    Bytes Block() const
    {
        EXPECT_EQ(mPosition, 128u);
        return mBlock;
    }

private:
    Bytes mBlock = Bytes(16, 0);
    UInt32 mPosition = 0;
};

UInt8 Blend6(UInt32 e0, UInt32 e1, UInt32 weight)
{
    return static_cast<UInt8>(((64 - weight) * e0 + weight * e1 + 32) >> 6);
}

TEST(ImageDecompressorBc, Bc7HandMadeBlocks)
{
    // Mode 6: one subset, 7-bit RGBA endpoints with a P-bit each, 4-bit indices. Endpoint 0 is 0x7F with P-bit 1
    // (255), endpoint 1 is 0 with P-bit 0 (0); pixel i takes index i (the anchor, pixel 0, has 3 bits).
    Bc7Writer mode6;
    mode6.Put(1 << 6, 7);
    for (UInt32 channel = 0; channel < 4; ++channel)
    {
        mode6.Put(0x7F, 7).Put(0, 7);
    }
    mode6.Put(1, 1).Put(0, 1);
    mode6.Put(0, 3);
    for (UInt32 i = 1; i < 16; ++i)
    {
        mode6.Put(i, 4);
    }
    const auto six = Decompress(mode6.Block(), 4, 4, PF::BC7_RGBA_8BPP);
    ASSERT_NE(six, nullptr);
    constexpr UInt32 weights4[16] = {0, 4, 9, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51, 55, 60, 64};
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt8 v = Blend6(255, 0, weights4[i]);
        EXPECT_EQ(PixelOf(*six, i % 4, i / 4, 4), (Bytes{v, v, v, v})) << i;
    }

    // Mode 4: one subset, rotation 1 (alpha and red exchanged), index selection 1 (colour from the 3-bit indices,
    // alpha from the 2-bit ones). Colours 5 bits (31 -> 255, 0 -> 0), alpha 6 bits (63 -> 255, 0 -> 0).
    Bc7Writer mode4;
    mode4.Put(1 << 4, 5).Put(1, 2).Put(1, 1);
    for (UInt32 channel = 0; channel < 3; ++channel)
    {
        mode4.Put(31, 5).Put(0, 5);
    }
    mode4.Put(0, 6).Put(63, 6);
    mode4.Put(0, 1);
    for (UInt32 i = 1; i < 16; ++i)
    {
        mode4.Put(i % 4, 2);
    }
    mode4.Put(0, 2);
    for (UInt32 i = 1; i < 16; ++i)
    {
        mode4.Put(i % 8, 3);
    }
    const auto four = Decompress(mode4.Block(), 4, 4, PF::BC7_RGBA_8BPP);
    ASSERT_NE(four, nullptr);
    constexpr UInt32 weights2[4] = {0, 21, 43, 64};
    constexpr UInt32 weights3[8] = {0, 9, 18, 27, 37, 46, 55, 64};
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt8 colour = Blend6(255, 0, weights3[i % 8]);
        const UInt8 alpha = Blend6(0, 255, weights2[i % 4]);
        // Rotation 1 puts the interpolated alpha in red and red in alpha.
        EXPECT_EQ(PixelOf(*four, i % 4, i / 4, 4), (Bytes{alpha, colour, colour, colour})) << i;
    }

    // Mode 1, partition 13 (rows 0000, 0000, 1111, 1111 of subsets): subset 0 black, subset 1 white, all indices 0.
    Bc7Writer mode1;
    mode1.Put(1 << 1, 2).Put(13, 6);
    for (UInt32 channel = 0; channel < 3; ++channel)
    {
        mode1.Put(0, 6).Put(0, 6).Put(63, 6).Put(63, 6);
    }
    mode1.Put(0, 1).Put(1, 1);
    mode1.Put(0, 46);
    const auto one = Decompress(mode1.Block(), 4, 4, PF::BC7_SRGBA_8BPP);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetPixelFormat(), PF::SR8_SG8_SB8_A8);
    const char* subsets = "0000000011111111";
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt8 v = subsets[i] == '1' ? 255 : 0;
        EXPECT_EQ(PixelOf(*one, i % 4, i / 4, 4), (Bytes{v, v, v, 255})) << i;
    }

    // The reserved mode (no mode bit in byte 0) gives transparent black.
    const auto reserved = Decompress(Bytes(16, 0), 4, 4, PF::BC7_RGBA_8BPP);
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(PixelOf(*reserved, 2, 2, 4), (Bytes{0, 0, 0, 0}));
}
} // namespace
} // namespace Vesk::Util

namespace Vesk::Util
{
namespace
{
// The half-float bits of pixel i, channel c of a BC6H surface.
UInt16 HalfAt(const IVideoSurface& surface, UInt32 i, UInt32 c)
{
    const UInt8* at = surface.GetPixels().GetData() + (i / 4) * surface.GetBytesPerRow() + (i % 4) * 6 + 2 * c;
    return static_cast<UInt16>(at[0] | at[1] << 8);
}

// Mode 3 (one region, 10-bit endpoints stored as they are): endpoint 0 is 0, endpoint 1 the given value in every
// channel; pixel i takes index i (the anchor, pixel 0, has 3 bits).
Bytes Bc6Mode3Block(UInt32 endpoint1)
{
    Bc7Writer block;
    block.Put(3, 5);
    for (UInt32 c = 0; c < 3; ++c)
    {
        block.Put(0, 10);
    }
    for (UInt32 c = 0; c < 3; ++c)
    {
        block.Put(endpoint1, 10);
    }
    block.Put(0, 3);
    for (UInt32 i = 1; i < 16; ++i)
    {
        block.Put(i, 4);
    }
    return block.Block();
}

TEST(ImageDecompressorBc, Bc6HandMadeBlocks)
{
    constexpr SInt32 weights4[16] = {0, 4, 9, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51, 55, 60, 64};
    // Unsigned: the largest 10-bit endpoint unquantizes to 0xFFFF; interpolated values are scaled by 31 / 64, so
    // the top end is 0x7BFF, the largest finite half (65504).
    const auto unsignedBlock = Decompress(Bc6Mode3Block(1023), 4, 4, PF::BC6_RGB_UF_8BPP);
    ASSERT_NE(unsignedBlock, nullptr);
    EXPECT_EQ(unsignedBlock->GetPixelFormat(), PF::RF16_GF16_BF16);
    for (UInt32 i = 0; i < 16; ++i)
    {
        const SInt32 interpolated = (weights4[i] * 0xFFFF + 32) >> 6;
        EXPECT_EQ(HalfAt(*unsignedBlock, i, 1), static_cast<UInt16>((interpolated * 31) >> 6)) << i;
    }
    EXPECT_EQ(HalfAt(*unsignedBlock, 15, 0), 0x7BFF);
    EXPECT_EQ(HalfAt(*unsignedBlock, 0, 2), 0);

    // Signed: 511 is the largest positive 10-bit value (0x7FFF unquantized, 0x7BFF at the end); -511 (0x201 in
    // ten bits) gives the negative of it, with the sign bit set.
    const auto positive = Decompress(Bc6Mode3Block(511), 4, 4, PF::BC6_RGB_SF_8BPP);
    const auto negative = Decompress(Bc6Mode3Block(0x201), 4, 4, PF::BC6_RGB_SF_8BPP);
    ASSERT_NE(positive, nullptr);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(HalfAt(*positive, 15, 0), 0x7BFF);
    EXPECT_EQ(HalfAt(*negative, 15, 0), 0xFBFF);
    const SInt32 middle = (weights4[8] * 0x7FFF + 32) >> 6;
    EXPECT_EQ(HalfAt(*positive, 8, 1), static_cast<UInt16>((middle * 31) >> 5));

    // Mode 7 stores endpoint 1 as a 9-bit difference from endpoint 0 (11 bits): 0x400 plus -1 is 0x3FF.
    Bc7Writer transformed;
    transformed.Put(7, 5).Put(0, 10).Put(0, 10).Put(0, 10);
    for (UInt32 c = 0; c < 3; ++c)
    {
        transformed.Put(0x1FF, 9).Put(1, 1);
    }
    transformed.Put(0, 3);
    for (UInt32 i = 1; i < 16; ++i)
    {
        transformed.Put(15, 4);
    }
    const auto delta = Decompress(transformed.Block(), 4, 4, PF::BC6_RGB_UF_8BPP);
    ASSERT_NE(delta, nullptr);
    const SInt32 base = ((0x400 << 15) + 0x4000) >> 10;
    const SInt32 other = ((0x3FF << 15) + 0x4000) >> 10;
    EXPECT_EQ(HalfAt(*delta, 0, 0), static_cast<UInt16>((base * 31) >> 6));
    EXPECT_EQ(HalfAt(*delta, 9, 2), static_cast<UInt16>((other * 31) >> 6));

    // A reserved mode (19) decodes to black.
    Bc7Writer reserved;
    reserved.Put(19, 5).Put(0x7FFFFFFF, 31).Put(0x7FFFFFFF, 31).Put(0x7FFFFFFF, 31).Put(0x7FFFFFFF, 30);
    const auto black = Decompress(reserved.Block(), 4, 4, PF::BC6_RGB_UF_8BPP);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(HalfAt(*black, 5, 0), 0);
}
} // namespace
} // namespace Vesk::Util

namespace Vesk::Util
{
namespace
{
Bytes ReadTestFile(const char* name)
{
    const std::string path = std::string(KES_IMAGING_TEST_DATA) + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    Bytes bytes;
    if (file == nullptr)
    {
        ADD_FAILURE() << "cannot open " << path;
        return bytes;
    }
    UInt8 buffer[4096];
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
    {
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    std::fclose(file);
    return bytes;
}

// Files written by the astcenc tool read, through our ASTC and KTX decoders and the ASTC decompressor, to the
// pixels of the tool's own decompression.
TEST(ImageDecompressorAstc, FilesOfTheAstcencToolMatchItsDecompression)
{
    const Bytes reference = ReadTestFile("astc_6x5_decoded.png");
    std::unique_ptr<IVideoSurface> expected(
        DecodePngFile(View(reference), IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT, PF::R8_G8_B8_A8));
    ASSERT_NE(expected, nullptr);
    for (const char* name : {"astc_6x5.astc", "astc_6x5.ktx"})
    {
        SCOPED_TRACE(name);
        const Bytes file = ReadTestFile(name);
        std::unique_ptr<IVideoSurface> blocks(std::string(name).ends_with(".ktx")
                                                  ? DecodeKtxFile(View(file), 0, 0, 0, PF::UNDEFINED)
                                                  : DecodeAstcFile(View(file), 0, PF::UNDEFINED));
        ASSERT_NE(blocks, nullptr);
        EXPECT_EQ(blocks->GetPixelFormat(), PF::ASTC_RGBA_6X5);
        std::unique_ptr<IVideoSurface> pixels(blocks->Clone(PF::R8_G8_B8_A8));
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(Testing::PackedRows(*pixels, 19 * 4), Testing::PackedRows(*expected, 19 * 4));
    }
}
} // namespace
} // namespace Vesk::Util
