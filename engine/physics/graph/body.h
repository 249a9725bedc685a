// Vesk::Graph::Body: the transform node that puts a rigid body of the simulator into a graph. Its own transform
// gives the body's starting place below its parent; from then on its subtree is shown where the simulator moved the
// body. It creates the physics body at Init, hands it to the current island once per logic step (the colliders,
// joints, springs and nested bodies below it attach to it while it is on top of the island's body stack), places it
// again from the graph when the graph moved it or the island's time ran back, and keeps the collisions that the
// simulator reports for host logic to read until the next logic step.
//
// Vesk::Graph::BodyResponseTarget is the body's collision report target; CollisionRecord one reported contact.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/transform.h"
#include "engine/physics/graph/i_body.h"
#include "engine/physics/i_collidable.h"

#include <memory>
#include <vector>

namespace Vesk::Graph
{
class Body;

struct CollisionRecord
{
    Math::Vector<Float> position{0.0f, 0.0f, 0.0f, 1.0f};
    // Away from the other body; depth positive while overlapping.
    Math::Vector<Float> normal{0.0f, 0.0f, 0.0f, 0.0f};
    Float depth = 0.0f;
    SInt32 ownSurfaceIndex = 0;
    SInt32 otherSurfaceIndex = 0;
    IBody* ownBody = nullptr;
    IBody* otherBody = nullptr;
    ICollider* ownCollider = nullptr;
    ICollider* otherCollider = nullptr;
};

class BodyResponseTarget : public Physics::ICollidable
{
public:
    explicit BodyResponseTarget(Body* owner) : mOwner(owner) {}
    // False for a report meant for another target; else the owner's record of it.
    Bool ReportCollision(Physics::ICollidable* target, Physics::ICollidable* ownGeometry, SInt32 ownSurfaceIndex,
                         Physics::ICollidable* otherBody, Physics::ICollidable* otherGeometry, SInt32 otherSurfaceIndex,
                         const Physics::Vector& position, const Physics::Vector& normal, Float depth) override;
    IBody* GetBody() const;

private:
    Body* mOwner;
};

class Body : public Transform, public IBody
{
public:
    explicit Body(const IFactory* factory);
    ~Body() override;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);

    Bool SetTriggerGroups(UInt32 groups) override;
    UInt32 GetTriggerGroups() const override { return mTriggerGroups; }
    Bool SetResponseGroups(UInt32 groups) override;
    UInt32 GetResponseGroups() const override { return mResponseGroups; }
    Bool SetMass(Float mass) override;
    Float GetMass() const override { return mMass; }
    Bool SetInverseMass(Float inverseMass) override;
    Float GetInverseMass() const override { return mInverseMass; }
    Bool SetDragCoefficient(Float coefficient) override;
    Float GetDragCoefficient() const override { return mDragCoefficient; }
    Bool SetSize(const Math::Vector<Float>& size) override;
    const Math::Vector<Float>& GetSize() const override { return mSize; }
    Bool SetForceEffectEnabled(Bool enabled) override;
    Bool IsForceEffectEnabled() const override { return mForceEffectEnabled; }
    Bool SetTorqueEffectEnabled(Bool enabled) override;
    Bool IsTorqueEffectEnabled() const override { return mTorqueEffectEnabled; }
    Bool SetCollisionEffectEnabled(Bool enabled) override;
    Bool IsCollisionEffectEnabled() const override { return mCollisionEffectEnabled; }
    Bool SetCollisionReportingEnabled(Bool enabled) override;
    Bool IsCollisionReportingEnabled() const override { return mCollisionReportingEnabled; }

    Bool AddLocalForceAtLocalPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddForceAtLocalPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLocalForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLocalLinearForceAtLocalPosition(const Math::Vector<Float>& position,
                                            const Math::Vector<Float>& force) override;
    Bool AddLinearForceAtLocalPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLocalLinearForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLinearForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLocalAngularForceAtLocalPosition(const Math::Vector<Float>& position,
                                             const Math::Vector<Float>& force) override;
    Bool AddAngularForceAtLocalPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddLocalAngularForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Bool AddAngularForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) override;
    Math::Vector<Float> GetLinearMomentum() const override;
    Math::Vector<Float> GetAngularMomentum() const override;
    Math::Vector<Float> GetLinearVelocity() const override;
    Math::Vector<Float> GetAngularVelocity() const override;

    UInt32 GetNumberOfCollisions() const override { return mNumberOfCollisions; }
    const Math::Vector<Float>* GetCollisionPosition(UInt32 index) const override;
    const Math::Vector<Float>* GetCollisionNormal(UInt32 index) const override;
    Float GetCollisionDepth(UInt32 index) const override;
    IBody* GetCollisionBody(UInt32 index, UInt32 side) const override;
    ICollider* GetCollisionCollider(UInt32 index, UInt32 side) const override;
    SInt32 GetCollisionSurfaceIndex(UInt32 index, UInt32 side) const override;
    IBody* GetCollisionOtherBody(UInt32 index) const override;
    Math::Vector<Float> GetCollisionResolution(const IBody* otherBody, Float tolerance) const override;

    const Math::Matrix<Float>& GetBodyTransform() const override { return mBodyMatrix; }
    Math::Matrix<Float>& GetBodyTransform() override { return mBodyMatrix; }
    UInt32 GetNumberOfPhysicsBodies() const override { return 1; }
    Physics::IBody* GetPhysicsBody(UInt32 index) const override { return mPhysicsBody; }

    // The owner's part of a collision report: false while reporting is disabled.
    Bool AddCollisionRecord(const CollisionRecord& record);

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    void ResetBodyFields();
    // Places the body from the graph where the graph drives it (see body.cpp).
    void SynchroniseTransform(IProcessTracker* tracker, Bool reset);
    void PushBodyState(IProcessTracker* tracker);
    void PopBodyState(IProcessTracker* tracker);
    const CollisionRecord* GetRecord(UInt32 index) const;

    UInt32 mTriggerGroups;
    UInt32 mResponseGroups;
    Float mMass;
    Float mInverseMass;
    Float mDragCoefficient;
    Math::Vector<Float> mSize{1.0f, 1.0f, 1.0f, 0.0f};
    Bool mForceEffectEnabled;
    Bool mTorqueEffectEnabled;
    Bool mCollisionEffectEnabled;
    Bool mCollisionReportingEnabled;
    Physics::IBody* mPhysicsBody = nullptr;
    Math::Matrix<Float> mBodyMatrix;
    std::unique_ptr<BodyResponseTarget> mResponseTarget;
    // A pool that only grows: a step allocates only when it has more reports than any step before.
    std::vector<std::unique_ptr<CollisionRecord>> mRecords;
    UInt32 mNumberOfCollisions = 0;
    UInt32 mStepStamp = 0xFFFFFFFF;
    Bool mVisitedInThisStep = false;
};
} // namespace Vesk::Graph
