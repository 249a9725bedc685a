// Vesk::Physics::ICollidable: where the collision reports of a body or a geometry go (the graph's response
// targets implement it). The body passes its own collidable as target; an implementation ignores a call whose
// target is not itself.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class ICollidable
{
public:
    // Told from the receiver's side: the normal points away from the other body, and depth is the penetration
    // along it, positive while the shapes overlap.
    virtual Bool ReportCollision(ICollidable* target, ICollidable* ownGeometry, SInt32 ownSurfaceIndex,
                                 ICollidable* otherBody, ICollidable* otherGeometry, SInt32 otherSurfaceIndex,
                                 const Vector& position, const Vector& normal, Float depth) = 0;
    virtual ~ICollidable() = default;
};
} // namespace Vesk::Physics
