// The Direct3D 11 topology of an engine primitive type, shared by the two drawables.
#pragma once

#include "engine/base/enums.h"
#include "platform/d3d/d3d11_types.h"

namespace Vesk::Video::Dx111
{
// False for the types Direct3D 11 cannot draw (LINE_LOOP, TRIANGLE_FAN) and unknown values.
inline Bool GetDxTopology(IEnums::PrimitiveType type, D3D11_PRIMITIVE_TOPOLOGY& topology)
{
    using P = IEnums::PrimitiveType;
    switch (type)
    {
    case P::POINTS:
        topology = D3D11_PRIMITIVE_TOPOLOGY_POINTLIST;
        return true;
    case P::LINE_STRIP:
        topology = D3D11_PRIMITIVE_TOPOLOGY_LINESTRIP;
        return true;
    case P::LINES:
        topology = D3D11_PRIMITIVE_TOPOLOGY_LINELIST;
        return true;
    case P::TRIANGLE_STRIP:
        topology = D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP;
        return true;
    case P::TRIANGLES:
        topology = D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST;
        return true;
    default:
        return false;
    }
}
} // namespace Vesk::Video::Dx111
