#include "engine/resource/memory_stream.h"

#include <cstring>

namespace Vesk::Util
{
Bool MemoryStream::Open(const void* pointer, UInt64 size)
{
    return Open(pointer == nullptr ? ConstData() : ConstData(pointer, size));
}

Bool MemoryStream::Open(const ConstData& data)
{
    if (mOpen || data.GetByteSize() == 0)
    {
        return false;
    }
    mData = data;
    mPosition = 0;
    mOpen = true;
    return true;
}

Bool MemoryStream::Close()
{
    if (!mOpen)
    {
        return false;
    }
    mData.Release();
    mPosition = 0;
    mOpen = false;
    return true;
}

UInt64 MemoryStream::GetSize() const
{
    return mOpen ? mData.GetByteSize() : 0;
}

UInt64 MemoryStream::GetPosition() const
{
    return mOpen ? mPosition : 0;
}

void MemoryStream::SetPosition(UInt64 position)
{
    if (mOpen)
    {
        mPosition = position < mData.GetByteSize() ? position : mData.GetByteSize();
    }
}

UInt64 MemoryStream::Read(void* destination, UInt64 length)
{
    if (!mOpen || mPosition >= mData.GetByteSize() || destination == nullptr)
    {
        return 0;
    }
    const UInt64 left = mData.GetByteSize() - mPosition;
    const UInt64 count = length < left ? length : left;
    std::memcpy(destination, mData.GetData() + mPosition, count);
    mPosition += count;
    return count;
}

Bool MemoryStream::IsAtEnd() const
{
    return !mOpen || mPosition >= mData.GetByteSize();
}
} // namespace Vesk::Util
