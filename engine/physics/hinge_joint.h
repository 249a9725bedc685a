// Vesk::Physics::Builtin::HingeJoint: the three ball rows, two rows that keep the bodies' copies of the hinge
// axis aligned, and, while the hinge angle is at or past a limit, a sixth row that lets the constraint force only
// push the angle back.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_hinge_joint.h"
#include "engine/physics/joint.h"

namespace Vesk::Physics::Builtin
{
class HingeJoint : public Joint, public IHingeJoint
{
public:
    explicit HingeJoint(ISimulator* simulator);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    VESK_INTERFACE_ACCESS_IS_THIS(IJoint, Joint);

    Bool BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                   WorkVector<Float>& hi, WorkVector<SInt32>& findex) override;
    Bool CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount) override;
    // The rotation of body 1 relative to body 0 about the axis, in [-pi, pi].
    virtual Float GetHingeAngle() const;

    Bool SetHingeAxis(const Vector& axis) override;
    const Vector& GetHingeAxis() const override { return mAxis; }
    Bool SetMinHingeAngle(Float angle) override;
    Float GetMinHingeAngle() const override { return mMinAngle; }
    Bool SetMaxHingeAngle(Float angle) override;
    Float GetMaxHingeAngle() const override { return mMaxAngle; }

    // 0 none, 1 at or below the minimum, 2 at or above the maximum.
    SInt32 GetLimitState() const { return mLimitState; }
    Float GetLimitError() const { return mLimitError; }

private:
    Bool HasAxis() const;

    Vector mAxis = Vector(Vector::kZero);
    Float mMinAngle;
    Float mMaxAngle;
    UInt32 mRows = 5;
    UInt32 mUnbounded = 5;
    SInt32 mLimitState = 0;
    Float mLimitError = 0;
};
} // namespace Vesk::Physics::Builtin
