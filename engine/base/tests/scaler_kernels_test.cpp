#include "engine/base/scaler_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
using namespace Vesk;
using Util::Contribution;
using Util::ContributionTable;
using Util::FloatToHalf;
using Util::GammaExponents;
using Util::HalfToFloat;

// Closed forms of the element kinds: how an element reads as a number and how a result is stored.
template <typename E> struct Kind;

template <> struct Kind<UInt8>
{
    static Double Read(UInt8 e) { return e; }
    static UInt8 Store(Double v) { return static_cast<UInt8>(static_cast<SInt64>(std::trunc(v)) & 0xFF); }
    static UInt8 Random(std::mt19937& engine) { return static_cast<UInt8>(engine() & 0xFF); }
};

template <> struct Kind<Float>
{
    static Double Read(Float e) { return e; }
    static Float Store(Double v) { return static_cast<Float>(v); }
    static Float Random(std::mt19937& engine) { return std::uniform_real_distribution<Float>(0.0f, 10.0f)(engine); }
};

template <> struct Kind<UInt16>
{
    static Double Read(UInt16 e) { return HalfToFloat(e); }
    static UInt16 Store(Double v) { return FloatToHalf(static_cast<Float>(v)); }
    static UInt16 Random(std::mt19937& engine)
    {
        return FloatToHalf(std::uniform_real_distribution<Float>(0.0f, 4.0f)(engine));
    }
};

// A weight table with a few empty entries; weights are positive but need not sum to 1.
struct Weights
{
    std::vector<std::vector<Double>> lists;
    std::vector<Contribution> contributions;
    ContributionTable table{};

    Weights(std::mt19937& engine, UInt32 outputLength, SInt32 inputLength)
    {
        std::uniform_real_distribution<Double> weight(0.0, 0.6);
        lists.resize(outputLength);
        for (UInt32 i = 0; i < outputLength; ++i)
        {
            SInt32 first = static_cast<SInt32>(engine() % inputLength);
            SInt32 last = std::min<SInt32>(inputLength - 1, first + static_cast<SInt32>(engine() % 3));
            if (i % 4 == 3)
            {
                last = first - 1;
            }
            for (SInt32 s = first; s <= last; ++s)
            {
                lists[i].push_back(weight(engine));
            }
            contributions.push_back(Contribution{lists[i].data(), first, last});
        }
        table = ContributionTable{contributions.data(), outputLength};
    }
};

template <typename E> Double WeightedSum(const Contribution& c, const std::vector<E>& input, const Float* pre)
{
    Double sum = 0.0;
    for (SInt32 s = c.first; s <= c.last; ++s)
    {
        Double value = Kind<E>::Read(input[s]);
        if (pre)
        {
            value = std::pow(value, static_cast<Double>(*pre));
        }
        sum += value * c.weights[s - c.first];
    }
    return sum;
}

// What a pass stores for an output element from its source line: the weighted sum of the line, with gamma (both
// exponents given) each value raised to the pre exponent first and the sum to the post exponent.
template <typename E> E Filtered(const Contribution& c, const std::vector<E>& line, const Float* pre, const Float* post)
{
    Double sum = WeightedSum(c, line, pre);
    if (post)
    {
        sum = std::pow(sum, static_cast<Double>(*post));
    }
    return Kind<E>::Store(sum);
}

// `count` elements of the source from `first` on, `step` elements apart: one channel of a row or of a column.
template <typename E> std::vector<E> Line(const std::vector<E>& source, UInt32 first, UInt32 step, UInt32 count)
{
    std::vector<E> line;
    for (UInt32 s = 0; s < count; ++s)
    {
        line.push_back(source[first + s * step]);
    }
    return line;
}

template <typename E> std::vector<E> RandomElements(std::mt19937& engine, UInt32 count)
{
    std::vector<E> elements(count);
    for (E& e : elements)
    {
        e = Kind<E>::Random(engine);
    }
    return elements;
}

template <typename E> class ScalerKernels : public ::testing::Test
{
};
using ElementKinds = ::testing::Types<UInt8, Float, UInt16>;
TYPED_TEST_SUITE(ScalerKernels, ElementKinds);

TYPED_TEST(ScalerKernels, RowPassIsTheWeightedSumOfItsRow)
{
    using E = TypeParam;
    std::mt19937 engine(11);
    const UInt32 channels = 3, sourceWidth = 9, outputWidth = 6, height = 3;
    const UInt32 sourcePitch = sourceWidth * channels + 2, outputPitch = outputWidth * channels + 1; // in elements
    const std::vector<E> source = RandomElements<E>(engine, sourcePitch * height);
    Weights weights(engine, outputWidth, sourceWidth);
    const GammaExponents pre(2.2f, 1.8f, 1.0f, 1.0f), post(1.0f / 2.2f, 1.0f / 1.8f, 1.0f, 1.0f);

    for (const Bool gamma : {false, true})
    {
        SCOPED_TRACE(gamma ? "gamma" : "plain");
        const E sentinel = Kind<E>::Store(7.0);
        std::vector<E> destination(outputPitch * height, sentinel);
        const UInt32 row = 1;
        if (gamma)
        {
            Util::FilterRow(source.data(), destination.data(), sourcePitch * sizeof(E), outputWidth,
                            outputPitch * sizeof(E), channels, row, &weights.table, pre, post);
        }
        else
        {
            Util::FilterRow(source.data(), destination.data(), sourcePitch * sizeof(E), outputWidth,
                            outputPitch * sizeof(E), channels, row, &weights.table);
        }
        const Float preValues[3] = {pre.x, pre.y, pre.z}, postValues[3] = {post.x, post.y, post.z};
        for (UInt32 y = 0; y < height; ++y)
        {
            for (UInt32 i = 0; i < outputPitch; ++i)
            {
                const UInt32 x = i / channels, c = i % channels;
                E expected = sentinel;
                if (y == row && x < outputWidth)
                {
                    expected =
                        Filtered(weights.contributions[x], Line(source, row * sourcePitch + c, channels, sourceWidth),
                                 gamma ? &preValues[c] : nullptr, gamma ? &postValues[c] : nullptr);
                }
                ASSERT_EQ(destination[y * outputPitch + i], expected) << "y " << y << ", element " << i;
            }
        }
    }
}

TYPED_TEST(ScalerKernels, ColumnPassIsTheWeightedSumOfItsColumn)
{
    using E = TypeParam;
    std::mt19937 engine(12);
    const UInt32 channels = 2, width = 4, sourceHeight = 8, outputHeight = 5;
    const UInt32 pitch = width * channels + 3; // shared by both images, in elements
    const std::vector<E> source = RandomElements<E>(engine, pitch * sourceHeight);
    Weights weights(engine, outputHeight, sourceHeight);
    const GammaExponents pre(2.0f, 1.0f, 3.0f, 3.0f), post(0.5f, 1.0f, 3.0f, 3.0f);

    for (const Bool gamma : {false, true})
    {
        SCOPED_TRACE(gamma ? "gamma" : "plain");
        const E sentinel = Kind<E>::Store(5.0);
        std::vector<E> destination(pitch * outputHeight, sentinel);
        const UInt32 column = 2;
        if (gamma)
        {
            Util::FilterColumn(source.data(), destination.data(), pitch * sizeof(E), outputHeight, channels, column,
                               &weights.table, pre, post);
        }
        else
        {
            Util::FilterColumn(source.data(), destination.data(), pitch * sizeof(E), outputHeight, channels, column,
                               &weights.table);
        }
        const Float preValues[2] = {pre.x, pre.y}, postValues[2] = {post.x, post.y};
        for (UInt32 y = 0; y < outputHeight; ++y)
        {
            for (UInt32 i = 0; i < pitch; ++i)
            {
                const UInt32 x = i / channels, c = i % channels;
                E expected = sentinel;
                if (x == column)
                {
                    expected =
                        Filtered(weights.contributions[y], Line(source, column * channels + c, pitch, sourceHeight),
                                 gamma ? &preValues[c] : nullptr, gamma ? &postValues[c] : nullptr);
                }
                ASSERT_EQ(destination[y * pitch + i], expected) << "y " << y << ", element " << i;
            }
        }
    }
}

TYPED_TEST(ScalerKernels, NothingContributingStoresZeroOrZeroToThePost)
{
    using E = TypeParam;
    const E sentinel = Kind<E>::Store(9.0);
    Contribution none{nullptr, 3, 2};
    ContributionTable table{&none, 1};
    const E source[4] = {Kind<E>::Store(1.0), Kind<E>::Store(2.0), Kind<E>::Store(3.0), Kind<E>::Store(4.0)};
    E destination[2] = {sentinel, sentinel};
    Util::FilterRow(source, destination, sizeof(source), 1, sizeof(destination), 2, 0, &table);
    EXPECT_EQ(destination[0], Kind<E>::Store(0.0));
    EXPECT_EQ(destination[1], Kind<E>::Store(0.0));

    // 0 raised to a post exponent: 0 for a positive one, 1 for an exponent of 0.
    Util::FilterColumn(source, destination, sizeof(destination), 1, 2, 0, &table, GammaExponents(2, 2, 2, 2),
                       GammaExponents(0.5f, 0.0f, 1, 1));
    EXPECT_EQ(destination[0], Kind<E>::Store(0.0));
    EXPECT_EQ(destination[1], Kind<E>::Store(1.0));
}

TYPED_TEST(ScalerKernels, HalvingAveragesEachTwoByTwoBlock)
{
    using E = TypeParam;
    std::mt19937 engine(13);
    const UInt32 channels = 4, outputWidth = 3, outputHeight = 2;
    const UInt32 sourcePitch = 2 * outputWidth * channels + 4, outputPitch = outputWidth * channels + 2;
    const std::vector<E> source = RandomElements<E>(engine, sourcePitch * 2 * outputHeight);
    const GammaExponents pre(2.2f, 2.2f, 2.2f, 1.0f), post(1.0f / 2.2f, 1.0f / 2.2f, 1.0f / 2.2f, 1.0f);
    const Float preValues[4] = {pre.x, pre.y, pre.z, pre.w}, postValues[4] = {post.x, post.y, post.z, post.w};

    for (const Bool gamma : {false, true})
    {
        SCOPED_TRACE(gamma ? "gamma" : "plain");
        const E sentinel = Kind<E>::Store(3.0);
        std::vector<E> destination(outputPitch * outputHeight, sentinel);
        const Bool done =
            gamma ? Util::DownsampleByTwo(source.data(), destination.data(), outputWidth, outputHeight,
                                          sourcePitch * sizeof(E), outputPitch * sizeof(E), channels, pre, post)
                  : Util::DownsampleByTwo(source.data(), destination.data(), outputWidth, outputHeight,
                                          sourcePitch * sizeof(E), outputPitch * sizeof(E), channels);
        ASSERT_TRUE(done);
        for (UInt32 y = 0; y < outputHeight; ++y)
        {
            for (UInt32 i = 0; i < outputPitch; ++i)
            {
                const UInt32 x = i / channels, c = i % channels;
                E expected = sentinel;
                if (x < outputWidth)
                {
                    const UInt32 at = 2 * y * sourcePitch + 2 * x * channels + c;
                    const E corners[4] = {source[at], source[at + channels], source[at + sourcePitch],
                                          source[at + sourcePitch + channels]};
                    if (!gamma && std::is_same_v<E, UInt8>)
                    {
                        const UInt32 sum = UInt32(corners[0]) + corners[1] + corners[2] + corners[3];
                        expected = static_cast<E>(sum >> 2);
                    }
                    else
                    {
                        Float sum = 0.0f;
                        for (const E corner : corners)
                        {
                            const Float value = static_cast<Float>(Kind<E>::Read(corner));
                            sum += gamma ? std::pow(value, preValues[c]) : value;
                        }
                        Float average = sum * 0.25f;
                        if (gamma)
                        {
                            average = std::pow(average, postValues[c]);
                        }
                        expected = Kind<E>::Store(average);
                    }
                }
                ASSERT_EQ(destination[y * outputPitch + i], expected) << "y " << y << ", element " << i;
            }
        }
    }
}

TYPED_TEST(ScalerKernels, HalvingRejectsChannelCountsOutsideOneToFour)
{
    using E = TypeParam;
    const E sentinel = Kind<E>::Store(6.0);
    std::vector<E> source(40, Kind<E>::Store(1.0));
    for (const UInt32 channels : {0u, 5u})
    {
        std::vector<E> destination(10, sentinel);
        EXPECT_FALSE(
            Util::DownsampleByTwo(source.data(), destination.data(), 1, 1, 20 * sizeof(E), 10 * sizeof(E), channels));
        EXPECT_FALSE(Util::DownsampleByTwo(source.data(), destination.data(), 1, 1, 20 * sizeof(E), 10 * sizeof(E),
                                           channels, GammaExponents(1, 1, 1, 1), GammaExponents(1, 1, 1, 1)));
        EXPECT_EQ(destination, std::vector<E>(10, sentinel));
    }
}

TEST(ScalerKernels, EightBitResultsTruncateWithoutClamping)
{
    struct Case
    {
        Double weight;
        UInt8 input;
        UInt8 expected;
    };
    const Case cases[] = {
        {254.9999 / 255.0, 255, 254}, // no rounding up
        {1.2, 250, 44},               // 300 keeps its low 8 bits
        {-0.01, 150, 255},            // -1.5 truncates to -1
        {0.5, 3, 1},
    };
    for (const Case& c : cases)
    {
        Double weight = c.weight;
        Contribution one{&weight, 0, 0};
        ContributionTable table{&one, 1};
        UInt8 output = 77;
        Util::FilterRow(&c.input, &output, 1, 1, 1, 1, 0, &table);
        EXPECT_EQ(output, c.expected) << c.weight << " x " << int(c.input);
    }
}

TEST(ScalerKernels, HalvingEdgeCases)
{
    struct Case
    {
        UInt8 block[4];
        UInt8 expected;
    };
    for (const Case& c : {Case{{1, 2, 2, 2}, 1}, Case{{255, 255, 255, 255}, 255}, Case{{0, 0, 0, 3}, 0}})
    {
        UInt8 output = 9;
        ASSERT_TRUE(Util::DownsampleByTwo(c.block, &output, 1, 1, 2, 1, 1));
        EXPECT_EQ(output, c.expected);
    }
    // Half 0x0000 reads as 2^-15 and comes back as 0x0000.
    const UInt16 zeros[4] = {0, 0, 0, 0};
    UInt16 half = 0x1234;
    ASSERT_TRUE(Util::DownsampleByTwo(zeros, &half, 1, 1, 4, 2, 1));
    EXPECT_EQ(half, 0x0000);
    half = 0x1234;
    ASSERT_TRUE(Util::DownsampleByTwo(zeros, &half, 1, 1, 4, 2, 1, GammaExponents(2.2f, 1, 1, 1),
                                      GammaExponents(1 / 2.2f, 1, 1, 1)));
    EXPECT_EQ(half, 0x0000);
}

TEST(ScalerKernels, TwoBoxPassesMatchHalving)
{
    // A box filter of radius one half in both passes is the 2x2 average of the halving path.
    std::mt19937 engine(14);
    const UInt32 size = 8, half = 4;
    std::vector<Float> source(size * size);
    for (Float& value : source)
    {
        value = std::uniform_real_distribution<Float>(0.0f, 1.0f)(engine);
    }
    std::vector<Double> weights(2 * half, 0.5);
    std::vector<Contribution> contributions;
    for (UInt32 i = 0; i < half; ++i)
    {
        contributions.push_back(Contribution{&weights[2 * i], SInt32(2 * i), SInt32(2 * i + 1)});
    }
    const ContributionTable table{contributions.data(), half};
    std::vector<Float> intermediate(half * size);
    std::vector<Float> twoPass(half * half * 2); // the destination stride serves both passes
    for (UInt32 y = 0; y < size; ++y)
    {
        Util::FilterRow(source.data(), intermediate.data(), size * 4, half, half * 4, 1, y, &table);
    }
    for (UInt32 x = 0; x < half; ++x)
    {
        Util::FilterColumn(intermediate.data(), twoPass.data(), half * 4, half, 1, x, &table);
    }
    std::vector<Float> halved(half * half);
    ASSERT_TRUE(Util::DownsampleByTwo(source.data(), halved.data(), half, half, size * 4, half * 4, 1));
    for (UInt32 i = 0; i < half * half; ++i)
    {
        EXPECT_NEAR(twoPass[i], halved[i], 1e-6f) << i;
    }
}

TEST(HalfConversions, FixedPoints)
{
    struct Case
    {
        UInt16 half;
        Float value;
    };
    const Case cases[] = {
        {0x3C00, 1.0f},
        {0xC100, -2.5f},
        {0x0000, 0.0f},
        {0x8000, -0.0f},
        {0x7BFF, 65504.0f},
        {0x3555, 0x1.554p-2f},
        {0x0001, 0x1p-24f},
        {0x0200, 0x1p-15f},
        {0x83FF, -0x1.ff8p-15f},
        {0x0400, 0x1p-14f},
        {0x7C00, std::numeric_limits<Float>::infinity()},
        {0xFC00, -std::numeric_limits<Float>::infinity()},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(HalfToFloat(c.half), c.value) << std::hex << c.half;
        EXPECT_EQ(std::signbit(HalfToFloat(c.half)), std::signbit(c.value)) << std::hex << c.half;
        EXPECT_EQ(FloatToHalf(c.value), c.half) << c.value;
    }
    EXPECT_EQ(FloatToHalf(1e-10f), 0x0000); // below the smallest subnormal
    EXPECT_EQ(FloatToHalf(-1e-10f), 0x8000);
    EXPECT_EQ(FloatToHalf(0x1.8p-24f), 0x0001); // subnormals truncate too
    EXPECT_EQ(FloatToHalf(65535.0f), 0x7BFF);   // still truncates to the largest finite half
    EXPECT_EQ(FloatToHalf(100000.0f), 0x7C00);  // too large: infinity, not a NaN pattern
    EXPECT_EQ(FloatToHalf(-1e30f), 0xFC00);
    EXPECT_TRUE(std::isnan(HalfToFloat(0x7E00)));
    EXPECT_EQ(FloatToHalf(std::numeric_limits<Float>::quiet_NaN()) & 0x7C00, 0x7C00);
    EXPECT_NE(FloatToHalf(std::numeric_limits<Float>::quiet_NaN()) & 0x3FF, 0);
    EXPECT_EQ(FloatToHalf(1.0f + 0x1p-11f), 0x3C00); // dropped bits do not round
    EXPECT_EQ(FloatToHalf(1.0f + 0x1p-10f), 0x3C01);
}

TEST(HalfConversions, InvertEachOtherAndAgreeWithIeee)
{
    for (UInt32 bits = 0; bits <= 0xFFFF; ++bits)
    {
        const UInt16 half = static_cast<UInt16>(bits);
        ASSERT_EQ(FloatToHalf(HalfToFloat(half)), half) << std::hex << bits;
        const UInt32 exponent = (bits >> 10) & 0x1F;
        const Double sign = (bits & 0x8000) ? -1.0 : 1.0;
        if (exponent == 31)
        {
            ASSERT_EQ(std::isnan(HalfToFloat(half)), (bits & 0x3FF) != 0) << std::hex << bits;
            continue;
        }
        // Closed form of binary16: subnormals m * 2^-24, normal values (1 + m / 1024) * 2^(e - 15).
        const Double ieee = exponent == 0
                                ? sign * std::ldexp(static_cast<Double>(bits & 0x3FF), -24)
                                : sign * std::ldexp(1.0 + (bits & 0x3FF) / 1024.0, static_cast<int>(exponent) - 15);
        ASSERT_EQ(HalfToFloat(half), ieee) << std::hex << bits;
    }
}
} // namespace
