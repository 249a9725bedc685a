#include "engine/imaging/image_decoder_dds.h"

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
using Testing::Bytes;
using Testing::DdsFile;
using Testing::DdsHeader;
using Testing::View;

Bytes Counting(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<UInt8>(i);
    }
    return bytes;
}

std::string InfoErrors(const Bytes& file, ImageInfo& info, Bool& accepted)
{
    testing::internal::CaptureStderr();
    accepted = GetDdsFileInfo(View(file), info);
    return testing::internal::GetCapturedStderr();
}

TEST(ImageDecoderDds, HeadersThatAreRefused)
{
    struct Case
    {
        const char* what;
        DdsHeader header;
        const char* message; // "" for a silent refusal
    };
    DdsHeader dxt1;
    dxt1.pixelFlags = 0x4;
    dxt1.fourCc = Testing::FourCc("DXT1");
    DdsHeader oneFaceMissing;
    oneFaceMissing.caps2 = 0x200 | (0xFE00 & ~0x800);
    DdsHeader missingFlags;
    missingFlags.flags = 0x1006;
    DdsHeader noMips;
    noMips.flags |= 0x20000;
    DdsHeader volume;
    volume.caps2 = 0x200000;
    DdsHeader mipsWithoutCap;
    mipsWithoutCap.flags |= 0x20000;
    mipsWithoutCap.mipCount = 2;
    DdsHeader sixteenBits;
    sixteenBits.bitCount = 16;
    DdsHeader luminance;
    luminance.pixelFlags = 0x20000;
    DdsHeader badDxgi;
    badDxgi.dx10 = true;
    badDxgi.dxgiFormat = 87;
    DdsHeader emptyArrayEndlessMips;
    emptyArrayEndlessMips.dx10 = true;
    emptyArrayEndlessMips.dxgiFormat = 28;
    emptyArrayEndlessMips.arraySize = 0;
    emptyArrayEndlessMips.flags |= 0x20000;
    emptyArrayEndlessMips.mipCount = 0xFFFFFFFF;
    emptyArrayEndlessMips.caps |= 0x400000;
    // 2^30 x 2^30 blocks of 16 bytes make exactly 2^64 bytes: a product that wraps to 0 fits any file.
    DdsHeader hugeBlocks;
    hugeBlocks.dx10 = true;
    hugeBlocks.dxgiFormat = 98;
    hugeBlocks.width = 0xFFFFFFFF;
    hugeBlocks.height = 0xFFFFFFFF;
    const Case cases[] = {
        {"a block format without DX10 header", dxt1, "Unsupported 4CC pixel format 827611204"},
        {"a cube map without one face", oneFaceMissing, "Not all cubemap faces present"},
        {"flags without the width", missingFlags, "Missing texture flags in header"},
        {"mip count 0", noMips, "No MIP levels present"},
        {"a volume", volume, "Volume textures currently not supported"},
        {"mip levels without the mipmap cap", mipsWithoutCap, ""},
        {"16-bit pixels", sixteenBits, "Only 24bit RGB and 32bit RGBA surfaces supported"},
        {"luminance", luminance, "Luminance-only formats currently not supported"},
        {"an unknown DXGI format", badDxgi, "Unsupported DX10 pixel format 87"},
        {"an empty array with four billion mip levels", emptyArrayEndlessMips, "Data beyond end of file"},
        {"BC7 of 2^32 - 1 squared pixels", hugeBlocks, "Data beyond end of file"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 Bool accepted = true;
                                 const std::string errors =
                                     InfoErrors(DdsFile(c.header, Bytes(64 * 6)), info, accepted);
                                 EXPECT_FALSE(accepted);
                                 if (*c.message == '\0')
                                 {
                                     EXPECT_EQ(errors, "");
                                 }
                                 else
                                 {
                                     EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
                                 }
                             });

    // A DX10 code in a file that ends before the extension header is refused before it is read.
    DdsHeader dx10;
    dx10.dx10 = true;
    dx10.dxgiFormat = 28;
    const Bytes whole = DdsFile(dx10, {});
    ImageInfo info;
    Bool accepted = true;
    const std::string errors = InfoErrors(Bytes(whole.begin(), whole.begin() + 140), info, accepted);
    EXPECT_FALSE(accepted);
    EXPECT_NE(errors.find("Broken Dxt10 header"), std::string::npos) << errors;
}

TEST(ImageDecoderDds, MaskedPixelsAreSharedOrReordered)
{
    const Bytes pixels = Counting(4 * 4 * 4);
    DdsHeader rgba;
    const Bytes rgbaFile = DdsFile(rgba, pixels);
    DdsHeader bgra;
    bgra.masks[0] = 0xFF0000;
    bgra.masks[2] = 0xFF;
    const Bytes bgraFile = DdsFile(bgra, pixels);
    const UInt32 share = IImageDecoder::DECODE_FLAG_SHARE_DATA;

    std::unique_ptr<IVideoSurface> shared(DecodeDdsFile(View(rgbaFile), 0, 0, share, PF::UNDEFINED));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetPixels().GetData(), rgbaFile.data() + 128);
    std::unique_ptr<IVideoSurface> swapped(DecodeDdsFile(View(bgraFile), 0, 0, share, PF::UNDEFINED));
    ASSERT_NE(swapped, nullptr);
    EXPECT_NE(swapped->GetPixels().GetData(), bgraFile.data() + 128);
    const Bytes got = Testing::PackedRows(*swapped, 16);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        EXPECT_EQ(Bytes(got.begin() + i, got.begin() + i + 4),
                  (Bytes{pixels[i + 2], pixels[i + 1], pixels[i], pixels[i + 3]}));
    }

    // What our DDS encoder writes reads back unchanged.
    const auto rgb = Testing::MakeSurface(PF::R8_G8_B8, 3, 2, Counting(18));
    Data encoded;
    ASSERT_TRUE(EncodeDdsFile(encoded, rgb.get()));
    std::unique_ptr<IVideoSurface> back(DecodeDdsFile(encoded, 0, 0, 0, PF::UNDEFINED));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixelFormat(), PF::R8_G8_B8);
    EXPECT_EQ(Testing::PackedRows(*back, 9), Counting(18));
}

TEST(ImageDecoderDds, ThirtyTwoBitPixelsWithoutAlphaKeepFourBytesInTheFile)
{
    // X8R8G8B8: 32 bits, the RGB flag without the alpha flag, blue first in memory. It decodes to R8_G8_B8 while
    // every stored pixel and every level keeps four bytes.
    DdsHeader x8r8g8b8;
    x8r8g8b8.width = 2;
    x8r8g8b8.height = 1;
    x8r8g8b8.pixelFlags = 0x40;
    x8r8g8b8.masks[0] = 0xFF0000;
    x8r8g8b8.masks[2] = 0xFF;
    x8r8g8b8.masks[3] = 0;
    x8r8g8b8.flags |= 0x20000;
    x8r8g8b8.mipCount = 2;
    x8r8g8b8.caps |= 0x400000;
    const Bytes file = DdsFile(x8r8g8b8, {30, 20, 10, 99, 60, 50, 40, 99, 90, 80, 70, 99});
    ImageInfo info;
    ASSERT_TRUE(GetDdsFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::R8_G8_B8);
    EXPECT_EQ(info.data[0].GetByteSize(), 8u);
    EXPECT_EQ(info.data[1].GetData(), file.data() + 128 + 8);
    std::unique_ptr<IVideoSurface> top(DecodeDdsFile(info, 0, 0, IImageDecoder::DECODE_FLAG_SHARE_DATA, PF::UNDEFINED));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Testing::PackedRows(*top, 6), (Bytes{10, 20, 30, 40, 50, 60}));
    std::unique_ptr<IVideoSurface> last(DecodeDdsFile(info, 0, 1, 0, PF::UNDEFINED));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Testing::PackedRows(*last, 3), (Bytes{70, 80, 90}));
}

TEST(ImageDecoderDds, ArraysCubeMapsAndMipChains)
{
    DdsHeader cubeArray;
    cubeArray.dx10 = true;
    cubeArray.dxgiFormat = 71; // BC1
    cubeArray.caps2 = 0x200 | 0xFE00;
    cubeArray.arraySize = 2;
    ImageInfo info;
    ASSERT_TRUE(GetDdsFileInfo(View(DdsFile(cubeArray, Bytes(12 * 8))), info));
    EXPECT_EQ(info.textureType, TT::CUBE_ARRAY);
    EXPECT_EQ(info.numberOfLayers, 2u);
    EXPECT_EQ(info.numberOfSurfaces, 12u);
    EXPECT_EQ(info.pixelFormat, PF::BC1_RGB_4BPP);

    DdsHeader empty;
    empty.dx10 = true;
    empty.dxgiFormat = 28;
    empty.arraySize = 0;
    const Bytes emptyFile = DdsFile(empty, {});
    ASSERT_TRUE(GetDdsFileInfo(View(emptyFile), info));
    EXPECT_EQ(info.textureType, TT::FLAT);
    EXPECT_EQ(info.numberOfSurfaces, 0u);
    EXPECT_EQ(DecodeDdsFile(info, 0, 0, 0, PF::UNDEFINED), nullptr);

    // Three layers of a 4 x 4 RGBA chain of three levels (64, 16 and 4 bytes): level m of layer s lies at
    // 148 + 84 s + (0, 64, 80)[m].
    DdsHeader chain;
    chain.dx10 = true;
    chain.dxgiFormat = 28;
    chain.arraySize = 3;
    chain.flags |= 0x20000;
    chain.mipCount = 3;
    chain.caps |= 0x400000;
    const Bytes payload = Counting(3 * 84);
    const Bytes file = DdsFile(chain, payload);
    ASSERT_TRUE(GetDdsFileInfo(View(file), info));
    EXPECT_EQ(info.textureType, TT::FLAT_ARRAY);
    ASSERT_EQ(info.data.GetCount(), 9);
    EXPECT_EQ(info.data[2 + 3 * 2].GetData(), file.data() + 148 + 168 + 80);
    EXPECT_EQ(info.data[2 + 3 * 2].GetByteSize(), 4u);
    std::unique_ptr<IVideoSurface> level(DecodeDdsFile(View(file), 2, 1, 0, PF::UNDEFINED));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSizeX(), 2u);
    EXPECT_EQ(level->GetPixels().GetData()[0], payload[168 + 64]);
    EXPECT_EQ(DecodeDdsFile(View(file), 3, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_EQ(DecodeDdsFile(View(file), 0, 3, 0, PF::UNDEFINED), nullptr);

    // One byte short of the last level: no view may reach past the file.
    Bool accepted = true;
    const std::string errors = InfoErrors(Bytes(file.begin(), file.end() - 1), info, accepted);
    EXPECT_FALSE(accepted);
    EXPECT_NE(errors.find("Data beyond end of file"), std::string::npos);
}

TEST(ImageDecoderDds, FloatFormats)
{
    DdsHeader red;
    red.pixelFlags = 0x4;
    red.fourCc = 114;
    const Bytes file = DdsFile(red, Bytes(64, 0));
    ImageInfo info;
    ASSERT_TRUE(GetDdsFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::RF32);
    EXPECT_EQ(info.bitsPerPixel, 32u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DecodeDdsFile(info, 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Source image has unsupported pixel format"),
              std::string::npos);

    const auto floats = Testing::MakeSurface(PF::RF32_GF32_BF32_AF32, 2, 1, Counting(32));
    Data encoded;
    ASSERT_TRUE(EncodeDdsFile(encoded, floats.get()));
    std::unique_ptr<IVideoSurface> back(DecodeDdsFile(encoded, 0, 0, 0, PF::UNDEFINED));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixelFormat(), PF::RF32_GF32_BF32_AF32);
    EXPECT_EQ(Testing::PackedRows(*back, 32), Counting(32));
}
} // namespace
} // namespace Vesk::Util
