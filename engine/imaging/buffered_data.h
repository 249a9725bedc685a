// Vesk::BufferedData: an owned byte buffer that grows in steps, for writers that append many small pieces (the PNG
// encoder's output). The size seen through ConstData is the capacity; GetUsedSize says how much was appended.
// Growth below the granularity goes to the next power of two, beyond it to the next multiple of the granularity.
#pragma once

#include "engine/base/data.h"

namespace Vesk
{
class BufferedData : public Data
{
public:
    // A zero-filled buffer of `capacity` bytes with nothing used. A granularity of 0 means no rounding beyond
    // powers of two.
    BufferedData(UInt64 capacity, UInt64 granularity);

    void Release() override;
    // Used size 0, then Append.
    void Assign(const void* data, UInt64 byteSize) override;
    // Grows when needed, copies what fits and always advances the used size by byteSize, so appending without
    // bytes reserves zero-filled space.
    void Append(const void* data, UInt64 byteSize) override;

    UInt64 GetUsedSize() const { return mUsedSize; }
    UInt64 GetGranularity() const { return mGranularity; }

private:
    UInt64 mUsedSize = 0;
    UInt64 mGranularity;
};
} // namespace Vesk
