#include "engine/physics/graph/field.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_field.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum FieldAttribute : UInt32
{
    INFLUENCE_GROUPS,
    CONSTANT_FACTOR,
    LINEAR_FACTOR,
    QUADRATIC_FACTOR,
    TYPE,
    SHAPE,
};
} // namespace

Field::Field(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Field)

void Field::ResetFieldFields()
{
    mInfluenceGroups = 0xFFFFFFFF;
    mConstantFactor = 1.0f;
    mLinearFactor = 0.0f;
    mQuadraticFactor = 0.0f;
    mType = static_cast<SInt32>(IEnums::FieldType::ACCELERATION);
    mShape = static_cast<SInt32>(IEnums::FieldShape::SPHERE);
}

void Field::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetFieldFields();
}

Bool Field::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Field>::GetAttributeInfoTable()))
    {
    case INFLUENCE_GROUPS:
        mInfluenceGroups = 0;
        return DeserializeBitsToSet(mInfluenceGroups, tracker);
    case CONSTANT_FACTOR:
        return DeserializeValue(mConstantFactor, tracker);
    case LINEAR_FACTOR:
        return DeserializeValue(mLinearFactor, tracker);
    case QUADRATIC_FACTOR:
        return DeserializeValue(mQuadraticFactor, tracker);
    case TYPE:
        return DeserializeEnumValue<IEnums::FieldType>(mType, tracker);
    case SHAPE:
        return DeserializeEnumValue<IEnums::FieldShape>(mShape, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool Field::UpdatePhysicsParameters()
{
    if (mPhysicsField != nullptr)
    {
        mPhysicsField->SetType(static_cast<IEnums::FieldType>(mType));
        mPhysicsField->SetInfluenceGroups(mInfluenceGroups);
        mPhysicsField->SetFactors(mConstantFactor, mLinearFactor, mQuadraticFactor);
    }
    return true;
}

Bool Field::SetInfluenceGroups(UInt32 groups)
{
    mInfluenceGroups = groups;
    return UpdatePhysicsParameters();
}

Bool Field::SetConstantFactor(Float factor)
{
    mConstantFactor = factor;
    return UpdatePhysicsParameters();
}

Bool Field::SetLinearFactor(Float factor)
{
    mLinearFactor = factor;
    return UpdatePhysicsParameters();
}

Bool Field::SetQuadraticFactor(Float factor)
{
    mQuadraticFactor = factor;
    return UpdatePhysicsParameters();
}

Bool Field::SetType(IEnums::FieldType type)
{
    mType = static_cast<SInt32>(type);
    return UpdatePhysicsParameters();
}

Bool Field::SetShape(IEnums::FieldShape shape)
{
    return SetBeforeInit(mShape, static_cast<SInt32>(shape));
}

Bool Field::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (simulator == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "No simulator present");
        return false;
    }
    const Char* className = nullptr;
    if (mShape == static_cast<SInt32>(IEnums::FieldShape::PLANE))
    {
        className = "PlaneField";
    }
    else if (mShape == static_cast<SInt32>(IEnums::FieldShape::SPHERE))
    {
        className = "SphereField";
    }
    else
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Unknown field shape {0}",
                              ResultArguments(UInt32ToArgument(static_cast<UInt32>(mShape))));
        return false;
    }
    if (mPhysicsField == nullptr)
    {
        mPhysicsField = PhysicsObjects::Create<Physics::IField>(simulator, className);
        if (mPhysicsField == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to create field object");
            return false;
        }
    }
    UpdatePhysicsParameters();
    return VESK_GRAPH_CHECK(mPhysicsField->GetObjectInterface()->Init(), tracker->GetTracker(),
                            "Failed to initialize field object");
}

Bool Field::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::ReleaseAnyway(tracker, mPhysicsField))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-initialize field object");
    }
    return Node::DeInitSelf(tracker);
}

Bool Field::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (tracker->IsSameTick(mStepStamp) || simulator == nullptr || mPhysicsField == nullptr)
    {
        return true;
    }
    tracker->ApplyIsland(0);
    tracker->ApplyPhysicsTransform();
    simulator->AddField(mPhysicsField);
    return true;
}
} // namespace Vesk::Graph
