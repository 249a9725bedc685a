// Vesk::Physics::IHingeJoint: a ball joint that also keeps the bodies' copies of a hinge axis aligned and can
// limit the rotation angle about it (radians; infinite limits by default).
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_joint.h"

namespace Vesk::Physics
{
class IHingeJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IJoint, Joint);
    // Stored normalised with w = 0; the same vector is read in each body's frame.
    virtual Bool SetHingeAxis(const Vector& axis) = 0;
    virtual const Vector& GetHingeAxis() const = 0;
    virtual Bool SetMinHingeAngle(Float angle) = 0;
    virtual Float GetMinHingeAngle() const = 0;
    virtual Bool SetMaxHingeAngle(Float angle) = 0;
    virtual Float GetMaxHingeAngle() const = 0;
    virtual ~IHingeJoint() = default;
};
} // namespace Vesk::Physics
