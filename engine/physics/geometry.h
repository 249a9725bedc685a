// Vesk::Physics::Builtin::Geometry: the abstract base of the built-in collision geometries. A body keeps one shape
// record per geometry it carries and, once per step, lets the geometry bring that record up to date for the
// body's new pose (UpdateShape): world transform and inverse, the motion over the step and the bounding volumes
// that the collision detector reads. The concrete geometries and their type codes are those of the collision
// module.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;

class Geometry : public Object, public IGeometry
{
public:
    // The fixed type codes; they index the collision detector's collider table.
    static constexpr UInt32 kTypePoint = 0;
    static constexpr UInt32 kTypeSphere = 2;
    static constexpr UInt32 kTypePlane = 3;
    static constexpr UInt32 kTypeBox = 4;
    static constexpr UInt32 kTypeMesh = 5;

    Geometry(ISimulator* simulator, UInt32 type) : Object(simulator), mType(type) {}

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool SetCollidable(ICollidable* collidable) override
    {
        mCollidable = collidable;
        return true;
    }
    ICollidable* GetCollidable() const override { return mCollidable; }

    // Writes the shape's world transform and its inverse, its motion over the step and its bounding volumes for
    // the owning body's world transform and the body's angular and linear motion of the step.
    virtual void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                             const Vector& linearMotion) = 0;

    UInt32 GetType() const { return mType; }

protected:
    // Writes the shape's world transform and its orthogonal inverse, takes the body's angular motion and adds to
    // the body's linear motion the turn of the shape's origin about the body's: angular motion x (lever's 3x3
    // part applied to the shape's offset in the body).
    static void Place(BodyShape& shape, const Matrix& worldTransform, const Matrix& lever, const Vector& angularMotion,
                      const Vector& linearMotion);

private:
    UInt32 mType;
    ICollidable* mCollidable = nullptr;
};

// The common part of the concrete geometries: the type code and the interface getters of the typed interface.
template <class Interface, UInt32 Type> class TypedGeometry : public Geometry, public Interface
{
public:
    explicit TypedGeometry(ISimulator* simulator) : Geometry(simulator, Type) {}

    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    VESK_INTERFACE_ACCESS_IS_THIS(IGeometry, Geometry);
};
} // namespace Vesk::Physics::Builtin
