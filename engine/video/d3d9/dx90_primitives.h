// The Direct3D 9 primitive of an engine primitive type and the number of primitives that n vertices or indices
// make. Direct3D 9 has no line loop.
#pragma once

#include "engine/base/enums.h"
#include "platform/d3d/dx9_types.h"

namespace Vesk::Video::Dx90
{
// False for LINE_LOOP and unknown types. Strips and fans of fewer than two elements, a line strip of none, make no
// primitive (0), never a wrapped count.
inline Bool GetDxPrimitive(IEnums::PrimitiveType type, UInt32 n, D3DPRIMITIVETYPE& primitive, UInt32& count)
{
    switch (type)
    {
    case IEnums::PrimitiveType::POINTS:
        primitive = D3DPT_POINTLIST;
        count = n;
        return true;
    case IEnums::PrimitiveType::LINE_STRIP:
        primitive = D3DPT_LINESTRIP;
        count = n >= 1 ? n - 1 : 0;
        return true;
    case IEnums::PrimitiveType::LINES:
        primitive = D3DPT_LINELIST;
        count = n / 2;
        return true;
    case IEnums::PrimitiveType::TRIANGLE_STRIP:
        primitive = D3DPT_TRIANGLESTRIP;
        count = n >= 2 ? n - 2 : 0;
        return true;
    case IEnums::PrimitiveType::TRIANGLE_FAN:
        primitive = D3DPT_TRIANGLEFAN;
        count = n >= 2 ? n - 2 : 0;
        return true;
    case IEnums::PrimitiveType::TRIANGLES:
        primitive = D3DPT_TRIANGLELIST;
        count = n / 3;
        return true;
    default:
        return false;
    }
}
} // namespace Vesk::Video::Dx90
