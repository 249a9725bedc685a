// Vesk::Physics::IContact: the material of one pair of surfaces: friction, softness of the normal row, bounce and
// slip. Its surfaces must be set before Init, which registers it with the simulator under the pair's key.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class ISurface;

class IContact
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // False for an index above 1.
    virtual Bool SetSurface(UInt32 index, ISurface* surface) = 0;
    // Null for an empty slot or an index above 1.
    virtual ISurface* GetSurface(UInt32 index) const = 0;
    // The friction coefficient of the contact rows.
    virtual Bool SetStaticFrictionConstant(Float value) = 0;
    virtual Float GetStaticFrictionConstant() const = 0;
    // Stored and returned only.
    virtual Bool SetDynamicFrictionConstant(Float value) = 0;
    virtual Float GetDynamicFrictionConstant() const = 0;
    virtual Bool SetRollingFrictionConstant(Float value) = 0;
    virtual Float GetRollingFrictionConstant() const = 0;
    virtual Bool SetSpringConstant(Float value) = 0;
    virtual Float GetSpringConstant() const = 0;
    virtual Bool SetDampingConstant(Float value) = 0;
    virtual Float GetDampingConstant() const = 0;
    virtual Bool SetBounceFactor(Float value) = 0;
    virtual Float GetBounceFactor() const = 0;
    virtual Bool SetBounceThreshold(Float value) = 0;
    virtual Float GetBounceThreshold() const = 0;
    // The constraint force mixing of the friction rows.
    virtual Bool SetSlip(Float value) = 0;
    virtual Float GetSlip() const = 0;
    virtual ~IContact() = default;
};
} // namespace Vesk::Physics
