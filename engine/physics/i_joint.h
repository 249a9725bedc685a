// Vesk::Physics::IJoint: a constraint between up to two bodies, with its softness (a spring and a damping
// constant) and, per side, a body, an anchor and an influence flag.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class IBody;

class IJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual Bool SetSpringAndDamping(Float springConstant, Float dampingConstant) = 0;
    // Side 0 or 1. The anchor is in the body's frame (w = 1), or a world point without a body; a side without
    // influence receives no constraint force.
    virtual Bool SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence) = 0;
    virtual Bool RemoveBody(UInt32 index) = 0;
    virtual ~IJoint() = default;
};
} // namespace Vesk::Physics
