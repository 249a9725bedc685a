// Vesk::Graph::Spring: a transform node that connects two body nodes, or one body node and its own place, with a
// spring of the simulator that pulls or pushes only while its length lies outside [minimum, maximum]. A side
// without a body node is anchored at the node's world position in each step. Unlike the joint nodes it hands every
// parameter change to its physics spring at once. As they do, it is left out of a step in which one of its body
// nodes has no body, and binds the new body of a body node initialised anew.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/transform.h"
#include "engine/physics/graph/body_pair.h"
#include "engine/physics/graph/i_spring.h"

namespace Vesk::Physics
{
class ISpring;
}

namespace Vesk::Graph
{
class Spring : public Transform, public ISpring
{
public:
    explicit Spring(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    const IGenericNodeTarget<IBody>* GetBodyNodeTarget() const override { return &mBodies.target; }
    IGenericNodeTarget<IBody>* GetBodyNodeTarget() override { return &mBodies.target; }
    Bool SetBodyPosition(UInt32 side, const Math::Vector<Float>& position) override;
    const Math::Vector<Float>& GetBodyPosition(UInt32 side) const override { return mBodies.GetPosition(side); }
    Bool SetBodyInfluence(UInt32 side, Bool influence) override;
    Bool GetBodyInfluence(UInt32 side) const override { return mBodies.GetInfluence(side); }
    Bool SetSpringConstant(Float value) override;
    Float GetSpringConstant() const override { return mSpringConstant; }
    Bool SetDampingConstant(Float value) override;
    Float GetDampingConstant() const override { return mDampingConstant; }
    Bool SetMinimumLength(Float value) override;
    Float GetMinimumLength() const override { return mMinimumLength; }
    Bool SetMaximumLength(Float value) override;
    Float GetMaximumLength() const override { return mMaximumLength; }
    Bool SetAffectForce(Bool affect) override;
    Bool GetAffectForce() const override { return mAffectForce; }
    Bool SetAffectTorque(Bool affect) override;
    Bool GetAffectTorque() const override { return mAffectTorque; }

    Physics::ISpring* GetPhysicsSpring() const { return mPhysicsSpring; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    // Each hands the stored values to an existing physics spring; true.
    Bool UpdatePhysicsBody(UInt32 side);
    Bool UpdatePhysicsBodies();
    Bool UpdatePhysicsParameters();

private:
    void ResetSpringFields();

    BodyPair mBodies;
    Float mSpringConstant = 0.0f;
    Float mDampingConstant = 0.0f;
    Float mMinimumLength = 0.0f;
    Float mMaximumLength = 0.0f;
    Bool mAffectForce = true;
    Bool mAffectTorque = true;
    Physics::ISpring* mPhysicsSpring = nullptr;
    UInt32 mStepStamp = 0xFFFFFFFF;
};
} // namespace Vesk::Graph
