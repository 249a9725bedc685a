#include "engine/imaging/video_stream.h"

#include "engine/imaging/video_surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using Mode = IEnums::MipMapGenerationMode;
using Util::VideoStream;
using Util::VideoSurface;

TEST(VideoStream, LevelChains)
{
    struct Case
    {
        const char* what;
        UInt32 sizeX;
        UInt32 sizeY;
        Mode mode;
        UInt32 levels;
    };
    const Case cases[] = {
        {"no pixels, no levels", 0, 16, Mode::DEFAULT, 0},
        {"one level with NONE", 256, 64, Mode::NONE, 1},
        {"full chain", 256, 64, Mode::FAST, 9},
        {"uneven", 300, 5, Mode::DEFAULT, 9},
        {"single pixel", 1, 1, Mode::FAST, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        VideoStream stream(PF::L8, c.sizeX, c.sizeY, c.mode);
        EXPECT_EQ(stream.GetNumberOfMipLevels(), c.levels);
    }
    VideoStream stream(PF::R8_G8_B8_A8, 300, 5, Mode::DEFAULT);
    EXPECT_EQ(stream.GetMipSizeX(3), 37u);
    EXPECT_EQ(stream.GetMipSizeY(3), 1u);
    EXPECT_EQ(stream.GetMipSizeX(8), 1u);
    EXPECT_EQ(stream.GetMipSizeX(9), 0u);
    EXPECT_EQ(stream.GetMipRowSize(1), 150u * 4);
    EXPECT_EQ(stream.GetMipDataSize(0), 0u); // no surface yet
    EXPECT_EQ(stream.GetPlanePixelFormat(0), PF::UNDEFINED);
    EXPECT_EQ(stream.GetPixelFormat(), PF::R8_G8_B8_A8);
    EXPECT_EQ(stream.GetPixels(0, 0).GetByteSize(), 300u * 5 * 4);
    EXPECT_EQ(stream.GetPlanePixelFormat(0), PF::R8_G8_B8_A8);
    EXPECT_EQ(stream.GetMipDataSize(0), 6000u);
    EXPECT_TRUE(stream.GetPixels(0, 1).IsEmpty()); // plane 1 does not exist
    EXPECT_EQ(stream.GetSurface(9, 0), nullptr);
    VideoStream empty(PF::L8, 0, 16, Mode::DEFAULT);
    EXPECT_TRUE(empty.GetPixels(0, 0).IsEmpty());
}

TEST(VideoStream, SetMipLevelSurfaceChecksFormatAndSize)
{
    VideoStream stream(PF::L8, 64, 32, Mode::NONE);
    auto* fitting = new VideoSurface(PF::L8, 64, 32);
    ASSERT_TRUE(stream.SetMipLevelSurface(0, 0, fitting, true));
    VideoSurface square(PF::L8, 64, 64);
    EXPECT_FALSE(stream.SetMipLevelSurface(0, 0, &square, false));
    VideoSurface wrongFormat(PF::A8, 64, 32);
    EXPECT_FALSE(stream.SetMipLevelSurface(0, 0, &wrongFormat, false));
    EXPECT_EQ(stream.GetSurface(0, 0), fitting);
    VideoSurface borrowed(PF::L8, 64, 32);
    EXPECT_TRUE(stream.SetMipLevelSurface(0, 0, &borrowed, false)); // the owned one is deleted
    EXPECT_EQ(stream.GetSurface(0, 0), &borrowed);
}

TEST(VideoStream, ClonesCarryLevels)
{
    VideoStream stream(PF::R8_G8_B8_A8, 256, 256, Mode::DEFAULT);
    ASSERT_TRUE(stream.CreateDecodedData());
    stream.GetMutableSurface(0, 0)->Fill(Color(1, 0, 0, 1));
    stream.GetMutableSurface(1, 0)->Fill(Color(0, 1, 0, 1));

    // Into a 16 x 16 chain: five levels are carried (256 -> 16, 128 -> 8, ...), scaled by the box scaler.
    std::unique_ptr<IVideoStream> small(stream.Clone(PF::L8, 16, 16, Mode::FAST));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->GetNumberOfMipLevels(), 5u);
    EXPECT_EQ(small->GetPixelFormat(), PF::L8);
    EXPECT_EQ(small->GetPixels(0, 0).GetData()[0], 76); // luminance of red: 255 * 0.299 truncated
    EXPECT_EQ(small->GetPixels(1, 0).GetData()[0], 149);

    std::unique_ptr<IVideoStream> same(stream.Clone());
    EXPECT_EQ(same->GetNumberOfMipLevels(), 9u);
    EXPECT_NE(same->GetPixels(0, 0).GetData(), stream.GetPixels(0, 0).GetData());
    EXPECT_EQ(same->GetPixels(1, 0).GetData()[1], 255);

    // A single level counts as the structure of mode NONE: asking for FAST makes a new clone.
    VideoStream one(PF::L8, 1, 1, Mode::FAST);
    std::unique_ptr<IVideoStream> fast(one.Clone(PF::L8, 1, 1, Mode::FAST));
    EXPECT_EQ(fast->GetNumberOfMipLevels(), 1u);
    VideoStream none(PF::L8, 8, 8, Mode::NONE);
    std::unique_ptr<IVideoStream> chain(none.Clone(PF::L8, 8, 8, Mode::DEFAULT));
    EXPECT_EQ(chain->GetNumberOfMipLevels(), 4u);
}
} // namespace
} // namespace Vesk
