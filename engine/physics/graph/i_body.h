// Vesk::Graph::IBody: a node that puts a rigid body of the simulator into a graph: the body's parameters (handed to
// the physics body when the node initialises), the force operations, its motion and the collisions of the last
// step. Setters return true and only store into the node, except where said.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Physics
{
class IBody;
}

namespace Vesk::Graph
{
class ICollider;
class INode;
class ITransform;

class IBody
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual Bool SetTriggerGroups(UInt32 groups) = 0;
    virtual UInt32 GetTriggerGroups() const = 0;
    virtual Bool SetResponseGroups(UInt32 groups) = 0;
    virtual UInt32 GetResponseGroups() const = 0;
    // Each sets the other to its reciprocal.
    virtual Bool SetMass(Float mass) = 0;
    virtual Float GetMass() const = 0;
    virtual Bool SetInverseMass(Float inverseMass) = 0;
    virtual Float GetInverseMass() const = 0;
    virtual Bool SetDragCoefficient(Float coefficient) = 0;
    virtual Float GetDragCoefficient() const = 0;
    virtual Bool SetSize(const Math::Vector<Float>& size) = 0;
    virtual const Math::Vector<Float>& GetSize() const = 0;
    virtual Bool SetForceEffectEnabled(Bool enabled) = 0;
    virtual Bool IsForceEffectEnabled() const = 0;
    virtual Bool SetTorqueEffectEnabled(Bool enabled) = 0;
    virtual Bool IsTorqueEffectEnabled() const = 0;
    virtual Bool SetCollisionEffectEnabled(Bool enabled) = 0;
    virtual Bool IsCollisionEffectEnabled() const = 0;
    // Also reaches an existing physics body at once.
    virtual Bool SetCollisionReportingEnabled(Bool enabled) = 0;
    virtual Bool IsCollisionReportingEnabled() const = 0;

    // Forwarded to the physics body, which must exist (after Init).
    virtual Bool AddLocalForceAtLocalPosition(const Math::Vector<Float>& position,
                                              const Math::Vector<Float>& force) = 0;
    virtual Bool AddForceAtLocalPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) = 0;
    virtual Bool AddLocalForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) = 0;
    virtual Bool AddForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) = 0;
    virtual Bool AddLocalLinearForceAtLocalPosition(const Math::Vector<Float>& position,
                                                    const Math::Vector<Float>& force) = 0;
    virtual Bool AddLinearForceAtLocalPosition(const Math::Vector<Float>& position,
                                               const Math::Vector<Float>& force) = 0;
    virtual Bool AddLocalLinearForceAtPosition(const Math::Vector<Float>& position,
                                               const Math::Vector<Float>& force) = 0;
    virtual Bool AddLinearForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) = 0;
    virtual Bool AddLocalAngularForceAtLocalPosition(const Math::Vector<Float>& position,
                                                     const Math::Vector<Float>& force) = 0;
    virtual Bool AddAngularForceAtLocalPosition(const Math::Vector<Float>& position,
                                                const Math::Vector<Float>& force) = 0;
    virtual Bool AddLocalAngularForceAtPosition(const Math::Vector<Float>& position,
                                                const Math::Vector<Float>& force) = 0;
    virtual Bool AddAngularForceAtPosition(const Math::Vector<Float>& position, const Math::Vector<Float>& force) = 0;
    virtual Math::Vector<Float> GetLinearMomentum() const = 0;
    virtual Math::Vector<Float> GetAngularMomentum() const = 0;
    virtual Math::Vector<Float> GetLinearVelocity() const = 0;
    virtual Math::Vector<Float> GetAngularVelocity() const = 0;

    // The collisions of the last step (only while reporting is enabled). Out of range: null, 0 or 0.0; side 0 is
    // this body, side 1 the other.
    virtual UInt32 GetNumberOfCollisions() const = 0;
    virtual const Math::Vector<Float>* GetCollisionPosition(UInt32 index) const = 0;
    virtual const Math::Vector<Float>* GetCollisionNormal(UInt32 index) const = 0;
    virtual Float GetCollisionDepth(UInt32 index) const = 0;
    virtual IBody* GetCollisionBody(UInt32 index, UInt32 side) const = 0;
    virtual ICollider* GetCollisionCollider(UInt32 index, UInt32 side) const = 0;
    virtual SInt32 GetCollisionSurfaceIndex(UInt32 index, UInt32 side) const = 0;
    virtual IBody* GetCollisionOtherBody(UInt32 index) const = 0;
    // The translation along the recorded normals that removes the penetrations (with the other body, or with all
    // when null) beyond the tolerance.
    virtual Math::Vector<Float> GetCollisionResolution(const IBody* otherBody, Float tolerance) const = 0;

    // The body's world transform, which the simulator writes.
    virtual const Math::Matrix<Float>& GetBodyTransform() const = 0;
    virtual Math::Matrix<Float>& GetBodyTransform() = 0;
    virtual UInt32 GetNumberOfPhysicsBodies() const = 0;
    // Null before Init; the index is not looked at.
    virtual Physics::IBody* GetPhysicsBody(UInt32 index) const = 0;
    virtual ~IBody() = default;
};
} // namespace Vesk::Graph
