// ODE's collision geometry as the outside reference of the collider tests and the collision benchmark: engine
// poses turned into ODE geoms, and ODE's contacts turned into the engine's conventions. ODE's normal points from
// the second geom towards the first and its depth is the positive penetration; the engine's normal points from
// shape 1 towards shape 2 and its depth is the negated penetration, so for dCollide(shape 1, shape 2) both flip.
#pragma once

#include "engine/physics/tests/collision_values.h"
#include "engine/physics/tests/ode_reference.h"

#include <random>

namespace Vesk::Physics::Builtin::Testing
{
inline void RandomRotation(std::mt19937& random, Double q[4])
{
    std::normal_distribution<Double> normal;
    Double length = 0;
    for (UInt32 i = 0; i < 4; ++i)
    {
        q[i] = normal(random);
        length += q[i] * q[i];
    }
    length = std::sqrt(length);
    for (UInt32 i = 0; i < 4; ++i)
    {
        q[i] /= length;
    }
}

// Places the geom at the engine pose (its rotation as stored in the matrix).
inline void SetOdePose(dGeomID geom, const Matrix& pose)
{
    dGeomSetPosition(geom, pose.Get(0, 3), pose.Get(1, 3), pose.Get(2, 3));
    dMatrix3 r;
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            r[row * 4 + column] = pose.Get(row, column);
        }
        r[row * 4 + 3] = 0;
    }
    dGeomSetRotation(geom, r);
}

// ODE's contacts of the pair in the engine's conventions.
inline std::vector<ContactValues> OdeContacts(dGeomID first, dGeomID second)
{
    dContactGeom geoms[16];
    const int count = dCollide(first, second, 16, geoms, sizeof(dContactGeom));
    std::vector<ContactValues> contacts;
    for (int i = 0; i < count; ++i)
    {
        const dContactGeom& g = geoms[i];
        contacts.push_back(
            {nullptr, nullptr,
             Vector(static_cast<Float>(g.pos[0]), static_cast<Float>(g.pos[1]), static_cast<Float>(g.pos[2]), 1),
             Vector(static_cast<Float>(-g.normal[0]), static_cast<Float>(-g.normal[1]),
                    static_cast<Float>(-g.normal[2]), 0),
             static_cast<Float>(-g.depth), 0});
    }
    return contacts;
}
} // namespace Vesk::Physics::Builtin::Testing
