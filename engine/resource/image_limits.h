// The largest picture the engine builds from what a description or a file asks for. The renderers' textures have at
// most 16384 pixels on a side (the most that the GL and Direct3D 11 back ends take), so a larger picture could never
// be shown; it is refused with a message before anything is allocated for it (16384 x 16384 of four bytes is 1 GiB).
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
inline constexpr UInt32 kMaxImageSide = 16384;
} // namespace Vesk::Resource
