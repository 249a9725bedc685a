// Vesk::Physics::Builtin::PlaneGeometry (type code 3): the infinite local x-z plane of the shape's transform. Each
// update writes the plane's normal (the world y axis, not normalised) into the geometry itself, so one plane
// geometry serves one shape.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/physics/i_plane_geometry.h"

namespace Vesk::Physics::Builtin
{
class PlaneGeometry : public TypedGeometry<IPlaneGeometry, Geometry::kTypePlane>
{
public:
    // The half-width of the bounding box and the radius of the bounding sphere: in effect unbounded.
    static constexpr Float kExtent = 10000000.0f;

    using TypedGeometry::TypedGeometry;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetNormal(const Vector&) override { return false; }
    const Vector& GetNormal() const override { return mNormal; }
    Bool SetDistance(Float) override { return false; }
    Float GetDistance() const override { return 0; }

    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override;

private:
    Vector mNormal = Vector(0, 1, 0, 0);
};
} // namespace Vesk::Physics::Builtin
