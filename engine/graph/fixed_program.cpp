#include "engine/graph/fixed_program.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum FixedProgramAttribute : UInt32
{
    COLORING_ENABLED,
    VERTEX_COLORING_ENABLED,
    LIGHTING_ENABLED,
    TEXTURE_UNIT_0_ENABLED,
    TEXTURE_UNIT_1_ENABLED,
    LIGHT_MODEL,
};
} // namespace

FixedProgram::FixedProgram(const IFactory* factory) : Program(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(FixedProgram)

void FixedProgram::SetDefaults()
{
    mColoring = false;
    mVertexColoring = false;
    mLighting = false;
    mTextureUnits[0] = false;
    mTextureUnits[1] = false;
    mLightModel = IEnums::LightModel::ONE_SIDED;
}

void FixedProgram::ResetToDefaults()
{
    Program::ResetToDefaults();
    SetDefaults();
}

Bool FixedProgram::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::FixedProgram>::GetAttributeInfoTable()))
    {
    case COLORING_ENABLED:
        return DeserializeValue(mColoring, tracker);
    case VERTEX_COLORING_ENABLED:
        return DeserializeValue(mVertexColoring, tracker);
    case LIGHTING_ENABLED:
        return DeserializeValue(mLighting, tracker);
    case TEXTURE_UNIT_0_ENABLED:
        return DeserializeValue(mTextureUnits[0], tracker);
    case TEXTURE_UNIT_1_ENABLED:
        return DeserializeValue(mTextureUnits[1], tracker);
    case LIGHT_MODEL:
        return DeserializeEnumValue<IEnums::LightModel>(mLightModel, tracker);
    default:
        return Program::DeserializeBaseAttribute(tracker);
    }
}

Bool FixedProgram::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Program::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    return CreateProgramObject(tracker, String("FixedProgram"));
}

Bool FixedProgram::PrepareProgramObject(ITracker* tracker, Video::IObject* object)
{
    auto* technique = dynamic_cast<Video::IFixedTechnique*>(object);
    if (technique == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Program object takes no fixed-function settings");
        return false;
    }
    technique->SetMaterialColorEnabled(mColoring);
    technique->SetVertexColorEnabled(mVertexColoring);
    technique->SetLightingEnabled(mLighting);
    for (UInt32 unit = 0; unit < kNumberOfTextureUnits; ++unit)
    {
        technique->SetTextureEnabled(unit, mTextureUnits[unit]);
    }
    technique->SetLightModel(mLightModel);
    return true;
}

Bool FixedProgram::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyProgramObject(tracker);
    return Program::DeInitSelf(tracker);
}
} // namespace Vesk::Graph
