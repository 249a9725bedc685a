#include "engine/imaging/image_decoder_ktx.h"

#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/container_files.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using TT = IEnums::TextureType;
using Testing::AppendKtxLevel;
using Testing::Bytes;
using Testing::KtxFile;
using Testing::KtxHeader;
using Testing::View;

std::string Refusal(const Bytes& file)
{
    ImageInfo info;
    testing::internal::CaptureStderr();
    const Bool accepted = GetKtxFileInfo(View(file), info);
    const std::string errors = testing::internal::GetCapturedStderr();
    return accepted ? "accepted" : errors;
}

TEST(ImageDecoderKtx, HeadersThatAreRefused)
{
    struct Case
    {
        const char* what;
        KtxHeader header;
        const char* message;
    };
    KtxHeader bigEndian;
    bigEndian.endianness = 0x01020304;
    KtxHeader twoFaces;
    twoFaces.faces = 2;
    KtxHeader volume;
    volume.depth = 2;
    KtxHeader unknown;
    unknown.glType = 0;
    unknown.glFormat = 0;
    unknown.glInternalFormat = 0x1234;
    KtxHeader shortChain;
    shortChain.mipLevels = 2;
    // 2^30 x 2^30 BC7 blocks of 16 bytes make exactly 2^64 bytes: a product that wraps to 0 fits any level.
    KtxHeader hugeBlocks;
    hugeBlocks.glType = 0;
    hugeBlocks.glFormat = 0;
    hugeBlocks.glInternalFormat = 0x8E8C;
    hugeBlocks.width = 0xFFFFFFFF;
    hugeBlocks.height = 0xFFFFFFFF;
    const Case cases[] = {
        {"big-endian", bigEndian, "Converting endianness currently not supported"},
        {"two faces", twoFaces,
         "Unsupported number of faces (2); must either be 1 for 2D textures or 6 for cube maps."},
        {"a volume", volume, "Volume images currently not supported"},
        {"an unknown compressed format", unknown, "Unsupported pixel format"},
        {"a mip chain cut short", shortChain, "Unexpected end of source data"},
        {"BC7 of 2^32 - 1 squared pixels", hugeBlocks, "Unexpected end of source data"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Bytes file = KtxFile(c.header);
                                 AppendKtxLevel(file, 16, Bytes(16, 1));
                                 EXPECT_NE(Refusal(file).find(c.message), std::string::npos);
                             });
}

TEST(ImageDecoderKtx, LevelsFacesAndPadding)
{
    // A cube map of 3 x 1 R8 faces: each face takes 3 bytes padded to 4, and the size word counts one face.
    KtxHeader cube;
    cube.glFormat = 0x1903;
    cube.width = 3;
    cube.height = 1;
    cube.faces = 6;
    Bytes file = KtxFile(cube);
    Bytes faces;
    for (UInt8 f = 0; f < 6; ++f)
    {
        faces.insert(faces.end(), {UInt8(10 * f), UInt8(10 * f + 1), UInt8(10 * f + 2), 0});
    }
    AppendKtxLevel(file, 3, faces);
    ImageInfo info;
    ASSERT_TRUE(GetKtxFileInfo(View(file), info));
    EXPECT_EQ(info.textureType, TT::CUBE);
    EXPECT_EQ(info.numberOfLayers, 1u);
    EXPECT_EQ(info.numberOfSurfaces, 6u);
    EXPECT_EQ(info.pixelFormat, PF::R8);
    for (SInt32 f = 0; f < 6; ++f)
    {
        EXPECT_EQ(info.data[f].GetData(), file.data() + 68 + 4 * f);
        EXPECT_EQ(info.data[f].GetByteSize(), 3u);
    }
    std::unique_ptr<IVideoSurface> face(DecodeKtxFile(info, 4, 0, 0, PF::UNDEFINED));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(Testing::PackedRows(*face, 3), (Bytes{40, 41, 42}));

    // Three levels of a 4 x 4 RGBA image with key-value data: each level follows the previous one's padded data
    // and its own size word.
    KtxHeader chain;
    chain.width = 4;
    chain.height = 4;
    chain.mipLevels = 3;
    chain.keyValueBytes = 8;
    Bytes chainFile = KtxFile(chain);
    AppendKtxLevel(chainFile, 64, Bytes(64, 1));
    AppendKtxLevel(chainFile, 16, Bytes(16, 2));
    AppendKtxLevel(chainFile, 4, Bytes(4, 3));
    ASSERT_TRUE(GetKtxFileInfo(View(chainFile), info));
    EXPECT_EQ(info.textureType, TT::FLAT);
    EXPECT_EQ(info.pixelFormat, PF::R8_G8_B8_A8);
    EXPECT_EQ(info.data[1].GetData(), chainFile.data() + 72 + 4 + 64 + 4);
    EXPECT_EQ(info.data[2].GetData(), chainFile.data() + 72 + 4 + 64 + 4 + 16 + 4);
    std::unique_ptr<IVideoSurface> shared(
        DecodeKtxFile(View(chainFile), 0, 2, IImageDecoder::DECODE_FLAG_SHARE_DATA, PF::UNDEFINED));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetSizeX(), 1u);
    EXPECT_EQ(shared->GetPixels().GetData(), info.data[2].GetData());

    // An array of two BC1 layers: FLAT_ARRAY with the layers in order.
    KtxHeader array;
    array.glType = 0;
    array.glFormat = 0;
    array.glInternalFormat = 0x83F0;
    array.width = 4;
    array.height = 4;
    array.elements = 2;
    Bytes arrayFile = KtxFile(array);
    AppendKtxLevel(arrayFile, 16, Bytes{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2});
    ASSERT_TRUE(GetKtxFileInfo(View(arrayFile), info));
    EXPECT_EQ(info.textureType, TT::FLAT_ARRAY);
    EXPECT_EQ(info.pixelFormat, PF::BC1_RGB_4BPP);
    EXPECT_EQ(info.data[1].GetData()[0], 2);
}

TEST(ImageDecoderKtx, FormatTables)
{
    struct Case
    {
        const char* what;
        UInt32 glType;
        UInt32 glFormat;
        UInt32 glInternalFormat;
        PF format;
    };
    const Case cases[] = {
        {"sRGB RGBA bytes", 0x1401, 0x1908, 0x8C42, PF::SR8_SG8_SB8_A8},
        {"half-float luminance-alpha", 0x140B, 0x190A, 0, PF::LF16_AF16},
        {"BGRA packed 8888", 0x8035, 0x80E1, 0, PF::A8_R8_G8_B8},
        {"565", 0x8363, 0x1907, 0, PF::R5_G6_B5},
        {"ETC2 sRGB with alpha", 0, 0, 0x9279, PF::ETC2_SRGB8_ALPHA8_8BPP},
        {"ASTC 12x12", 0, 0, 0x93BD, PF::ASTC_RGBA_12X12},
        {"ASTC sRGB 6x5", 0, 0, 0x93D3, PF::ASTC_SRGB8_ALPHA8_6X5},
        {"BC6 unsigned", 0, 0, 0x8E8F, PF::BC6_RGB_UF_8BPP},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 KtxHeader header;
                                 header.glType = c.glType;
                                 header.glFormat = c.glFormat;
                                 header.glInternalFormat = c.glInternalFormat;
                                 header.width = 1;
                                 header.height = 1;
                                 Bytes file = KtxFile(header);
                                 AppendKtxLevel(file, 16, Bytes(16, 0));
                                 ImageInfo info;
                                 ASSERT_TRUE(GetKtxFileInfo(View(file), info));
                                 EXPECT_EQ(info.pixelFormat, c.format);
                             });
}

// KTX stores uncompressed rows padded to 4 bytes (an unpack alignment of 4): a 5 x 2 RGB level takes 16 bytes per
// row, its 2 x 1 level 8, and each layer of an array of 3 x 1 RGB images 12. Levels come out packed, with or
// without sharing.
TEST(ImageDecoderKtx, UncompressedRowsArePaddedToFourBytes)
{
    KtxHeader chain;
    chain.glFormat = 0x1907;
    chain.width = 5;
    chain.height = 2;
    chain.mipLevels = 2;
    Bytes file = KtxFile(chain);
    Bytes level0;
    for (UInt8 y = 0; y < 2; ++y)
    {
        for (UInt8 i = 0; i < 15; ++i)
        {
            level0.push_back(static_cast<UInt8>(100 * y + i));
        }
        level0.push_back(0xEE);
    }
    AppendKtxLevel(file, 32, level0);
    AppendKtxLevel(file, 8, Bytes{1, 2, 3, 4, 5, 6, 0xEE, 0xEE});
    ImageInfo info;
    ASSERT_TRUE(GetKtxFileInfo(View(file), info));
    EXPECT_EQ(info.data[1].GetData(), file.data() + 68 + 32 + 4);
    Bytes packed0;
    for (UInt8 y = 0; y < 2; ++y)
    {
        for (UInt8 i = 0; i < 15; ++i)
        {
            packed0.push_back(static_cast<UInt8>(100 * y + i));
        }
    }
    for (UInt32 flags : {0u, IImageDecoder::DECODE_FLAG_SHARE_DATA})
    {
        std::unique_ptr<IVideoSurface> top(DecodeKtxFile(info, 0, 0, flags, PF::UNDEFINED));
        ASSERT_NE(top, nullptr) << flags;
        EXPECT_EQ(Testing::PackedRows(*top, 15), packed0) << flags;
        std::unique_ptr<IVideoSurface> small(DecodeKtxFile(info, 0, 1, flags, PF::UNDEFINED));
        ASSERT_NE(small, nullptr) << flags;
        EXPECT_EQ(Testing::PackedRows(*small, 6), (Bytes{1, 2, 3, 4, 5, 6})) << flags;
    }

    KtxHeader array;
    array.glFormat = 0x1907;
    array.width = 3;
    array.height = 1;
    array.elements = 2;
    Bytes arrayFile = KtxFile(array);
    AppendKtxLevel(arrayFile, 24,
                   Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0});
    ASSERT_TRUE(GetKtxFileInfo(View(arrayFile), info));
    std::unique_ptr<IVideoSurface> second(DecodeKtxFile(info, 1, 0, 0, PF::UNDEFINED));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Testing::PackedRows(*second, 9), (Bytes{11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(ImageDecoderKtx, ALevelLongerThanItsElementIsViewedAtTheElementSize)
{
    KtxHeader header;
    Bytes file = KtxFile(header);
    AppendKtxLevel(file, 20, Bytes(20, 9)); // four bytes more than a 2 x 2 RGBA level
    ImageInfo info;
    ASSERT_TRUE(GetKtxFileInfo(View(file), info));
    EXPECT_EQ(info.data[0].GetByteSize(), 16u);
    std::unique_ptr<IVideoSurface> surface(DecodeKtxFile(info, 0, 0, 0, PF::UNDEFINED));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(Testing::PackedRows(*surface, 8), Bytes(16, 9));
}
} // namespace
} // namespace Vesk::Util
