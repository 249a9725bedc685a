// The layout of a texture atlas file, shared by its reader (atlas.cpp) and its writer (atlas_writer.cpp). A chunk
// file of type "ATLS"; numbers are little-endian 32-bit (Float as its IEEE bits) at offsets counted from the chunk's
// data.
//
//   HEAD   0 version "1.00" | 4 texture size x | 8 texture size y                         12 bytes
//   RECT   0 record count | 4 records offset | 8 records of eight Floats (32 bytes each)
//   RINF   0 rectangle index | 4 material slot | 8 parameters slot | 12 texture slot | 16 texture size x |
//          20 texture size y | 24 name offset | 28 name size (with its zero; 0: no name) | 32 name
//          (one chunk for each rectangle that carries more than its record)
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::AtlasLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};

struct HeadChunk
{
    static constexpr UInt32 kTextureSizeX = 4;
    static constexpr UInt32 kTextureSizeY = 8;
    static constexpr UInt32 kSize = 12;
};

struct RectangleChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
    static constexpr UInt32 kRecordValues = 8;
    static constexpr UInt32 kRecordSize = 4 * kRecordValues;
};

struct InfoChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr UInt32 kMaterialSlot = 4;
    static constexpr UInt32 kParametersSlot = 8;
    static constexpr UInt32 kTextureSlot = 12;
    static constexpr UInt32 kTextureSizeX = 16;
    static constexpr UInt32 kTextureSizeY = 20;
    static constexpr UInt32 kNameOffset = 24;
    static constexpr UInt32 kNameSize = 28;
    static constexpr UInt32 kHeaderSize = 32;
};
} // namespace Vesk::Resource::AtlasLayout
