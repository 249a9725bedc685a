// Vesk::Physics::ISurface: an identity that colliding geometries carry; a contact holds the material of one pair
// of surfaces.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class ISurface
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual ~ISurface() = default;
};
} // namespace Vesk::Physics
