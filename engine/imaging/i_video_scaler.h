// Vesk::IVideoScaler: resamples a block of pixels of one pixel format from one size to another. Scalers keep no
// state between calls; one serves any number of calls.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoScaler
{
public:
    virtual ~IVideoScaler() = default;
    // Rows start bytesPerRow apart and hold sizeX pixels each; source and destination share the format. A gamma
    // of exactly 1 combines samples linearly. False, with the destination untouched, when the data are too small
    // for the sizes, a size is 0 or the format cannot be scaled.
    virtual Bool Scale(const ConstData& source, const MutableData& destination, UInt32 sourceSizeX, UInt32 sourceSizeY,
                       UInt32 sourceBytesPerRow, UInt32 destinationSizeX, UInt32 destinationSizeY,
                       UInt32 destinationBytesPerRow, IEnums::PixelFormat format, Float gamma) const = 0;
};
} // namespace Vesk
