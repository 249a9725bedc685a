// An open file as engine code sees it. Files are opened and closed through the file interface (IFileInterface),
// which the host hands to the engine.
#pragma once

#include "engine/base/data.h"
#include "engine/base/types.h"

namespace Vesk
{
class IFile
{
public:
    // Offset from the start; 0 when closed.
    virtual UInt64 GetPosition() const = 0;
    // Moves to an offset from the start; nothing happens (false) when closed.
    virtual Bool SetPosition(UInt64 offset) = 0;
    // The size in bytes, leaving the position where it was; 0 when closed.
    virtual UInt64 GetSize() const = 0;
    // A Data without a block is first sized to the whole file; then as many bytes as it holds are read from the
    // current position. Returns the bytes read.
    virtual UInt64 ReadData(Data& data) = 0;
    virtual UInt64 ReadBytes(void* buffer, UInt64 count) = 0;
    virtual UInt64 WriteData(const ConstData& data) = 0;
    virtual UInt64 WriteBytes(const void* buffer, UInt64 count) = 0;
    virtual ~IFile() = default;
};
} // namespace Vesk
