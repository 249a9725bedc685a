// The layout of a graph file, shared by its reader (graph.cpp, native_attribute_tables.cpp) and its writer
// (graph_writer.cpp). A chunk file of type "GRPH"; numbers are little-endian 32-bit at offsets counted from the
// chunk's data; strings are named by their index in the string table.
//
//   HEAD   0 version "1.00" | 4 node count | 8 zero                                          12 bytes
//   STRG   0 offsets offset | 4 text offset | offsets (one per string, into the text) | text (zero-terminated
//          strings, padded to 4 bytes)
//   ATTR   0 records offset | records of 20 bytes:
//            0 level | 4 name hash | 8 parent (relative to the node's first record; -1: none) | 12 name string |
//            16 value string (-1: the record only groups sub-attributes)
//   NODE   0 records offset | records of 20 bytes, the root first, the children of a node next to each other:
//            0 class name string | 4 attribute count | 8 first attribute | 12 child count | 16 first child
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::GraphLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};

struct HeadChunk
{
    static constexpr UInt32 kNodeCount = 4;
    static constexpr UInt32 kSize = 12;
};

struct StringChunk
{
    static constexpr UInt32 kOffsetsOffset = 0;
    static constexpr UInt32 kTextOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
    static constexpr UInt32 kOffsetSize = 4;
};

// ATTR and NODE: the offset of the records, then the records.
struct RecordChunk
{
    static constexpr UInt32 kRecordsOffset = 0;
    static constexpr UInt32 kHeaderSize = 4;
};

struct AttributeRecord
{
    static constexpr UInt32 kLevel = 0;
    static constexpr UInt32 kNameHash = 4;
    static constexpr UInt32 kParent = 8;
    static constexpr UInt32 kName = 12;
    static constexpr UInt32 kValue = 16;
    static constexpr UInt32 kSize = 20;
};

struct NodeRecord
{
    static constexpr UInt32 kClassName = 0;
    static constexpr UInt32 kAttributeCount = 4;
    static constexpr UInt32 kFirstAttribute = 8;
    static constexpr UInt32 kChildCount = 12;
    static constexpr UInt32 kFirstChild = 16;
    static constexpr UInt32 kSize = 20;
};
} // namespace Vesk::Resource::GraphLayout
