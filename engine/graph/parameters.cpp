#include "engine/graph/parameters.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Graph
{
namespace
{
enum ProgramAttribute : UInt32
{
    NUMBER_OF_TEXTURE_UNITS,
    NUMBER_OF_LIGHT_UNITS,
    NUMBER_OF_BONE_UNITS,
};
} // namespace

Parameters::Parameters(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Parameters)

void Parameters::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSlot = 0;
}

Bool Parameters::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

UInt32 Parameters::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool Parameters::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    // The table's only attribute is the slot.
    if (tracker->GetAttributeId(ClassRecord<ClassId::Parameters>::GetAttributeInfoTable()) == 0)
    {
        return DeserializeValue(mSlot, tracker);
    }
    return Node::DeserializeBaseAttribute(tracker);
}

Bool Parameters::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot))
    {
        return false;
    }
    return true;
}

void Parameters::BindForChildren(IProcessOutputTracker* tracker)
{
    if (GetNumberOfChildren() != 0)
    {
        mSavedParameters = tracker->GetParameters(mSlot);
        tracker->SetParameters(this, mSlot);
    }
}

Bool Parameters::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetParameters(mSavedParameters, mSlot);
    }
    return true;
}

Program::Program(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Program)

void Program::ResetToDefaults()
{
    Node::ResetToDefaults();
    mNumberOfTextureUnits = 0;
    mNumberOfLightUnits = 0;
    mNumberOfBoneUnits = 0;
}

Bool Program::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Program>::GetAttributeInfoTable()))
    {
    case NUMBER_OF_TEXTURE_UNITS:
        return DeserializeValue(mNumberOfTextureUnits, tracker);
    case NUMBER_OF_LIGHT_UNITS:
        return DeserializeValue(mNumberOfLightUnits, tracker);
    case NUMBER_OF_BONE_UNITS:
        return DeserializeValue(mNumberOfBoneUnits, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Program::CreateProgramObject(ITracker* common, IPassServices* services, const String& className)
{
    mVideoProgram = CreateVideoObject<Video::IProgram>(services, this, className, mVideoObject);
    if (mVideoProgram == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create program object");
        return false;
    }
    mVideoProgram->SetNumberOfTextureUnits(mNumberOfTextureUnits);
    mVideoProgram->SetNumberOfLights(mNumberOfLightUnits);
    mVideoProgram->SetNumberOfBones(mNumberOfBoneUnits);
    if (!PrepareProgramObject(common, mVideoObject))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize program object");
}

void Program::DestroyProgramObject(IPassServices* services)
{
    if (mVideoObject == nullptr)
    {
        return;
    }
    mVideoObject->DeInit();
    if (Video::IRenderer* renderer = services->GetVideoRenderer(); renderer != nullptr)
    {
        renderer->DestroyObject(mVideoObject);
    }
    mVideoObject = nullptr;
    mVideoProgram = nullptr;
}
} // namespace Vesk::Graph
