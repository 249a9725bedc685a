// Vesk::Util::MemoryStream reads a borrowed block of bytes sequentially, like a file. It never copies or frees them.
#pragma once

#include "engine/base/data.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class MemoryStream
{
public:
    MemoryStream() = default;
    virtual ~MemoryStream() = default;

    virtual Bool Open(const void* pointer, UInt64 size);
    // False when already open or when the view holds no bytes.
    virtual Bool Open(const ConstData& data);
    virtual Bool Close();
    virtual UInt64 GetSize() const;
    virtual UInt64 GetPosition() const;
    // Clamped to the size; ignored while closed.
    virtual void SetPosition(UInt64 position);
    virtual UInt64 Read(void* destination, UInt64 length);
    virtual Bool IsAtEnd() const;

private:
    ConstData mData;
    Bool mOpen = false;
    UInt64 mPosition = 0;
};
} // namespace Vesk::Util
