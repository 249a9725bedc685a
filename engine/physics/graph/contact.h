// Vesk::Graph::Contact: a node that sets the material of the contacts between two surfaces (surface nodes named by
// id, which must be initialised before it): friction, softness, bounce and slip. It registers a contact of the
// simulator for the surface pair at Init; the simulator finds it by that pair, so it is never added to an island.
// Changed values reach the physics contact at the next logic step.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node.h"
#include "engine/physics/graph/i_contact.h"

namespace Vesk::Physics
{
class IContact;
class IObject;
} // namespace Vesk::Physics

namespace Vesk::Graph
{
class Contact : public Node, public IContact
{
public:
    explicit Contact(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const IGenericNodeTarget<ISurface>* GetSurfaceNodeTarget() const override { return &mSurfaceTarget; }
    IGenericNodeTarget<ISurface>* GetSurfaceNodeTarget() override { return &mSurfaceTarget; }
    Bool SetStaticFrictionConstant(Float value) override { return Change(mStaticFrictionConstant, value); }
    Float GetStaticFrictionConstant() const override { return mStaticFrictionConstant; }
    Bool SetDynamicFrictionConstant(Float value) override { return Change(mDynamicFrictionConstant, value); }
    Float GetDynamicFrictionConstant() const override { return mDynamicFrictionConstant; }
    Bool SetRollingFrictionConstant(Float value) override { return Change(mRollingFrictionConstant, value); }
    Float GetRollingFrictionConstant() const override { return mRollingFrictionConstant; }
    Bool SetSpringConstant(Float value) override { return Change(mSpringConstant, value); }
    Float GetSpringConstant() const override { return mSpringConstant; }
    Bool SetDampingConstant(Float value) override { return Change(mDampingConstant, value); }
    Float GetDampingConstant() const override { return mDampingConstant; }
    Bool SetBounceFactor(Float value) override { return Change(mBounceFactor, value); }
    Float GetBounceFactor() const override { return mBounceFactor; }
    Bool SetBounceThreshold(Float value) override { return Change(mBounceThreshold, value); }
    Float GetBounceThreshold() const override { return mBounceThreshold; }
    Bool SetSlip(Float value) override { return Change(mSlip, value); }
    Float GetSlip() const override { return mSlip; }

    Physics::IContact* GetPhysicsContact() const { return mPhysicsContact; }
    // Whether a setter changed a value that the next logic step hands over.
    Bool AreParametersChanged() const { return mParametersChanged; }

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;

private:
    void ResetContactFields();
    // A NaN always counts as a change.
    Bool Change(Float& field, Float value);
    void UpdatePhysicsParameters();

    NodeArrayTarget<ISurface, 0, 2, 2> mSurfaceTarget;
    // The defaults are those of the simulator's default contact.
    Float mStaticFrictionConstant;
    Float mDynamicFrictionConstant;
    Float mRollingFrictionConstant;
    Float mSpringConstant;
    Float mDampingConstant;
    Float mBounceFactor;
    Float mBounceThreshold;
    Float mSlip;
    Physics::IObject* mPhysicsObject = nullptr;
    Physics::IContact* mPhysicsContact = nullptr;
    Bool mParametersChanged = false;
};
} // namespace Vesk::Graph
