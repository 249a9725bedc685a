// A reference from one record to a live 3D object: the object's ID and, once resolved, its index in the scene
// object's list (-1 or 0 until then).
#pragma once

#include <cstdint>

struct ObjectLink
{
    int ID = 0;
    std::int64_t ListIndex = 0;
};
