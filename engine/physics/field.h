// Vesk::Physics::Builtin::Field: the abstract base of the force fields. The island lets every field act on every
// body of the step (ApplyToBody): bodies with zero inverse mass or without a shared group are skipped; the
// subclass gives direction and strength (EvaluateField), and the force goes to the body's centre, without torque.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_field.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class Body;

class Field : public Object, public IField
{
public:
    Field(ISimulator* simulator, IEnums::FieldShape shape) : Object(simulator), mShape(shape) {}

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    // The world transform of the node that adds the field this tick; may be null.
    virtual void SetIslandTransform(const Matrix* transform) = 0;
    virtual void ApplyToBody(Body& body);
    // Direction and strength at the body; strength stays 0 where nothing acts.
    virtual void EvaluateField(const Body& body, Vector& direction, Float& strength) const = 0;

    Bool SetType(IEnums::FieldType type) override
    {
        mType = type;
        return true;
    }
    IEnums::FieldType GetType() const override { return mType; }
    Bool SetInfluenceGroups(UInt32 groups) override
    {
        mInfluenceGroups = groups;
        return true;
    }
    UInt32 GetInfluenceGroups() const override { return mInfluenceGroups; }
    Bool SetFactors(Float constant, Float linear, Float quadratic) override;
    IEnums::FieldShape GetShape() const { return mShape; }

protected:
    Float GetConstantFactor() const { return mConstant; }
    Float GetLinearFactor() const { return mLinear; }
    Float GetQuadraticFactor() const { return mQuadratic; }

private:
    IEnums::FieldType mType = IEnums::FieldType::ACCELERATION;
    IEnums::FieldShape mShape;
    Float mConstant = 1;
    Float mLinear = 0;
    Float mQuadratic = 0;
    UInt32 mInfluenceGroups = 0xFFFFFFFFu;
};
} // namespace Vesk::Physics::Builtin
