// Vesk::Physics::Builtin::SphereGeometry (type code 2): a sphere of the given radius about the shape's origin,
// scaled by the largest component of the shape's scale.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/physics/i_sphere_geometry.h"

namespace Vesk::Physics::Builtin
{
class SphereGeometry : public TypedGeometry<ISphereGeometry, Geometry::kTypeSphere>
{
public:
    using TypedGeometry::TypedGeometry;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetRadius(Float radius) override
    {
        mRadius = radius;
        return true;
    }
    Float GetRadius() const override { return mRadius; }

    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override;

    // The radius of the sphere of a shape: the geometry's radius times the largest scale component.
    static Float GetScaledRadius(const BodyShape& shape);

private:
    Float mRadius = 1;
};
} // namespace Vesk::Physics::Builtin
