// Vesk::Physics::Builtin::Body: the rigid body of the built-in simulator. It keeps mass and a box-shaped inertia,
// position and orientation, momenta and velocities, force and torque accumulators, a quadratic drag, collision
// groups and four effect flags.
//
// Every tick the island clears its shapes, children and joints (PushBody); colliders add shapes, bodies pushed
// inside it become its children, joints add themselves. When its island steps it integrates its motion
// (semi-implicit Euler on the momenta), writes its world transform into the graph node's matrix (the transform
// output, not owned), moves its shapes and children along and recomputes its bounding volumes.
//
// The body has no gravity of its own: a constant acceleration comes from a field. Only the stepping thread
// touches a body.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/base/quaternion.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/i_body.h"
#include "engine/physics/object.h"
#include "engine/physics/work_vector.h"

namespace Vesk::Physics::Builtin
{
class Joint;

class Body : public Object, public IBody
{
public:
    using Quaternion = Math::Quaternion<Float>;

    explicit Body(ISimulator* simulator);
    ~Body() override;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    // Computes the inertia from the mass and size set before.
    Bool Init() override;

    virtual Bool ClearJoints();
    // Advances the motion by h: momenta from the accumulated force and torque, velocities from the momenta,
    // position and orientation from the velocities; then writes the transform output and updates the shapes.
    virtual Bool Integrate(Float h);
    virtual Bool ClearForceAndTorque();
    virtual Bool ApplyDrag();
    virtual Bool StoreAppliedForce();
    virtual Matrix* GetTransformOutput() const { return mTransformOutput; }
    // The inverse of the transform output, computed at most once per tick.
    virtual const Matrix& GetInverseTransform();

    Bool SetTriggerGroups(UInt32 groups) override { return Store(mTriggerGroups, groups); }
    UInt32 GetTriggerGroups() const override { return mTriggerGroups; }
    Bool SetResponseGroups(UInt32 groups) override { return Store(mResponseGroups, groups); }
    UInt32 GetResponseGroups() const override { return mResponseGroups; }
    Bool SetForceEffectEnabled(Bool enabled) override { return Store(mForceEffect, enabled); }
    Bool IsForceEffectEnabled() const final { return mForceEffect; }
    Bool SetTorqueEffectEnabled(Bool enabled) override { return Store(mTorqueEffect, enabled); }
    Bool IsTorqueEffectEnabled() const final { return mTorqueEffect; }
    Bool ClearGeometries() override;
    Bool ClearChildren() override;
    Bool AddGeometry(IGeometry* geometry, IBody* rootBody, ISurface* const* surfaces, UInt32 count,
                     const Matrix& localTransform, const Vector& scale) override;
    Bool SetParent(IBody* parent) override;
    IBody* GetParent() const override { return mParent; }
    Bool SetInverseMass(Float inverseMass) override;
    Float GetInverseMass() const final { return mInverseMass; }
    Bool SetDragCoefficient(Float coefficient) override { return Store(mDragCoefficient, coefficient); }
    Float GetDragCoefficient() const override { return mDragCoefficient; }
    Bool SetSize(const Vector& size) override { return Store(mSize, size); }
    const Vector& GetSize() const override { return mSize; }

    Bool AddLocalForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddLocalForceAtPosition(const Vector& position, const Vector& force) override;
    Bool AddForceAtPosition(const Vector& position, const Vector& force) override;
    Bool AddLocalLinearForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddLinearForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddLocalLinearForceAtPosition(const Vector& position, const Vector& force) override;
    Bool AddLinearForceAtPosition(const Vector& position, const Vector& force) override;
    Bool AddLocalAngularForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddAngularForceAtLocalPosition(const Vector& position, const Vector& force) override;
    Bool AddLocalAngularForceAtPosition(const Vector& position, const Vector& force) override;
    Bool AddAngularForceAtPosition(const Vector& position, const Vector& force) override;

    Bool SetTransformOutput(Matrix* output) override;
    Bool SetTransform(const Matrix& transform) override;
    Bool SetCollidable(ICollidable* collidable) override { return Store(mCollidable, collidable); }
    ICollidable* GetCollidable() const override { return mCollidable; }
    Bool SetCollisionEffectEnabled(Bool enabled) override { return Store(mCollisionEffect, enabled); }
    Bool IsCollisionEffectEnabled() const final { return mCollisionEffect; }
    Bool SetCollisionReportingEnabled(Bool enabled) override { return Store(mCollisionReporting, enabled); }
    Bool IsCollisionReportingEnabled() const final { return mCollisionReporting; }
    Bool ClearForce() override { return Store(mForce, Vector(Vector::kZero)); }
    Bool ClearTorque() override { return Store(mTorque, Vector(Vector::kZero)); }
    Bool ResetLinearMotion() override;
    Bool ResetAngularMotion() override;
    Vector GetLinearMomentum() const override { return mLinearMomentum; }
    Vector GetAngularMomentum() const override { return mAngularMomentum; }
    Vector GetLinearVelocity() const final { return mLinearVelocity; }
    Vector GetAngularVelocity() const final { return mAngularVelocity; }

    // The island's system: the body's six entries start at 6 * index; rowCount grows by 6.
    void SetSolverIndex(UInt32 index, UInt32& rowCount);
    UInt32 GetSolverIndex() const { return mSolverIndex; }
    // u[6i..6i+2] = I^-1 torque + angular velocity / h, u[6i+3..6i+5] = force / m + linear velocity / h.
    void FillSolverTerms(Float inverseStep, WorkVector<Float>& u) const;
    // The entries of a body that the solving island does not step: its velocities / h only. Its force accumulator
    // is not this island's to integrate, and a body that no island steps never has it cleared.
    void FillVelocityTerms(Float inverseStep, WorkVector<Float>& u) const;
    void AddJoint(Joint* joint) { mJoints.Add(joint); }
    // Empties the joint list when it was filled in an earlier tick. PushBody clears it every tick, but a joint may
    // name a body that no island pushes in this tick; its list must not keep joints that may since be gone.
    void BeginJointsOfTick(UInt64 tick)
    {
        if (mJointsTick != tick)
        {
            mJoints.Clear();
            mJointsTick = tick;
        }
    }
    Joint* GetJoint(SInt32 index) const { return mJoints[index]; }
    SInt32 GetNumberOfJoints() const { return mJoints.GetCount(); }
    void UpdateGeometries(const Matrix& world, const Vector& angularMotion, const Vector& linearMotion);
    void UpdateBounds();

    const Vector& GetPosition() const { return mPosition; }
    const Quaternion& GetOrientation() const { return mOrientation; }
    Float GetMass() const { return mMass; }
    const Vector& GetForce() const { return mForce; }
    const Vector& GetTorque() const { return mTorque; }
    const Vector& GetAppliedForce() const { return mAppliedForce; }
    // Adds to the accumulators directly (the constraint forces and the damping of springs and contacts).
    void AddToForce(const Vector& force) { mForce = mForce + force; }
    void AddToTorque(const Vector& torque) { mTorque = mTorque + torque; }
    const Matrix& GetInertia() const { return mInertia; }
    const Matrix& GetInverseInertia() const { return mInverseInertia; }
    const Matrix& GetWorldInverseInertia() const { return mWorldInverseInertia; }
    // True when no force or torque can move the body (zero inverse mass and zero inverse inertia), so its
    // constraint rows couple nothing through it.
    Bool IsImmovable() const { return mInverseMass == 0 && IsInverseInertiaZero(); }
    const Math::Box<Float>& GetBoundingBox() const { return mBoundingBox; }
    const Vector& GetBoundingSphereCentre() const { return mBoundingSphereCentre; }
    Float GetBoundingSphereRadius() const { return mBoundingSphereRadius; }
    UInt32 GetBoundingSphereFlags() const { return mBoundingSphereFlags; }
    SInt32 GetNumberOfShapes() const { return mShapes.GetCount(); }
    BodyShape* GetShape(SInt32 index) const { return mShapes[index]; }
    UInt32 GetNumberOfShapesCreated() const { return mShapesCreated; }
    SInt32 GetNumberOfChildren() const { return mChildren.GetCount(); }
    Body* GetChild(SInt32 index) const { return mChildren[index]; }
    const Matrix& GetTransform() const { return mTransform; }

    // Links of the collision detector's list of active bodies, used only while it sweeps.
    Body* next = nullptr;
    Body* previous = nullptr;

private:
    Bool IsInverseInertiaZero() const;
    template <typename T> static Bool Store(T& field, const T& value)
    {
        field = value;
        return true;
    }
    // A local force or lever turned into the world frame by the rotation of the transform output.
    Vector Rotate(const Vector& local) const;
    void AddForceParts(const Vector& lever, const Vector& force, Bool linear, Bool angular);
    void UpdateWorldInverseInertia();
    Vector LeverOfWorldPosition(const Vector& position) const;

    Body* mParent = nullptr;
    Array<Body*> mChildren;
    Array<Joint*> mJoints;
    UInt64 mJointsTick = 0;
    Array<BodyShape*> mShapePool;
    UInt32 mShapesCreated = 0;
    Array<BodyShape*> mShapes;
    UInt32 mTriggerGroups = 0;
    UInt32 mResponseGroups = 0;
    Float mMass = 1;
    Float mInverseMass = 1;
    Vector mSize = Vector(1, 1, 1, 0);
    Vector mPosition = Vector(Vector::kOrigin);
    Quaternion mOrientation;
    Vector mLinearMomentum = Vector(Vector::kZero);
    Vector mAngularMomentum = Vector(Vector::kZero);
    Vector mLinearVelocity = Vector(Vector::kZero);
    Vector mAngularVelocity = Vector(Vector::kZero);
    Vector mForce = Vector(Vector::kZero);
    Vector mTorque = Vector(Vector::kZero);
    Vector mAppliedForce = Vector(Vector::kZero);
    Matrix mInertia;
    Matrix mInverseInertia;
    Matrix mWorldInverseInertia;
    Matrix* mTransformOutput = nullptr;
    Matrix mTransform;
    Float mDragCoefficient = 0;
    UInt32 mSolverIndex = 0;
    Math::Box<Float> mBoundingBox;
    Vector mBoundingSphereCentre = Vector(Vector::kOrigin);
    Float mBoundingSphereRadius = 0;
    UInt32 mBoundingSphereFlags = 1;
    ICollidable* mCollidable = nullptr;
    Bool mCollisionReporting = false;
    Bool mCollisionEffect = true;
    Bool mForceEffect = true;
    Bool mTorqueEffect = true;
    Matrix mInverseTransform;
    Bool mInverseTransformValid = false;
    Bool mTransformPending = false;
};
} // namespace Vesk::Physics::Builtin
