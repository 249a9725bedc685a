// The video scalers. VideoScaler is the general separable resampler over a sampling filter: a horizontal pass into
// an intermediate buffer, then a vertical pass into the destination, each driven by a table of per-output weights
// built once per pass. Derived scalers may produce the result themselves first (ScaleDirect): the nearest scaler
// always does, the box scaler when an image is exactly halved.
//
// Formats with 8-bit, half-float or float channels are scaled (see GetChannelLayout); packed, depth, stencil and
// compressed formats are refused. With a gamma other than 1, every sample of a colour channel is raised to the
// gamma before weighting and the sum to 1 / gamma after. 8-bit results are truncated toward zero.
#pragma once

#include "engine/base/scaler_kernels.h"
#include "engine/imaging/filter.h"
#include "engine/imaging/i_video_scaler.h"

#include <vector>

namespace Vesk::Util
{
class VideoScaler : public IVideoScaler
{
public:
    enum class ChannelType
    {
        BYTE,
        FLOAT,
        HALF
    };

    struct ChannelLayout
    {
        ChannelType type = ChannelType::BYTE;
        UInt32 channels = 0;
        // Per channel: the gamma or 1, and its inverse or 1.
        GammaExponents exponents{1.0f, 1.0f, 1.0f, 1.0f};
        GammaExponents inverseExponents{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // The weights of one pass: one entry per output sample over the input samples first..last.
    struct WeightTable
    {
        std::vector<std::vector<Double>> weights;
        std::vector<Contribution> contributions;
        UInt32 taps = 0;
    };

    // The largest filter radius, in output pixels, that Scale accepts. Radii come from image attributes (outside
    // data); one far beyond any useful filter would make weight tables that do not fit in memory or an index type.
    static constexpr Double kMaximumFilterRadius = 1024.0;

    // The filter is borrowed and must outlive the scaler; null only for scalers whose ScaleDirect does all.
    explicit VideoScaler(IFilter* filter) : mFilter(filter) {}

    Bool Scale(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
               UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
               UInt32 destinationBytesPerRow, IEnums::PixelFormat format, Float gamma) const override;
    // True when this scaler produced the result itself; the base class never does.
    virtual Bool ScaleDirect(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX,
                             UInt32 sourceSizeY, UInt32 sourceBytesPerRow, UInt32 destinationSizeX,
                             UInt32 destinationSizeY, UInt32 destinationBytesPerRow, IEnums::PixelFormat format,
                             Float gamma) const;

    // False for a format the scalers do not handle.
    static Bool GetChannelLayout(IEnums::PixelFormat format, Float gamma, ChannelLayout& layout);
    // The weights of `outputs` samples from `inputs` samples under the filter; each entry's weights sum to 1 unless
    // the filter gave nothing at all.
    static void BuildWeightTable(WeightTable& table, UInt32 outputs, UInt32 inputs, const IFilter& filter);

    const IFilter* GetFilter() const { return mFilter; }

private:
    IFilter* mFilter;
};

class NearestVideoScaler : public VideoScaler
{
public:
    NearestVideoScaler() : VideoScaler(nullptr) {}
    Bool ScaleDirect(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
                     UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
                     UInt32 destinationBytesPerRow, IEnums::PixelFormat format, Float gamma) const override;
};

// The default scaler. With its default radius it averages 2 x 2 blocks when an image of even size is halved.
class BoxVideoScaler : public VideoScaler
{
public:
    explicit BoxVideoScaler(Double radius = 0.5);
    Bool ScaleDirect(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
                     UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
                     UInt32 destinationBytesPerRow, IEnums::PixelFormat format, Float gamma) const override;

private:
    BoxFilter mBoxFilter;
};

class BilinearVideoScaler : public VideoScaler
{
public:
    explicit BilinearVideoScaler(Double radius = 1.0);

private:
    BilinearFilter mBilinearFilter;
};

class GaussianVideoScaler : public VideoScaler
{
public:
    explicit GaussianVideoScaler(Double radius = 3.0, Double sigma = 1.0);

private:
    GaussianFilter mGaussianFilter;
};
} // namespace Vesk::Util
