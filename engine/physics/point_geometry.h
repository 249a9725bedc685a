// Vesk::Physics::Builtin::PointGeometry (type code 0): the body's origin as a point with empty extent. It pairs
// with no other geometry.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/physics/i_point_geometry.h"

namespace Vesk::Physics::Builtin
{
class PointGeometry : public TypedGeometry<IPointGeometry, Geometry::kTypePoint>
{
public:
    using TypedGeometry::TypedGeometry;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // Only the bounding volumes, at the body's origin; the shape's own placement is ignored.
    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override;
};
} // namespace Vesk::Physics::Builtin
