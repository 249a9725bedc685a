// Vesk::Physics::Builtin::BallJoint: three unbounded rows that make the two world anchors coincide.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_ball_joint.h"
#include "engine/physics/joint.h"

namespace Vesk::Physics::Builtin
{
class BallJoint : public Joint, public IBallJoint
{
public:
    explicit BallJoint(ISimulator* simulator);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    VESK_INTERFACE_ACCESS_IS_THIS(IJoint, Joint);

    Bool BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                   WorkVector<Float>& hi, WorkVector<SInt32>& findex) override;
    Bool CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount) override;

    // Rows 0 to 2 of this joint's blocks from offset o: the velocity of anchor 0 minus that of anchor 1, with a
    // target that closes the distance between the world anchors. Shared with the hinge joint.
    static void BuildBallRows(Joint& joint, JacobianBlock& block0, JacobianBlock& block1, Float fps,
                              WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                              WorkVector<Float>& hi, WorkVector<SInt32>& findex);
};
} // namespace Vesk::Physics::Builtin
