// The engine's byte buffers. Functions that only read bytes take a `const ConstData&`, so they accept all three:
//   ConstData   a read-only view of bytes owned by someone else;
//   MutableData the same view, writable;
//   Data        a buffer that owns its block (allocated with the global array allocation, exact size, no spare).
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class ConstData
{
public:
    ConstData() = default;
    ConstData(const void* data, UInt64 byteSize) { ConstData::Assign(data, byteSize); }
    ConstData(const ConstData&) = default;
    ConstData& operator=(const ConstData&) = default;
    virtual ~ConstData() = default;

    // Forgets the bytes without touching them.
    virtual void Release();
    // Refers to the bytes without copying them, so they must outlive the view; a null pointer gives size 0.
    virtual void Assign(const void* data, UInt64 byteSize);

    const UInt8* GetData() const { return mData; }
    UInt64 GetByteSize() const { return mByteSize; }
    Bool IsEmpty() const { return mByteSize == 0; }

    // The shared empty buffer (null bytes, size 0) that operations with nothing to give return.
    static const ConstData& GetEmpty();

protected:
    const UInt8* mData = nullptr;
    UInt64 mByteSize = 0;
};

class MutableData : public ConstData
{
public:
    MutableData() = default;
    MutableData(void* data, UInt64 byteSize) : ConstData(data, byteSize) {}

    UInt8* GetData() const { return const_cast<UInt8*>(mData); }
};

class Data : public MutableData
{
public:
    Data() = default;
    Data(const void* data, UInt64 byteSize) { Data::Assign(data, byteSize); }
    Data(const Data& other) : MutableData() { Data::Assign(other.mData, other.mByteSize); }
    Data(Data&& other) noexcept;
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;
    ~Data() override;

    void Release() override;
    // Copies the bytes into a block of its own; with the size already held the block is reused. The source may lie
    // inside this buffer's own block.
    void Assign(const void* data, UInt64 byteSize) override;
    // Reallocates to exactly the old size plus byteSize; nothing happens for 0 bytes or a null pointer.
    virtual void Append(const void* data, UInt64 byteSize);

    // 0 frees the block; the same size does nothing; otherwise the bytes that fit are kept and the rest zeroed.
    void Resize(UInt64 byteSize);
    // As Resize, but the bytes beyond the kept ones are left as the allocator hands them out, for a caller that
    // writes every one of them before anything reads them (a decoder filling a new picture): it saves a pass over
    // the whole block.
    void ResizeUninitialized(UInt64 byteSize);

private:
    void ResizeBlock(UInt64 byteSize, Bool zeroFill);
};
} // namespace Vesk
