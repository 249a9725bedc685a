// Vesk::Physics::Builtin::Spring: a force generator outside the constraint solver. Past its maximum length it
// pulls the anchors together, below its minimum it pushes them apart, in between it is slack; its damping acts on
// the bodies' velocities while it is stretched or compressed.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_spring.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class Body;

class Spring : public Object, public ISpring
{
public:
    explicit Spring(ISimulator* simulator);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool Init() override;

    // The island's current transform when the spring is added; its translation anchors a side without a body.
    virtual void SetIslandTransform(const Matrix* transform);
    virtual void ApplyForces();

    Bool SetParameters(Float springConstant, Float dampingConstant, Float minimumLength, Float maximumLength,
                       Bool affectForce, Bool affectTorque) override;
    Bool SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence) override;
    Bool RemoveBody(UInt32 index) override;

    void UpdateAnchors();
    Float GetLength() const { return mLength; }
    const Vector& GetDirection() const { return mDirection; }
    const Vector& GetWorldAnchor(UInt32 side) const { return mWorldAnchors[side]; }

private:
    Vector WorldAnchor(UInt32 side) const;
    void ApplySide(UInt32 side, const Vector& force);

    Float mSpringConstant = 0;
    Float mDampingConstant = 0;
    Float mMinimumLength = 0;
    Float mMaximumLength = 0;
    Bool mAffectForce = true;
    Bool mAffectTorque = true;
    Vector mIslandPosition = Vector(Vector::kZero);
    Body* mBodies[2] = {nullptr, nullptr};
    Vector mAnchors[2] = {Vector(Vector::kZero), Vector(Vector::kZero)};
    Bool mInfluence[2] = {true, true};
    Float mLength = 0;
    Vector mDirection = Vector(Vector::kZero);
    Vector mWorldAnchors[2] = {Vector(Vector::kZero), Vector(Vector::kZero)};
};
} // namespace Vesk::Physics::Builtin
