#include "engine/imaging/evictable_video_surface.h"

#include "engine/imaging/font.h"
#include "engine/imaging/image_format_names.h"
#include "engine/imaging/tests/freetype_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using AX = IEnums::TextAlignmentX;
using AY = IEnums::TextAlignmentY;
using Util::EvictableVideoSurface;

struct EvictableFixture : testing::Test
{
    EvictableFixture()
        : resource("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "abcdefghijklmnopqrstuvwxyz "),
          font(&resource, 16)
    {
    }

    Bool Draw(IVideoSurface& surface, const char* text, Bool clear, Float x = 0)
    {
        return surface.RenderText(&font, String(text), Color(1, 1, 1, 1), Color(0, 0, 0, 1), clear, false, x, 0, 0, 0,
                                  AX::LEFT, AY::TOP);
    }

    static std::vector<UInt8> Pixels(const IVideoSurface& surface)
    {
        const ConstData& pixels = surface.GetPixels();
        return std::vector<UInt8>(pixels.GetData(), pixels.GetData() + pixels.GetByteSize());
    }

    Testing::FreeTypeFont resource;
    Util::Font font;
};

TEST_F(EvictableFixture, TextComesBackAfterEviction)
{
    Util::EvictableVideoStream stream(PF::L8, 96, 24, IEnums::MipMapGenerationMode::NONE);
    IVideoSurface* surface = stream.GetMutableSurface(0, 0);
    ASSERT_TRUE(Draw(*surface, "evict", true));
    const std::vector<UInt8> drawn = Pixels(*surface);
    ASSERT_NE(std::count(drawn.begin(), drawn.end(), 0), static_cast<std::ptrdiff_t>(drawn.size()));
    ASSERT_TRUE(stream.Evict());
    EXPECT_TRUE(surface->GetPixels().IsEmpty());
    EXPECT_EQ(stream.GetPixels(0, 0).GetByteSize(), drawn.size()); // reading restores
    EXPECT_EQ(Pixels(*surface), drawn);
}

TEST_F(EvictableFixture, ClonesOfAnEvictedStreamCarryItsText)
{
    Util::EvictableVideoStream stream(PF::L8, 96, 24, IEnums::MipMapGenerationMode::NONE);
    ASSERT_TRUE(Draw(*stream.GetMutableSurface(0, 0), "evict", true));
    const std::vector<UInt8> drawn = Pixels(*stream.GetSurface(0, 0));
    ASSERT_TRUE(stream.Evict());
    std::unique_ptr<IVideoStream> same(stream.Clone());
    ASSERT_TRUE(stream.Evict());
    std::unique_ptr<IVideoStream> converted(stream.Clone(PF::R8_G8_B8_A8));
    ASSERT_NE(same, nullptr);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(Pixels(*same->GetSurface(0, 0)), drawn);
    const std::vector<UInt8> rgba = Pixels(*converted->GetSurface(0, 0));
    ASSERT_EQ(rgba.size(), 4 * drawn.size());
    std::vector<UInt8> red;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
    {
        red.push_back(rgba[i]);
    }
    EXPECT_EQ(red, drawn);
}

TEST_F(EvictableFixture, RecordingRules)
{
    EvictableVideoSurface surface(PF::L8, 96, 24);
    ASSERT_TRUE(Draw(surface, "one", false, 0));
    ASSERT_TRUE(Draw(surface, "two", false, 40));
    EXPECT_EQ(surface.GetNumberOfOperations(), 2u);
    ASSERT_TRUE(Draw(surface, "three", true));
    EXPECT_EQ(surface.GetNumberOfOperations(), 1u); // clearing drops what was drawn before
    EXPECT_FALSE(surface.EndModify(true));
    EXPECT_TRUE(surface.IsEvictable());

    // A fill is not recorded: from then on the surface keeps its pixels.
    ASSERT_TRUE(surface.Fill(Color(1, 1, 1, 1)));
    EXPECT_FALSE(surface.IsEvictable());
    EXPECT_EQ(surface.GetNumberOfOperations(), 0u);
    EXPECT_TRUE(surface.Evict());
    EXPECT_FALSE(surface.GetPixels().IsEmpty());
    ASSERT_TRUE(Draw(surface, "late", true));
    EXPECT_EQ(surface.GetNumberOfOperations(), 0u); // nothing is recorded once eviction has ended

    EvictableVideoSurface written(PF::L8, 8, 8);
    written.GetMutablePixels();
    EXPECT_FALSE(written.IsEvictable());
}

// Drawings beyond what the record holds are kept: the surface stops being evictable rather than coming back
// without them.
TEST_F(EvictableFixture, DrawingBeyondTheRecordEndsEviction)
{
    EvictableVideoSurface surface(PF::L8, 400, 24);
    for (UInt32 i = 0; i < EvictableVideoSurface::kMaximumOperations; ++i)
    {
        ASSERT_TRUE(Draw(surface, "a", false, static_cast<Float>(10 * i)));
    }
    EXPECT_EQ(surface.GetNumberOfOperations(), EvictableVideoSurface::kMaximumOperations);
    EXPECT_TRUE(surface.IsEvictable());
    for (UInt32 i = EvictableVideoSurface::kMaximumOperations; i < 40; ++i)
    {
        ASSERT_TRUE(Draw(surface, "a", false, static_cast<Float>(10 * i)));
    }
    const std::vector<UInt8> drawn = Pixels(surface);
    EXPECT_FALSE(surface.IsEvictable());
    EXPECT_EQ(surface.GetNumberOfOperations(), 0u);
    EXPECT_TRUE(surface.Evict());
    EXPECT_EQ(Pixels(surface), drawn);
    // The 40th "a", at x = 390, is among the kept pixels.
    Bool inked = false;
    for (UInt32 y = 0; y < 24; ++y)
    {
        inked = inked || std::any_of(drawn.begin() + y * 400 + 390, drawn.begin() + y * 400 + 400,
                                     [](UInt8 v) { return v != 0; });
    }
    EXPECT_TRUE(inked);
}

TEST(ImageFormatNames, FileExtensions)
{
    EXPECT_EQ(Util::GetImageFormatFileExtension(IEnums::ImageFormat::ASTC), String("astc"));
    EXPECT_EQ(Util::GetImageFormatFileExtension(IEnums::ImageFormat::PNG), String("png"));
    EXPECT_EQ(Util::GetImageFormatFileExtension(IEnums::ImageFormat::PFM), String("pfm"));
    EXPECT_EQ(Util::GetImageFormatFileExtension(IEnums::ImageFormat::UNKNOWN), String());
    EXPECT_EQ(Util::GetImageFormatFileExtension(static_cast<IEnums::ImageFormat>(13)), String());
}
} // namespace
} // namespace Vesk
