// Test support of the collision tests: shapes placed by hand (a shape record updated by its geometry for a given
// world transform, with no body behind it) and one run of the pair collider for two of them, whose contacts come
// back as plain values.
#pragma once

#include "engine/physics/body_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/geometry.h"
#include "engine/physics/island.h"
#include "engine/physics/simulator.h"
#include "engine/physics/tests/collision_values.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace Vesk::Physics::Builtin::Testing
{
class CollisionFixture : public testing::Test
{
protected:
    CollisionFixture() : mTable(&mSimulator)
    {
        mSimulator.Init();
        mTable.Init();
        // The default island takes the contacts once it has a time step.
        mSimulator.GetDefaultIsland()->SetTime(0, 1.0 / 60);
        mSimulator.SetCurrentIsland(nullptr);
    }
    ~CollisionFixture() override
    {
        mTable.Destroy();
        mSimulator.DeInit();
    }

    // A shape of the geometry at the world transform (a rigid motion, or with a scale for meshes) with the scale.
    BodyShape& Place(Geometry& geometry, const Matrix& world, const Vector& scale = Vector(1, 1, 1, 0))
    {
        BodyShape& shape = mShapes.emplace_back();
        shape.geometry = &geometry;
        shape.SetScale(scale);
        shape.SetSurfaces(nullptr, 0);
        const Vector zero(Vector::kZero);
        geometry.UpdateShape(shape, world, zero, zero);
        return shape;
    }

    // The pair's contacts (none when the table has no collider for the pair), in the order they were made.
    std::vector<ContactValues> Collide(BodyShape& a, BodyShape& b)
    {
        Island* island = mSimulator.GetDefaultIsland();
        island->BeginStep();
        std::vector<ContactValues> contacts;
        Collider* collider = mTable.Create(&a, &b);
        if (collider == nullptr)
        {
            return contacts;
        }
        collider->Collide();
        mTable.Release(collider);
        for (SInt32 i = 0; i < island->GetNumberOfContacts(); ++i)
        {
            const ContactJoint* joint = island->GetContactJoint(i);
            contacts.push_back({joint->GetShape(0), joint->GetShape(1), joint->GetPoint(), joint->GetNormal(),
                                joint->GetDepth(), joint->GetSurfaceIndex(1)});
        }
        return contacts;
    }

    static Matrix At(Float x, Float y, Float z)
    {
        Matrix m;
        m.SetTranslationComponent(x, y, z);
        return m;
    }

    Simulator mSimulator;
    ColliderTable mTable;
    std::deque<BodyShape> mShapes;
};

#define EXPECT_VECTOR_NEAR(actual, ex, ey, ez, tolerance)                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        EXPECT_NEAR((actual).x, (ex), (tolerance));                                                                    \
        EXPECT_NEAR((actual).y, (ey), (tolerance));                                                                    \
        EXPECT_NEAR((actual).z, (ez), (tolerance));                                                                    \
    } while (false)
} // namespace Vesk::Physics::Builtin::Testing
