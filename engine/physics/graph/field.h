// Vesk::Graph::Field: a transform node that places a force field of the simulator (a plane field or a sphere field)
// in its island once per logic step; the node's world transform places the field. Type, influence groups and
// factors reach the physics field at once; the shape is fixed once the node is initialised.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/transform.h"
#include "engine/physics/graph/i_field.h"

namespace Vesk::Physics
{
class IField;
}

namespace Vesk::Graph
{
class Field : public Transform, public IField
{
public:
    explicit Field(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    Bool SetInfluenceGroups(UInt32 groups) override;
    UInt32 GetInfluenceGroups() const override { return mInfluenceGroups; }
    Bool SetConstantFactor(Float factor) override;
    Float GetConstantFactor() const override { return mConstantFactor; }
    Bool SetLinearFactor(Float factor) override;
    Float GetLinearFactor() const override { return mLinearFactor; }
    Bool SetQuadraticFactor(Float factor) override;
    Float GetQuadraticFactor() const override { return mQuadraticFactor; }
    Bool SetType(IEnums::FieldType type) override;
    IEnums::FieldType GetType() const override { return static_cast<IEnums::FieldType>(mType); }
    Bool SetShape(IEnums::FieldShape shape) override;
    IEnums::FieldShape GetShape() const override { return static_cast<IEnums::FieldShape>(mShape); }

    Physics::IField* GetPhysicsField() const { return mPhysicsField; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    virtual Bool UpdatePhysicsParameters();

private:
    void ResetFieldFields();

    UInt32 mInfluenceGroups = 0xFFFFFFFF;
    Float mConstantFactor = 1.0f;
    Float mLinearFactor = 0.0f;
    Float mQuadraticFactor = 0.0f;
    SInt32 mType = 0;
    SInt32 mShape = 1;
    Physics::IField* mPhysicsField = nullptr;
    UInt32 mStepStamp = 0xFFFFFFFF;
};
} // namespace Vesk::Graph
