// A sequential reader over bytes in memory that never reads past their end: a read that does not fit fails and reads
// nothing. A failure sticks: every later read fails too, so the fields after a cut are never filled from bytes that
// belong to an earlier field.
#pragma once

#include "platform/win32/windows.h"

#include <bit>
#include <cstddef>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "legacy records are read as little-endian memory images");

class GutByteStream
{
public:
    GutByteStream(const BYTE* data, size_t size) : mData(data), mSize(data ? size : 0) {}

    bool Read(void* out, size_t n)
    {
        if (mFailed || n > Remaining())
        {
            mFailed = true;
            return false;
        }
        if (n > 0)
        {
            std::memcpy(out, mData + mPos, n);
        }
        mPos += n;
        return true;
    }
    bool ReadInt16(int& value)
    {
        short raw = 0;
        if (!Read(&raw, sizeof raw))
        {
            return false;
        }
        value = raw;
        return true;
    }
    bool ReadUInt16(unsigned& value)
    {
        unsigned short raw = 0;
        if (!Read(&raw, sizeof raw))
        {
            return false;
        }
        value = raw;
        return true;
    }
    size_t Remaining() const { return mSize - mPos; }
    size_t Position() const { return mPos; }
    bool Failed() const { return mFailed; }

private:
    const BYTE* mData;
    size_t mSize;
    size_t mPos = 0;
    bool mFailed = false;
};
