#include "engine/graph/generic_parameters.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum ListAttribute : UInt32
{
    IDS,
    SINGLE_ID,
};
} // namespace

GenericParameter::GenericParameter(const IFactory* factory) : ConstantBufferParameter(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(GenericParameter)

void GenericParameter::ResetToDefaults()
{
    ConstantBufferParameter::ResetToDefaults();
}

Bool GenericParameter::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    // The table's only attribute is the type.
    if (tracker->GetAttributeId(ClassRecord<ClassId::GenericParameter>::GetAttributeInfoTable()) == 0)
    {
        IEnums::UniformType type = GetType();
        DeserializeEnumValue<IEnums::UniformType>(type, tracker);
        SetType(type);
        return true;
    }
    return ConstantBufferParameter::DeserializeBaseAttribute(tracker);
}

GenericParameterGroup::GenericParameterGroup(const IFactory* factory) : ConstantBufferParameterGroup(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(GenericParameterGroup)

void GenericParameterGroup::ResetToDefaults()
{
    ConstantBufferParameterGroup::ResetToDefaults();
    mParameters.SetNumberOfNodes(0);
}

Bool GenericParameterGroup::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::GenericParameterGroup>::GetAttributeInfoTable()))
    {
    case IDS:
        return DeserializeNodeTargetIds(mParameters, tracker);
    case SINGLE_ID:
        return DeserializeNodeTargetIdAt(mParameters, 0, tracker);
    default:
        return ConstantBufferParameterGroup::DeserializeBaseAttribute(tracker);
    }
}

Bool GenericParameterGroup::InitGroup(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mParameters.Init(tracker), common, "Failed to init parameter target"))
    {
        return false;
    }
    for (UInt32 i = 0; i < mParameters.GetNumberOfNodes(); ++i)
    {
        IConstantBufferParameter* parameter = mParameters.GetNode(i);
        if (parameter == nullptr)
        {
            continue;
        }
        SInt32 offset = 0;
        if (AddParameterUniform(parameter->GetName(), parameter->GetType(), offset, parameter) < 0)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to add parameter {0}",
                                  ResultArguments(UInt32ToArgument(i)));
            return false;
        }
    }
    return true;
}

Bool GenericParameterGroup::DeInitGroup(IDeInitTracker* tracker)
{
    return VESK_GRAPH_CHECK(mParameters.DeInit(tracker), tracker->GetTracker(), "Failed to de-init parameter target");
}

GenericParameters::GenericParameters(const IFactory* factory) : ConstantBufferParameters(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(GenericParameters)

void GenericParameters::ResetToDefaults()
{
    ConstantBufferParameters::ResetToDefaults();
    mGroups.SetNumberOfNodes(0);
}

Bool GenericParameters::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::GenericParameters>::GetAttributeInfoTable()))
    {
    case IDS:
        return DeserializeNodeTargetIds(mGroups, tracker);
    case SINGLE_ID:
        return DeserializeNodeTargetIdAt(mGroups, 0, tracker);
    default:
        return ConstantBufferParameters::DeserializeBaseAttribute(tracker);
    }
}

Bool GenericParameters::InitGroups(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mGroups.Init(tracker), common, "Failed to init parameter group target"))
    {
        return false;
    }
    mBoundGenerations.clear();
    for (UInt32 i = 0; i < mGroups.GetNumberOfNodes(); ++i)
    {
        IConstantBufferParameterGroup* group = mGroups.GetNode(i);
        if (group != nullptr && !RegisterGroup(common, group))
        {
            return false;
        }
        mBoundGenerations.push_back(group == nullptr ? 0 : group->GetVideoConstantBufferGeneration());
    }
    return true;
}

Bool GenericParameters::DeInitGroups(IDeInitTracker* tracker)
{
    return VESK_GRAPH_CHECK(mGroups.DeInit(tracker), tracker->GetTracker(), "Failed to de-init parameter group target");
}

Bool GenericParameters::UpdateGroups(IProcessOutputTracker*)
{
    for (UInt32 i = 0; i < mGroups.GetNumberOfNodes(); ++i)
    {
        IConstantBufferParameterGroup* group = mGroups.GetNode(i);
        if (group == nullptr)
        {
            continue;
        }
        if ((group->GetChangeFlags() & 0x6) != 0)
        {
            SetChangeFlags(kReinitialize);
        }
        // A group set up again has another video buffer (perhaps at the old one's address): the constants are
        // given it in their re-initialisation.
        const UInt64 generation = group->GetVideoConstantBufferGeneration();
        if (i < mBoundGenerations.size() && generation != mBoundGenerations[i])
        {
            mBoundGenerations[i] = generation;
            SetChangeFlags(kReinitialize);
        }
    }
    return true;
}

} // namespace Vesk::Graph
