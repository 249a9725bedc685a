#include "engine/physics/plane_field.h"

#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& PlaneField::GetStaticClassInfo()
{
    return GetConcreteClassInfo<PlaneField, Field>("Vesk::Physics::Builtin::PlaneField");
}

void PlaneField::SetIslandTransform(const Matrix* transform)
{
    if (transform == nullptr)
    {
        return;
    }
    mPoint = Vector(transform->Get(0, 3), transform->Get(1, 3), transform->Get(2, 3), transform->Get(3, 3));
    // Only a matrix marked as identity or pure translation is known to keep the y axis; any other (rotated,
    // scaled, general or unclassified) gives its second column.
    const SInt32 flags = transform->GetFlags();
    const Bool keepsAxes = flags == 0 || flags == Matrix::kFlagTranslation;
    mNormal =
        keepsAxes ? Vector(0, 1, 0, 0) : Vector(transform->Get(0, 1), transform->Get(1, 1), transform->Get(2, 1), 0);
}

void PlaneField::EvaluateField(const Body& body, Vector& direction, Float& strength) const
{
    direction = mNormal;
    strength = GetConstantFactor();
    if (GetLinearFactor() == 0 && GetQuadraticFactor() == 0)
    {
        return;
    }
    const Vector d = body.GetPosition() - mPoint;
    const Float distance = d.x * mNormal.x + d.y * mNormal.y + d.z * mNormal.z;
    if (distance == 0)
    {
        return;
    }
    const Float q = 1 / distance;
    if (GetLinearFactor() != 0)
    {
        strength = GetLinearFactor() * q + strength;
    }
    if (GetQuadraticFactor() != 0)
    {
        strength = q * q * GetQuadraticFactor() + strength;
    }
}
} // namespace Vesk::Physics::Builtin
