// The bits of the engine's suspend mask that the graph's device-backed nodes follow.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
// Image, text and video textures, bones and geometry release their device objects with bit 31.
inline constexpr UInt32 kSuspendDeviceObjectsBit = 0x80000000u;
// Frame buffers and their textures follow bit 0.
inline constexpr UInt32 kSuspendFrameBuffersBit = 0x1;
} // namespace Vesk::Graph
