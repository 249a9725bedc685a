// The length of a full mip chain, which both recording devices give a texture created with zero levels.
#pragma once

#include "platform/win32/win_types.h"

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
} // namespace D3dLayer
