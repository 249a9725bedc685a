// A light object: a C3D_Object that carries a light of the host logic instead of a mesh item.
#pragma once

#include "app/view3d/c3d_object.h"

// The light data record of the 3D item interface; its address is the light's key in the host logic.
struct LightData;

class C3D_Licht : public C3D_Object
{
public:
    using C3D_Object::C3D_Object;

    double LightRange = 10.0; // the light receives 100 x the value
    int LightType = 0;
    std::array<double, 3> LightDirection{};
    double LightSpread = 1.0;
    LightData* LightHandle = nullptr;
};
