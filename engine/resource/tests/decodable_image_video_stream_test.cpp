#include "engine/base/attributes.h"
#include "engine/base/result.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/image_video_streams.h"
#include "engine/resource/native_video_stream.h"
#include "engine/resource/tests/png_file_image.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using PF = IEnums::PixelFormat;
using Mode = IEnums::MipMapGenerationMode;

// A PNG of RGBA pixels given row by row.
Data Png(UInt32 sizeX, UInt32 sizeY, const std::vector<UInt8>& rgba)
{
    Util::VideoSurface surface(PF::R8_G8_B8_A8, sizeX, sizeY);
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        std::copy_n(rgba.begin() + 4 * sizeX * y, 4 * sizeX,
                    surface.GetMutablePixels().GetData() + static_cast<size_t>(y) * surface.GetBytesPerRow());
    }
    Data out;
    EXPECT_TRUE(Util::EncodePngFile(out, &surface, IEnums::CompressionType::DEFAULT));
    return out;
}

std::vector<UInt8> Pixel(const IVideoStream& stream, UInt32 level, UInt32 x, UInt32 y)
{
    const IVideoSurface* surface = stream.GetSurface(level, 0);
    const UInt8* p = surface->GetPixels().GetData() + static_cast<size_t>(y) * surface->GetBytesPerRow() + 4 * x;
    return std::vector<UInt8>(p, p + 4);
}

TEST(DecodableImageVideoStream, PngStreamBuildsTheWholeChainFromOneDecode)
{
    const Data png = Png(100, 60, std::vector<UInt8>(100 * 60 * 4, 200));
    PngVideoStream stream(nullptr, 0, png, PF::R8_G8_B8_A8, 100, 60, Mode::DEFAULT);
    const std::vector<std::pair<UInt32, UInt32>> sizes = {{100, 60}, {50, 30}, {25, 15}, {12, 7},
                                                          {6, 3},    {3, 1},   {1, 1}};
    ASSERT_EQ(stream.GetNumberOfMipLevels(), sizes.size());
    for (UInt32 level = 0; level < sizes.size(); ++level)
    {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_EQ(stream.GetMipSizeX(level), sizes[level].first);
        EXPECT_EQ(stream.GetMipSizeY(level), sizes[level].second);
        EXPECT_EQ(stream.GetMipRowSize(level), sizes[level].first * 4);
        EXPECT_EQ(stream.GetSurface(level, 0), nullptr) << "nothing before the first acquisition";
    }
    EXPECT_FALSE(stream.DestroyDecodedData()) << "never acquired";
    ASSERT_TRUE(stream.CreateDecodedData());
    for (UInt32 level = 0; level < sizes.size(); ++level)
    {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const IVideoSurface* surface = stream.GetSurface(level, 0);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->GetSizeX(), sizes[level].first);
        // A constant picture stays constant, within the scaler's rounding at uneven ratios (25 to 12).
        for (UInt8 component : Pixel(stream, level, 0, 0))
        {
            EXPECT_NEAR(component, 200, 1);
        }
    }
    // A second acquisition keeps what the first built; the last release frees it.
    const IVideoSurface* base = stream.GetSurface(0, 0);
    ASSERT_TRUE(stream.CreateDecodedData());
    EXPECT_EQ(stream.GetSurface(0, 0), base);
    EXPECT_TRUE(stream.DestroyDecodedData());
    EXPECT_EQ(stream.GetSurface(0, 0), base);
    EXPECT_TRUE(stream.DestroyDecodedData());
    EXPECT_EQ(stream.GetSurface(0, 0), nullptr);
    EXPECT_TRUE(stream.GetPixels(0, 0).IsEmpty());
    EXPECT_FALSE(stream.DestroyDecodedData());
}

TEST(DecodableImageVideoStream, LevelsBelowTheBaseAreTheBoxAverageOfTheLevelAbove)
{
    const Data png = Png(2, 2, {0, 10, 20, 255, 100, 110, 120, 255, 40, 50, 60, 255, 200, 210, 220, 255});
    PngVideoStream stream(nullptr, 0, png, PF::R8_G8_B8_A8, 2, 2, Mode::FAST);
    ASSERT_EQ(stream.GetNumberOfMipLevels(), 2u);
    ASSERT_TRUE(stream.CreateDecodedData());
    const std::vector<UInt8> mean = Pixel(stream, 1, 0, 0);
    const std::vector<int> expected = {85, 95, 105, 255};
    for (size_t c = 0; c < 4; ++c)
    {
        EXPECT_NEAR(mean[c], expected[c], 1) << "component " << c;
    }
    stream.DestroyDecodedData();
}

TEST(DecodableImageVideoStream, SizesModesAndFailures)
{
    const Data png = Png(2, 2, std::vector<UInt8>(16, 7));
    PngVideoStream single(nullptr, 0, png, PF::R8_G8_B8_A8, 8, 4, Mode::NONE);
    EXPECT_EQ(single.GetNumberOfMipLevels(), 1u);
    ASSERT_TRUE(single.CreateDecodedData());
    EXPECT_EQ(single.GetSurface(0, 0)->GetSizeX(), 8u) << "scaled to the stream's size";
    EXPECT_EQ(single.GetSurface(0, 0)->GetPixelFormat(), PF::R8_G8_B8_A8);

    const char garbage[] = "no picture";
    PngVideoStream empty(nullptr, 0, ConstData(garbage, sizeof(garbage)), PF::R8_G8_B8_A8, 0, 60, Mode::DEFAULT);
    EXPECT_EQ(empty.GetNumberOfMipLevels(), 0u);
    EXPECT_TRUE(empty.CreateDecodedData()) << "nothing to decode";

    PngVideoStream broken(nullptr, 0, ConstData(garbage, sizeof(garbage)), PF::R8_G8_B8_A8, 4, 4, Mode::NONE);
    Bool acquired = true;
    const std::string printed = TestSupport::PrintedToStderr([&] { acquired = broken.CreateDecodedData(); });
    EXPECT_FALSE(acquired);
    EXPECT_NE(printed.find("Failed decoding base level"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Failed decoding mip level 0"), std::string::npos) << printed;
    EXPECT_EQ(broken.GetAcquisitionCount(), 1u) << "a failed build still counts";

    PngVideoStream noData(nullptr, 0, Array<ConstData>(), PF::R8_G8_B8_A8, 4, 4, Mode::NONE);
    EXPECT_NE(
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(noData.CreateDecodedData()); }).find("Cannot find base level"),
        std::string::npos);
}

TEST(DecodableImageVideoStream, ClonesShareTheBytesAndRefuseCompressedFormats)
{
    NativeVideoStream::StoredLevels stored;
    const UInt8 pixels[16] = {};
    stored.data.Add(ConstData(pixels, sizeof(pixels)));
    stored.sizeX.Add(2);
    stored.sizeY.Add(2);
    stored.streamFormat = IEnums::VideoStreamFormat::RAW;
    stored.encodingPixelFormat = PF::R8_G8_B8_A8;
    stored.streamPixelFormat = PF::R8_G8_B8_A8;
    NativeVideoStream stream(nullptr, 0, stored, PF::R8_G8_B8_A8, 2, 2, Mode::DEFAULT);
    stream.SetFlipX(true);

    IVideoStream* refused = nullptr;
    const std::string printed = TestSupport::PrintedToStderr([&] { refused = stream.Clone(PF::BC1_RGB_4BPP); });
    EXPECT_EQ(refused, nullptr);
    EXPECT_NE(printed.find("Cannot convert to pixel format " + std::to_string(static_cast<int>(PF::BC1_RGB_4BPP))),
              std::string::npos)
        << printed;

    std::unique_ptr<IVideoStream> same(stream.Clone());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetNumberOfMipLevels(), 2u);
    std::unique_ptr<IVideoStream> smaller(stream.Clone(PF::R8_G8_B8, 1, 1, Mode::NONE));
    ASSERT_NE(smaller, nullptr);
    EXPECT_EQ(smaller->GetPixelFormat(), PF::R8_G8_B8);
    ASSERT_TRUE(smaller->CreateDecodedData());
    EXPECT_EQ(smaller->GetMipRowSize(0), 3u);
    EXPECT_FALSE(static_cast<DecodableImageVideoStream*>(smaller.get())->HasFlip()) << "settings stay behind";

    NativeVideoStream compressed(nullptr, 0, stored, PF::BC1_RGB_4BPP, 4, 4, Mode::NONE);
    EXPECT_EQ(compressed.GetMipRowSize(0), 0u);
    EXPECT_NE(TestSupport::PrintedToStderr([&] { EXPECT_EQ(compressed.Clone(PF::R8_G8_B8_A8), nullptr); })
                  .find("Cannot convert from pixel format"),
              std::string::npos);
}

TEST(DecodableImageVideoStream, MatteCountsOnlyWhenItPacksToAColour)
{
    const Data png = Png(1, 1, {0, 0, 0, 0});
    PngVideoStream stream(nullptr, 0, png, PF::R8_G8_B8_A8, 1, 1, Mode::NONE);
    stream.SetMatte(Color(0.001f, 0.0f, 0.0f, 0.0f), 8);
    EXPECT_FALSE(stream.HasMatte());
    EXPECT_FALSE(stream.NeedsPostProcessing());
    stream.SetMatte(Color(0.0f, 1.0f, 0.0f, 1.0f), 8);
    EXPECT_TRUE(stream.HasMatte());
    ASSERT_TRUE(stream.CreateDecodedData());
    EXPECT_EQ(Pixel(stream, 0, 0, 0), (std::vector<UInt8>{0, 255, 0, 0}));
}

TEST(DecodableImageVideoStream, TheImageFiltersChooseTheScalers)
{
    // 4 x 1 halved to 2 x 1: the nearest scaler takes source pixels as they are, the box scaler averages them.
    const Data png = Png(4, 1, {0, 0, 0, 255, 100, 100, 100, 255, 0, 0, 0, 255, 100, 100, 100, 255});
    auto halved = [&](const char* filter)
    {
        PngFileImage image(nullptr, String("p"), png, String("p.png"));
        const char* pairs[] = {"baseFilterType", filter, nullptr};
        Util::Attributes attributes(pairs);
        Result result;
        EXPECT_TRUE(image.ProcessParameters(&attributes, result));
        std::unique_ptr<IVideoStream> stream(image.CreateVideoStream(0, PF::R8_G8_B8_A8, 2, 1, 1, Mode::NONE));
        EXPECT_TRUE(stream->CreateDecodedData());
        return Pixel(*stream, 0, 0, 0)[0];
    };
    const UInt8 nearest = halved("NEAREST");
    EXPECT_TRUE(nearest == 0 || nearest == 100) << int(nearest);
    EXPECT_NEAR(halved("BOX"), 50, 1);
}
} // namespace
