#include "engine/imaging/image_decoder_pvr.h"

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
using Testing::PutWord;
using Testing::View;

// A version 2 file of 8-bit RGBA (pixel type 5) whose data are the given bytes.
Bytes V2File(UInt32 width, UInt32 height, UInt32 mipCount, UInt32 flags, UInt32 surfaces, const Bytes& data)
{
    Bytes file(52, 0);
    PutWord(file, 0, 52);
    PutWord(file, 4, height);
    PutWord(file, 8, width);
    PutWord(file, 12, mipCount);
    PutWord(file, 16, flags);
    PutWord(file, 20, static_cast<UInt32>(data.size()));
    PutWord(file, 44, 0x21525650);
    PutWord(file, 48, surfaces);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

Bytes V3File(UInt32 format, UInt32 colourSpace, UInt32 width, UInt32 height, UInt32 surfaces, UInt32 faces,
             UInt32 mipCount, const Bytes& data)
{
    Bytes file(52, 0);
    PutWord(file, 0, 0x03525650);
    PutWord(file, 8, format);
    PutWord(file, 16, colourSpace);
    PutWord(file, 24, height);
    PutWord(file, 28, width);
    PutWord(file, 32, 1);
    PutWord(file, 36, surfaces);
    PutWord(file, 40, faces);
    PutWord(file, 44, mipCount);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

UInt64 ChainBytes(UInt32 size, UInt32 levels)
{
    UInt64 total = 0;
    for (UInt32 m = 0; m < levels; ++m)
    {
        const UInt64 side = std::max(size >> m, 1u);
        total += side * side * 4;
    }
    return total;
}

TEST(ImageDecoderPvr, Version2LayoutAndMipChain)
{
    // 256 x 256 with three levels below the top: a chain of 9 levels whose last five repeat level 3.
    const Bytes file = V2File(256, 256, 3, 5, 1, Bytes(ChainBytes(256, 4), 7));
    ImageInfo info;
    ASSERT_TRUE(GetPvrFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::R8_G8_B8_A8);
    EXPECT_EQ(info.textureType, TT::FLAT);
    EXPECT_EQ(info.numberOfMipLevels, 9u);
    EXPECT_EQ(info.flags, IImageDecoder::IMAGE_INFO_COMPRESSED);
    EXPECT_EQ(info.data[3].GetData(), file.data() + 52 + ChainBytes(256, 3));
    for (SInt32 m = 4; m < 9; ++m)
    {
        EXPECT_EQ(info.data[m].GetData(), info.data[3].GetData());
        EXPECT_EQ(info.data[m].GetByteSize(), 32u * 32u * 4u);
    }
    EXPECT_EQ(DecodePvrFile(View(file), 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_EQ(DecodePvrFile(info, 0, 0, 0, PF::UNDEFINED), nullptr);

    struct Case
    {
        const char* what;
        UInt32 flags;
        UInt32 surfaces;
        UInt32 storedSurfaces;
        Bool accepted;
        TT type;
        UInt32 layers;
    };
    const Case cases[] = {
        {"twelve cube faces", 5 | 0x1000, 12, 12, true, TT::CUBE_ARRAY, 2},
        {"seven cube faces", 5 | 0x1000, 7, 7, false, TT::DEFAULT, 0},
        {"surface count from the data length", 5, 0, 3, true, TT::FLAT_ARRAY, 3},
        {"six cube faces", 5 | 0x1000, 6, 6, true, TT::CUBE, 1},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const Bytes pvr =
                                     V2File(4, 4, 0, c.flags, c.surfaces, Bytes(64 * c.storedSurfaces, 1));
                                 ImageInfo layout;
                                 testing::internal::CaptureStderr();
                                 const Bool accepted = GetPvrFileInfo(View(pvr), layout);
                                 EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
                                 ASSERT_EQ(accepted, c.accepted);
                                 if (accepted)
                                 {
                                     EXPECT_EQ(layout.textureType, c.type);
                                     EXPECT_EQ(layout.numberOfLayers, c.layers);
                                     EXPECT_EQ(layout.numberOfSurfaces, c.storedSurfaces);
                                 }
                             });
}

TEST(ImageDecoderPvr, HeadersThatAreRefused)
{
    struct Case
    {
        const char* what;
        Bytes file;
        const char* message;
    };
    Bytes noDepth = V3File(7, 0, 4, 4, 1, 1, 1, Bytes(8, 0));
    PutWord(noDepth, 32, 0);
    Bytes volume = V3File(7, 0, 4, 4, 1, 1, 1, Bytes(8, 0));
    PutWord(volume, 32, 2);
    const Case cases[] = {
        {"version 2 without width", V2File(0, 4, 0, 5, 1, Bytes(64, 0)), "Width is zero"},
        {"version 2 of an unknown pixel type", V2File(4, 4, 0, 99, 1, Bytes(64, 0)), "Unsupported pixel format 99"},
        {"version 2 cube map and volume", V2File(4, 4, 0, 5 | 0x1000 | 0x4000, 1, Bytes(64, 0)),
         "Invalid combination of cube map and volume flag"},
        {"version 2 data not a whole number of surfaces", V2File(4, 4, 0, 5, 0, Bytes(65, 0)),
         "Cannot restore surface count for corrupted image"},
        {"version 2 volume", V2File(4, 4, 0, 5 | 0x4000, 1, Bytes(64, 0)), "Volume textures not currently cupported"},
        {"version 2 surfaces beyond the data", V2File(4, 4, 0, 5, 2, Bytes(64, 0)), "Data offset beyond end of file"},
        {"version 3 without height", V3File(7, 0, 4, 0, 1, 1, 1, Bytes(8, 0)), "Height is zero"},
        {"version 3 without depth", noDepth, "Depth is zero"},
        {"version 3 without surfaces", V3File(7, 0, 4, 4, 0, 1, 1, Bytes(8, 0)), "No surfaces present"},
        {"version 3 without faces", V3File(7, 0, 4, 4, 1, 0, 1, Bytes(8, 0)), "No faces present"},
        {"version 3 with two faces", V3File(7, 0, 4, 4, 1, 2, 1, Bytes(8, 0)),
         "Number of faces must either be 1 for 2D textures or 6 for cube maps"},
        {"version 3 without levels", V3File(7, 0, 4, 4, 1, 1, 0, Bytes(8, 0)), "No MIP levels present"},
        {"version 3 volume", volume, "Volume textures not currently cupported"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImageInfo info;
                                 testing::internal::CaptureStderr();
                                 EXPECT_FALSE(GetPvrFileInfo(View(c.file), info));
                                 const std::string errors = testing::internal::GetCapturedStderr();
                                 EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
                             });
}

TEST(ImageDecoderPvr, LevelsBeyondTheWidthDerivedChainAreSteppedOver)
{
    // 1 x 4 RGBA with three stored levels (4, 2 and 1 pixels): the chain by width has one level, so the two smaller
    // stored levels have no entry, and the second surface starts after all three.
    const Bytes v2 = V2File(1, 4, 2, 5, 2, Bytes(2 * 7 * 4, 1));
    ImageInfo info;
    ASSERT_TRUE(GetPvrFileInfo(View(v2), info));
    EXPECT_EQ(info.numberOfMipLevels, 1u);
    ASSERT_EQ(info.data.GetCount(), 2);
    EXPECT_EQ(info.data[1].GetData(), v2.data() + 52 + 7 * 4);

    // Version 3, 4 x 16 ETC1 with five stored levels of 32, 16, 8, 8 and 8 bytes: three have a place.
    const Bytes v3 = V3File(6, 0, 4, 16, 1, 1, 5, Bytes(72, 2));
    ASSERT_TRUE(GetPvrFileInfo(View(v3), info));
    EXPECT_EQ(info.numberOfMipLevels, 3u);
    ASSERT_EQ(info.data.GetCount(), 3);
    EXPECT_EQ(info.data[2].GetData(), v3.data() + 52 + 48);
    EXPECT_EQ(info.data[2].GetByteSize(), 8u);
}

TEST(ImageDecoderPvr, ALevelBeyond64BitsIsRefused)
{
    // 2^30 x 2^30 pixels of 16-byte float RGBA (pixel type 53) make exactly 2^64 bytes, which wrapped to an empty
    // level that fitted any file.
    const Bytes file = V2File(1u << 30, 1u << 30, 0, 53, 1, Bytes(16, 1));
    ImageInfo info;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetPvrFileInfo(View(file), info));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Data offset beyond end of file"), std::string::npos);
}

TEST(ImageDecoderPvr, Version3)
{
    ImageInfo info;
    const Bytes srgb = V3File(3, 1, 8, 8, 1, 1, 1, Bytes(32, 0));
    ASSERT_TRUE(GetPvrFileInfo(View(srgb), info));
    EXPECT_EQ(info.pixelFormat, PF::PVRTC_SRGBA_4BPPV1);
    EXPECT_EQ(info.data[0].GetByteSize(), 32u);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetPvrFileInfo(View(V3File(22, 0, 4, 4, 1, 1, 1, Bytes(16, 0))), info));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unsupported pixel format 22"), std::string::npos);

    // Levels are stored level by level, each with all surfaces and faces: a cube map of two 4 x 4 BC1 levels.
    Bytes data;
    for (UInt8 level = 0; level < 2; ++level)
    {
        for (UInt8 face = 0; face < 6; ++face)
        {
            data.insert(data.end(), 8, static_cast<UInt8>(10 * level + face));
        }
    }
    const Bytes cube = V3File(7, 0, 4, 4, 1, 6, 2, data);
    ASSERT_TRUE(GetPvrFileInfo(View(cube), info));
    EXPECT_EQ(info.textureType, TT::CUBE);
    EXPECT_EQ(info.numberOfMipLevels, 3u);
    EXPECT_EQ(info.data[1 + 3 * 4].GetData()[0], 14);
    EXPECT_EQ(info.data[2 + 3 * 4].GetData(), info.data[1 + 3 * 4].GetData());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetPvrFileInfo(View(Bytes(cube.begin(), cube.end() - 1)), info));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Data beyond end of file"), std::string::npos);
}
} // namespace
} // namespace Vesk::Util
