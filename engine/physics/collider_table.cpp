#include "engine/physics/collider_table.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collider_box_box.h"
#include "engine/physics/collider_box_sphere.h"
#include "engine/physics/collider_mesh_box.h"
#include "engine/physics/collider_mesh_sphere.h"
#include "engine/physics/collider_plane_box.h"
#include "engine/physics/collider_plane_mesh.h"
#include "engine/physics/collider_plane_sphere.h"
#include "engine/physics/collider_sphere_sphere.h"
#include "engine/physics/geometry.h"

namespace Vesk::Physics::Builtin
{
Bool ColliderTable::Init()
{
    Destroy();
    const struct
    {
        UInt32 low;
        UInt32 high;
        Collider* prototype;
    } entries[] = {
        {Geometry::kTypeSphere, Geometry::kTypeSphere, new ColliderSphereSphere(mSimulator)},
        {Geometry::kTypeSphere, Geometry::kTypePlane, new ColliderPlaneSphere(mSimulator)},
        {Geometry::kTypeSphere, Geometry::kTypeBox, new ColliderBoxSphere(mSimulator)},
        {Geometry::kTypeSphere, Geometry::kTypeMesh, new ColliderMeshSphere(mSimulator)},
        // A box or a mesh resting on a plane collides with it like a sphere does.
        {Geometry::kTypePlane, Geometry::kTypeBox, new ColliderPlaneBox(mSimulator)},
        {Geometry::kTypePlane, Geometry::kTypeMesh, new ColliderPlaneMesh(mSimulator)},
        {Geometry::kTypeBox, Geometry::kTypeBox, new ColliderBoxBox(mSimulator)},
        {Geometry::kTypeBox, Geometry::kTypeMesh, new ColliderMeshBox(mSimulator)},
    };
    for (const auto& entry : entries)
    {
        mPrototypes[entry.low][entry.high] = entry.prototype;
        mPrototypes[entry.high][entry.low] = entry.prototype;
    }
    return true;
}

Collider* ColliderTable::GetPrototype(UInt32 typeA, UInt32 typeB) const
{
    return typeA < kNumberOfTypes && typeB < kNumberOfTypes ? mPrototypes[typeA][typeB] : nullptr;
}

Collider* ColliderTable::Create(BodyShape* a, BodyShape* b)
{
    UInt32 low = a->geometry->GetType();
    UInt32 high = b->geometry->GetType();
    if (low > high)
    {
        const UInt32 swap = low;
        low = high;
        high = swap;
    }
    if (high >= kNumberOfTypes)
    {
        return nullptr;
    }
    Collider* collider = mPools[low][high];
    if (collider != nullptr)
    {
        mPools[low][high] = collider->next;
        if (collider->next != nullptr)
        {
            collider->next->previous = nullptr;
        }
        collider->next = nullptr;
        collider->previous = nullptr;
    }
    else if (mPrototypes[low][high] != nullptr)
    {
        collider = mPrototypes[low][high]->Clone();
    }
    if (collider != nullptr)
    {
        collider->SetShapes(a, b);
    }
    return collider;
}

void ColliderTable::Release(Collider* collider)
{
    UInt32 low = collider->GetGeometryType(0);
    UInt32 high = collider->GetGeometryType(1);
    if (low > high)
    {
        const UInt32 swap = low;
        low = high;
        high = swap;
    }
    Collider*& head = mPools[low][high];
    collider->previous = nullptr;
    collider->next = head;
    if (head != nullptr)
    {
        head->previous = collider;
    }
    head = collider;
}

Bool ColliderTable::Destroy()
{
    for (UInt32 low = 0; low < kNumberOfTypes; ++low)
    {
        for (UInt32 high = 0; high < kNumberOfTypes; ++high)
        {
            for (Collider* collider = mPools[low][high]; collider != nullptr;)
            {
                Collider* following = collider->next;
                delete collider;
                collider = following;
            }
            mPools[low][high] = nullptr;
        }
    }
    for (UInt32 low = 0; low < kNumberOfTypes; ++low)
    {
        for (UInt32 high = low; high < kNumberOfTypes; ++high)
        {
            delete mPrototypes[low][high];
            mPrototypes[low][high] = nullptr;
            mPrototypes[high][low] = nullptr;
        }
    }
    return true;
}
} // namespace Vesk::Physics::Builtin
