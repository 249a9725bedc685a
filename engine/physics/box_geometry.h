// Vesk::Physics::Builtin::BoxGeometry (type code 4): a box centred on the shape's origin with the given full edge
// lengths along its local axes; the shape's scale multiplies them axis by axis.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/physics/i_box_geometry.h"

namespace Vesk::Physics::Builtin
{
class BoxGeometry : public TypedGeometry<IBoxGeometry, Geometry::kTypeBox>
{
public:
    using TypedGeometry::TypedGeometry;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetSize(Float x, Float y, Float z) override
    {
        mSize = Vector(x, y, z, mSize.w);
        return true;
    }
    Bool SetSize(const Vector& size) override
    {
        mSize = size;
        return true;
    }
    Bool SetSizeX(Float x) override
    {
        mSize.x = x;
        return true;
    }
    Bool SetSizeY(Float y) override
    {
        mSize.y = y;
        return true;
    }
    Bool SetSizeZ(Float z) override
    {
        mSize.z = z;
        return true;
    }
    const Vector& GetSize() const override { return mSize; }
    Float GetSizeX() const override { return mSize.x; }
    Float GetSizeY() const override { return mSize.y; }
    Float GetSizeZ() const override { return mSize.z; }

    // The bounding box reaches the full scaled size from the centre on each axis whatever the rotation, so it
    // holds the box in every orientation.
    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override;

    // Half the scaled edge lengths of the box of a shape.
    static Vector GetHalfExtents(const BodyShape& shape);

private:
    Vector mSize = Vector(1, 1, 1, 0);
};
} // namespace Vesk::Physics::Builtin
