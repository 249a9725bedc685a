#include "tools/package_writer/animation_source.h"

#include "engine/base/enums.h"
#include "engine/base/text_conversions.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
constexpr UInt32 CONSTANT = static_cast<UInt32>(IEnums::Interpolation::CONSTANT);
constexpr UInt32 LINEAR = static_cast<UInt32>(IEnums::Interpolation::LINEAR);
constexpr UInt32 CUBIC_BEZIER = static_cast<UInt32>(IEnums::Interpolation::CUBIC_BEZIER);
constexpr UInt32 BlendFactor = AnimationTrackCount;

struct TrackName
{
    const char* name;
    UInt32 track; // an AnimationTrack, or BlendFactor
};

constexpr TrackName kTrackNames[] = {
    {"visible", static_cast<UInt32>(AnimationTrack::VISIBLE)},
    {"active", static_cast<UInt32>(AnimationTrack::ACTIVE)},
    {"index", static_cast<UInt32>(AnimationTrack::INDEX)},
    {"depthOrder", static_cast<UInt32>(AnimationTrack::DEPTH_ORDER)},
    {"alpha", static_cast<UInt32>(AnimationTrack::ALPHA)},
    {"volume", static_cast<UInt32>(AnimationTrack::VOLUME)},
    {"time", static_cast<UInt32>(AnimationTrack::TIME)},
    {"ambientColor", static_cast<UInt32>(AnimationTrack::AMBIENT_COLOR)},
    {"diffuseColor", static_cast<UInt32>(AnimationTrack::DIFFUSE_COLOR)},
    {"specularColor", static_cast<UInt32>(AnimationTrack::SPECULAR_COLOR)},
    {"emissiveColor", static_cast<UInt32>(AnimationTrack::EMISSIVE_COLOR)},
    {"position", static_cast<UInt32>(AnimationTrack::POSITION)},
    {"positionX", static_cast<UInt32>(AnimationTrack::POSITION_X)},
    {"positionY", static_cast<UInt32>(AnimationTrack::POSITION_Y)},
    {"positionZ", static_cast<UInt32>(AnimationTrack::POSITION_Z)},
    {"scale", static_cast<UInt32>(AnimationTrack::SCALE)},
    {"scaleX", static_cast<UInt32>(AnimationTrack::SCALE_X)},
    {"scaleY", static_cast<UInt32>(AnimationTrack::SCALE_Y)},
    {"scaleZ", static_cast<UInt32>(AnimationTrack::SCALE_Z)},
    {"eulerRotation", static_cast<UInt32>(AnimationTrack::EULER_ROTATION)},
    {"rotationX", static_cast<UInt32>(AnimationTrack::ROTATION_X)},
    {"rotationY", static_cast<UInt32>(AnimationTrack::ROTATION_Y)},
    {"rotationZ", static_cast<UInt32>(AnimationTrack::ROTATION_Z)},
    {"axisAngle", static_cast<UInt32>(AnimationTrack::AXIS_ANGLE)},
    {"quaternion", static_cast<UInt32>(AnimationTrack::QUATERNION)},
    {"blendFactor", BlendFactor},
};

// A value that must be there: a missing one is added to the reads as an error.
template <typename T> void Require(Util::Attributes& attributes, const Char* name, T& value, Result& reads)
{
    if (!attributes.GetValue(name, nullptr, value, reads) && !reads.HasErrors())
    {
        reads.Add(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "missing attribute %s", name);
    }
}
} // namespace

Bool AnimationSource::Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error)
{
    AnimationSource source;
    if (!source.Parse(xml, fileName))
    {
        error = std::string(fileName.Begin()) + ": " + source.GetErrorMessage().Begin();
        return false;
    }
    if (!source.mWriter.Write(out))
    {
        error = std::string(fileName.Begin()) + ": the animation holds more than one rotation form";
        return false;
    }
    return true;
}

Bool AnimationSource::Check(Util::Attributes& attributes, const Result& reads)
{
    if (reads.HasErrors())
    {
        ReportError(reads.GetErrorText(0));
        return false;
    }
    Array<String> unused;
    attributes.GetUnusedAttributeNames(unused);
    if (unused.GetCount() > 0)
    {
        ReportError(String("unknown attribute ") + unused[0]);
        return false;
    }
    return true;
}

Bool AnimationSource::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "animation";
}

Bool AnimationSource::OnRootElement(const String&, Util::Attributes* attributes)
{
    Result reads;
    IEnums::RotationOrder order = IEnums::RotationOrder::ZYX;
    attributes->GetEnumValue("rotationOrder", nullptr, IEnums::GetEnum<IEnums::RotationOrder>(), order, reads);
    attributes->GetValue("start", nullptr, mStartTime, reads);
    attributes->GetValue("end", nullptr, mEndTime, reads);
    mWriter.SetRotationOrder(static_cast<UInt32>(order));
    return Check(*attributes, reads);
}

Bool AnimationSource::OnElement(const String& name, Util::Attributes* attributes)
{
    if (name == "clip" && GetDepth() == 1)
    {
        return ReadClip(*attributes);
    }
    if (name == "key" && GetDepth() == 1)
    {
        AnimationWriter::Clip* root = mWriter.GetRootKeys(mStartTime, mEndTime);
        if (root == nullptr)
        {
            ReportError("keys outside clips in an animation with clips");
            return false;
        }
        return ReadKey(*root, *attributes);
    }
    if (name == "key" && GetDepth() == 2 && mClip != nullptr)
    {
        return ReadKey(*mClip, *attributes);
    }
    ReportError(String("unexpected element <") + name + ">");
    return false;
}

Bool AnimationSource::ReadClip(Util::Attributes& attributes)
{
    Result reads;
    UInt32 index = 0;
    String name;
    Float start = 0.0f;
    Float end = 0.0f;
    Require(attributes, "index", index, reads);
    attributes.GetValue("name", nullptr, name, reads);
    attributes.GetValue("start", nullptr, start, reads);
    attributes.GetValue("end", nullptr, end, reads);
    if (!Check(attributes, reads))
    {
        return false;
    }
    mClip = mWriter.AddClip(index, name, start, end);
    if (mClip == nullptr)
    {
        ReportError(String("clip index ") + Util::UInt32ToString(index) + " is taken, too large, or follows root keys");
        return false;
    }
    return true;
}

Bool AnimationSource::ReadKey(AnimationWriter::Clip& clip, Util::Attributes& attributes)
{
    Result reads;
    String trackName;
    Require(attributes, "track", trackName, reads);
    const TrackName* found = nullptr;
    for (const TrackName& candidate : kTrackNames)
    {
        found = trackName == candidate.name ? &candidate : found;
    }
    if (found == nullptr)
    {
        ReportError(String("unknown track '") + trackName + "'");
        return false;
    }
    const AnimationTrack track = static_cast<AnimationTrack>(found->track % AnimationTrackCount);
    const AnimationKeyKind kind =
        found->track == BlendFactor ? AnimationKeyKind::FLOAT : GetAnimationTrackInfo(track).kind;
    Float time = 0.0f;
    Require(attributes, "time", time, reads);
    IEnums::Interpolation curve =
        static_cast<IEnums::Interpolation>(kind == AnimationKeyKind::BOOL ? CONSTANT : LINEAR);
    attributes.GetEnumValue("interpolation", nullptr, IEnums::GetEnum<IEnums::Interpolation>(), curve, reads);
    UInt32 interpolation = static_cast<UInt32>(curve);
    if (interpolation == CUBIC_BEZIER)
    {
        CubicBezierParameters set = {0.0f, 0.0f, 0.0f, 0.0f};
        attributes.GetValue("startWeight", nullptr, set.startWeight, reads);
        attributes.GetValue("startDelta", nullptr, set.startDelta, reads);
        attributes.GetValue("endWeight", nullptr, set.endWeight, reads);
        attributes.GetValue("endDelta", nullptr, set.endDelta, reads);
        if (kind == AnimationKeyKind::FLOAT)
        {
            interpolation |= mWriter.AddCubicBezierParameters(set) << 8;
        }
    }
    Bool added = false;
    switch (kind)
    {
    case AnimationKeyKind::BOOL:
    {
        Bool value = false;
        Require(attributes, "value", value, reads);
        added = Check(attributes, reads) &&
                clip.AddKey(track, BoolKey{time, interpolation, value ? UInt8(1) : UInt8(0), {}});
        break;
    }
    case AnimationKeyKind::SINT32:
    {
        SInt32Key key = {time, interpolation, 0};
        Require(attributes, "value", key.value, reads);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    case AnimationKeyKind::FLOAT:
    {
        FloatKey key = {time, interpolation, 0.0f};
        Require(attributes, "value", key.value, reads);
        if (found->track == BlendFactor)
        {
            UInt32 blendIndex = 0;
            attributes.GetValue("blendIndex", nullptr, blendIndex, reads);
            added = Check(attributes, reads) && clip.AddBlendFactorKey(blendIndex, key);
        }
        else
        {
            added = Check(attributes, reads) && clip.AddKey(track, key);
        }
        break;
    }
    case AnimationKeyKind::VECTOR:
    {
        VectorKey key = {time, interpolation, 0.0f, 0.0f, 0.0f};
        Require(attributes, "x", key.x, reads);
        Require(attributes, "y", key.y, reads);
        Require(attributes, "z", key.z, reads);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    case AnimationKeyKind::COLOR:
    {
        ColorKey key = {time, interpolation, 0.0f, 0.0f, 0.0f, 0.0f};
        Require(attributes, "red", key.red, reads);
        Require(attributes, "green", key.green, reads);
        Require(attributes, "blue", key.blue, reads);
        Require(attributes, "alpha", key.alpha, reads);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    case AnimationKeyKind::EULER_ROTATION:
    {
        EulerRotationKey key = {time, interpolation, 0.0f, 0.0f, 0.0f, 0};
        IEnums::RotationOrder order = IEnums::RotationOrder::ZYX;
        Require(attributes, "x", key.angleX, reads);
        Require(attributes, "y", key.angleY, reads);
        Require(attributes, "z", key.angleZ, reads);
        attributes.GetEnumValue("rotationOrder", nullptr, IEnums::GetEnum<IEnums::RotationOrder>(), order, reads);
        key.rotationOrder = static_cast<UInt32>(order);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    case AnimationKeyKind::AXIS_ANGLE_ROTATION:
    {
        AxisAngleRotationKey key = {time, interpolation, 0.0f, 0.0f, 0.0f, 0.0f};
        Require(attributes, "x", key.axisX, reads);
        Require(attributes, "y", key.axisY, reads);
        Require(attributes, "z", key.axisZ, reads);
        Require(attributes, "angle", key.angle, reads);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    case AnimationKeyKind::QUATERNION_ROTATION:
    {
        QuaternionRotationKey key = {time, interpolation, 1.0f, 0.0f, 0.0f, 0.0f};
        Require(attributes, "r", key.r, reads);
        Require(attributes, "i", key.i, reads);
        Require(attributes, "j", key.j, reads);
        Require(attributes, "k", key.k, reads);
        added = Check(attributes, reads) && clip.AddKey(track, key);
        break;
    }
    }
    if (!added && !reads.HasErrors() && attributes.GetNumberOfUnusedAttributes() == 0)
    {
        ReportError("key out of time order, or an interpolation its track does not take");
    }
    return added;
}
} // namespace Vesk::Resource
