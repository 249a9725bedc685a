#include "engine/physics/field.h"

#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& Field::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::Field", nullptr, &Object::GetStaticClassInfo(), nullptr,
                                      nullptr);
    return info;
}

Bool Field::SetFactors(Float constant, Float linear, Float quadratic)
{
    mConstant = constant;
    mLinear = linear;
    mQuadratic = quadratic;
    return true;
}

void Field::ApplyToBody(Body& body)
{
    if (body.GetInverseMass() == 0 || (body.GetTriggerGroups() & mInfluenceGroups) == 0)
    {
        return;
    }
    Vector direction(Vector::kZero);
    Float strength = 0;
    EvaluateField(body, direction, strength);
    if (mType == IEnums::FieldType::ACCELERATION)
    {
        strength *= body.GetMass();
    }
    body.AddForceAtLocalPosition(Vector(Vector::kZero), direction * strength);
}
} // namespace Vesk::Physics::Builtin
