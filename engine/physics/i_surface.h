// Vesk::Physics::ISurface: an identity that colliding geometries carry; a contact holds the material of one pair
// of surfaces.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class ISurface
{
public:
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual ~ISurface() = default;
};
} // namespace Vesk::Physics
