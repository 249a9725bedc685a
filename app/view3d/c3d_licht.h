// A light object: a C3D_Object that carries a light of the host logic instead of a mesh item.
#pragma once

#include "app/view3d/c3d_object.h"

// The light data record of the 3D item interface; its address is the light's key in the host logic.
struct LightData;

class C3D_Licht : public C3D_Object
{
public:
    using C3D_Object::C3D_Object;

    // Deletes the light record, then the item as a plain object does.
    int RemoveItem() override;
    // Writes the light record only: the position (relative to the vehicle it follows, else to the parent, on the
    // terrain), range, and for a spot light its direction and spread. Nothing without a light record.
    void ApplyToItem() override;
    // The lamp bulb's scale in the light record; returns the record (null without one).
    virtual LightData* SetLightValue(double v);
    // Replaces the light record by a new one of the host logic; 0 when no host logic runs.
    int CreateLight(const CString& lightPath, int type);

    double LightRange = 10.0; // the light receives 100 x the value
    int LightType = 0;
    std::array<double, 3> LightDirection{};
    double LightSpread = 1.0;
    LightData* LightHandle = nullptr;
};
