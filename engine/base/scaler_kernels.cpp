#include "engine/base/scaler_kernels.h"

#include "engine/base/math_functions.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
// Element access per kind: loads and stores go through memcpy, so rows need no alignment.
struct ByteKind
{
    using Element = UInt8;

    static Float Load(const UInt8* at) { return static_cast<Float>(*at); }
    static Double LoadDouble(const UInt8* at) { return static_cast<Double>(*at); }
    // Truncation toward zero, low 8 bits kept: no rounding, no clamping.
    static void Store(UInt8* at, Double value) { *at = static_cast<UInt8>(Math::TruncateToSInt64(value)); }
};

struct FloatKind
{
    using Element = Float;

    static Float Load(const UInt8* at)
    {
        Float value;
        std::memcpy(&value, at, sizeof(value));
        return value;
    }
    static Double LoadDouble(const UInt8* at) { return static_cast<Double>(Load(at)); }
    static void Store(UInt8* at, Double value)
    {
        const Float narrowed = static_cast<Float>(value);
        std::memcpy(at, &narrowed, sizeof(narrowed));
    }
};

struct HalfKind
{
    using Element = UInt16;

    static Float Load(const UInt8* at)
    {
        UInt16 half;
        std::memcpy(&half, at, sizeof(half));
        return HalfToFloat(half);
    }
    static Double LoadDouble(const UInt8* at) { return static_cast<Double>(Load(at)); }
    static void Store(UInt8* at, Double value)
    {
        const UInt16 half = FloatToHalf(static_cast<Float>(value));
        std::memcpy(at, &half, sizeof(half));
    }
};

struct Gamma
{
    Float pre[4];
    Float post[4];

    Gamma(const GammaExponents& preExponents, const GammaExponents& postExponents)
        : pre{preExponents.x, preExponents.y, preExponents.z, preExponents.w}, post{postExponents.x, postExponents.y,
                                                                                    postExponents.z, postExponents.w}
    {
    }
};

// One weighted sum along an axis; `step` is the byte distance between neighbouring input positions.
template <typename Kind>
Double WeightedSum(const UInt8* firstInput, UInt32 step, const Contribution& contribution, const Gamma* gamma,
                   UInt32 channel)
{
    Double sum = 0.0;
    if (contribution.last < contribution.first)
    {
        return sum;
    }
    const UInt8* input = firstInput + static_cast<std::size_t>(contribution.first) * step;
    const SInt32 count = contribution.last - contribution.first + 1;
    for (SInt32 k = 0; k < count; ++k, input += step)
    {
        Double value = Kind::LoadDouble(input);
        if (gamma)
        {
            value = Math::Pow(value, static_cast<Double>(gamma->pre[channel]));
        }
        sum += value * contribution.weights[k];
    }
    return sum;
}

template <typename Kind>
void FilterLine(const UInt8* input, UInt8* output, UInt32 inputStep, UInt32 outputStep, UInt32 outputLength,
                UInt32 channels, const ContributionTable* table, const Gamma* gamma)
{
    const UInt32 size = sizeof(typename Kind::Element);
    for (UInt32 i = 0; i < outputLength; ++i)
    {
        const Contribution& contribution = table->contributions[i];
        for (UInt32 c = 0; c < channels; ++c)
        {
            Double sum = WeightedSum<Kind>(input + c * size, inputStep, contribution, gamma, c);
            if (gamma)
            {
                sum = Math::Pow(sum, static_cast<Double>(gamma->post[c]));
            }
            Kind::Store(output + static_cast<std::size_t>(i) * outputStep + c * size, sum);
        }
    }
}

template <typename Kind>
void FilterRowOf(const void* source, void* destination, UInt32 sourceStride, UInt32 outputWidth,
                 UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
                 const Gamma* gamma)
{
    const UInt32 pixelSize = channels * sizeof(typename Kind::Element);
    const UInt8* input = static_cast<const UInt8*>(source) + static_cast<std::size_t>(row) * sourceStride;
    UInt8* output = static_cast<UInt8*>(destination) + static_cast<std::size_t>(row) * destinationStride;
    FilterLine<Kind>(input, output, pixelSize, pixelSize, outputWidth, channels, table, gamma);
}

template <typename Kind>
void FilterColumnOf(const void* source, void* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                    UInt32 column, const ContributionTable* table, const Gamma* gamma)
{
    const std::size_t offset = static_cast<std::size_t>(column) * channels * sizeof(typename Kind::Element);
    FilterLine<Kind>(static_cast<const UInt8*>(source) + offset, static_cast<UInt8*>(destination) + offset, stride,
                     stride, outputHeight, channels, table, gamma);
}

// The plain 8-bit average stays in integers.
Float AverageOfFour(const UInt8* const corners[4], ByteKind)
{
    const UInt32 sum = UInt32(*corners[0]) + *corners[1] + *corners[2] + *corners[3];
    return static_cast<Float>(sum >> 2);
}

template <typename Kind> Float AverageOfFour(const UInt8* const corners[4], Kind)
{
    return (Kind::Load(corners[0]) + Kind::Load(corners[1]) + Kind::Load(corners[2]) + Kind::Load(corners[3])) * 0.25f;
}

template <typename Kind>
Bool DownsampleOf(const void* source, void* destination, UInt32 outputWidth, UInt32 outputHeight, UInt32 sourceStride,
                  UInt32 destinationStride, UInt32 channels, const Gamma* gamma)
{
    if (channels < 1 || channels > 4)
    {
        return false;
    }
    const UInt32 size = sizeof(typename Kind::Element);
    const UInt32 pixelSize = channels * size;
    const UInt8* sourceBytes = static_cast<const UInt8*>(source);
    UInt8* destinationBytes = static_cast<UInt8*>(destination);
    for (UInt32 y = 0; y < outputHeight; ++y)
    {
        const UInt8* top = sourceBytes + static_cast<std::size_t>(2 * y) * sourceStride;
        const UInt8* bottom = top + sourceStride;
        UInt8* output = destinationBytes + static_cast<std::size_t>(y) * destinationStride;
        for (UInt32 x = 0; x < outputWidth; ++x)
        {
            const std::size_t left = static_cast<std::size_t>(2 * x) * pixelSize;
            for (UInt32 c = 0; c < channels; ++c)
            {
                const std::size_t at = left + c * size;
                const UInt8* const corners[4] = {top + at, top + at + pixelSize, bottom + at, bottom + at + pixelSize};
                Float value;
                if (gamma)
                {
                    Float sum = 0.0f;
                    for (const UInt8* corner : corners)
                    {
                        sum += Math::Pow(Kind::Load(corner), gamma->pre[c]);
                    }
                    value = Math::Pow(sum * 0.25f, gamma->post[c]);
                }
                else
                {
                    value = AverageOfFour(corners, Kind{});
                }
                Kind::Store(output + static_cast<std::size_t>(x) * pixelSize + c * size, value);
            }
        }
    }
    return true;
}
template <UInt32 Channels>
void AverageBytes(const UInt8* source, UInt8* destination, UInt32 outputWidth, UInt32 outputHeight, UInt32 sourceStride,
                  UInt32 destinationStride)
{
    for (UInt32 y = 0; y < outputHeight; ++y)
    {
        const UInt8* top = source + static_cast<std::size_t>(2 * y) * sourceStride;
        const UInt8* bottom = top + sourceStride;
        UInt8* output = destination + static_cast<std::size_t>(y) * destinationStride;
        for (UInt32 x = 0; x < outputWidth; ++x)
        {
            for (UInt32 c = 0; c < Channels; ++c)
            {
                const std::size_t at = static_cast<std::size_t>(x) * 2 * Channels + c;
                output[static_cast<std::size_t>(x) * Channels + c] = static_cast<UInt8>(
                    (UInt32(top[at]) + top[at + Channels] + bottom[at] + bottom[at + Channels]) >> 2);
            }
        }
    }
}
} // namespace

Float HalfToFloat(UInt16 half)
{
    const UInt32 sign = static_cast<UInt32>(half & 0x8000u) << 16;
    const UInt32 exponent = (static_cast<UInt32>(half) >> 10) & 0x1Fu;
    const UInt32 mantissa = static_cast<UInt32>(half & 0x3FFu);
    UInt32 bits;
    if (exponent == 0)
    {
        // Zero and the subnormals m * 2^-24, exact in single precision.
        const Float magnitude = static_cast<Float>(mantissa) * 0x1p-24f;
        std::memcpy(&bits, &magnitude, sizeof(bits));
        bits |= sign;
    }
    else if (exponent == 31)
    {
        // Infinity, or a NaN that keeps its payload.
        bits = sign | 0x7F800000u | (mantissa << 13);
    }
    else
    {
        bits = sign | ((exponent + 112u) << 23) | (mantissa << 13);
    }
    Float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

UInt16 FloatToHalf(Float value)
{
    UInt32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    const UInt32 sign = (bits >> 16) & 0x8000u;
    const UInt32 exponent = (bits >> 23) & 0xFFu;
    const UInt32 mantissa = bits & 0x7FFFFFu;
    if (exponent == 0xFFu)
    {
        if (mantissa == 0)
        {
            return static_cast<UInt16>(sign | 0x7C00u);
        }
        // A NaN stays a NaN: its top payload bits, or the quiet bit when those are all zero.
        const UInt32 payload = mantissa >> 13;
        return static_cast<UInt16>(sign | 0x7C00u | (payload != 0 ? payload : 0x200u));
    }
    if (exponent >= 143u)
    {
        // 65536 and above: too large for a half.
        return static_cast<UInt16>(sign | 0x7C00u);
    }
    if (exponent >= 113u)
    {
        return static_cast<UInt16>(sign | ((exponent - 112u) << 10) | (mantissa >> 13));
    }
    if (exponent < 103u)
    {
        // Below 2^-24 nothing is left after truncation.
        return static_cast<UInt16>(sign);
    }
    // A subnormal half: the significand with its implicit bit, shifted down and truncated.
    const UInt32 significand = mantissa | 0x800000u;
    return static_cast<UInt16>(sign | (significand >> (126u - exponent)));
}

void FilterRow(const UInt8* source, UInt8* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table)
{
    FilterRowOf<ByteKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                          nullptr);
}

void FilterRow(const Float* source, Float* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table)
{
    FilterRowOf<FloatKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                           nullptr);
}

void FilterRow(const UInt16* source, UInt16* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table)
{
    FilterRowOf<HalfKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                          nullptr);
}

void FilterRow(const UInt8* source, UInt8* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterRowOf<ByteKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                          &gamma);
}

void FilterRow(const Float* source, Float* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterRowOf<FloatKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                           &gamma);
}

void FilterRow(const UInt16* source, UInt16* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterRowOf<HalfKind>(source, destination, sourceStride, outputWidth, destinationStride, channels, row, table,
                          &gamma);
}

void FilterColumn(const UInt8* source, UInt8* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table)
{
    FilterColumnOf<ByteKind>(source, destination, stride, outputHeight, channels, column, table, nullptr);
}

void FilterColumn(const Float* source, Float* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table)
{
    FilterColumnOf<FloatKind>(source, destination, stride, outputHeight, channels, column, table, nullptr);
}

void FilterColumn(const UInt16* source, UInt16* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table)
{
    FilterColumnOf<HalfKind>(source, destination, stride, outputHeight, channels, column, table, nullptr);
}

void FilterColumn(const UInt8* source, UInt8* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterColumnOf<ByteKind>(source, destination, stride, outputHeight, channels, column, table, &gamma);
}

void FilterColumn(const Float* source, Float* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterColumnOf<FloatKind>(source, destination, stride, outputHeight, channels, column, table, &gamma);
}

void FilterColumn(const UInt16* source, UInt16* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    FilterColumnOf<HalfKind>(source, destination, stride, outputHeight, channels, column, table, &gamma);
}

Bool DownsampleByTwo(const UInt8* source, UInt8* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels)
{
    if (channels < 1 || channels > 4)
    {
        return false;
    }
    // The plain 8-bit average stays in integers, with the channel count fixed at compile time so that the compiler
    // vectorises the rows; mip-map generation spends its time here.
    switch (channels)
    {
    case 1:
        AverageBytes<1>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride);
        break;
    case 2:
        AverageBytes<2>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride);
        break;
    case 3:
        AverageBytes<3>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride);
        break;
    default:
        AverageBytes<4>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride);
        break;
    }
    return true;
}

Bool DownsampleByTwo(const Float* source, Float* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels)
{
    return DownsampleOf<FloatKind>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride,
                                   channels, nullptr);
}

Bool DownsampleByTwo(const UInt16* source, UInt16* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels)
{
    return DownsampleOf<HalfKind>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride,
                                  channels, nullptr);
}

Bool DownsampleByTwo(const UInt8* source, UInt8* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    return DownsampleOf<ByteKind>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride,
                                  channels, &gamma);
}

Bool DownsampleByTwo(const Float* source, Float* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    return DownsampleOf<FloatKind>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride,
                                   channels, &gamma);
}

Bool DownsampleByTwo(const UInt16* source, UInt16* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post)
{
    const Gamma gamma(pre, post);
    return DownsampleOf<HalfKind>(source, destination, outputWidth, outputHeight, sourceStride, destinationStride,
                                  channels, &gamma);
}
} // namespace Vesk::Util
