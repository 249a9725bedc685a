// The layout of a native binary archive file, shared by its writer (FileArchive::CreateBinary) and its reader
// (NativeArchive), both in archive.cpp. A chunk file of type "BNAR" with one chunk; numbers are little-endian 32-bit at
// offsets counted from the chunk's data.
//
//   HEAD   0 version "1.00" | 4 scrambled (0 or 1) | 8 payload offset | 12 payload size | 16 payload (the compressed
//          data, scrambled when the flag says so)
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::ArchiveLayout
{
inline constexpr char kVersion[5] = "1.00";

struct HeadChunk
{
    static constexpr UInt32 kScrambled = 4;
    static constexpr UInt32 kPayloadOffset = 8;
    static constexpr UInt32 kPayloadSize = 12;
    static constexpr UInt32 kHeaderSize = 16;
};
} // namespace Vesk::Resource::ArchiveLayout
