// Vesk::Physics::Builtin::ICollisionDetector: what an island needs of its collision detector. Once per step, after
// the bodies have moved, the island resets the detector, hands it its bodies and lets it collide them; the
// detector makes contact joints through the simulator (Simulator::CreateContactJoint, AddContactJoint), which land
// in the island being stepped.
//
// An island makes the built-in CollisionDetector unless another create function is bound (SetCreateFunction)
// when it initialises; tests bind detectors of their own this way.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Physics::Builtin
{
class Body;
class Simulator;

class ICollisionDetector
{
public:
    using CreateFunction = ICollisionDetector* (*)(Simulator& simulator);

    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual void Reset() = 0;
    // Returns the new number of bodies.
    virtual UInt32 AddBody(Body* body) = 0;
    virtual void Collide() = 0;
    virtual ~ICollisionDetector() = default;

    // Replaces the bound function (null unbinds) and returns the previous one.
    static CreateFunction SetCreateFunction(CreateFunction create);
    static CreateFunction GetCreateFunction();
};
} // namespace Vesk::Physics::Builtin
