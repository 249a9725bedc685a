// The mip chain of the recording devices' textures: how many levels a full chain down to 1 x 1 has, which both
// recording devices give a texture created with zero levels, and the extent of one level.
#pragma once

#include "platform/win32/win_types.h"

#include <algorithm>

namespace D3dLayer
{
// Levels down to 1 x 1: each level halves both sides, a side of 1 staying 1.
inline UINT FullChainLevels(UINT width, UINT height)
{
    UINT levels = 1;
    while (width > 1 || height > 1)
    {
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
        ++levels;
    }
    return levels;
}

// The width or height of mip level `level` of a texture `size` texels across; never below 1.
inline UINT LevelSize(UINT size, UINT level)
{
    return std::max(size >> level, 1u);
}
} // namespace D3dLayer
