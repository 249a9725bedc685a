// The layout of a native mesh file: a chunk file of type "MESH", version "1.01". Numbers are little-endian 32-bit
// at offsets counted from the chunk's data. After HEAD the chunks come in any order; list kinds keep file order and
// of the single kinds (the P and B arrays, PVIS) the last one wins.
//
//   HEAD  0 version | 4 bones | 8 box minimum x, y, z | 20 box maximum x, y, z | 32 reserved (16)      48 bytes
//   VBUF  0 buffer id | 4 mode | 8 group | 12 value | 16 (8) | 20 vertices | 24 stride | 28 (32) | 32 vertex data
//   VATT  0 buffer id | 4 attribute item | 8 attribute type | 12 offset in the vertex
//   IBUF  0 (0) | 4 mode | 8 group | 12 material slot | 16 parameters slot | 20 texture slots 0..7 |
//         52 index type | 56 primitive type | 60 indices | 64 (68) | 68 index data
//   ISEG  0 index buffer | 4 segments | 8 (not read) | 12 segment data
//   ADJV, ADJI  0 index buffer | 4 (not read) | 8 adjacency data
//   MBUF  0 vertex buffer | 4 frame | 8 morphed vertices | 12 stride | 16 value | 20 data offset |
//         24 vertex list offset
//   MATT  0 vertex buffer | 4 frame | 8 attribute item | 12 attribute type | 16 offset in the morphed vertex
//   CSRF  0 (not read) | 4 surface value
//   PPLN, PNOD, PLEA, PFAC, PSGM, BNOD, BLEA, BVRT  0 count | 4 offset of the elements
//   PVIS  0 first value | 4 second value | 8 offset of the data
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::MeshLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '1'};

struct HeadChunk
{
    static constexpr UInt32 kBones = 4;
    static constexpr UInt32 kBoxMinimum = 8;
    static constexpr UInt32 kBoxMaximum = 20;
    static constexpr UInt32 kSize = 48;
};

struct VertexBufferChunk
{
    static constexpr UInt32 kBufferId = 0;
    static constexpr UInt32 kMode = 4;
    static constexpr UInt32 kGroup = 8;
    static constexpr UInt32 kValue = 12;
    // Written as kUnreadValue; the reader passes over it.
    static constexpr UInt32 kUnread = 16;
    static constexpr UInt32 kUnreadValue = 8;
    static constexpr UInt32 kVertices = 20;
    static constexpr UInt32 kStride = 24;
    // Written as kData; the reader takes the vertex data at kData whatever it says.
    static constexpr UInt32 kDataOffset = 28;
    static constexpr UInt32 kData = 32;
};

struct VertexAttributeChunk
{
    static constexpr UInt32 kBufferId = 0;
    static constexpr UInt32 kItem = 4;
    static constexpr UInt32 kType = 8;
    static constexpr UInt32 kOffset = 12;
    static constexpr UInt32 kSize = 16;
};

struct IndexBufferChunk
{
    static constexpr UInt32 kMode = 4;
    static constexpr UInt32 kGroup = 8;
    static constexpr UInt32 kMaterialSlot = 12;
    static constexpr UInt32 kParametersSlot = 16;
    static constexpr UInt32 kTextureSlots = 20;
    static constexpr UInt32 kTextureUnits = 8;
    static constexpr UInt32 kIndexType = 52;
    static constexpr UInt32 kPrimitiveType = 56;
    static constexpr UInt32 kIndices = 60;
    // Written as kData; the reader takes the index data at kData whatever it says.
    static constexpr UInt32 kDataOffset = 64;
    static constexpr UInt32 kData = 68;
};

struct SegmentChunk
{
    static constexpr UInt32 kIndexBuffer = 0;
    static constexpr UInt32 kSegments = 4;
    static constexpr UInt32 kData = 12;
};

struct AdjacencyChunk
{
    static constexpr UInt32 kIndexBuffer = 0;
    static constexpr UInt32 kData = 8;
};

struct MorphBufferChunk
{
    static constexpr UInt32 kVertexBuffer = 0;
    static constexpr UInt32 kFrame = 4;
    static constexpr UInt32 kVertices = 8;
    static constexpr UInt32 kStride = 12;
    static constexpr UInt32 kValue = 16;
    static constexpr UInt32 kDataOffset = 20;
    static constexpr UInt32 kVertexListOffset = 24;
    static constexpr UInt32 kSize = 28;
};

struct MorphAttributeChunk
{
    static constexpr UInt32 kVertexBuffer = 0;
    static constexpr UInt32 kFrame = 4;
    static constexpr UInt32 kItem = 8;
    static constexpr UInt32 kType = 12;
    static constexpr UInt32 kOffset = 16;
    static constexpr UInt32 kSize = 20;
};

struct SurfaceChunk
{
    static constexpr UInt32 kValue = 4;
};

struct ArrayChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kOffset = 4;
};

struct VisibilityChunk
{
    static constexpr UInt32 kValue1 = 0;
    static constexpr UInt32 kValue2 = 4;
    static constexpr UInt32 kOffset = 8;
};

// Bytes of one secondary-tree vertex (x, y, z).
inline constexpr UInt32 kSecondaryVertexSize = 12;
} // namespace Vesk::Resource::MeshLayout
