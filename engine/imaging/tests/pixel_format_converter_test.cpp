#include "engine/imaging/pixel_format_converter.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/scaler_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using Util::GetPixelFormatConverter;

// An independent reading of the conversion rules: each source pixel is decoded into every value a target may
// take (bytes, floats, halves, luminance), and each target picks its components by its own switch. Halves are
// made with frexp and read with ldexp rather than by bit manipulation.
UInt16 ReferenceHalf(Float x)
{
    const UInt16 sign = std::signbit(x) ? 0x8000 : 0;
    if (std::isnan(x))
    {
        return 0x7E00;
    }
    const Double magnitude = std::fabs(static_cast<Double>(x));
    if (magnitude >= 65536.0)
    {
        return sign | 0x7C00;
    }
    if (magnitude < std::ldexp(1.0, -14))
    {
        return sign | static_cast<UInt16>(std::floor(magnitude * std::ldexp(1.0, 24)));
    }
    int exponent;
    const Double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent, fraction in [0.5, 1)
    const UInt16 field = static_cast<UInt16>(exponent - 1 + 15);
    const UInt16 mantissa = static_cast<UInt16>(std::floor((fraction * 2.0 - 1.0) * 1024.0));
    return sign | static_cast<UInt16>(field << 10) | mantissa;
}

Float ReferenceFloat(UInt16 h)
{
    const Double sign = (h & 0x8000) ? -1.0 : 1.0;
    const int exponent = (h >> 10) & 0x1F;
    const int mantissa = h & 0x3FF;
    if (exponent == 31)
    {
        return mantissa != 0 ? std::numeric_limits<Float>::quiet_NaN()
                             : static_cast<Float>(sign * std::numeric_limits<Double>::infinity());
    }
    if (exponent == 0)
    {
        return static_cast<Float>(sign * std::ldexp(mantissa, -24));
    }
    return static_cast<Float>(sign * std::ldexp(1.0 + mantissa / 1024.0, exponent - 15));
}

constexpr Float k_ = 0.0039215689f;

UInt8 ReferenceByte(Float x)
{
    if (std::isnan(x) || x <= 0.0f)
    {
        return 0;
    }
    return static_cast<UInt8>(std::min(x, 1.0f) * 255.0f);
}

Float Y(UInt8 r, UInt8 g, UInt8 b)
{
    const Float rr = static_cast<Float>(r) * 0.299f;
    const Float gg = static_cast<Float>(g) * 0.5864f;
    const Float sum = rr + gg;
    const Float bb = static_cast<Float>(b) * 0.1146f;
    return sum + bb;
}

struct Decoded
{
    UInt8 r = 0, g = 0, b = 0, a = 255, l = 0;
    Float rf = 0, gf = 0, bf = 0, af = 1.0f, lf = 0;
    UInt16 rh = 0, gh = 0, bh = 0, ah = 0x3C00, lh = 0;
};

UInt16 Word(const UInt8* p)
{
    return static_cast<UInt16>(p[0] | (p[1] << 8));
}
Float FloatAt(const UInt8* p)
{
    Float v;
    std::memcpy(&v, p, 4);
    return v;
}

// Fills the byte view from the float view (float and half sources).
void BytesFromFloats(Decoded& d, Bool alpha)
{
    d.r = ReferenceByte(d.rf);
    d.g = ReferenceByte(d.gf);
    d.b = ReferenceByte(d.bf);
    d.a = alpha ? ReferenceByte(d.af) : 255;
    d.l = ReferenceByte(d.lf);
}

Decoded Decode(PF source, const UInt8* p)
{
    Decoded d;
    auto fromBytes = [&d](UInt8 r, UInt8 g, UInt8 b, UInt8 a, Bool luminanceSource)
    {
        d.r = r;
        d.g = g;
        d.b = b;
        d.a = a;
        d.rf = r * k_;
        d.gf = g * k_;
        d.bf = b * k_;
        d.af = a * k_;
        if (luminanceSource)
        {
            d.l = r;
            d.lf = r * k_;
        }
        else
        {
            d.l = static_cast<UInt8>(Y(r, g, b));
            d.lf = Y(r, g, b) * k_;
        }
        d.rh = ReferenceHalf(d.rf);
        d.gh = ReferenceHalf(d.gf);
        d.bh = ReferenceHalf(d.bf);
        d.ah = ReferenceHalf(d.af);
        d.lh = ReferenceHalf(d.lf);
    };
    auto widen5 = [](int x) { return static_cast<UInt8>((x << 3) | (x >> 2)); };
    switch (source)
    {
    case PF::L8:
    case PF::SL8:
        fromBytes(p[0], p[0], p[0], 255, true);
        break;
    case PF::L8_A8:
    case PF::SL8_A8:
        fromBytes(p[0], p[0], p[0], p[1], true);
        break;
    case PF::R8_G8_B8:
    case PF::SR8_SG8_SB8:
        fromBytes(p[0], p[1], p[2], 255, false);
        break;
    case PF::R8_G8_B8_A8:
    case PF::SR8_SG8_SB8_A8:
        fromBytes(p[0], p[1], p[2], p[3], false);
        break;
    case PF::R5_G6_B5:
    {
        const UInt16 w = Word(p);
        const int g6 = (w >> 5) & 63;
        fromBytes(widen5(w >> 11), static_cast<UInt8>((g6 << 2) | (g6 >> 4)), widen5(w & 31), 255, false);
        break;
    }
    case PF::R5_G5_B5_A1:
    {
        const UInt16 w = Word(p);
        fromBytes(widen5(w >> 11), widen5((w >> 6) & 31), widen5((w >> 1) & 31), (w & 1) ? 255 : 0, false);
        break;
    }
    case PF::LF32:
        d.rf = d.gf = d.bf = d.lf = FloatAt(p);
        BytesFromFloats(d, false);
        break;
    case PF::RF32_GF32_BF32:
    case PF::RF32_GF32_BF32_AF32:
        d.rf = FloatAt(p);
        d.gf = FloatAt(p + 4);
        d.bf = FloatAt(p + 8);
        d.af = source == PF::RF32_GF32_BF32_AF32 ? FloatAt(p + 12) : 1.0f;
        d.rh = ReferenceHalf(d.rf);
        d.gh = ReferenceHalf(d.gf);
        d.bh = ReferenceHalf(d.bf);
        d.ah = ReferenceHalf(d.af);
        BytesFromFloats(d, source == PF::RF32_GF32_BF32_AF32);
        break;
    case PF::RF16_GF16_BF16:
    case PF::RF16_GF16_BF16_AF16:
        d.rh = Word(p);
        d.gh = Word(p + 2);
        d.bh = Word(p + 4);
        d.ah = source == PF::RF16_GF16_BF16_AF16 ? Word(p + 6) : 0x3C00;
        d.rf = ReferenceFloat(d.rh);
        d.gf = ReferenceFloat(d.gh);
        d.bf = ReferenceFloat(d.bh);
        d.af = ReferenceFloat(d.ah);
        BytesFromFloats(d, source == PF::RF16_GF16_BF16_AF16);
        break;
    default:
        ADD_FAILURE() << "no reference for source " << static_cast<int>(source);
    }
    return d;
}

std::vector<UInt8> Encode(PF target, const Decoded& d)
{
    std::vector<UInt8> out;
    auto word = [&out](UInt32 w)
    {
        out.push_back(static_cast<UInt8>(w));
        out.push_back(static_cast<UInt8>(w >> 8));
    };
    auto flt = [&out](Float v)
    {
        UInt8 b[4];
        std::memcpy(b, &v, 4);
        out.insert(out.end(), b, b + 4);
    };
    switch (target)
    {
    case PF::L8:
    case PF::SL8:
        return {d.l};
    case PF::A8:
        return {d.a};
    case PF::L8_A8:
    case PF::SL8_A8:
        return {d.l, d.a};
    case PF::R8:
    case PF::SR8:
        return {d.r};
    case PF::R8_G8:
    case PF::SR8_SG8:
        return {d.r, d.g};
    case PF::R8_G8_B8:
    case PF::SR8_SG8_SB8:
        return {d.r, d.g, d.b};
    case PF::R8_G8_B8_A8:
    case PF::SR8_SG8_SB8_A8:
        return {d.r, d.g, d.b, d.a};
    case PF::B8_G8_R8_A8:
        return {d.b, d.g, d.r, d.a};
    case PF::A8_B8_G8_R8:
        return {d.a, d.b, d.g, d.r};
    case PF::A8_R8_G8_B8:
        return {d.a, d.r, d.g, d.b};
    case PF::R5_G6_B5:
        word(((d.r >> 3) << 11) | ((d.g >> 2) << 5) | (d.b >> 3));
        return out;
    case PF::R5_G5_B5_A1:
        word(((d.r >> 3) << 11) | ((d.g >> 3) << 6) | ((d.b >> 3) << 1) | (d.a >> 7));
        return out;
    case PF::R4_G4_B4_A4:
        word(((d.r >> 4) << 12) | ((d.g >> 4) << 8) | ((d.b >> 4) << 4) | (d.a >> 4));
        return out;
    case PF::LF16:
        word(d.lh);
        return out;
    case PF::AF16:
        word(d.ah);
        return out;
    case PF::LF16_AF16:
        word(d.lh);
        word(d.ah);
        return out;
    case PF::RF16:
        word(d.rh);
        return out;
    case PF::RF16_GF16:
        word(d.rh);
        word(d.gh);
        return out;
    case PF::RF16_GF16_BF16:
        word(d.rh);
        word(d.gh);
        word(d.bh);
        return out;
    case PF::RF16_GF16_BF16_AF16:
        word(d.rh);
        word(d.gh);
        word(d.bh);
        word(d.ah);
        return out;
    case PF::LF32:
        flt(d.lf);
        return out;
    case PF::AF32:
        flt(d.af);
        return out;
    case PF::LF32_AF32:
        flt(d.lf);
        flt(d.af);
        return out;
    case PF::RF32:
        flt(d.rf);
        return out;
    case PF::RF32_GF32:
        flt(d.rf);
        flt(d.gf);
        return out;
    case PF::RF32_GF32_BF32:
        flt(d.rf);
        flt(d.gf);
        flt(d.bf);
        return out;
    case PF::RF32_GF32_BF32_AF32:
        flt(d.rf);
        flt(d.gf);
        flt(d.bf);
        flt(d.af);
        return out;
    default:
        ADD_FAILURE() << "no reference for target " << static_cast<int>(target);
        return out;
    }
}

// The targets of each source that converts (besides copies), by the conversion table.
struct SourceRow
{
    const char* what;
    PF source;
    std::vector<PF> targets;
};

const std::vector<PF> kRgbByteTargets = {PF::L8,
                                         PF::A8,
                                         PF::L8_A8,
                                         PF::R8,
                                         PF::R8_G8,
                                         PF::R8_G8_B8,
                                         PF::R5_G6_B5,
                                         PF::R5_G5_B5_A1,
                                         PF::R4_G4_B4_A4,
                                         PF::R8_G8_B8_A8,
                                         PF::B8_G8_R8_A8,
                                         PF::A8_B8_G8_R8,
                                         PF::A8_R8_G8_B8,
                                         PF::LF16,
                                         PF::AF16,
                                         PF::LF16_AF16,
                                         PF::RF16,
                                         PF::RF16_GF16,
                                         PF::RF16_GF16_BF16,
                                         PF::RF16_GF16_BF16_AF16,
                                         PF::LF32,
                                         PF::AF32,
                                         PF::LF32_AF32,
                                         PF::RF32,
                                         PF::RF32_GF32,
                                         PF::RF32_GF32_BF32,
                                         PF::RF32_GF32_BF32_AF32};
const std::vector<PF> kLuminanceTargets = {
    PF::L8,          PF::L8_A8,     PF::R8_G8_B8,       PF::R8_G8_B8_A8,        PF::R5_G6_B5,
    PF::R5_G5_B5_A1, PF::LF16,      PF::LF16_AF16,      PF::RF16_GF16_BF16,     PF::RF16_GF16_BF16_AF16,
    PF::LF32,        PF::LF32_AF32, PF::RF32_GF32_BF32, PF::RF32_GF32_BF32_AF32};
const std::vector<PF> kWideTargets = {PF::R8_G8_B8,       PF::R8_G8_B8_A8,
                                      PF::RF16_GF16_BF16, PF::RF16_GF16_BF16_AF16,
                                      PF::RF32_GF32_BF32, PF::RF32_GF32_BF32_AF32};

const std::vector<SourceRow>& ConversionTable()
{
    static const std::vector<SourceRow> rows = {
        {"L8", PF::L8, kLuminanceTargets},
        {"L8_A8", PF::L8_A8, kLuminanceTargets},
        {"R8_G8_B8", PF::R8_G8_B8, kRgbByteTargets},
        {"R8_G8_B8_A8", PF::R8_G8_B8_A8, kRgbByteTargets},
        {"R5_G6_B5", PF::R5_G6_B5, {PF::R8_G8_B8, PF::R8_G8_B8_A8, PF::R5_G5_B5_A1}},
        {"R5_G5_B5_A1", PF::R5_G5_B5_A1, {PF::R5_G6_B5, PF::R8_G8_B8, PF::R8_G8_B8_A8}},
        {"LF32", PF::LF32, {PF::L8, PF::R8_G8_B8_A8, PF::RF32_GF32_BF32, PF::RF32_GF32_BF32_AF32}},
        {"RF16_GF16_BF16", PF::RF16_GF16_BF16, kWideTargets},
        {"RF16_GF16_BF16_AF16", PF::RF16_GF16_BF16_AF16, kWideTargets},
        {"RF32_GF32_BF32", PF::RF32_GF32_BF32, kWideTargets},
        {"RF32_GF32_BF32_AF32", PF::RF32_GF32_BF32_AF32, kWideTargets},
    };
    return rows;
}

PF Twin(PF format)
{
    switch (format)
    {
    case PF::L8:
        return PF::SL8;
    case PF::L8_A8:
        return PF::SL8_A8;
    case PF::R8:
        return PF::SR8;
    case PF::R8_G8:
        return PF::SR8_SG8;
    case PF::R8_G8_B8:
        return PF::SR8_SG8_SB8;
    case PF::R8_G8_B8_A8:
        return PF::SR8_SG8_SB8_A8;
    default:
        return format;
    }
}

// Source pixels: random bytes, plus, for float and half sources, values outside 0..1, NaN, infinities, zeros and
// subnormals.
std::vector<UInt8> SourcePixels(PF source, UInt32 count)
{
    const UInt32 size = IEnums::GetPixelFormatByteSize(source);
    std::vector<UInt8> bytes(static_cast<std::size_t>(size) * count);
    std::mt19937 engine(static_cast<unsigned>(source));
    for (UInt8& b : bytes)
    {
        b = static_cast<UInt8>(engine());
    }
    const Bool floats = source == PF::LF32 || source == PF::RF32_GF32_BF32 || source == PF::RF32_GF32_BF32_AF32;
    if (floats)
    {
        const Float specials[] = {0.0f,
                                  -0.0f,
                                  0.5f,
                                  1.0f,
                                  1.5f,
                                  -0.2f,
                                  1e-7f,
                                  70000.0f,
                                  std::numeric_limits<Float>::quiet_NaN(),
                                  std::numeric_limits<Float>::infinity()};
        std::uniform_real_distribution<Float> unit(-0.25f, 1.25f);
        for (std::size_t i = 0; i < bytes.size() / 4; ++i)
        {
            const Float v = i < std::size(specials) * 2 ? specials[i % std::size(specials)] : unit(engine);
            std::memcpy(&bytes[i * 4], &v, 4);
        }
    }
    return bytes;
}

TEST(PixelFormatConverter, EveryPairMatchesTheReferenceConversion)
{
    constexpr UInt32 kCount = 128;
    for (const SourceRow& row : ConversionTable())
    {
        for (PF source : {row.source, Twin(row.source)})
        {
            const std::vector<UInt8> pixels = SourcePixels(source, kCount);
            const UInt32 sourceSize = IEnums::GetPixelFormatByteSize(source);
            for (PF linearTarget : row.targets)
            {
                for (PF target : {linearTarget, Twin(linearTarget)})
                {
                    SCOPED_TRACE(testing::Message() << row.what << " (" << static_cast<int>(source) << ") -> "
                                                    << static_cast<int>(target));
                    const Util::PixelFormatConverter converter = GetPixelFormatConverter(target, source);
                    ASSERT_NE(converter, nullptr);
                    const UInt32 targetSize = IEnums::GetPixelFormatByteSize(target);
                    std::vector<UInt8> converted(static_cast<std::size_t>(targetSize) * kCount + 1, 0xCD);
                    converter(converted.data(), pixels.data(), kCount);
                    EXPECT_EQ(converted.back(), 0xCD) << "wrote past the run";
                    for (UInt32 i = 0; i < kCount; ++i)
                    {
                        const std::vector<UInt8> expected = Encode(target, Decode(source, &pixels[i * sourceSize]));
                        ASSERT_EQ(expected.size(), targetSize);
                        const std::vector<UInt8> actual(converted.begin() + i * targetSize,
                                                        converted.begin() + (i + 1) * targetSize);
                        // NaN halves and floats may carry any payload; compare them as NaNs.
                        if (actual != expected)
                        {
                            Bool bothNaN = false;
                            if (targetSize % 4 == 0 && Util::GetPixelFormatChannelSize(target) == 4)
                            {
                                bothNaN = true;
                                for (UInt32 c = 0; c < targetSize; c += 4)
                                {
                                    const Float a = FloatAt(&actual[c]);
                                    const Float e = FloatAt(&expected[c]);
                                    bothNaN = bothNaN && (std::isnan(a) ? std::isnan(e) : a == e);
                                }
                            }
                            if (Util::GetPixelFormatChannelSize(target) == 2)
                            {
                                bothNaN = true;
                                for (UInt32 c = 0; c < targetSize; c += 2)
                                {
                                    const UInt16 a = Word(&actual[c]);
                                    const UInt16 e = Word(&expected[c]);
                                    const Bool aNaN = (a & 0x7C00) == 0x7C00 && (a & 0x3FF) != 0;
                                    const Bool eNaN = (e & 0x7C00) == 0x7C00 && (e & 0x3FF) != 0;
                                    bothNaN = bothNaN && (aNaN ? eNaN : a == e);
                                }
                            }
                            ASSERT_TRUE(bothNaN) << "pixel " << i;
                        }
                    }
                }
            }
        }
    }
}

TEST(PixelFormatConverter, OnlyTheTablePairsTwinsAndCopiesHaveConverters)
{
    std::vector<std::vector<Bool>> expected(125, std::vector<Bool>(125, false));
    for (UInt32 f = 0; f < 125; ++f)
    {
        const PF format = static_cast<PF>(f);
        const Bool hasBytes = IEnums::GetPixelFormatByteSize(format) != 0;
        expected[f][f] = hasBytes;
        if (Twin(format) != format)
        {
            expected[f][static_cast<UInt32>(Twin(format))] = true;
            expected[static_cast<UInt32>(Twin(format))][f] = true;
        }
    }
    for (const SourceRow& row : ConversionTable())
    {
        for (PF source : {row.source, Twin(row.source)})
        {
            for (PF target : row.targets)
            {
                expected[static_cast<UInt32>(target)][static_cast<UInt32>(source)] = true;
                expected[static_cast<UInt32>(Twin(target))][static_cast<UInt32>(source)] = true;
            }
        }
    }
    UInt32 pairs = 0;
    for (UInt32 t = 0; t < 125; ++t)
    {
        for (UInt32 s = 0; s < 125; ++s)
        {
            const Bool has = GetPixelFormatConverter(static_cast<PF>(t), static_cast<PF>(s)) != nullptr;
            EXPECT_EQ(has, expected[t][s]) << "target " << t << ", source " << s;
            pairs += has ? 1 : 0;
        }
    }
    // 45 copies, 12 twin copies and 232 table pairs once the sRGB twins stand in on either side.
    EXPECT_EQ(pairs, 289u);
}

TEST(PixelFormatConverter, CopiesAndTwinsKeepTheBytes)
{
    for (UInt32 f = 0; f < 125; ++f)
    {
        const PF format = static_cast<PF>(f);
        const UInt32 size = IEnums::GetPixelFormatByteSize(format);
        SCOPED_TRACE(f);
        if (size == 0)
        {
            EXPECT_EQ(Util::GetPixelCopier(format), nullptr);
            continue;
        }
        const std::vector<UInt8> pixels = SourcePixels(PF::R8_G8_B8_A8, size * 3);
        std::vector<UInt8> copy(size * 3 * 4, 0);
        GetPixelFormatConverter(Twin(format), format)(copy.data(), pixels.data(), 3);
        EXPECT_TRUE(std::equal(copy.begin(), copy.begin() + size * 3, pixels.begin()));
    }
}

TEST(PixelFormatConverter, DocumentedValues)
{
    auto convert = [](PF target, PF source, std::vector<UInt8> in)
    {
        std::vector<UInt8> out(IEnums::GetPixelFormatByteSize(target));
        GetPixelFormatConverter(target, source)(out.data(), in.data(), 1);
        return out;
    };
    // Grey to luminance truncates: 73 of the 256 grey levels come out one lower.
    UInt32 lower = 0;
    for (UInt32 v = 0; v < 256; ++v)
    {
        const UInt8 b = static_cast<UInt8>(v);
        const UInt8 l = convert(PF::L8, PF::R8_G8_B8, {b, b, b})[0];
        EXPECT_TRUE(l == v || l + 1u == v) << v;
        lower += l != v ? 1 : 0;
        // Every byte survives the trip through a float.
        const std::vector<UInt8> f = convert(PF::LF32, PF::L8, {b});
        EXPECT_EQ(convert(PF::L8, PF::LF32, f)[0], v);
    }
    EXPECT_EQ(lower, 73u);
    EXPECT_EQ(convert(PF::L8, PF::R8_G8_B8, {128, 128, 128})[0], 127);
    EXPECT_EQ(convert(PF::L8, PF::R8_G8_B8, {1, 1, 1})[0], 0);

    auto floatOf = [](std::vector<UInt8> bytes, UInt32 at) { return FloatAt(&bytes[at]); };
    EXPECT_EQ(floatOf(convert(PF::RF32_GF32_BF32, PF::R8_G8_B8, {128, 255, 0}), 0), 0.50196081f);
    EXPECT_EQ(floatOf(convert(PF::RF32_GF32_BF32, PF::R8_G8_B8, {128, 255, 0}), 4), 1.0f);
    const std::vector<UInt8> halves = convert(PF::RF16_GF16_BF16, PF::R8_G8_B8, {128, 255, 0});
    EXPECT_EQ(Word(&halves[0]), 0x3804); // truncated, not rounded
    EXPECT_EQ(Word(&halves[2]), 0x3C00);
    EXPECT_EQ(Word(&halves[4]), 0x0000);

    // The half 0 is zero (IEEE 754), so it reads as float 0 and byte 0.
    EXPECT_EQ(floatOf(convert(PF::RF32_GF32_BF32, PF::RF16_GF16_BF16, {0, 0, 0, 0, 0, 0}), 0), 0.0f);
    EXPECT_EQ(convert(PF::R8_G8_B8, PF::RF16_GF16_BF16, {0, 0, 0, 0, 0, 0})[0], 0);

    auto byteOf = [&convert](Float x)
    {
        std::vector<UInt8> in(4);
        std::memcpy(in.data(), &x, 4);
        return convert(PF::L8, PF::LF32, in)[0];
    };
    EXPECT_EQ(byteOf(0.5f), 127);
    EXPECT_EQ(byteOf(1.5f), 255);
    EXPECT_EQ(byteOf(-0.2f), 0);
    EXPECT_EQ(byteOf(std::numeric_limits<Float>::quiet_NaN()), 0);

    EXPECT_EQ(convert(PF::R8_G8_B8, PF::R5_G6_B5, {0xFF, 0xFF}), (std::vector<UInt8>{255, 255, 255}));
    EXPECT_EQ(convert(PF::R8_G8_B8_A8, PF::R5_G5_B5_A1, {0xFE, 0xFF}), (std::vector<UInt8>{255, 255, 255, 0}));
    EXPECT_EQ(convert(PF::R4_G4_B4_A4, PF::R8_G8_B8, {255, 255, 255}), (std::vector<UInt8>{0xFF, 0xFF}));
    EXPECT_EQ(convert(PF::R4_G4_B4_A4, PF::R8_G8_B8, {0x12, 0x34, 0x56}), (std::vector<UInt8>{0x5F, 0x13}));

    EXPECT_NE(GetPixelFormatConverter(PF::R8_G8_B8_A8, PF::R5_G6_B5), nullptr);
    EXPECT_EQ(GetPixelFormatConverter(PF::L8, PF::R5_G6_B5), nullptr);
    EXPECT_EQ(GetPixelFormatConverter(PF::RF32_GF32_BF32_AF32, PF::R4_G4_B4_A4), nullptr);

    // A count of 0 writes nothing.
    UInt8 untouched[4] = {7, 7, 7, 7};
    const UInt8 source[3] = {1, 2, 3};
    GetPixelFormatConverter(PF::R8_G8_B8_A8, PF::R8_G8_B8)(untouched, source, 0);
    EXPECT_EQ(untouched[0], 7);
}

TEST(PixelFormatConverter, ColorToPixel)
{
    struct Case
    {
        const char* what;
        PF format;
        Color color;
        std::vector<UInt8> bytes;
    };
    const Case cases[] = {
        {"white as R5_G6_B5", PF::R5_G6_B5, Color(1, 1, 1, 1), {0xFF, 0xFF}},
        {"red as R4_G4_B4_A4", PF::R4_G4_B4_A4, Color(1, 0, 0, 1), {0x0F, 0xF0}},
        {"grey as L8 (127.49999)", PF::L8, Color(0.5f, 0.5f, 0.5f, 1), {127}},
        {"half alpha as A8 (127.5 rounds up)", PF::A8, Color(0.5f, 0.5f, 0.5f, 0.5f), {128}},
        {"BGRA order", PF::B8_G8_R8_A8, Color(1, 0.5f, 0, 1), {0, 128, 255, 255}},
        {"ARGB order", PF::A8_R8_G8_B8, Color(1, 0.5f, 0, 1), {255, 255, 128, 0}},
        {"sRGB twin of RGBA", PF::SR8_SG8_SB8_A8, Color(0, 0, 1, 0), {0, 0, 255, 0}},
        {"alpha bit of R5_G5_B5_A1", PF::R5_G5_B5_A1, Color(0, 0, 0, 0.6f), {0x01, 0x00}},
        {"no clamping: 1.5 keeps its low 8 bits", PF::R8_G8_B8, Color(1.5f, -1.0f / 255.0f, 0, 1), {0x7F, 0xFF, 0}},
        {"half one", PF::AF16, Color(0, 0, 0, 1), {0x00, 0x3C}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Array<UInt8> pixel;
        ASSERT_TRUE(Util::ColorToPixel(pixel, c.format, c.color));
        ASSERT_EQ(static_cast<std::size_t>(pixel.GetCount()), c.bytes.size());
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), pixel.GetItems()));
    }
    Array<UInt8> floats;
    ASSERT_TRUE(Util::ColorToPixel(floats, PF::RF32_GF32_BF32_AF32, Color(0.25f, -2.0f, 3.0f, 1.0f)));
    EXPECT_EQ(FloatAt(floats.GetItems() + 4), -2.0f);
    for (PF format : {PF::R8, PF::R8_G8, PF::SR8, PF::RF16, PF::RF32_GF32, PF::RF11_GF11_BF10, PF::BC1_RGB_4BPP})
    {
        Array<UInt8> pixel;
        pixel.SetCount(3);
        EXPECT_FALSE(Util::ColorToPixel(pixel, format, Color(1, 1, 1, 1))) << static_cast<int>(format);
        EXPECT_EQ(pixel.GetCount(), 0);
    }
}

TEST(PixelFormatConverter, SwapByteOrder)
{
    EXPECT_EQ(Util::SwapByteOrder(UInt16{0x1234}), 0x3412);
    EXPECT_EQ(Util::SwapByteOrder(UInt32{0x12345678}), 0x78563412u);
    EXPECT_EQ(Util::SwapByteOrder(UInt64{0x0102030405060708ull}), 0x0807060504030201ull);
}
} // namespace
} // namespace Vesk
