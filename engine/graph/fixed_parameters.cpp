#include "engine/graph/fixed_parameters.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace FixedParametersAttribute
{
enum : UInt32
{
    AMBIENT_COLOR,
    DIFFUSE_COLOR,
    SPECULAR_COLOR,
    EMISSIVE_COLOR,
    SHININESS,
    PARENT_PARAMETERS_IDS,
    PARENT_PARAMETERS_ID,
};
} // namespace FixedParametersAttribute

constexpr IEnums::UniformItem kColorItems[4] = {
    IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
    IEnums::UniformItem::MATERIAL_COLOR_SPECULAR, IEnums::UniformItem::MATERIAL_COLOR_EMISSIVE};
} // namespace

FixedParameters::FixedParameters(const IFactory* factory) : Parameters(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(FixedParameters)

void FixedParameters::SetDefaults()
{
    mParents.SetNumberOfNodes(0);
    const Color colors[4] = {Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
                             Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.0f, 0.0f)};
    for (UInt32 component = 0; component < 4; ++component)
    {
        SetColor(static_cast<IEnums::LightingComponent>(component), colors[component]);
    }
    mValues[kShininess] = 1.0f;
}

void FixedParameters::ResetToDefaults()
{
    Parameters::ResetToDefaults();
    SetDefaults();
}

Video::IObject* FixedParameters::GetParametersObject(UInt32, UInt32 index) const
{
    return index == 0 ? mConstantsObject : nullptr;
}

Bool FixedParameters::SetColor(IEnums::LightingComponent component, const Color& color)
{
    const UInt32 index = static_cast<UInt32>(component);
    if (index >= 4)
    {
        return false;
    }
    Float* values = mValues + 4 * index;
    values[0] = color.red;
    values[1] = color.green;
    values[2] = color.blue;
    values[3] = color.alpha;
    mChanged = true;
    return true;
}

Color FixedParameters::GetColor(IEnums::LightingComponent component) const
{
    const UInt32 index = static_cast<UInt32>(component);
    if (index >= 4)
    {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    const Float* values = mValues + 4 * index;
    return Color(values[0], values[1], values[2], values[3]);
}

Bool FixedParameters::SetShininess(Float shininess)
{
    mValues[kShininess] = shininess;
    mChanged = true;
    return true;
}

Bool FixedParameters::ReadColor(UInt32 component, IDeserializeAttributeTracker* tracker)
{
    Color color = GetColor(static_cast<IEnums::LightingComponent>(component));
    DeserializeValue(color, tracker);
    return SetColor(static_cast<IEnums::LightingComponent>(component), color);
}

Bool FixedParameters::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::FixedParameters>::GetAttributeInfoTable());
    switch (id)
    {
    case FixedParametersAttribute::AMBIENT_COLOR:
    case FixedParametersAttribute::DIFFUSE_COLOR:
    case FixedParametersAttribute::SPECULAR_COLOR:
    case FixedParametersAttribute::EMISSIVE_COLOR:
        return ReadColor(id - FixedParametersAttribute::AMBIENT_COLOR, tracker);
    case FixedParametersAttribute::SHININESS:
        return DeserializeValue(mValues[kShininess], tracker);
    case FixedParametersAttribute::PARENT_PARAMETERS_IDS:
        return DeserializeNodeTargetIds(mParents, tracker);
    case FixedParametersAttribute::PARENT_PARAMETERS_ID:
        return DeserializeNodeTargetIdAt(mParents, 0, tracker);
    default:
        return Parameters::DeserializeBaseAttribute(tracker);
    }
}

Bool FixedParameters::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Parameters::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mParents.Init(tracker), common, "Failed to init parent parameters target"))
    {
        return false;
    }
    mVideoBuffer = CreateVideoObject<Video::IConstantBuffer>(tracker, this, String("ConstantBuffer"), mBufferObject);
    if (mVideoBuffer == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create constant buffer object");
        return false;
    }
    UInt32 offset = 0;
    for (IEnums::UniformItem item : kColorItems)
    {
        mVideoBuffer->AddPredefinedItem(item, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    }
    mVideoBuffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT, offset);
    mVideoBuffer->SetMutableData(mValues, sizeof(mValues));
    mVideoBuffer->SetSize(sizeof(mValues));
    if (!VESK_GRAPH_CHECK(mBufferObject->Init(), common, "Failed to initialize constant buffer object"))
    {
        return false;
    }
    mVideoConstants = CreateVideoObject<Video::IConstants>(tracker, this, String("Constants"), mConstantsObject);
    if (mVideoConstants == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create constants object");
        return false;
    }
    mVideoConstants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, mVideoBuffer);
    if (!VESK_GRAPH_CHECK(mConstantsObject->Init(), common, "Failed to initialize constants object"))
    {
        return false;
    }
    mChanged = false;
    return true;
}

Bool FixedParameters::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyVideoObject(tracker, mConstantsObject);
    mVideoConstants = nullptr;
    DestroyVideoObject(tracker, mBufferObject);
    mVideoBuffer = nullptr;
    Bool succeeded = true;
    if (!mParents.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError,
                              "Failed to de-init parent parameters target");
        succeeded = false;
    }
    return Parameters::DeInitSelf(tracker) && succeeded;
}

Bool FixedParameters::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (mChanged && mVideoBuffer != nullptr)
    {
        mVideoBuffer->Invalidate();
        if (Video::IRenderer* renderer = tracker->GetVideoRenderer(); renderer != nullptr)
        {
            renderer->PushObjectForUpdating(mBufferObject, 0.0f);
        }
        mChanged = false;
    }
    BindForChildren(tracker);
    return true;
}
} // namespace Vesk::Graph
