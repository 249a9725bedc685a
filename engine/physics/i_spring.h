// Vesk::Physics::ISpring: a spring between two anchor points (on up to two bodies) that pulls or pushes only while
// its length is outside [minimum, maximum].
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class IBody;

class ISpring
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual Bool SetParameters(Float springConstant, Float dampingConstant, Float minimumLength, Float maximumLength,
                               Bool affectForce, Bool affectTorque) = 0;
    // The anchor is in the body's frame; a side without a body is anchored where the island placed the spring.
    virtual Bool SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence) = 0;
    virtual Bool RemoveBody(UInt32 index) = 0;
    virtual ~ISpring() = default;
};
} // namespace Vesk::Physics
