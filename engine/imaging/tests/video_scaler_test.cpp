#include "engine/imaging/video_scaler.h"

#include "engine/base/scaler_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using Util::VideoScaler;

// One row of `inputs` samples scaled to `outputs`: the weights of each output as a dense vector over the inputs.
std::vector<std::vector<Double>> DenseWeights(UInt32 outputs, UInt32 inputs, const IFilter& filter)
{
    VideoScaler::WeightTable table;
    VideoScaler::BuildWeightTable(table, outputs, inputs, filter);
    std::vector<std::vector<Double>> dense(outputs, std::vector<Double>(inputs, 0.0));
    for (UInt32 i = 0; i < outputs; ++i)
    {
        const Util::Contribution& c = table.contributions[i];
        for (SInt32 s = c.first; s <= c.last; ++s)
        {
            dense[i][static_cast<std::size_t>(s)] = c.weights[s - c.first];
        }
    }
    return dense;
}

TEST(WeightTable, ClosedFormWeights)
{
    struct Case
    {
        const char* what;
        UInt32 outputs;
        UInt32 inputs;
        const IFilter* filter;
        std::vector<std::vector<Double>> weights;
    };
    const Util::BoxFilter box(0.5);
    const Util::BilinearFilter tent(1.0);
    const Util::BilinearFilter narrowTent(0.3);
    const Case cases[] = {
        {"box 2 -> 4", 4, 2, &box, {{1, 0}, {0.75, 0.25}, {0.25, 0.75}, {0, 1}}},
        {"box 3 -> 1", 1, 3, &box, {{1.0 / 3, 1.0 / 3, 1.0 / 3}}},
        {"tent 4 -> 2 (the window beyond the edge adds to the edge sample)",
         2,
         4,
         &tent,
         {{0.5, 0.375, 0.125, 0}, {0, 0.125, 0.375, 0.5}}},
        {"tent at the same size: (1, 4, 1) / 6 inside, (5, 1) / 6 at the edges",
         4,
         4,
         &tent,
         {{5.0 / 6, 1.0 / 6, 0, 0},
          {1.0 / 6, 4.0 / 6, 1.0 / 6, 0},
          {0, 1.0 / 6, 4.0 / 6, 1.0 / 6},
          {0, 0, 1.0 / 6, 5.0 / 6}}},
        {"box at the same size copies", 3, 3, &box, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"narrow tent at the same size sums to nothing", 2, 2, &narrowTent, {{0, 0}, {0, 0}}},
        {"narrow tent halving", 2, 4, &narrowTent, {{0.5, 0.5, 0, 0}, {0, 0, 0.5, 0.5}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto weights = DenseWeights(c.outputs, c.inputs, *c.filter);
        for (UInt32 i = 0; i < c.outputs; ++i)
        {
            for (UInt32 s = 0; s < c.inputs; ++s)
            {
                EXPECT_NEAR(weights[i][s], c.weights[i][s], 1e-12) << "output " << i << ", input " << s;
            }
        }
    }
}

TEST(Filters, ClosedForms)
{
    const Util::GaussianFilter gaussian;
    EXPECT_DOUBLE_EQ(gaussian.GetRadius(), 3.0);
    EXPECT_DOUBLE_EQ(gaussian.GetWeight1D(1.0), std::exp(-0.5) / std::sqrt(2 * std::numbers::pi));
    EXPECT_DOUBLE_EQ(gaussian.GetWeight1D(3.0), std::exp(-4.5) / std::sqrt(2 * std::numbers::pi));
    EXPECT_EQ(gaussian.GetWeight1D(3.0001), 0.0);
    EXPECT_DOUBLE_EQ(gaussian.GetWeight2D(1.0, 1.0), std::exp(-1.0) / (2 * std::numbers::pi));
    const Util::GaussianFilter wide(-1.0, 2.0);
    EXPECT_DOUBLE_EQ(wide.GetRadius(), 3.0);
    EXPECT_DOUBLE_EQ(wide.GetWeight1D(0.0), 1.0 / (std::sqrt(2 * std::numbers::pi) * 2.0));
    const Util::BoxFilter box(0.5);
    EXPECT_EQ(box.GetWeight1D(0.5), 1.0);
    EXPECT_EQ(box.GetWeight1D(0.50001), 0.0);
    EXPECT_EQ(box.GetWeight2D(0.5, -0.5), 1.0);
    const Util::BilinearFilter tent(2.0);
    EXPECT_EQ(tent.GetWeight1D(0.5), 1.5);
    EXPECT_EQ(tent.GetWeight1D(2.0), 0.0);
    EXPECT_EQ(tent.GetWeight2D(1.0, 0.5), 1.0 * 1.5);
}

std::vector<UInt8> Scale(const IVideoScaler& scaler, const std::vector<UInt8>& source, UInt32 sx, UInt32 sy, UInt32 dx,
                         UInt32 dy, PF format, UInt32 pixelSize, Float gamma = 1.0f, Bool* ok = nullptr)
{
    std::vector<UInt8> destination(static_cast<std::size_t>(dx) * dy * pixelSize, 0xAB);
    const Bool result =
        scaler.Scale(ConstData(source.data(), source.size()), MutableData(destination.data(), destination.size()), sx,
                     sy, sx * pixelSize, dx, dy, dx * pixelSize, format, gamma);
    if (ok != nullptr)
    {
        *ok = result;
    }
    return destination;
}

TEST(VideoScalers, BoxHalvingAveragesBlocksAndOddSizesTakeTheGeneralPath)
{
    const Util::BoxVideoScaler box;
    // 4 x 4 RGBA: the top-left 2 x 2 block holds 1, 2, 3, 4 in every channel.
    std::vector<UInt8> image(4 * 4 * 4, 0);
    const UInt8 block[4] = {1, 2, 3, 4};
    for (UInt32 i = 0; i < 4; ++i)
    {
        const UInt32 x = i % 2;
        const UInt32 y = i / 2;
        std::memset(&image[(y * 4 + x) * 4], block[i], 4);
    }
    const std::vector<UInt8> halved = Scale(box, image, 4, 4, 2, 2, PF::R8_G8_B8_A8, 4);
    EXPECT_EQ(halved[0], 2); // (1 + 2 + 3 + 4) >> 2
    EXPECT_EQ(halved[4], 0);
    // 4 x 3 -> 2 x 1 uses the weight tables: each output averages a 2 x 3 block, truncated per pass.
    std::vector<UInt8> tall(4 * 3, 0);
    const UInt8 values[12] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    std::memcpy(tall.data(), values, 12);
    const std::vector<UInt8> squeezed = Scale(box, tall, 4, 3, 2, 1, PF::L8, 1);
    // Horizontal: 15, 35 / 55, 75 / 95, 115; vertical over three rows: (15 + 55 + 95) / 3 = 55.
    EXPECT_EQ(squeezed[0], 55);
    EXPECT_EQ(squeezed[1], 75);
}

TEST(VideoScalers, MatchTheWeightedSumsOfTheirFilters)
{
    // A random float image scaled by the general path equals the separable weighted sum computed here in double.
    const UInt32 sx = 7, sy = 5, dx = 3, dy = 9;
    std::vector<Float> source(sx * sy);
    for (UInt32 i = 0; i < source.size(); ++i)
    {
        source[i] = static_cast<Float>((i * 37) % 11) / 10.0f;
    }
    const Util::GaussianVideoScaler gaussian(2.0, 0.8);
    const Util::BilinearVideoScaler tent;
    for (const VideoScaler* scaler :
         {static_cast<const VideoScaler*>(&gaussian), static_cast<const VideoScaler*>(&tent)})
    {
        std::vector<Float> destination(dx * dy);
        ASSERT_TRUE(scaler->Scale(ConstData(source.data(), source.size() * 4),
                                  MutableData(destination.data(), destination.size() * 4), sx, sy, sx * 4, dx, dy,
                                  dx * 4, PF::LF32, 1.0f));
        const auto wx = DenseWeights(dx, sx, *scaler->GetFilter());
        const auto wy = DenseWeights(dy, sy, *scaler->GetFilter());
        for (UInt32 y = 0; y < dy; ++y)
        {
            for (UInt32 x = 0; x < dx; ++x)
            {
                Double expected = 0.0;
                for (UInt32 j = 0; j < sy; ++j)
                {
                    Double row = 0.0;
                    for (UInt32 i = 0; i < sx; ++i)
                    {
                        row += wx[x][i] * source[j * sx + i];
                    }
                    expected += wy[y][j] * static_cast<Float>(row);
                }
                EXPECT_NEAR(destination[y * dx + x], expected, 1e-5) << x << ", " << y;
            }
        }
    }
}

TEST(VideoScalers, GammaHalvingOfBlackAndWhite)
{
    const Util::BoxVideoScaler box;
    // A 2 x 2 L8 image of 0, 255 / 0, 255 halved with gamma 2.2: (255^2.2 / 2)^(1 / 2.2) = 186.
    const std::vector<UInt8> image = {0, 255, 0, 255};
    EXPECT_EQ(Scale(box, image, 2, 2, 1, 1, PF::L8, 1, 2.2f)[0], 186);
    EXPECT_EQ(Scale(box, image, 2, 2, 1, 1, PF::L8, 1, 1.0f)[0], 127);
    // Alpha takes no gamma.
    const std::vector<UInt8> alpha = {0, 255, 0, 255};
    EXPECT_EQ(Scale(box, alpha, 2, 2, 1, 1, PF::A8, 1, 2.2f)[0], 127);
}

TEST(VideoScalers, HalfFloatsAverageThroughFloats)
{
    const Util::BoxVideoScaler box;
    const UInt16 halves[4] = {Util::FloatToHalf(1.0f), Util::FloatToHalf(2.0f), Util::FloatToHalf(3.0f),
                              Util::FloatToHalf(4.0f)};
    std::vector<UInt8> image(8);
    std::memcpy(image.data(), halves, 8);
    const std::vector<UInt8> out = Scale(box, image, 2, 2, 1, 1, PF::LF16, 2);
    UInt16 h;
    std::memcpy(&h, out.data(), 2);
    EXPECT_EQ(Util::HalfToFloat(h), 2.5f);
}

TEST(VideoScalers, NearestReadsAccumulatedPositions)
{
    const Util::NearestVideoScaler nearest;
    const std::vector<UInt8> four = {10, 11, 12, 13};
    EXPECT_EQ(Scale(nearest, four, 4, 1, 3, 1, PF::L8, 1), (std::vector<UInt8>{10, 11, 12}));
    const std::vector<UInt8> three = {10, 11, 12};
    EXPECT_EQ(Scale(nearest, three, 3, 1, 4, 1, PF::L8, 1), (std::vector<UInt8>{10, 10, 11, 12}));
}

TEST(VideoScalers, RefusalsLeaveTheDestinationAlone)
{
    const Util::BoxVideoScaler box;
    const Util::NearestVideoScaler nearest;
    const std::vector<UInt8> packed(4 * 4 * 2, 0x55);
    for (const IVideoScaler* scaler :
         {static_cast<const IVideoScaler*>(&box), static_cast<const IVideoScaler*>(&nearest)})
    {
        Bool ok = true;
        const std::vector<UInt8> out = Scale(*scaler, packed, 4, 4, 2, 2, PF::R5_G6_B5, 2, 1.0f, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, std::vector<UInt8>(8, 0xAB));
    }
    // 100 bytes for 10 rows of 12 bytes.
    std::vector<UInt8> small(100);
    std::vector<UInt8> destination(16);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(box.Scale(ConstData(small.data(), small.size()), MutableData(destination.data(), 16), 4, 10, 12, 2, 2,
                           8, PF::R8_G8_B8, 1.0f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Source data size mismatch"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(box.Scale(ConstData(small.data(), small.size()), MutableData(destination.data(), 16), 2, 2, 6, 2, 4, 8,
                           PF::R8_G8_B8, 1.0f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Destination data size mismatch"), std::string::npos);
    // Row pitches shorter than the rows: 36 bytes hold 4 pitches of 9, but 4 RGB pixels take 12 bytes a row, so the
    // last row would reach 3 bytes past the data.
    const std::vector<UInt8> shortRows(36, 0x55);
    std::vector<UInt8> wide(3 * 3 * 3, 0xAB);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(box.Scale(ConstData(shortRows.data(), shortRows.size()), MutableData(wide.data(), wide.size()), 4, 4,
                           9, 3, 3, 9, PF::R8_G8_B8, 1.0f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Source data size mismatch"), std::string::npos);
    std::vector<UInt8> narrow(3 * 7, 0xAB);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(nearest.Scale(ConstData(shortRows.data(), shortRows.size()), MutableData(narrow.data(), narrow.size()),
                               3, 4, 9, 3, 3, 7, PF::R8_G8_B8, 1.0f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Destination data size mismatch"), std::string::npos);
    EXPECT_EQ(wide, std::vector<UInt8>(27, 0xAB));
    EXPECT_EQ(narrow, std::vector<UInt8>(21, 0xAB));
    // Filter radii that no weight table could hold are refused; the largest accepted one still scales.
    const std::vector<UInt8> row = {0, 60, 120, 180, 240, 30};
    for (Double radius : {std::numeric_limits<Double>::infinity(), 1e30, VideoScaler::kMaximumFilterRadius * 2})
    {
        SCOPED_TRACE(radius);
        const Util::BilinearVideoScaler wide(radius);
        Bool ok = true;
        EXPECT_EQ(Scale(wide, row, 6, 1, 4, 1, PF::L8, 1, 1.0f, &ok), std::vector<UInt8>(4, 0xAB));
        EXPECT_FALSE(ok);
    }
    Util::BoxFilter negative(1.0);
    negative.SetRadius(-1.0);
    Bool ok = true;
    Scale(VideoScaler(&negative), row, 6, 1, 4, 1, PF::L8, 1, 1.0f, &ok);
    EXPECT_FALSE(ok);
    // A window 3072 inputs wide over a row of 6: the edge samples take the weight of everything beyond them, so
    // output i (centre c = 1.5 i + 0.75) is (600 + 30 (c + 1531)) / 3072, from 15.15 to 15.20, truncated to 15.
    const Util::BoxVideoScaler widest(VideoScaler::kMaximumFilterRadius);
    EXPECT_EQ(Scale(widest, row, 6, 1, 4, 1, PF::L8, 1, 1.0f, &ok), std::vector<UInt8>(4, 15));
    EXPECT_TRUE(ok);
    // Sizes of 0 are refused rather than dividing by zero.
    EXPECT_FALSE(box.Scale(ConstData(small.data(), small.size()), MutableData(destination.data(), 16), 0, 2, 6, 2, 2, 6,
                           PF::R8_G8_B8, 1.0f));
}
} // namespace
} // namespace Vesk
