#include "engine/graph/light.h"

#include "engine/base/float_limits.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/light_selection.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_light.h"
#include "engine/video/i_object.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace LightAttribute
{
enum : UInt32
{
    TYPE,
    SHAPE,
    INTENSITY,
    AMBIENT_COLOR,
    DIFFUSE_COLOR,
    SPECULAR_COLOR,
    CONSTANT_ATTENUATION,
    LINEAR_ATTENUATION,
    QUADRATIC_ATTENUATION,
    SPOT_EXPONENT,
    SPOT_CUTOFF_ANGLE,
    ASPECT_RATIO,
    FIELD_OF_VIEW_X,
    FIELD_OF_VIEW_Y,
    MIN_DISTANCE,
    MAX_DISTANCE,
    TEXTURE_ID,
    UNIT,
};
} // namespace LightAttribute

constexpr Float kDefaultSpotCutoff = 1.5707964f;
constexpr Float kHalfTurn = 3.1415927f;

Bool DeserializeAngle(Float& value, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        tracker->GetAngleValue(value, true);
    }
    return true;
}
} // namespace

Light::Light(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Light)

void Light::SetDefaults()
{
    mTexture.SetNumberOfNodes(0);
    mType = IEnums::LightType::POINT;
    mShape = IEnums::LightShape::CIRCLE;
    mIntensity = 1.0f;
    mColors[0] = Color(0.2f, 0.2f, 0.2f, 1.0f);
    mColors[1] = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mColors[2] = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mColors[3] = Color(0.0f, 0.0f, 0.0f, 0.0f);
    mAttenuation = Math::Vector<Float>(1.0f, 0.0f, 0.0f, Math::FloatLimits::Max);
    mSpotExponent = 0.0f;
    mSpotCutoffAngle = kDefaultSpotCutoff;
    mAspectRatio = 1.0f;
    mFieldOfViewX = 0.0f;
    mFieldOfViewY = 0.0f;
    mMinDistance = 1.0f;
    mUnit = 0;
}

void Light::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

const Color& Light::GetColor(IEnums::LightingComponent component) const
{
    const UInt32 index = static_cast<UInt32>(component);
    return mColors[index < 4 ? index : 3];
}

Bool Light::SetColor(UInt32 index, const Color& color)
{
    if (index > 3)
    {
        return false;
    }
    mColors[index] = color;
    if (mVideoLight != nullptr)
    {
        mVideoLight->SetColor(static_cast<IEnums::LightingComponent>(index), color);
    }
    return true;
}

UInt32 Light::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool Light::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Light>::GetAttributeInfoTable()))
    {
    case LightAttribute::TYPE:
        return DeserializeEnumValue<IEnums::LightType>(mType, tracker);
    case LightAttribute::SHAPE:
        return DeserializeEnumValue<IEnums::LightShape>(mShape, tracker);
    case LightAttribute::INTENSITY:
        return DeserializeValue(mIntensity, tracker);
    case LightAttribute::AMBIENT_COLOR:
        return DeserializeValue(mColors[0], tracker);
    case LightAttribute::DIFFUSE_COLOR:
        return DeserializeValue(mColors[1], tracker);
    case LightAttribute::SPECULAR_COLOR:
        return DeserializeValue(mColors[2], tracker);
    case LightAttribute::CONSTANT_ATTENUATION:
        return DeserializeValue(mAttenuation.x, tracker);
    case LightAttribute::LINEAR_ATTENUATION:
        return DeserializeValue(mAttenuation.y, tracker);
    case LightAttribute::QUADRATIC_ATTENUATION:
        return DeserializeValue(mAttenuation.z, tracker);
    case LightAttribute::SPOT_EXPONENT:
        return DeserializeValue(mSpotExponent, tracker);
    case LightAttribute::SPOT_CUTOFF_ANGLE:
        return DeserializeAngle(mSpotCutoffAngle, tracker);
    case LightAttribute::ASPECT_RATIO:
        return DeserializeValue(mAspectRatio, tracker);
    case LightAttribute::FIELD_OF_VIEW_X:
        return DeserializeValue(mFieldOfViewX, tracker);
    case LightAttribute::FIELD_OF_VIEW_Y:
        return DeserializeValue(mFieldOfViewY, tracker);
    case LightAttribute::MIN_DISTANCE:
        return DeserializeValue(mMinDistance, tracker);
    case LightAttribute::MAX_DISTANCE:
        return DeserializeValue(mAttenuation.w, tracker);
    case LightAttribute::TEXTURE_ID:
        return DeserializeNodeTargetId(mTexture, tracker);
    case LightAttribute::UNIT:
        return DeserializeValue(mUnit, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Math::Matrix<Float> Light::ComputeProjection() const
{
    if (mType != IEnums::LightType::SPOT)
    {
        return Math::Matrix<Float>();
    }
    // The cone's full opening, or the fields of view where they are given; a far plane at the reach, or at infinity
    // for a light that reaches everywhere.
    const Float openingY = mFieldOfViewY > 0.0f ? mFieldOfViewY : 2.0f * mSpotCutoffAngle;
    const Float tanY = std::tan(std::min(openingY, kHalfTurn - 0.001f) / 2.0f);
    const Float tanX = mFieldOfViewX > 0.0f ? std::tan(mFieldOfViewX / 2.0f) : tanY * mAspectRatio;
    const Float nearPlane = mMinDistance;
    const Float farPlane = mAttenuation.w;
    Math::Matrix<Float> projection(Math::Matrix<Float>::kZero);
    projection.Set(0, 0, 1.0f / tanX);
    projection.Set(1, 1, 1.0f / tanY);
    projection.Set(3, 2, -1.0f);
    if (farPlane < Math::FloatLimits::Max && farPlane > nearPlane)
    {
        projection.Set(2, 2, -(farPlane + nearPlane) / (farPlane - nearPlane));
        projection.Set(2, 3, -2.0f * farPlane * nearPlane / (farPlane - nearPlane));
    }
    else
    {
        projection.Set(2, 2, -1.0f);
        projection.Set(2, 3, -2.0f * nearPlane);
    }
    return projection;
}

Bool Light::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mTexture.Init(tracker), common, "Failed to init texture target"))
    {
        return false;
    }
    mVideoLight = CreateVideoObject<Video::ILight>(tracker, this, String("Light"), mVideoObject);
    if (mVideoLight == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create light object");
        return false;
    }
    mVideoLight->SetShape(mShape);
    mVideoLight->SetIntensity(mIntensity);
    for (UInt32 component = 0; component < 4; ++component)
    {
        mVideoLight->SetColor(static_cast<IEnums::LightingComponent>(component), mColors[component]);
    }
    ApplyShape();
    return VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize light object");
}

void Light::ApplyShape()
{
    // Type, reach and attenuation decide which nodes the light reaches: a changed node makes the groups holding it
    // choose their lights again.
    MarkChanged(true);
    if (mVideoLight == nullptr)
    {
        return;
    }
    mVideoLight->SetType(mType);
    mVideoLight->SetAttenuation(mAttenuation);
    mVideoLight->SetSpot(mType == IEnums::LightType::SPOT
                             ? Math::Vector<Float>(mSpotExponent, mSpotCutoffAngle, 0.0f, 0.0f)
                             : Math::Vector<Float>(0.0f, kHalfTurn, 0.0f, 0.0f));
    mVideoLight->SetProjection(ComputeProjection());
}

Bool Light::SetType(IEnums::LightType type)
{
    mType = type;
    ApplyShape();
    return true;
}

Bool Light::SetSpotCutoffAngle(Float radians)
{
    mSpotCutoffAngle = radians;
    ApplyShape();
    return true;
}

Bool Light::SetSpotExponent(Float exponent)
{
    mSpotExponent = exponent;
    ApplyShape();
    return true;
}

Bool Light::SetConstantAttenuation(Float attenuation)
{
    mAttenuation.x = attenuation;
    ApplyShape();
    return true;
}

Bool Light::SetMaxDistance(Float distance)
{
    mAttenuation.w = distance;
    ApplyShape();
    return true;
}

UInt32 Light::SelectLights(const ILitObject* object, Array<UInt32>& indices, UInt32 maximum) const
{
    Video::ILight* const entries[] = {mVideoLight};
    return SelectLightObjects(entries, 1, object, indices, maximum);
}

Video::ITexture* Light::GetShadowTextureObject(UInt32 index) const
{
    const ITexture* texture = index == 0 && mVideoLight != nullptr ? mTexture.GetNode(0) : nullptr;
    return texture == nullptr ? nullptr : texture->GetTextureObject(0, 0);
}

Bool Light::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyVideoObject(tracker, mVideoObject);
    mVideoLight = nullptr;
    Bool succeeded = true;
    if (!mTexture.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init texture target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool Light::SetTransform(const Math::Matrix<Float>& transform)
{
    mWorld.Set(transform);
    return true;
}

Bool Light::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    const Math::Matrix<Float>& world = mWorld.Take(tracker->GetWorldTransform());
    if (mVideoLight != nullptr)
    {
        mVideoLight->SetTransform(world);
    }
    if (GetNumberOfChildren() != 0)
    {
        mSavedLight = tracker->GetLight(static_cast<SInt32>(mUnit));
        tracker->SetLight(this, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Light::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetLight(mSavedLight, static_cast<SInt32>(mUnit));
    }
    return true;
}
} // namespace Vesk::Graph
