// Vesk::Physics::IField: a force field that pushes every body of matching groups along a direction, with a
// strength from a constant, a linear and a quadratic factor of the inverse distance to its centre or plane.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class IField
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // ACCELERATION scales the strength by each body's mass; FORCE applies it as it is.
    virtual Bool SetType(IEnums::FieldType type) = 0;
    virtual IEnums::FieldType GetType() const = 0;
    // Bit n stands for group n; the field acts on bodies whose trigger groups share a bit.
    virtual Bool SetInfluenceGroups(UInt32 groups) = 0;
    virtual UInt32 GetInfluenceGroups() const = 0;
    virtual Bool SetFactors(Float constant, Float linear, Float quadratic) = 0;
    virtual ~IField() = default;
};
} // namespace Vesk::Physics
