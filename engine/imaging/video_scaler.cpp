#include "engine/imaging/video_scaler.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

// The channel kind, count and which channels take the gamma (bit c for channel c).
struct LayoutRow
{
    VideoScaler::ChannelType type;
    UInt32 channels;
    UInt32 gammaMask;
};

Bool FindLayout(PF format, LayoutRow& row)
{
    using T = VideoScaler::ChannelType;
    switch (format)
    {
    case PF::L8:
    case PF::R8:
    case PF::SL8:
    case PF::SR8:
    case PF::Y8:
        row = {T::BYTE, 1, 0x1};
        return true;
    case PF::A8:
    case PF::U8:
    case PF::V8:
        row = {T::BYTE, 1, 0x0};
        return true;
    case PF::L8_A8:
    case PF::SL8_A8:
        row = {T::BYTE, 2, 0x1};
        return true;
    case PF::R8_G8:
    case PF::SR8_SG8:
        row = {T::BYTE, 2, 0x3};
        return true;
    case PF::U8_V8:
    case PF::V8_U8:
        row = {T::BYTE, 2, 0x0};
        return true;
    case PF::R8_G8_B8:
    case PF::SR8_SG8_SB8:
        row = {T::BYTE, 3, 0x7};
        return true;
    case PF::R8_G8_B8_A8:
    case PF::B8_G8_R8_A8:
    case PF::SR8_SG8_SB8_A8:
        row = {T::BYTE, 4, 0x7};
        return true;
    case PF::A8_B8_G8_R8:
    case PF::A8_R8_G8_B8:
        row = {T::BYTE, 4, 0xE};
        return true;
    case PF::LF16:
    case PF::RF16:
        row = {T::HALF, 1, 0x1};
        return true;
    case PF::AF16:
        row = {T::HALF, 1, 0x0};
        return true;
    case PF::LF16_AF16:
        row = {T::HALF, 2, 0x1};
        return true;
    case PF::RF16_GF16:
        row = {T::HALF, 2, 0x3};
        return true;
    case PF::RF16_GF16_BF16:
        row = {T::HALF, 3, 0x7};
        return true;
    case PF::RF16_GF16_BF16_AF16:
        row = {T::HALF, 4, 0x7};
        return true;
    case PF::LF32:
    case PF::RF32:
        row = {T::FLOAT, 1, 0x1};
        return true;
    case PF::AF32:
        row = {T::FLOAT, 1, 0x0};
        return true;
    case PF::LF32_AF32:
        row = {T::FLOAT, 2, 0x1};
        return true;
    case PF::RF32_GF32:
        row = {T::FLOAT, 2, 0x3};
        return true;
    case PF::RF32_GF32_BF32:
        row = {T::FLOAT, 3, 0x7};
        return true;
    case PF::RF32_GF32_BF32_AF32:
        row = {T::FLOAT, 4, 0x7};
        return true;
    default:
        return false;
    }
}

ContributionTable AsKernelTable(VideoScaler::WeightTable& table)
{
    return {table.contributions.data(), static_cast<UInt32>(table.contributions.size())};
}

// The two passes for one element type.
template <typename Element>
void ScalePasses(const UInt8* source, UInt8* intermediate, UInt8* destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
                 UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
                 UInt32 destinationBytesPerRow, const VideoScaler::ChannelLayout& layout, Bool useGamma,
                 const IFilter& filter)
{
    const Element* typedSource = reinterpret_cast<const Element*>(source);
    Element* typedIntermediate = reinterpret_cast<Element*>(intermediate);
    Element* typedDestination = reinterpret_cast<Element*>(destination);
    {
        VideoScaler::WeightTable table;
        VideoScaler::BuildWeightTable(table, destinationSizeX, sourceSizeX, filter);
        const ContributionTable kernelTable = AsKernelTable(table);
        for (UInt32 y = 0; y < sourceSizeY; ++y)
        {
            if (useGamma)
            {
                FilterRow(typedSource, typedIntermediate, sourceBytesPerRow, destinationSizeX, destinationBytesPerRow,
                          layout.channels, y, &kernelTable, layout.exponents, layout.inverseExponents);
            }
            else
            {
                FilterRow(typedSource, typedIntermediate, sourceBytesPerRow, destinationSizeX, destinationBytesPerRow,
                          layout.channels, y, &kernelTable);
            }
        }
    }
    VideoScaler::WeightTable table;
    VideoScaler::BuildWeightTable(table, destinationSizeY, sourceSizeY, filter);
    const ContributionTable kernelTable = AsKernelTable(table);
    for (UInt32 x = 0; x < destinationSizeX; ++x)
    {
        if (useGamma)
        {
            FilterColumn(typedIntermediate, typedDestination, destinationBytesPerRow, destinationSizeY, layout.channels,
                         x, &kernelTable, layout.exponents, layout.inverseExponents);
        }
        else
        {
            FilterColumn(typedIntermediate, typedDestination, destinationBytesPerRow, destinationSizeY, layout.channels,
                         x, &kernelTable);
        }
    }
}
} // namespace

Bool VideoScaler::GetChannelLayout(IEnums::PixelFormat format, Float gamma, ChannelLayout& layout)
{
    LayoutRow row;
    if (!FindLayout(format, row))
    {
        return false;
    }
    layout.type = row.type;
    layout.channels = row.channels;
    const Float inverse = 1.0f / gamma;
    Float* exponents[4] = {&layout.exponents.x, &layout.exponents.y, &layout.exponents.z, &layout.exponents.w};
    Float* inverses[4] = {&layout.inverseExponents.x, &layout.inverseExponents.y, &layout.inverseExponents.z,
                          &layout.inverseExponents.w};
    for (UInt32 c = 0; c < 4; ++c)
    {
        const Bool gammaChannel = (row.gammaMask >> c) & 1u;
        *exponents[c] = gammaChannel ? gamma : 1.0f;
        *inverses[c] = gammaChannel ? inverse : 1.0f;
    }
    return true;
}

void VideoScaler::BuildWeightTable(WeightTable& table, UInt32 outputs, UInt32 inputs, const IFilter& filter)
{
    const Double ratio = static_cast<Double>(outputs) / static_cast<Double>(inputs);
    const Double invRatio = 1.0 / ratio;
    const Double radius = filter.GetRadius();
    const Double halfWidth = ratio < 1.0 ? radius * invRatio : radius;
    const Double filterScale = ratio < 1.0 ? ratio : 1.0;
    // Every input position clamps into 0 .. inputs - 1, so no entry needs more weights than there are inputs.
    table.taps = static_cast<UInt32>(std::min<Double>(2.0 * std::ceil(halfWidth) + 1.0, inputs));
    table.weights.assign(outputs, std::vector<Double>(table.taps, 0.0));
    table.contributions.assign(outputs, Contribution{nullptr, 0, -1});
    const SInt64 lastInput = static_cast<SInt64>(inputs) - 1;
    for (UInt32 i = 0; i < outputs; ++i)
    {
        const Double centre = (i + 0.5) * invRatio;
        const Double left = centre - halfWidth;
        const Double right = centre + halfWidth;
        const SInt64 u = static_cast<SInt64>(std::floor(left));
        const SInt64 t = static_cast<SInt64>(std::floor(right));
        const Double firstCoverage = 1.0 - (left - static_cast<Double>(u));
        Double lastCoverage = right - static_cast<Double>(t);
        SInt64 w = t;
        if (lastCoverage <= 0.0)
        {
            // The window ends exactly on a sample boundary: the sample beyond it takes no part.
            w = t - 1;
            lastCoverage = 1.0;
        }
        const SInt64 first = std::max<SInt64>(u, 0);
        const SInt64 last = std::min<SInt64>(w, lastInput);
        std::vector<Double>& weights = table.weights[i];
        Double sum = 0.0;
        for (SInt64 a = u; a <= w; ++a)
        {
            Double from;
            Double to;
            Double covered;
            if (a == u)
            {
                from = -radius;
                to = (static_cast<Double>(a) + 1.0 - centre) * filterScale;
                covered = firstCoverage;
            }
            else if (a == w)
            {
                from = (static_cast<Double>(a) - centre) * filterScale;
                to = radius;
                covered = lastCoverage;
            }
            else
            {
                from = (static_cast<Double>(a) - centre) * filterScale;
                to = (static_cast<Double>(a) + 1.0 - centre) * filterScale;
                covered = 1.0;
            }
            const Double weight = (filter.GetWeight1D(from) + filter.GetWeight1D(to)) * 0.5 * covered;
            const SInt64 index = std::clamp<SInt64>(a, 0, lastInput) - first;
            if (index >= 0 && index < static_cast<SInt64>(weights.size()))
            {
                weights[static_cast<std::size_t>(index)] += weight;
            }
            sum += weight;
        }
        if (sum > 0.0)
        {
            for (SInt64 k = 0; k <= last - first; ++k)
            {
                weights[static_cast<std::size_t>(k)] /= sum;
            }
        }
        table.contributions[i] = {weights.data(), static_cast<SInt32>(first), static_cast<SInt32>(last)};
    }
}

Bool VideoScaler::Scale(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
                        UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
                        UInt32 destinationBytesPerRow, IEnums::PixelFormat format, Float gamma) const
{
    if (source.GetByteSize() < static_cast<UInt64>(sourceSizeY) * sourceBytesPerRow)
    {
        VESK_PRINT_ERROR("Source data size mismatch");
        return false;
    }
    if (destination.GetByteSize() < static_cast<UInt64>(destinationSizeY) * destinationBytesPerRow)
    {
        VESK_PRINT_ERROR("Destination data size mismatch");
        return false;
    }
    // A size of 0 would divide by zero in the ratios; there is nothing to scale.
    if (sourceSizeX == 0 || sourceSizeY == 0 || destinationSizeX == 0 || destinationSizeY == 0)
    {
        return false;
    }
    // Rows are read and written sizeX pixels long: a row pitch shorter than that would reach past the last row.
    const UInt64 pixelSize = IEnums::GetPixelFormatByteSize(format);
    if (static_cast<UInt64>(sourceSizeX) * pixelSize > sourceBytesPerRow)
    {
        VESK_PRINT_ERROR("Source data size mismatch");
        return false;
    }
    if (static_cast<UInt64>(destinationSizeX) * pixelSize > destinationBytesPerRow)
    {
        VESK_PRINT_ERROR("Destination data size mismatch");
        return false;
    }
    if (ScaleDirect(source, destination, sourceSizeX, sourceSizeY, sourceBytesPerRow, destinationSizeX,
                    destinationSizeY, destinationBytesPerRow, format, gamma))
    {
        return true;
    }
    ChannelLayout layout;
    if (mFilter == nullptr || !GetChannelLayout(format, gamma, layout))
    {
        return false;
    }
    const Double radius = mFilter->GetRadius();
    if (!(radius >= 0.0 && radius <= kMaximumFilterRadius))
    {
        return false;
    }
    const Bool useGamma = gamma != 1.0f;
    std::vector<UInt8> intermediate(
        static_cast<std::size_t>(static_cast<UInt64>(sourceSizeY) * destinationBytesPerRow));
    switch (layout.type)
    {
    case ChannelType::BYTE:
        ScalePasses<UInt8>(source.GetData(), intermediate.data(), destination.GetData(), sourceSizeX, sourceSizeY,
                           sourceBytesPerRow, destinationSizeX, destinationSizeY, destinationBytesPerRow, layout,
                           useGamma, *mFilter);
        break;
    case ChannelType::FLOAT:
        ScalePasses<Float>(source.GetData(), intermediate.data(), destination.GetData(), sourceSizeX, sourceSizeY,
                           sourceBytesPerRow, destinationSizeX, destinationSizeY, destinationBytesPerRow, layout,
                           useGamma, *mFilter);
        break;
    case ChannelType::HALF:
        ScalePasses<UInt16>(source.GetData(), intermediate.data(), destination.GetData(), sourceSizeX, sourceSizeY,
                            sourceBytesPerRow, destinationSizeX, destinationSizeY, destinationBytesPerRow, layout,
                            useGamma, *mFilter);
        break;
    }
    return true;
}

Bool VideoScaler::ScaleDirect(const ConstData&, const MutableData&, UInt32, UInt32, UInt32, UInt32, UInt32, UInt32,
                              IEnums::PixelFormat, Float) const
{
    return false;
}

Bool NearestVideoScaler::ScaleDirect(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX,
                                     UInt32 sourceSizeY, UInt32 sourceBytesPerRow, UInt32 destinationSizeX,
                                     UInt32 destinationSizeY, UInt32 destinationBytesPerRow, IEnums::PixelFormat format,
                                     Float gamma) const
{
    ChannelLayout layout;
    if (!GetChannelLayout(format, gamma, layout))
    {
        return false;
    }
    const UInt32 pixelSize = IEnums::GetPixelFormatByteSize(format);
    const Float stepX = static_cast<Float>(sourceSizeX) / static_cast<Float>(destinationSizeX);
    const Float stepY = static_cast<Float>(sourceSizeY) / static_cast<Float>(destinationSizeY);
    const SInt64 lastX = static_cast<SInt64>(sourceSizeX) - 1;
    const SInt64 lastY = static_cast<SInt64>(sourceSizeY) - 1;
    Float sy = 0.0f;
    for (UInt32 y = 0; y < destinationSizeY; ++y, sy += stepY)
    {
        const SInt64 row = std::clamp<SInt64>(static_cast<SInt64>(sy), 0, lastY);
        const UInt8* sourceRow = source.GetData() + static_cast<UInt64>(row) * sourceBytesPerRow;
        UInt8* destinationRow = destination.GetData() + static_cast<UInt64>(y) * destinationBytesPerRow;
        Float sx = 0.0f;
        for (UInt32 x = 0; x < destinationSizeX; ++x, sx += stepX)
        {
            const SInt64 column = std::clamp<SInt64>(static_cast<SInt64>(sx), 0, lastX);
            std::memcpy(destinationRow + static_cast<UInt64>(x) * pixelSize,
                        sourceRow + static_cast<UInt64>(column) * pixelSize, pixelSize);
        }
    }
    return true;
}

BoxVideoScaler::BoxVideoScaler(Double radius) : VideoScaler(&mBoxFilter), mBoxFilter(radius > 0.0 ? radius : 0.5) {}

Bool BoxVideoScaler::ScaleDirect(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX,
                                 UInt32 sourceSizeY, UInt32 sourceBytesPerRow, UInt32 destinationSizeX,
                                 UInt32 destinationSizeY, UInt32 destinationBytesPerRow, IEnums::PixelFormat format,
                                 Float gamma) const
{
    if (destinationSizeX != sourceSizeX / 2 || destinationSizeY != sourceSizeY / 2 || (sourceSizeX & 1u) != 0 ||
        (sourceSizeY & 1u) != 0 || mBoxFilter.GetRadius() != 0.5)
    {
        return false;
    }
    ChannelLayout layout;
    if (!GetChannelLayout(format, gamma, layout))
    {
        return false;
    }
    const Bool useGamma = gamma != 1.0f;
    const UInt8* from = source.GetData();
    UInt8* to = destination.GetData();
    switch (layout.type)
    {
    case ChannelType::BYTE:
        return useGamma
                   ? DownsampleByTwo(from, to, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels, layout.exponents, layout.inverseExponents)
                   : DownsampleByTwo(from, to, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels);
    case ChannelType::FLOAT:
    {
        const Float* f = reinterpret_cast<const Float*>(from);
        Float* t = reinterpret_cast<Float*>(to);
        return useGamma
                   ? DownsampleByTwo(f, t, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels, layout.exponents, layout.inverseExponents)
                   : DownsampleByTwo(f, t, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels);
    }
    case ChannelType::HALF:
    {
        const UInt16* f = reinterpret_cast<const UInt16*>(from);
        UInt16* t = reinterpret_cast<UInt16*>(to);
        return useGamma
                   ? DownsampleByTwo(f, t, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels, layout.exponents, layout.inverseExponents)
                   : DownsampleByTwo(f, t, destinationSizeX, destinationSizeY, sourceBytesPerRow,
                                     destinationBytesPerRow, layout.channels);
    }
    }
    return false;
}

BilinearVideoScaler::BilinearVideoScaler(Double radius)
    : VideoScaler(&mBilinearFilter), mBilinearFilter(radius > 0.0 ? radius : 1.0)
{
}

GaussianVideoScaler::GaussianVideoScaler(Double radius, Double sigma)
    : VideoScaler(&mGaussianFilter), mGaussianFilter(radius, sigma)
{
}
} // namespace Vesk::Util
