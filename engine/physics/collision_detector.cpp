#include "engine/physics/collision_detector.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/geometry.h"

#include <algorithm>

namespace Vesk::Physics::Builtin
{
namespace
{
// Ascending keys; a NaN key (from a NaN bounding sphere) sorts after every number, so the order stays total.
// Events of equal keys keep the order in which they were added.
bool EventKeyLess(const CollisionDetector::SweepEvent& a, const CollisionDetector::SweepEvent& b)
{
    const Bool nanA = a.key != a.key;
    const Bool nanB = b.key != b.key;
    if (nanA || nanB)
    {
        return !nanA && nanB;
    }
    return a.key < b.key;
}
} // namespace

CollisionDetector::~CollisionDetector()
{
    delete mTable;
}

Bool CollisionDetector::Init()
{
    if (mTable == nullptr)
    {
        mTable = new ColliderTable(mSimulator);
    }
    return mTable->Init();
}

Bool CollisionDetector::DeInit()
{
    mEvents.Empty();
    mPairs.Empty();
    mColliders.Empty();
    mBodies.Empty();
    delete mTable;
    mTable = nullptr;
    return true;
}

void CollisionDetector::Reset()
{
    mEvents.Clear();
    mPairs.Clear();
    mBodies.Clear();
    mColliders.Clear();
}

UInt32 CollisionDetector::AddBody(Body* body)
{
    mBodies.Add(body);
    return static_cast<UInt32>(mBodies.GetCount());
}

void CollisionDetector::Collide()
{
    for (Body* body : mBodies)
    {
        const Float d = body->GetBoundingSphereCentre().GetLength();
        const Float r = body->GetBoundingSphereRadius();
        if (r != 0)
        {
            mEvents.Add({body, d - r, SweepEvent::kBegin});
            mEvents.Add({body, d + r, SweepEvent::kEnd});
        }
        else
        {
            mEvents.Add({body, d, SweepEvent::kPoint});
        }
        body->next = nullptr;
        body->previous = nullptr;
    }
    mBodies.Clear();
    if (mEvents.GetCount() > 1)
    {
        std::stable_sort(mEvents.GetItems(), mEvents.GetItems() + mEvents.GetCount(), &EventKeyLess);
    }
    Sweep();
    mEvents.Clear();

    for (const Pair& pair : mPairs)
    {
        mShapeLists[0].Clear();
        mShapeLists[1].Clear();
        CollectShapes(pair.first, mShapeLists[0]);
        CollectShapes(pair.second, mShapeLists[1]);
        for (BodyShape* a : mShapeLists[0])
        {
            for (BodyShape* b : mShapeLists[1])
            {
                const Body* bodyA = a->body;
                const Body* bodyB = b->body;
                if (bodyA == nullptr || bodyB == nullptr)
                {
                    continue;
                }
                if ((bodyA->GetTriggerGroups() & bodyB->GetResponseGroups()) != 0 ||
                    (bodyA->GetResponseGroups() & bodyB->GetTriggerGroups()) != 0)
                {
                    mColliders.Add(mTable->Create(a, b));
                }
            }
        }
    }
    for (Collider* collider : mColliders)
    {
        if (collider != nullptr)
        {
            collider->Collide();
            mTable->Release(collider);
        }
    }
}

void CollisionDetector::Sweep()
{
    Body* head = nullptr;
    for (const SweepEvent& event : mEvents)
    {
        Body* body = event.body;
        switch (event.kind)
        {
        case SweepEvent::kBegin:
            for (Body* active = head; active != nullptr; active = active->next)
            {
                TestAgainstActive(body, active);
            }
            body->previous = nullptr;
            body->next = head;
            if (head != nullptr)
            {
                head->previous = body;
            }
            head = body;
            break;
        case SweepEvent::kEnd:
            // Only a body in the list: with NaN keys an end may come before its begin.
            if (body != head && body->previous == nullptr)
            {
                break;
            }
            if (body->previous != nullptr)
            {
                body->previous->next = body->next;
            }
            else
            {
                head = body->next;
            }
            if (body->next != nullptr)
            {
                body->next->previous = body->previous;
            }
            body->next = nullptr;
            body->previous = nullptr;
            break;
        default:
            for (Body* active = head; active != nullptr; active = active->next)
            {
                TestAgainstActive(body, active);
            }
            break;
        }
    }
    for (Body* body = head; body != nullptr;)
    {
        Body* following = body->next;
        body->next = nullptr;
        body->previous = nullptr;
        body = following;
    }
}

void CollisionDetector::TestAgainstActive(Body* body, Body* active)
{
    if (body == active)
    {
        return;
    }
    const Float reach = body->GetBoundingSphereRadius() + active->GetBoundingSphereRadius();
    if (CollisionMath::LengthSquared3(body->GetBoundingSphereCentre() - active->GetBoundingSphereCentre()) -
            reach * reach <
        0)
    {
        mPairs.Add({body, active});
    }
}

void CollisionDetector::CollectShapes(Body* body, Array<BodyShape*>& shapes)
{
    for (SInt32 i = 0; i < body->GetNumberOfShapes(); ++i)
    {
        BodyShape* shape = body->GetShape(i);
        // A geometry that is not one of ours has no type code to pair by.
        if (shape->geometry != nullptr)
        {
            shapes.Add(shape);
        }
    }
    for (SInt32 i = 0; i < body->GetNumberOfChildren(); ++i)
    {
        CollectShapes(body->GetChild(i), shapes);
    }
}
} // namespace Vesk::Physics::Builtin
