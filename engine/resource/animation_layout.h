// The layout of an animation file, shared by its reader (native_animation.cpp) and its writer
// (animation_writer.cpp). A chunk file of type "ANIM"; numbers are little-endian 32-bit (Float as its IEEE bits) at
// offsets counted from the chunk's data. A file holds either root keys (key chunks beside HEAD) or clips (CLIP
// chunks, each with its own list of key chunks), never both.
//
//   HEAD   0 version "1.00" | 4 start time | 8 end time                                         12 bytes
//   CLIP   0 clip index | 4 start time | 8 end time | 12 name offset | 16 name size (with its zero) |
//          20 key list offset | 24 key list size | 28 name (padded to 4 bytes) | key list (a chunk stream)
//   keys   (tag of the track) 0 key count | 4 keys offset | 8 keys of the track's key size
//   BLDF   0 blend index | 4 key count | 8 keys offset | 12 keys (FloatKey each)
//   CBZP   0 set count | 4 sets offset | 8 sets (CubicBezierParameters each)
//   ERTO   0 rotation order                                                                      4 bytes
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::AnimationLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};
// Clip and blend indices size arrays; larger ones can only come from a damaged file.
inline constexpr UInt32 kMaxIndex = 65536;

struct HeadChunk
{
    static constexpr UInt32 kStartTime = 4;
    static constexpr UInt32 kEndTime = 8;
    static constexpr UInt32 kSize = 12;
};

struct ClipChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr UInt32 kStartTime = 4;
    static constexpr UInt32 kEndTime = 8;
    static constexpr UInt32 kNameOffset = 12;
    static constexpr UInt32 kNameSize = 16;
    static constexpr UInt32 kKeyListOffset = 20;
    static constexpr UInt32 kKeyListSize = 24;
    static constexpr UInt32 kHeaderSize = 28;
};

struct KeyChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kKeysOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
};

struct BlendFactorChunk
{
    static constexpr UInt32 kBlendIndex = 0;
    static constexpr UInt32 kCount = 4;
    static constexpr UInt32 kKeysOffset = 8;
    static constexpr UInt32 kHeaderSize = 12;
};

struct CubicBezierChunk
{
    static constexpr UInt32 kCount = 0;
    static constexpr UInt32 kSetsOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
};

struct RotationOrderChunk
{
    static constexpr UInt32 kOrder = 0;
    static constexpr UInt32 kSize = 4;
};
} // namespace Vesk::Resource::AnimationLayout
