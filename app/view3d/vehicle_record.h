// One vehicle's (or one trailer unit's) record in the 3D scene object: which stored scene objects belong to it, the
// live objects that follow its driving line, and its pose and colour at the current step.
#pragma once

#include "app/view3d/object_link.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <vector>

struct VehicleRecord
{
    static constexpr int kObjectSlots = 100;

    int Active = 0;
    int VehicleKind = 0;
    std::array<double, 3> Pos{};
    std::array<double, 3> Angles{}; // degrees: roll, pitch, heading
    double Speed = 0;               // m/s at the current step
    std::array<int, kObjectSlots> ObjectMember{};
    std::vector<ObjectLink> AttachedObjects;
    int LastMember = 0;
    std::array<int, 3> Colour{}; // r, g, b
    CString Text;

    bool operator==(const VehicleRecord&) const = default;
};
