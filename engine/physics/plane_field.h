// Vesk::Physics::Builtin::PlaneField: pushes bodies along the plane's normal; with a linear or quadratic factor
// the strength grows with the inverse distance from the plane. A body exactly on such a plane feels only the
// constant factor.
#pragma once

#include "engine/physics/field.h"

namespace Vesk::Physics::Builtin
{
class PlaneField : public Field
{
public:
    explicit PlaneField(ISimulator* simulator) : Field(simulator, IEnums::FieldShape::PLANE) {}

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // The plane passes through the node's translation; its normal is the node's y axis.
    void SetIslandTransform(const Matrix* transform) override;
    void EvaluateField(const Body& body, Vector& direction, Float& strength) const override;

    const Vector& GetPoint() const { return mPoint; }
    const Vector& GetNormal() const { return mNormal; }

private:
    Vector mPoint = Vector(Vector::kOrigin);
    Vector mNormal = Vector(0, 1, 0, 0);
};
} // namespace Vesk::Physics::Builtin
