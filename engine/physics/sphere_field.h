// Vesk::Physics::Builtin::SphereField: pushes bodies away from its centre (negative factors pull) with strength
// quadratic / r^2 + linear / r + constant at distance r. A body at the centre feels nothing.
#pragma once

#include "engine/physics/field.h"

namespace Vesk::Physics::Builtin
{
class SphereField : public Field
{
public:
    explicit SphereField(ISimulator* simulator) : Field(simulator, IEnums::FieldShape::SPHERE) {}

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // The centre follows the translation of the adding node.
    void SetIslandTransform(const Matrix* transform) override;
    void EvaluateField(const Body& body, Vector& direction, Float& strength) const override;

    const Vector& GetCentre() const { return mCentre; }

private:
    Vector mCentre = Vector(Vector::kOrigin);
};
} // namespace Vesk::Physics::Builtin
