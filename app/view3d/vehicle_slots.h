// The vehicles of the 3D views' placement and vehicle files: which numbers are vehicles, and a vehicle's slot k in
// their flat tables of ten slots each.
#pragma once

#include "app/view3d/c3d_engine.h"

#include <cstddef>

inline bool IsVehicle(int n)
{
    return n >= 0 && n < C3D_Engine::kVehicles;
}

inline size_t Slot(int n, int k)
{
    return static_cast<size_t>(n) * 10 + static_cast<size_t>(k);
}
