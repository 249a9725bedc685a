// Vesk::Graph::Collider: the abstract transform node that gives the rigid body of the nearest enclosing body node
// a collision shape. Each concrete collider owns one collision geometry of the simulator, made at Init and handed
// to the simulator in every logic step with the node's world transform and its surfaces, so that it becomes a shape
// of the body on top of the island's body stack; outside a body node it has no effect. Moving the node moves the
// shape from the next step.
//
// Vesk::Graph::ColliderResponseTarget is the collision report target of a collider's geometry: it records nothing
// itself, it lets the body node's records name the collider that touched.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/transform.h"
#include "engine/physics/graph/i_collider.h"
#include "engine/physics/i_collidable.h"

#include <memory>

namespace Vesk::Physics
{
class IGeometry;
}

namespace Vesk::Graph
{
class ColliderResponseTarget : public Physics::ICollidable
{
public:
    explicit ColliderResponseTarget(ICollider* collider) : mCollider(collider) {}
    Bool ReportCollision(Physics::ICollidable*, Physics::ICollidable*, SInt32, Physics::ICollidable*,
                         Physics::ICollidable*, SInt32, const Physics::Vector&, const Physics::Vector&, Float) override
    {
        return true;
    }
    ICollider* GetCollider() const { return mCollider; }

private:
    ICollider* mCollider;
};

class Collider : public Transform, public ICollider
{
public:
    // Surface slots are those of the surface nodes, 0 to 255.
    static constexpr SInt32 kNumberOfSurfaceSlots = 256;

    explicit Collider(const IFactory* factory);
    ~Collider() override;

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    Bool SetSurfaceSlot(SInt32 slot) override;
    SInt32 GetSurfaceSlot() const override { return mSurfaceSlot; }

    Physics::IGeometry* GetGeometry() const { return mGeometry; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;

    // The steps of the concrete InitSelf, each reporting its failure under the given signature: the base's Init
    // and the surface slot's range; the geometry of the class name with its response target; the geometry's Init.
    Bool InitBase(IInitTracker* tracker, const Char* signature, Bool checkSurfaceSlot);
    Bool CreateGeometry(IInitTracker* tracker, const Char* signature, const Char* className);
    Bool InitGeometry(IInitTracker* tracker, const Char* signature);
    // The surface slots that give the geometry its surfaces in each step: the node's one slot by default.
    virtual UInt32 GetSurfaceSlots(const SInt32*& slots) const;
    void ResetColliderFields();
    // The geometry's DeInit (its failure reported, the work going on) and its destruction.
    void ReleaseGeometry(IDeInitTracker* tracker, const Char* signature);
    // Rejects a typed interface that the geometry lacks, with the creation report.
    void ReportTypeFailure(IInitTracker* tracker, const Char* signature);

    SInt32 mSurfaceSlot = 0;
    Physics::IGeometry* mGeometry = nullptr;
    std::unique_ptr<ColliderResponseTarget> mResponseTarget;
};

class CubeCollider : public Collider, public ICubeCollider
{
public:
    explicit CubeCollider(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(ICollider, Collider);

    Bool SetScaleFactor(Float factor) override;
    Bool SetScaleFactor(Float x, Float y, Float z) override;
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override;
    Bool SetScaleFactorX(Float x) override;
    Bool SetScaleFactorY(Float y) override;
    Bool SetScaleFactorZ(Float z) override;
    const Math::Vector<Float>& GetScaleFactor() const override { return mScaleFactor; }
    Float GetScaleFactorX() const override { return mScaleFactor.x; }
    Float GetScaleFactorY() const override { return mScaleFactor.y; }
    Float GetScaleFactorZ() const override { return mScaleFactor.z; }

    // Sends the scale factor to the box as its size; true without a box.
    Bool UpdateGeometry();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;

private:
    Math::Vector<Float> mScaleFactor{1.0f, 1.0f, 1.0f, 0.0f};
};

class SphereCollider : public Collider, public ISphereCollider
{
public:
    explicit SphereCollider(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(ICollider, Collider);
    Bool SetRadius(Float radius) override;
    Float GetRadius() const override { return mRadius; }

    // Sends the radius to the sphere; true without a sphere.
    Bool UpdateGeometry();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;

private:
    Float mRadius = 0.5f;
};

class PlaneCollider : public Collider, public IPlaneCollider
{
public:
    explicit PlaneCollider(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(ICollider, Collider);

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
};
} // namespace Vesk::Graph
