// Vesk::Physics::IBody: a rigid body as the graph's body node sees it: mass, drag, extents, collision groups and
// effect flags, the force operations, its placement and its motion. Setters return true.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_collidable.h"

namespace Vesk::Physics
{
class IGeometry;
class ISurface;

class IBody
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Two bodies' shapes are tested against each other when the trigger groups of either share a bit with the
    // response groups of the other; a field acts on a body whose trigger groups meet its influence groups.
    virtual Bool SetTriggerGroups(UInt32 groups) = 0;
    virtual UInt32 GetTriggerGroups() const = 0;
    virtual Bool SetResponseGroups(UInt32 groups) = 0;
    virtual UInt32 GetResponseGroups() const = 0;
    virtual Bool SetForceEffectEnabled(Bool enabled) = 0;
    virtual Bool IsForceEffectEnabled() const = 0;
    virtual Bool SetTorqueEffectEnabled(Bool enabled) = 0;
    virtual Bool IsTorqueEffectEnabled() const = 0;
    virtual Bool ClearGeometries() = 0;
    virtual Bool ClearChildren() = 0;
    virtual Bool AddGeometry(IGeometry* geometry, IBody* rootBody, ISurface* const* surfaces, UInt32 count,
                             const Matrix& localTransform, const Vector& scale) = 0;
    virtual Bool SetParent(IBody* parent) = 0;
    virtual IBody* GetParent() const = 0;
    // 0 makes the body immovable by forces (an infinite mass).
    virtual Bool SetInverseMass(Float inverseMass) = 0;
    virtual Float GetInverseMass() const = 0;
    virtual Bool SetDragCoefficient(Float coefficient) = 0;
    virtual Float GetDragCoefficient() const = 0;
    // The extents of the box whose inertia the body takes at Init.
    virtual Bool SetSize(const Vector& size) = 0;
    virtual const Vector& GetSize() const = 0;

    // "Local" forces and positions are in the body's frame; a local position is a lever from the body's origin.
    // The linear part happens only with the force effect enabled, the angular part only with the torque effect.
    virtual Bool AddLocalForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLocalForceAtPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddForceAtPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLocalLinearForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLinearForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLocalLinearForceAtPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLinearForceAtPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLocalAngularForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddAngularForceAtLocalPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddLocalAngularForceAtPosition(const Vector& position, const Vector& force) = 0;
    virtual Bool AddAngularForceAtPosition(const Vector& position, const Vector& force) = 0;

    // The matrix, not owned, into which the body writes its world transform when it is stepped.
    virtual Bool SetTransformOutput(Matrix* output) = 0;
    // Places the body; momenta and velocities are not touched.
    virtual Bool SetTransform(const Matrix& transform) = 0;
    virtual Bool SetCollidable(ICollidable* collidable) = 0;
    virtual ICollidable* GetCollidable() const = 0;
    virtual Bool SetCollisionEffectEnabled(Bool enabled) = 0;
    virtual Bool IsCollisionEffectEnabled() const = 0;
    virtual Bool SetCollisionReportingEnabled(Bool enabled) = 0;
    virtual Bool IsCollisionReportingEnabled() const = 0;
    virtual Bool ClearForce() = 0;
    virtual Bool ClearTorque() = 0;
    virtual Bool ResetLinearMotion() = 0;
    virtual Bool ResetAngularMotion() = 0;
    virtual Vector GetLinearMomentum() const = 0;
    virtual Vector GetAngularMomentum() const = 0;
    virtual Vector GetLinearVelocity() const = 0;
    virtual Vector GetAngularVelocity() const = 0;
    virtual ~IBody() = default;
};
} // namespace Vesk::Physics
