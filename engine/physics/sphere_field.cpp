#include "engine/physics/sphere_field.h"

#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& SphereField::GetStaticClassInfo()
{
    return GetConcreteClassInfo<SphereField, Field>("Vesk::Physics::Builtin::SphereField");
}

void SphereField::SetIslandTransform(const Matrix* transform)
{
    if (transform != nullptr)
    {
        mCentre = Vector(transform->Get(0, 3), transform->Get(1, 3), transform->Get(2, 3), transform->Get(3, 3));
    }
}

void SphereField::EvaluateField(const Body& body, Vector& direction, Float& strength) const
{
    const Vector d = body.GetPosition() - mCentre;
    const Float r = d.GetLength();
    if (r == 0)
    {
        direction = d;
        return;
    }
    const Float q = 1 / r;
    direction = d * q;
    strength = q * q * GetQuadraticFactor() + q * GetLinearFactor() + GetConstantFactor();
}
} // namespace Vesk::Physics::Builtin
