// The layout of a font file, shared by its reader (font.cpp) and its writer (font_writer.cpp). A chunk file of type
// "FONT"; numbers are little-endian 32-bit (Float as its IEEE bits) at offsets counted from the chunk's data.
//
//   HEAD   0 version "1.00" | 4 font values 1 to 11 (Float each)                            48 bytes
//   GLPH   0 record count | 4 records offset | 8 records of 44 bytes:
//            0 code | 4 texture x1, y1, x2, y2 | 20 drawing x1, y1, x2, y2 | 36 drawing size x, y
//   OUTL   0 code | 4 advance | 8 value 2 | 12 point count | 16 contour count | 20 flags | 24 points offset |
//          28 contour ends offset | 32 point tags offset | 36 points (x, y Floats), contour ends (UInt16, padded to
//          4 bytes), point tags (one byte each)
//   KERN   0 record count | 4 records offset | 8 records of 12 bytes: 0 first code | 4 second code | 8 amount
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::FontLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};
inline constexpr UInt32 kFontValues = 11;

struct HeadChunk
{
    static constexpr UInt32 kValues = 4;
    static constexpr UInt32 kSize = kValues + 4 * kFontValues;
};

// GLPH and KERN: a count and an offset, then fixed-size records.
struct RecordChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
};

struct GlyphRecord
{
    static constexpr UInt32 kCode = 0;
    static constexpr UInt32 kTexCoords = 4;
    static constexpr UInt32 kCoords = 20;
    static constexpr UInt32 kCoordSize = 36;
    static constexpr UInt32 kSize = 44;
};

struct KerningRecord
{
    static constexpr UInt32 kFirst = 0;
    static constexpr UInt32 kSecond = 4;
    static constexpr UInt32 kAmount = 8;
    static constexpr UInt32 kSize = 12;
};

struct OutlineChunk
{
    static constexpr UInt32 kCode = 0;
    static constexpr UInt32 kAdvance = 4;
    static constexpr UInt32 kValue2 = 8;
    static constexpr UInt32 kPointCount = 12;
    static constexpr UInt32 kContourCount = 16;
    static constexpr UInt32 kFlags = 20;
    static constexpr UInt32 kPointsOffset = 24;
    static constexpr UInt32 kContourEndsOffset = 28;
    static constexpr UInt32 kTagsOffset = 32;
    static constexpr UInt32 kHeaderSize = 36;
};
} // namespace Vesk::Resource::FontLayout
