#include "engine/base/data.h"

#include <cstring>

namespace Vesk
{
namespace
{
UInt8* AllocateBytes(UInt64 byteSize)
{
    return new UInt8[byteSize];
}

void ReleaseBytes(const UInt8* block)
{
    delete[] block;
}
} // namespace

void ConstData::Release()
{
    mData = nullptr;
    mByteSize = 0;
}

void ConstData::Assign(const void* data, UInt64 byteSize)
{
    mData = static_cast<const UInt8*>(data);
    mByteSize = data != nullptr ? byteSize : 0;
}

const ConstData& ConstData::GetEmpty()
{
    static const Data empty;
    return empty;
}

Data::Data(Data&& other) noexcept
{
    mData = other.mData;
    mByteSize = other.mByteSize;
    other.mData = nullptr;
    other.mByteSize = 0;
}

Data& Data::operator=(const Data& other)
{
    if (this != &other)
    {
        Data::Assign(other.mData, other.mByteSize);
    }
    return *this;
}

Data& Data::operator=(Data&& other) noexcept
{
    if (this != &other)
    {
        ReleaseBytes(mData);
        mData = other.mData;
        mByteSize = other.mByteSize;
        other.mData = nullptr;
        other.mByteSize = 0;
    }
    return *this;
}

Data::~Data()
{
    ReleaseBytes(mData);
}

void Data::Release()
{
    ReleaseBytes(mData);
    mData = nullptr;
    mByteSize = 0;
}

void Data::Assign(const void* data, UInt64 byteSize)
{
    if (data != nullptr && byteSize == mByteSize)
    {
        if (data != mData && byteSize > 0)
        {
            std::memmove(const_cast<UInt8*>(mData), data, byteSize);
        }
        return;
    }
    // The new block is filled before the old one goes, because the source may be part of the old one.
    UInt8* block = nullptr;
    UInt64 size = 0;
    if (data != nullptr && byteSize > 0)
    {
        block = AllocateBytes(byteSize);
        std::memcpy(block, data, byteSize);
        size = byteSize;
    }
    ReleaseBytes(mData);
    mData = block;
    mByteSize = size;
}

void Data::Append(const void* data, UInt64 byteSize)
{
    if (data == nullptr || byteSize == 0 || byteSize > ~0ULL - mByteSize)
    {
        return;
    }
    UInt8* block = AllocateBytes(mByteSize + byteSize);
    if (mByteSize > 0)
    {
        std::memcpy(block, mData, mByteSize);
    }
    std::memcpy(block + mByteSize, data, byteSize);
    ReleaseBytes(mData);
    mData = block;
    mByteSize += byteSize;
}

void Data::Resize(UInt64 byteSize)
{
    ResizeBlock(byteSize, true);
}

void Data::ResizeUninitialized(UInt64 byteSize)
{
    ResizeBlock(byteSize, false);
}

void Data::ResizeBlock(UInt64 byteSize, Bool zeroFill)
{
    if (byteSize == mByteSize)
    {
        return;
    }
    if (byteSize == 0)
    {
        Release();
        return;
    }
    UInt8* block = AllocateBytes(byteSize);
    const UInt64 kept = byteSize < mByteSize ? byteSize : mByteSize;
    if (kept > 0)
    {
        std::memcpy(block, mData, kept);
    }
    if (zeroFill)
    {
        std::memset(block + kept, 0, byteSize - kept);
    }
    ReleaseBytes(mData);
    mData = block;
    mByteSize = byteSize;
}
} // namespace Vesk
