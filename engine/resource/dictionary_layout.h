// The layout of a native dictionary file, shared by its writer (Dictionary::WriteNative) and its reader
// (NativeDictionary), both in dictionary.cpp. A chunk file of type "DICT"; numbers are little-endian 32-bit at
// offsets counted from the chunk's data.
//
//   HEAD   0 version "1.00" | 4 registered globally (0 or 1)                                 8 bytes
//   TEXT   0 text count | 4 block offset | 8 block size | block: per text its id and its value, each with its zero
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::DictionaryLayout
{
inline constexpr char kVersion[5] = "1.00";

struct HeadChunk
{
    static constexpr UInt32 kRegisteredGlobally = 4;
    static constexpr UInt32 kSize = 8;
};

struct TextChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kBlockOffset = 4;
    static constexpr UInt32 kBlockSize = 8;
    static constexpr UInt32 kHeaderSize = 12;
};
} // namespace Vesk::Resource::DictionaryLayout
