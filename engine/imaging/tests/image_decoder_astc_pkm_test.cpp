#include "engine/imaging/image_decoder_astc.h"
#include "engine/imaging/image_decoder_pkm.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

Bytes AstcFile(UInt8 blockX, UInt8 blockY, UInt8 blockZ, UInt32 sizeX, UInt32 sizeY, UInt32 sizeZ, size_t dataBytes)
{
    Bytes file = {0x13, 0xAB, 0xA1, 0x5C, blockX, blockY, blockZ};
    for (UInt32 size : {sizeX, sizeY, sizeZ})
    {
        file.insert(file.end(), {UInt8(size), UInt8(size >> 8), UInt8(size >> 16)});
    }
    file.resize(16 + dataBytes, 0x42);
    return file;
}

TEST(ImageDecoderAstc, Headers)
{
    struct Case
    {
        const char* what;
        Bytes file;
        const char* message; // "" when accepted
    };
    const Case cases[] = {
        {"4x5 blocks do not exist", AstcFile(4, 5, 1, 8, 8, 1, 64), "Invalid X/Y block size combination (4/5)"},
        {"block depth 2", AstcFile(4, 4, 2, 8, 8, 1, 64), "Invalid Z block size 2"},
        {"block depth 4", AstcFile(4, 4, 4, 8, 8, 1, 64), "Z block size other than 1 currently not supported"},
        {"block width 13", AstcFile(13, 4, 1, 8, 8, 1, 64), "Invalid X block size 13"},
        {"no height", AstcFile(4, 4, 1, 8, 0, 1, 64), "Y size is zero"},
        {"17 x 17 needs 25 blocks", AstcFile(4, 4, 1, 17, 17, 1, 400), ""},
        {"one byte short", AstcFile(4, 4, 1, 17, 17, 1, 399), "Data beyond end of file"},
        // 2^22 x 2^22 blocks in 2^16 slices of 16 bytes make exactly 2^64 bytes, which wrapped to an empty image.
        {"2^64 bytes of blocks", AstcFile(4, 4, 1, 0xFFFFFF, 0xFFFFFF, 0x10000, 16), "Data beyond end of file"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 testing::internal::CaptureStderr();
                                 const Bool accepted = GetAstcFileInfo(View(c.file), info);
                                 const std::string errors = testing::internal::GetCapturedStderr();
                                 EXPECT_EQ(accepted, *c.message == '\0');
                                 EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
                             });
}

TEST(ImageDecoderAstc, DecodeSharesOrCopies)
{
    const Bytes file = AstcFile(6, 6, 1, 12, 7, 1, 4 * 16);
    ImageInfo info;
    ASSERT_TRUE(GetAstcFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::ASTC_RGBA_6X6);
    EXPECT_EQ(info.flags, IImageDecoder::IMAGE_INFO_COMPRESSED);
    std::unique_ptr<IVideoSurface> shared(DecodeAstcFile(info, IImageDecoder::DECODE_FLAG_SHARE_DATA, PF::UNDEFINED));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetPixels().GetData(), file.data() + 16);
    std::unique_ptr<IVideoSurface> copied(DecodeAstcFile(View(file), 0, PF::UNDEFINED));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(Testing::ToBytes(copied->GetPixels()), Bytes(64, 0x42));

    // Two slices sit in the one view, which is then larger than one slice's surface.
    const Bytes slices = AstcFile(4, 4, 1, 4, 4, 2, 32);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DecodeAstcFile(View(slices), 0, PF::UNDEFINED), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Destination surface has wrong size"), std::string::npos);
}

Bytes PkmFile(UInt16 type, UInt16 width, UInt16 height, size_t dataBytes)
{
    const UInt8 header[16] = {'P',
                              'K',
                              'M',
                              ' ',
                              '1',
                              '0',
                              UInt8(type >> 8),
                              UInt8(type),
                              UInt8(width >> 8),
                              UInt8(width),
                              UInt8(height >> 8),
                              UInt8(height),
                              0,
                              0,
                              0,
                              0};
    // Sized first and then filled: growing a 16-byte vector trips a false -Warray-bounds in GCC 12's optimiser.
    Bytes file(sizeof header + dataBytes, 7);
    std::copy(std::begin(header), std::end(header), file.begin());
    return file;
}

TEST(ImageDecoderPkm, DescribesEtc1DataOnly)
{
    const Bytes file = PkmFile(0, 8, 4, 16);
    ImageInfo info;
    ASSERT_TRUE(GetPkmFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::ETC1_RGB_4BPP);
    EXPECT_EQ(info.data[0].GetData(), file.data() + 16);
    EXPECT_EQ(info.data[0].GetByteSize(), 16u);
    EXPECT_EQ(DecodePkmFile(View(file), 0, PF::UNDEFINED), nullptr);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(IsPkmFile(View(PkmFile(1, 8, 4, 16))));
    EXPECT_FALSE(GetPkmFileInfo(View(PkmFile(1, 8, 4, 16)), info));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetPkmFileInfo(View(PkmFile(0, 8, 4, 15)), info));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Data beyond end of file"), std::string::npos);
}
} // namespace
} // namespace Vesk::Util
