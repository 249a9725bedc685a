// Vesk::Physics::Builtin::ContactJoint: one contact point of a step. The collision detector fills it (shapes,
// bodies, point, normal from side 0 toward side 1, depth as the signed distance, negative while overlapping) and
// the island solves it: one normal row that only pushes, and with friction two tangential rows bounded by the
// friction coefficient times the normal row's force. The parameters come from the contact of the two surfaces.
// The island makes contact joints itself and pools them.
#pragma once

#include "engine/physics/joint.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;
class Contact;

class ContactJoint : public Joint
{
public:
    explicit ContactJoint(ISimulator* simulator);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                   WorkVector<Float>& hi, WorkVector<SInt32>& findex) override;
    // Rolling friction first, then the constraint forces.
    Bool ApplyConstraintForces(const WorkVector<Float>& lambda) override;
    Bool CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount) override;

    // Filling by the collision detector: the constraint bodies are the shapes' root bodies, the second references
    // their owning bodies. Marks the joint active.
    void Fill(BodyShape* shape0, BodyShape* shape1, Contact* contact, const Vector& point, const Vector& normal,
              Float depth, UInt32 surfaceIndex0, UInt32 surfaceIndex1);
    void SetActive(Bool active) { SetContactActive(active); }
    // The mesh colliders keep the shallower depth when they merge two contacts at one place.
    void SetDepth(Float depth) { mDepth = depth; }

    BodyShape* GetShape(UInt32 side) const { return mShapes[side]; }
    Contact* GetContact() const { return mContact; }
    const Vector& GetPoint() const { return mPoint; }
    const Vector& GetNormal() const { return mNormal; }
    Float GetDepth() const { return mDepth; }
    UInt32 GetSurfaceIndex(UInt32 side) const { return mSurfaceIndices[side]; }

private:
    BodyShape* mShapes[2] = {nullptr, nullptr};
    Contact* mContact = nullptr;
    Vector mPoint = Vector(Vector::kZero);
    Vector mNormal = Vector(Vector::kZero);
    Float mDepth = 0;
    UInt32 mSurfaceIndices[2] = {0, 0};
    Float mFriction = 0;
    UInt32 mRows = 1;
    UInt32 mUnbounded = 0;
};
} // namespace Vesk::Physics::Builtin
