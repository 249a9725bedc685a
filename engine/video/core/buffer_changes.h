// Vesk::Video::BufferChanges: the change marks that vertex, index and constant buffers keep for the back end: bit 0
// the native buffer is missing, bit 1 it must be re-created, bit 2 the data changed (index buffers add bits 3 and 4
// for their draw ranges), and the range of changed elements (start 0x7FFFFFFF, end 0 when clean). The back end
// clears what it has handled.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
class BufferChanges
{
public:
    static constexpr UInt32 kNotCreated = 0x1;
    static constexpr UInt32 kRecreate = 0x2;
    static constexpr UInt32 kDataChanged = 0x4;
    static constexpr UInt32 kDrawRangesChanged = 0x8;
    static constexpr UInt32 kDrawRangeSelectionChanged = 0x10;
    static constexpr UInt32 kCleanStart = 0x7FFFFFFF;

    UInt32 GetFlags() const { return mFlags; }
    Bool Has(UInt32 flags) const { return (mFlags & flags) != 0; }
    void Set(UInt32 flags) { mFlags |= flags; }
    void Clear(UInt32 flags) { mFlags &= ~flags; }
    UInt32 GetRangeStart() const { return mRangeStart; }
    UInt32 GetRangeEnd() const { return mRangeEnd; }

    // Widens the changed range (the end is first + count as unsigned arithmetic gives it) and marks the data.
    void InvalidateRange(UInt32 first, UInt32 count)
    {
        mRangeStart = first < mRangeStart ? first : mRangeStart;
        const UInt32 end = first + count;
        mRangeEnd = end > mRangeEnd ? end : mRangeEnd;
        mFlags |= kDataChanged;
    }
    void Invalidate()
    {
        mRangeStart = 0;
        mRangeEnd = kCleanStart;
        mFlags |= kDataChanged;
    }
    void ResetRange()
    {
        mRangeStart = kCleanStart;
        mRangeEnd = 0;
    }

private:
    UInt32 mFlags = kNotCreated;
    UInt32 mRangeStart = kCleanStart;
    UInt32 mRangeEnd = 0;
};
} // namespace Vesk::Video
