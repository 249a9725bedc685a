// The low-level file object: one C-library stream, opened in one of the engine's access modes. Paths may use '\'
// or '/'; they are opened with '/'. Positions and sizes are 64-bit.
#pragma once

#include "engine/base/non_copyable.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

#include <cstdio>

namespace Vesk
{
namespace System
{
class File : public NonCopyable
{
public:
    // The access modes and their stream modes; any other value opens for reading. A closed file reports
    // kModeClosed.
    static constexpr SInt32 kModeReadOnly = 0;      // "rb"
    static constexpr SInt32 kModeWriteOnly = 1;     // "wb": created or emptied
    static constexpr SInt32 kModeReadAndWrite = 2;  // "wb+": created or emptied
    static constexpr SInt32 kModeAppendOnly = 3;    // "ab"
    static constexpr SInt32 kModeReadAndAppend = 4; // "ab+"
    static constexpr SInt32 kModeClosed = 5;

    File() = default;
    // Flushes and closes an open stream.
    virtual ~File();

    // False when a stream is open already or the platform refuses.
    Bool Open(const String& path, SInt32 mode);
    // Flushes and closes; false when nothing was open or the buffered bytes could not be written.
    Bool Close();
    Bool IsOpen() const { return mStream != nullptr; }
    SInt32 GetAccessMode() const { return mMode; }

    // 0 when closed. GetSize leaves the position where it was.
    UInt64 GetSize() const;
    UInt64 GetPosition() const;
    // Moves to an offset from the start; false when closed or refused.
    Bool SetPosition(UInt64 offset);

    // Bytes read or written; 0 when closed.
    UInt64 Read(void* buffer, UInt64 count);
    UInt64 Write(const void* data, UInt64 count);

private:
    std::FILE* mStream = nullptr;
    SInt32 mMode = kModeClosed;
};
} // namespace System
} // namespace Vesk
