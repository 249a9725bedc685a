// A vector's component by axis number (0 x, 1 y, 2 z), for the nodes that lay out or size their boxes one axis at a
// time.
#pragma once

#include "engine/base/vector.h"

namespace Vesk::Graph
{
inline Float& AxisComponent(Math::Vector<Float>& v, UInt32 axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

inline Float AxisComponent(const Math::Vector<Float>& v, UInt32 axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
} // namespace Vesk::Graph
