// The layout of a native package file (".veskpkg"), shared by its reader (native_package.cpp) and its writer
// (package_writer.cpp). The file is a chunk file of type "RPKG": a 12-byte file header, then chunks of a 4-byte tag,
// a 4-byte data size and the data. Every chunk starts at a file offset that is a multiple of 16. Numbers are
// little-endian UInt32 at the offsets below, counted from the start of the chunk's data.
//
// A chunk has a fixed part of named fields, then a variable part that the fields point into: texts (stored with a
// terminating zero and padded to 4 bytes; the length field counts the zero), embedded files (padded to 4 bytes) and
// condition tags (UInt32 string-pool indices):
//
//   HEAD   0 version "1.00" | 4 CRC-32 | 8 revision | 12 flags | 16 id offset | 20 id length | 24..39 zero | 40 id
//   SPKG   0 id offset | 4 id length | 8 data offset | 12 data size | 16 tags offset | 20 tag count | 24 data, id, tags
//   RSRC   0 type | 4 id offset | 8 id length | 12 data offset | 16 data size | 20 tags offset | 24 tag count |
//          28..39 zero | 40 data, id, tags
//   SPKR, RSRR (a further entry for an earlier sub-package or resource with the same bytes)
//          0 index | 4 id offset | 8 id length | 12 tags offset | 16 tag count | 20 zero | 24 id, tags
//   TEXT   0 id offset | 4 id length | 8 value offset | 12 value length | 16 tags offset | 20 tag count | 24 id, value,
//          tags
//   INST   0 replications | 4 id offset | 8 id length | 12 parent offset | 16 parent length | 20 tags offset |
//          24 tag count | 28 id, parent, tags
//   INSC   as INST without the parent (its fields are zero)
//   STRG   0 text offset | 4 text length | 8 text            (one entry of the package's string pool)
//
// Flag bit 0 of the header: the CRC-32 holds, computed over the file from byte kChecksumStart to its end.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::NativePackageLayout
{
// Where a text lies: the fields that hold its offset and its length (with the terminating zero).
struct TextField
{
    UInt32 offset;
    UInt32 length;
};
// Where a block of bytes lies: the fields that hold its offset and its size.
struct BytesField
{
    UInt32 offset;
    UInt32 size;
};
// Where the condition tags lie: the fields that hold their offset and their count.
struct TagsField
{
    UInt32 offset;
    UInt32 count;
};

inline constexpr char kVersion[4] = {'1', '.', '0', '0'};
inline constexpr UInt32 kChecksumFlag = 1;
// The CRC-32 covers the file from here: the header's fields from the revision on, and every later chunk.
inline constexpr UInt64 kChecksumStart = 28;
// The file offset of the header's CRC-32 field (file header 12, chunk header 8, field 4).
inline constexpr UInt64 kChecksumFileOffset = 24;

struct HeadChunk
{
    static constexpr UInt32 kVersionField = 0;
    static constexpr UInt32 kChecksum = 4;
    static constexpr UInt32 kRevision = 8;
    static constexpr UInt32 kFlags = 12;
    static constexpr TextField kId{16, 20};
    static constexpr UInt32 kFixedSize = 40;
};

struct SubPackageChunk
{
    static constexpr TextField kId{0, 4};
    static constexpr BytesField kData{8, 12};
    static constexpr TagsField kTags{16, 20};
    static constexpr UInt32 kFixedSize = 24;
};

struct ResourceChunk
{
    static constexpr UInt32 kType = 0;
    static constexpr TextField kId{4, 8};
    static constexpr BytesField kData{12, 16};
    static constexpr TagsField kTags{20, 24};
    static constexpr UInt32 kFixedSize = 40;
};

// SPKR and RSRR.
struct ReferenceChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr TextField kId{4, 8};
    static constexpr TagsField kTags{12, 16};
    static constexpr UInt32 kFixedSize = 24;
};

struct TextChunk
{
    static constexpr TextField kId{0, 4};
    static constexpr TextField kValue{8, 12};
    static constexpr TagsField kTags{16, 20};
    static constexpr UInt32 kFixedSize = 24;
};

// INST and INSC.
struct InstanceChunk
{
    static constexpr UInt32 kReplications = 0;
    static constexpr TextField kId{4, 8};
    static constexpr TextField kParent{12, 16};
    static constexpr TagsField kTags{20, 24};
    static constexpr UInt32 kFixedSize = 28;
};

struct StringChunk
{
    static constexpr TextField kText{0, 4};
    static constexpr UInt32 kFixedSize = 8;
};
} // namespace Vesk::Resource::NativePackageLayout
