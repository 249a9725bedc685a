// The layout of a native video file, shared by its reader (video.cpp) and its writer (Video::WriteNativeVideo): a
// chunk file of type "VDEO" holding HEAD and one DATA chunk. Numbers are little-endian 32-bit at offsets counted from
// the chunk's data.
//
//   HEAD  0 version "1.00"                                                                 4 bytes
//   DATA  0 payload size (without padding) | 4 payload offset (24) | 8 digest (16 bytes) | 24 payload, the video
//         file as read, zero-padded to a multiple of 4
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::VideoLayout
{
inline constexpr char kVersion[4] = {'1', '.', '0', '0'};

struct DataChunk
{
    static constexpr UInt32 kPayloadSize = 0;
    static constexpr UInt32 kPayloadOffset = 4;
    static constexpr UInt32 kDigest = 8;
    static constexpr UInt32 kDigestSize = 16;
    static constexpr UInt32 kPayload = 24;
};
} // namespace Vesk::Resource::VideoLayout
