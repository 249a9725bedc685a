// Inner loops of the image scalers: weighted sums along one row or one column from weight lists the scaler
// prepares, and the 2x2 box average of the halving path. Each comes for 8-bit elements, 32-bit floats and 16-bit
// half floats (passed as their raw bits), with and without gamma. Pixel data is addressed in bytes: element
// (x, y, c) lies at y * stride + (x * channels + c) * element size, in machine byte order and without any
// alignment requirement. The loops allocate nothing and report nothing; the caller keeps positions, channels and
// weight lists inside the images.
#pragma once

#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Util
{
// The weights of one output position: weights[k] belongs to input position first + k. last < first means that
// nothing contributes.
struct Contribution
{
    Double* weights;
    SInt32 first;
    SInt32 last;
};

// One Contribution per output position along one axis, shared by every row (or column) of a pass. It must hold
// at least as many entries as the pass writes positions.
struct ContributionTable
{
    Contribution* contributions;
    UInt32 count;
};

// Half floats (IEEE 754 binary16) to and from single precision. Normal values keep the 10 top mantissa bits,
// truncated rather than rounded; zeros, subnormals, infinities and NaNs are those of IEEE 754 (a half subnormal is
// truncated too, values from 65536 up become infinities). The two mappings invert each other for every half value.
Float HalfToFloat(UInt16 half);
UInt16 FloatToHalf(Float value);

// Gamma exponents: channel c uses component c (x, y, z, w) of each vector; the input elements are raised to pre
// before weighting and the weighted result to post.
using GammaExponents = Math::Vector<Float>;

// Every output pixel of row `row`, from source row `row`: output i = sum over the contribution's inputs s of
// source(s, row) * weight. Sums run in double; 8-bit results are truncated toward zero to their low 8 bits (no
// rounding, no clamping), halves go through HalfToFloat / FloatToHalf.
void FilterRow(const UInt8* source, UInt8* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table);
void FilterRow(const Float* source, Float* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table);
void FilterRow(const UInt16* source, UInt16* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table);
void FilterRow(const UInt8* source, UInt8* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post);
void FilterRow(const Float* source, Float* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post);
void FilterRow(const UInt16* source, UInt16* destination, UInt32 sourceStride, UInt32 outputWidth,
               UInt32 destinationStride, UInt32 channels, UInt32 row, const ContributionTable* table,
               const GammaExponents& pre, const GammaExponents& post);

// Every output row at column `column`: output (column, i) from inputs (column, s). Source and destination share
// the one stride.
void FilterColumn(const UInt8* source, UInt8* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table);
void FilterColumn(const Float* source, Float* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table);
void FilterColumn(const UInt16* source, UInt16* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table);
void FilterColumn(const UInt8* source, UInt8* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post);
void FilterColumn(const Float* source, Float* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post);
void FilterColumn(const UInt16* source, UInt16* destination, UInt32 stride, UInt32 outputHeight, UInt32 channels,
                  UInt32 column, const ContributionTable* table, const GammaExponents& pre, const GammaExponents& post);

// The whole image at half size, each output element the average of its 2x2 source block (8-bit: the sum shifted
// right by 2; float and half: the sum times 0.25 in single precision). False, with nothing written, unless
// channels is 1 to 4.
Bool DownsampleByTwo(const UInt8* source, UInt8* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels);
Bool DownsampleByTwo(const Float* source, Float* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels);
Bool DownsampleByTwo(const UInt16* source, UInt16* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels);
Bool DownsampleByTwo(const UInt8* source, UInt8* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post);
Bool DownsampleByTwo(const Float* source, Float* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post);
Bool DownsampleByTwo(const UInt16* source, UInt16* destination, UInt32 outputWidth, UInt32 outputHeight,
                     UInt32 sourceStride, UInt32 destinationStride, UInt32 channels, const GammaExponents& pre,
                     const GammaExponents& post);
} // namespace Vesk::Util
