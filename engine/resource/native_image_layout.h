// The layout of the native image file, shared by its writer (Image::CreateBinary, image_binary.cpp) and its reader
// (native_image.cpp). A chunk file of type "IMGS"; numbers are little-endian 32-bit at offsets counted from the
// chunk's data. Chunks: HEAD, then one STRM per stream.
//
//   HEAD  0 version "1.00" | 4 size x | 8 size y | 12 stream count | 16 mip level count | 20 texture type |
//         24 pixel format                                                                              28 bytes
//   STRM  0 stream index | 4 size x | 8 size y | 12 stream pixel format (decoded levels) | 16 encoding pixel format |
//         20 stream format | 24 level list offset | 28 level list size | 32 reserved (8 bytes) | 40 level list:
//         a bare chunk list of one MLEV per level
//   MLEV  0 level index | 4 size x | 8 size y | 12 bytes per row before encoding | 16 level bytes offset |
//         20 level bytes size | 24 level bytes (raw rows back to back, or a PNG, JPEG or WebP file)
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::NativeImageLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};
// Streams beyond this are refused before anything is allocated for them.
inline constexpr UInt32 kMaxStreams = 65536;
// A level chain halves 32-bit sizes, so it never has more levels than this.
inline constexpr UInt32 kMaxMipLevels = 32;

struct HeadChunk
{
    static constexpr UInt32 kSizeX = 4;
    static constexpr UInt32 kSizeY = 8;
    static constexpr UInt32 kNumberOfStreams = 12;
    static constexpr UInt32 kNumberOfMipLevels = 16;
    static constexpr UInt32 kTextureType = 20;
    static constexpr UInt32 kPixelFormat = 24;
    static constexpr UInt32 kSize = 28;
};

struct StreamChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr UInt32 kSizeX = 4;
    static constexpr UInt32 kSizeY = 8;
    static constexpr UInt32 kStreamPixelFormat = 12;
    static constexpr UInt32 kEncodingPixelFormat = 16;
    static constexpr UInt32 kStreamFormat = 20;
    static constexpr UInt32 kLevelsOffset = 24;
    static constexpr UInt32 kLevelsSize = 28;
    static constexpr UInt32 kHeaderSize = 40;
};

struct LevelChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr UInt32 kSizeX = 4;
    static constexpr UInt32 kSizeY = 8;
    static constexpr UInt32 kBytesPerRow = 12;
    static constexpr UInt32 kBytesOffset = 16;
    static constexpr UInt32 kBytesSize = 20;
    static constexpr UInt32 kHeaderSize = 24;
};
} // namespace Vesk::Resource::NativeImageLayout
