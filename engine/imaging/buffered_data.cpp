#include "engine/imaging/buffered_data.h"

#include <bit>
#include <cstring>

namespace Vesk
{
BufferedData::BufferedData(UInt64 capacity, UInt64 granularity) : mGranularity(granularity)
{
    Resize(capacity);
}

void BufferedData::Release()
{
    Data::Release();
    mUsedSize = 0;
}

void BufferedData::Assign(const void* data, UInt64 byteSize)
{
    mUsedSize = 0;
    Append(data, byteSize);
}

void BufferedData::Append(const void* data, UInt64 byteSize)
{
    const UInt64 needed = mUsedSize + byteSize;
    if (needed > GetByteSize())
    {
        UInt64 capacity = needed;
        if (mGranularity == 0 || needed < mGranularity)
        {
            capacity = std::bit_ceil(needed);
        }
        else
        {
            capacity = (needed + mGranularity - 1) / mGranularity * mGranularity;
        }
        Resize(capacity);
    }
    if (data != nullptr && byteSize != 0 && mUsedSize < GetByteSize())
    {
        const UInt64 room = GetByteSize() - mUsedSize;
        std::memcpy(GetData() + mUsedSize, data, byteSize < room ? byteSize : room);
    }
    mUsedSize = needed;
}
} // namespace Vesk
