// The joint nodes: Vesk::Graph::Joint (abstract) holds two body nodes together with a constraint of the simulator,
// each at an anchor in its own frame; Vesk::Graph::BallJoint keeps the two anchors together and
// Vesk::Graph::HingeJoint in addition keeps the bodies' copies of a hinge axis aligned, optionally within angle
// limits. A side without a body node is held at the anchor given for it as a world point. The node makes and
// initialises the physics joint at Init (the body nodes must be initialised before it) and adds it to its island
// once per logic step; its own world transform is the island's current transform at that moment. In a step in which
// one of its body nodes has no body (it was de-initialised) the joint is left out; a body node initialised anew is
// bound with its new body.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/transform.h"
#include "engine/physics/graph/body_pair.h"
#include "engine/physics/graph/i_joint.h"

namespace Vesk::Physics
{
class IJoint;
}

namespace Vesk::Graph
{
class Joint : public Transform, public IJoint
{
public:
    explicit Joint(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    const IGenericNodeTarget<IBody>* GetBodyNodeTarget() const override { return &mBodies.target; }
    IGenericNodeTarget<IBody>* GetBodyNodeTarget() override { return &mBodies.target; }
    Bool SetBodyPosition(UInt32 index, const Math::Vector<Float>& position) override;
    const Math::Vector<Float>& GetBodyPosition(UInt32 index) const override { return mBodies.GetPosition(index); }
    Bool SetBodyInfluence(UInt32 index, Bool influence) override;
    Bool GetBodyInfluence(UInt32 index) const override { return mBodies.GetInfluence(index); }
    Bool SetSpringConstant(Float springConstant) override;
    Float GetSpringConstant() const override { return mSpringConstant; }
    Bool SetDampingConstant(Float dampingConstant) override;
    Float GetDampingConstant() const override { return mDampingConstant; }

    Physics::IJoint* GetPhysicsJoint() const { return mPhysicsJoint; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    // Makes the physics joint of the kind (reporting its failure); the rest of Init is the base's.
    virtual Bool CreatePhysicsJoint(IInitTracker* tracker) = 0;

    Physics::IJoint* mPhysicsJoint = nullptr;

private:
    void ResetJointFields();
    // Hands the side's body, anchor and influence to the physics joint.
    void BindBody(UInt32 side);

    BodyPair mBodies;
    Float mSpringConstant = 400000.0f;
    Float mDampingConstant = 8000.0f;
    UInt32 mStepStamp = 0xFFFFFFFF;
};

class BallJoint : public Joint, public IBallJoint
{
public:
    explicit BallJoint(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(IJoint, Joint);

protected:
    Bool CreatePhysicsJoint(IInitTracker* tracker) override;
};

class HingeJoint : public Joint, public IHingeJoint
{
public:
    explicit HingeJoint(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(IJoint, Joint);
    Bool SetHingeAxis(const Math::Vector<Float>& axis) override;
    const Math::Vector<Float>& GetHingeAxis() const override { return mHingeAxis; }
    Bool SetMinHingeAngle(Float angle) override;
    Float GetMinHingeAngle() const override { return mMinHingeAngle; }
    Bool SetMaxHingeAngle(Float angle) override;
    Float GetMaxHingeAngle() const override { return mMaxHingeAngle; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool CreatePhysicsJoint(IInitTracker* tracker) override;

private:
    void ResetHingeFields();

    Math::Vector<Float> mHingeAxis{1.0f, 0.0f, 0.0f, 0.0f};
    Float mMinHingeAngle;
    Float mMaxHingeAngle;
};
} // namespace Vesk::Graph
