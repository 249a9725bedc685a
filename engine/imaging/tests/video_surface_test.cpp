#include "engine/imaging/video_surface.h"

#include "engine/imaging/video_scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using Util::VideoSurface;

// An L8 surface whose pixel (x, y) holds 10 * y + x.
std::unique_ptr<VideoSurface> Numbered(UInt32 sizeX, UInt32 sizeY, PF format = PF::L8)
{
    auto surface = std::make_unique<VideoSurface>(format, sizeX, sizeY);
    const UInt32 pixelSize = surface->GetBytesPerPixel();
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            for (UInt32 c = 0; c < pixelSize; ++c)
            {
                surface->GetMutablePixels().GetData()[y * surface->GetBytesPerRow() + x * pixelSize + c] =
                    static_cast<UInt8>(10 * y + x);
            }
        }
    }
    return surface;
}

UInt8 At(const IVideoSurface& surface, UInt32 x, UInt32 y, UInt32 channel = 0)
{
    return surface.GetPixels().GetData()[y * surface.GetBytesPerRow() + x * surface.GetBytesPerPixel() + channel];
}

TEST(VideoSurface, ConstructionAndViews)
{
    VideoSurface empty;
    EXPECT_EQ(empty.GetSizeX(), 0u);
    EXPECT_EQ(empty.GetPixelFormat(), PF::UNDEFINED);
    EXPECT_TRUE(empty.GetPixels().IsEmpty());
    EXPECT_FALSE(empty.Fill(Color(1, 1, 1, 1)));
    EXPECT_FALSE(empty.FlipX());
    EXPECT_FALSE(empty.SetPixel(0, 0, Color(1, 1, 1, 1)));

    VideoSurface padded(PF::R8_G8_B8, 5, 3, 16);
    EXPECT_EQ(padded.GetBytesPerRow(), 16u);
    EXPECT_EQ(padded.GetPixels().GetByteSize(), 48u);
    VideoSurface rgba(7, 2);
    EXPECT_EQ(rgba.GetPixelFormat(), PF::R8_G8_B8_A8);
    EXPECT_EQ(rgba.GetBytesPerRow(), 28u);
    // Block formats compute their row size from whole blocks whatever row size is given.
    VideoSurface blocks(PF::BC1_RGB_4BPP, 10, 6, 3);
    EXPECT_EQ(blocks.GetBytesPerRow(), 24u);
    EXPECT_EQ(blocks.GetPixels().GetByteSize(), 48u);
    EXPECT_EQ(blocks.GetBytesPerPixel(), 0u);
    // A row of more than 4 GiB is never allocated with a wrapped size.
    VideoSurface huge(PF::RF32_GF32_BF32_AF32, 0x10000000u, 1);
    EXPECT_TRUE(huge.GetPixels().IsEmpty());
    EXPECT_FALSE(huge.Fill(Color(1, 1, 1, 1)));

    // Read-only outside bytes: reads work, writes are refused; Clone owns a copy.
    const UInt8 bytes[4] = {1, 2, 3, 4};
    VideoSurface readOnly(PF::L8, 2, 2, ConstData(bytes, 4));
    EXPECT_FALSE(readOnly.Fill(Color(1, 1, 1, 1)));
    EXPECT_EQ(readOnly.GetPixel(1, 1).red, 4 * 0.0039215689f);
    std::unique_ptr<IVideoSurface> copy(readOnly.Clone(PF::L8));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetPixels().GetData(), bytes);
    EXPECT_TRUE(copy->Fill(Color(0, 0, 0, 1)));
    EXPECT_EQ(bytes[0], 1);

    UInt8 writable[4] = {0, 0, 0, 0};
    VideoSurface outside(PF::L8, 2, 2, MutableData(writable, 4));
    EXPECT_TRUE(outside.Fill(Color(1, 1, 1, 1)));
    EXPECT_EQ(writable[3], 255);
}

TEST(VideoSurface, UninitializedSurfacesHaveTheSameShape)
{
    // For decoders that write every row: the same views and row sizes as a zero-filled surface of the format.
    std::unique_ptr<VideoSurface> rgb(VideoSurface::CreateUninitialized(PF::R8_G8_B8, 5, 3));
    EXPECT_EQ(rgb->GetPixelFormat(), PF::R8_G8_B8);
    EXPECT_EQ(rgb->GetBytesPerRow(), 15u);
    EXPECT_EQ(rgb->GetPixels().GetByteSize(), 45u);
    EXPECT_EQ(rgb->GetMutablePixels().GetData(), rgb->GetPixels().GetData());
    EXPECT_TRUE(rgb->Fill(Color(1, 0, 0, 1)));
    EXPECT_EQ(rgb->GetPixels().GetData()[44], 0);
    std::unique_ptr<VideoSurface> blocks(VideoSurface::CreateUninitialized(PF::BC1_RGB_4BPP, 10, 6));
    EXPECT_EQ(blocks->GetPixels().GetByteSize(), 48u);
    std::unique_ptr<VideoSurface> huge(VideoSurface::CreateUninitialized(PF::RF32_GF32_BF32_AF32, 0x10000000u, 1));
    EXPECT_TRUE(huge->GetPixels().IsEmpty());
}

TEST(VideoSurface, PixelsGetAndSet)
{
    VideoSurface surface(PF::R8_G8_B8_A8, 3, 2);
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 2}})
    {
        const Color c = surface.GetPixel(x, y);
        EXPECT_EQ(c.red + c.green + c.blue + c.alpha, 4.0f) << x << ", " << y;
    }
    EXPECT_TRUE(surface.SetPixel(2, 1, Color(1, 0.5f, 0, 1)));
    EXPECT_EQ(At(surface, 2, 1, 0), 255);
    EXPECT_EQ(At(surface, 2, 1, 1), 127); // floats become bytes by truncation
    EXPECT_FALSE(surface.SetPixel(3, 1, Color(1, 1, 1, 1)));
    // R4_G4_B4_A4 has no conversion to floats: GetPixel gives transparent black, SetPixel fails.
    VideoSurface packed(PF::R4_G4_B4_A4, 1, 1);
    EXPECT_EQ(packed.GetPixel(0, 0).alpha, 0.0f);
    EXPECT_FALSE(packed.SetPixel(0, 0, Color(1, 1, 1, 1)));
}

TEST(VideoSurface, CloneRotatedQuarterTurns)
{
    auto surface = Numbered(3, 2); // rows 0 1 2 / 10 11 12
    struct Case
    {
        const char* what;
        IEnums::Orientation orientation;
        UInt32 sizeX;
        std::vector<UInt8> pixels;
    };
    const Case cases[] = {
        {"clockwise: top row is the left column read upward",
         IEnums::Orientation::ROTATE_90_CW,
         2,
         {10, 0, 11, 1, 12, 2}},
        {"half turn", IEnums::Orientation::ROTATE_180, 3, {12, 11, 10, 2, 1, 0}},
        {"counter-clockwise", IEnums::Orientation::ROTATE_90_CCW, 2, {2, 12, 1, 11, 0, 10}},
        {"none", IEnums::Orientation::ROTATE_0, 3, {0, 1, 2, 10, 11, 12}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IVideoSurface> rotated(surface->CloneRotated(c.orientation));
        ASSERT_TRUE(rotated);
        EXPECT_EQ(rotated->GetSizeX(), c.sizeX);
        const UInt8* p = rotated->GetPixels().GetData();
        EXPECT_EQ(std::vector<UInt8>(p, p + 6), c.pixels);
    }
    std::unique_ptr<IVideoSurface> converted(surface->CloneRotated(IEnums::Orientation::ROTATE_180, PF::R8_G8_B8));
    ASSERT_TRUE(converted);
    EXPECT_EQ(At(*converted, 0, 0, 2), 12);
    EXPECT_EQ(surface->CloneRotated(static_cast<IEnums::Orientation>(3)), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(surface->CloneRotated(IEnums::Orientation::ROTATE_90_CW, PF::R4_G4_B4_A4), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Pixel format conversion not available (L8 -> R4_G4_B4_A4)"),
              std::string::npos);
}

TEST(VideoSurface, CopyRegionClipsBothSides)
{
    auto source = Numbered(20, 1);
    VideoSurface target(PF::L8, 16, 1);
    // Source x -2 with destination x 3 and width 10 copies source columns 0 .. 7 to destination columns 5 .. 12.
    ASSERT_TRUE(target.CopyRegion(source.get(), -2, 0, 3, 0, 10, 1));
    for (UInt32 x = 0; x < 16; ++x)
    {
        EXPECT_EQ(At(target, x, 0), x >= 5 && x <= 12 ? x - 5 : 0) << x;
    }
    // A negative destination moves the source start instead; what falls outside both is dropped.
    VideoSurface small(PF::L8, 4, 1);
    ASSERT_TRUE(small.CopyRegion(source.get(), 0, 0, -3, 0, 20, 1));
    EXPECT_EQ(At(small, 0, 0), 3);
    EXPECT_EQ(At(small, 3, 0), 6);
    EXPECT_TRUE(small.CopyRegion(source.get(), 30, 0, 0, 0, 4, 1)); // empty: success, nothing copied
    EXPECT_FALSE(small.CopyRegion(Numbered(2, 2, PF::R5_G6_B5).get(), 0, 0, 0, 0, 2, 2)); // no converter
    std::unique_ptr<IVideoSurface> region(source->CloneRegion(18, 0, 4, 1));
    EXPECT_EQ(At(*region, 1, 0), 19);
    EXPECT_EQ(At(*region, 2, 0), 0); // outside the source stays zero
}

TEST(VideoSurface, FlipsFillsAndClamping)
{
    auto surface = Numbered(3, 3);
    ASSERT_TRUE(surface->FlipX());
    EXPECT_EQ(At(*surface, 0, 1), 12);
    ASSERT_TRUE(surface->FlipY());
    EXPECT_EQ(At(*surface, 0, 0), 22);
    EXPECT_EQ(surface->ClampSizeX(5, 10), -2);
    VideoSurface eight(PF::L8, 8, 1);
    EXPECT_EQ(eight.ClampSizeX(5, 10), 3);
    ASSERT_TRUE(surface->FillRegion(-1, 1, 3, 5, Color(1, 1, 1, 1)));
    EXPECT_EQ(At(*surface, 0, 1), 255);
    EXPECT_EQ(At(*surface, 1, 2), 255);
    EXPECT_NE(At(*surface, 2, 1), 255);
    EXPECT_NE(At(*surface, 0, 0), 255);
    VideoSurface red(PF::R8, 1, 1);
    EXPECT_FALSE(red.Fill(Color(1, 1, 1, 1))); // no pixel form for the colour
}

TEST(VideoSurface, BlurLosesWhatTheTruncatedWeightsLose)
{
    VideoSurface white(PF::L8, 9, 9);
    ASSERT_TRUE(white.Fill(Color(1, 1, 1, 1)));
    ASSERT_TRUE(white.Blur(1.0f));
    for (UInt32 i = 0; i < 81; ++i)
    {
        ASSERT_EQ(white.GetPixels().GetData()[i], 253) << i; // 255 -> 254 -> 253
    }
    EXPECT_TRUE(white.Blur(0.0f));
    EXPECT_EQ(At(white, 0, 0), 253);
    VideoSurface floats(PF::RF32, 2, 2);
    EXPECT_FALSE(floats.Blur(1.0f));
    // A kernel reaching beyond 65536 pixels (a blur setting from a scene file) is refused and changes nothing.
    for (Float sigma : {std::numeric_limits<Float>::infinity(), 1e30f, 50000.0f})
    {
        EXPECT_FALSE(white.Blur(sigma)) << sigma;
        EXPECT_EQ(At(white, 4, 4), 253) << sigma;
    }

    // One lit pixel spreads as the 16.16 kernel (0, 3570, 16003, 26386, 16003, 3570, 0) in each direction.
    VideoSurface dot(PF::L8, 9, 9);
    dot.GetMutablePixels().GetData()[4 * 9 + 4] = 200;
    ASSERT_TRUE(dot.Blur(1.0f));
    const UInt32 kernel[7] = {0, 3570, 16003, 26386, 16003, 3570, 0};
    for (UInt32 y = 0; y < 9; ++y)
    {
        for (UInt32 x = 0; x < 9; ++x)
        {
            const UInt32 h = (x >= 1 && x <= 7) ? (200u * kernel[x - 1] >> 16) : 0;
            const UInt32 v = (y >= 1 && y <= 7) ? (h * kernel[y - 1] >> 16) : 0;
            EXPECT_EQ(At(dot, x, y), v) << x << ", " << y;
        }
    }
    // A region reaching past the edge blurs only the part inside.
    VideoSurface half(PF::L8, 4, 1);
    half.GetMutablePixels().GetData()[3] = 255;
    ASSERT_TRUE(half.BlurRegion(2, 0, 10, 1, 1.0f));
    EXPECT_EQ(At(half, 1, 0), 0);
}

TEST(VideoSurface, TransparentColourAndTransparency)
{
    VideoSurface surface(PF::R8_G8_B8_A8, 2, 1);
    UInt8* p = surface.GetMutablePixels().GetData();
    const UInt8 pixels[8] = {1, 2, 3, 0, 4, 5, 6, 9};
    std::memcpy(p, pixels, 8);
    ASSERT_TRUE(surface.SetTransparentColor(Color(1, 0, 0, 1), 0.0f));
    EXPECT_EQ(std::vector<UInt8>(p, p + 8), (std::vector<UInt8>{255, 0, 0, 0, 4, 5, 6, 9}));
    EXPECT_FALSE(surface.IsColumnTransparent(1, 0.0f));
    EXPECT_TRUE(surface.IsColumnTransparent(0, 0.0f));
    EXPECT_TRUE(surface.IsColumnTransparent(1, 9.0f / 255.0f + 1e-6f));
    EXPECT_FALSE(surface.IsRowTransparent(0, 0.0f));
    EXPECT_FALSE(surface.IsRowTransparent(1, 1.0f));
    ASSERT_TRUE(surface.SetTransparentColor(Color(0, 0, 1, 1), 0.05f));
    EXPECT_EQ(p[6], 255);

    VideoSurface luminance(PF::L8_A8, 1, 1);
    ASSERT_TRUE(luminance.SetTransparentColor(Color(1, 1, 1, 1), 0.0f));
    EXPECT_EQ(luminance.GetPixels().GetData()[0], 255);
    VideoSurface packed(PF::R5_G5_B5_A1, 2, 1);
    packed.GetMutablePixels().GetData()[2] = 1; // the second pixel is opaque
    ASSERT_TRUE(packed.SetTransparentColor(Color(1, 1, 1, 1), 0.0f));
    EXPECT_EQ(packed.GetPixels().GetData()[0], 0xFE);
    EXPECT_EQ(packed.GetPixels().GetData()[2], 1);
    EXPECT_TRUE(packed.IsColumnTransparent(0, 0.0f));
    EXPECT_FALSE(packed.IsColumnTransparent(1, 0.0f));
    VideoSurface grey(PF::L8, 1, 1);
    EXPECT_FALSE(grey.SetTransparentColor(Color(1, 1, 1, 1), 1.0f));
}

TEST(VideoSurface, CloneConvertsAndScales)
{
    auto surface = Numbered(4, 4, PF::R8_G8_B8_A8);
    std::unique_ptr<IVideoSurface> halved(surface->Clone(PF::L8, 2, 2, nullptr, 1.0f));
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->GetPixelFormat(), PF::L8);
    // Grey (v, v, v) becomes luminance v or v - 1, then the 2 x 2 average.
    EXPECT_NEAR(At(*halved, 0, 0), (0 + 1 + 10 + 11) / 4, 1);
    std::unique_ptr<IVideoSurface> same(surface->Clone(PF::R8_G8_B8_A8, 4, 4, nullptr, 1.0f));
    EXPECT_EQ(At(*same, 3, 3), 33);
    EXPECT_EQ(surface->Clone(PF::UNDEFINED), nullptr);
    VideoSurface target(PF::R8_G8_B8_A8, 2, 2);
    EXPECT_TRUE(target.ScaleFrom(surface.get(), nullptr, 1.0f));
    EXPECT_EQ(At(target, 1, 1), (22 + 23 + 32 + 33) / 4);
    VideoSurface otherFormat(PF::L8, 2, 2);
    EXPECT_FALSE(otherFormat.ScaleFrom(surface.get(), nullptr, 1.0f));
    testing::internal::CaptureStderr();
    EXPECT_EQ(surface->Clone(PF::BC1_RGB_4BPP), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("(R8_G8_B8_A8 -> BC1_RGB_4BPP)"), std::string::npos);
}

// A surface over outside bytes shorter than its size says: copies and flips that cannot reach every pixel fail
// rather than hand out, or report as done, a partly converted picture.
TEST(VideoSurface, ShortViewsFailWholeSurfaceOperations)
{
    std::vector<UInt8> bytes(40, 7); // 4 x 4 RGBA needs 64
    VideoSurface shortView(PF::R8_G8_B8_A8, 4, 4, MutableData(bytes.data(), bytes.size()));
    EXPECT_EQ(std::unique_ptr<IVideoSurface>(shortView.Clone(PF::R8_G8_B8)), nullptr);
    EXPECT_EQ(std::unique_ptr<IVideoSurface>(shortView.CloneRotated(IEnums::Orientation::ROTATE_180)), nullptr);
    EXPECT_FALSE(shortView.FlipX());
    EXPECT_FALSE(shortView.FlipY());
    EXPECT_EQ(bytes, std::vector<UInt8>(40, 7));
}
} // namespace
} // namespace Vesk
