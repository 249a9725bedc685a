#include "engine/importers/xml_animation.h"

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/importers/xml_importer.h"
#include "engine/resource/animation_layout.h"
#include "engine/resource/animation_writer.h"

#include <cmath>
#include <cstring>

namespace Vesk::Resource
{
namespace
{
constexpr UInt32 kConstant = 0;
constexpr UInt32 kLinear = 1;
constexpr UInt32 kCubicBezier = 38;
// Clip indices and blend key sets come from the description; those the animation file cannot hold are refused.
constexpr UInt32 kMaxIndex = AnimationLayout::kMaxIndex;
const Char* const kMixedModes = "Cannot have both clips and animation keys at root level.";

// How a key element's values are read.
enum class Values
{
    BOOL_VALUE,
    SINT32_VALUE,
    FLOAT_VALUE,
    ANGLE_VALUE, // "angle", else "value", both angles
    COLOR,
    POSITION,
    SCALING,
};

struct TrackRow
{
    const Char* element;
    AnimationTrack track;
    Values values;
    UInt32 defaultInterpolation;
    Bool bezier;
};

// clang-format off
const TrackRow kTracks[] = {
    {"VisibleKey", AnimationTrack::VISIBLE, Values::BOOL_VALUE, kConstant, false},
    {"ActiveKey", AnimationTrack::ACTIVE, Values::BOOL_VALUE, kConstant, false},
    {"IndexKey", AnimationTrack::INDEX, Values::SINT32_VALUE, kLinear, false},
    {"DepthOrderKey", AnimationTrack::DEPTH_ORDER, Values::SINT32_VALUE, kLinear, false},
    {"AlphaKey", AnimationTrack::ALPHA, Values::FLOAT_VALUE, kLinear, true},
    {"VolumeKey", AnimationTrack::VOLUME, Values::FLOAT_VALUE, kLinear, true},
    {"TimeKey", AnimationTrack::TIME, Values::FLOAT_VALUE, kLinear, true},
    {"AmbientColorKey", AnimationTrack::AMBIENT_COLOR, Values::COLOR, kLinear, false},
    {"DiffuseColorKey", AnimationTrack::DIFFUSE_COLOR, Values::COLOR, kLinear, false},
    {"SpecularColorKey", AnimationTrack::SPECULAR_COLOR, Values::COLOR, kLinear, false},
    {"EmissiveColorKey", AnimationTrack::EMISSIVE_COLOR, Values::COLOR, kLinear, false},
    {"PositionKey", AnimationTrack::POSITION, Values::POSITION, kLinear, false},
    {"PositionXKey", AnimationTrack::POSITION_X, Values::FLOAT_VALUE, kLinear, true},
    {"PositionYKey", AnimationTrack::POSITION_Y, Values::FLOAT_VALUE, kLinear, true},
    {"PositionZKey", AnimationTrack::POSITION_Z, Values::FLOAT_VALUE, kLinear, true},
    {"ScalingKey", AnimationTrack::SCALE, Values::SCALING, kLinear, false},
    {"ScalingXKey", AnimationTrack::SCALE_X, Values::FLOAT_VALUE, kLinear, true},
    {"ScalingYKey", AnimationTrack::SCALE_Y, Values::FLOAT_VALUE, kLinear, true},
    {"ScalingZKey", AnimationTrack::SCALE_Z, Values::FLOAT_VALUE, kLinear, true},
    {"RotationXKey", AnimationTrack::ROTATION_X, Values::ANGLE_VALUE, kLinear, true},
    {"RotationYKey", AnimationTrack::ROTATION_Y, Values::ANGLE_VALUE, kLinear, true},
    {"RotationZKey", AnimationTrack::ROTATION_Z, Values::ANGLE_VALUE, kLinear, true},
};
// clang-format on

template <class Key> void Append(std::vector<UInt8>& track, const Key& key)
{
    const UInt8* bytes = reinterpret_cast<const UInt8*>(&key);
    track.insert(track.end(), bytes, bytes + sizeof(key));
}

Bool HasKeys(const XmlAnimation::ClipEntry& clip, AnimationTrack track)
{
    return !clip.tracks[static_cast<UInt32>(track)].empty();
}

std::string BezierKey(const CubicBezierParameters& parameters)
{
    return std::string(reinterpret_cast<const char*>(&parameters), sizeof(parameters));
}
} // namespace

Bool XmlAnimation::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Animation";
}

Bool XmlAnimation::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    IEnums::RotationOrder order = IEnums::RotationOrder::ZYX;
    attributes->GetEnumValue("eulerRotationOrder", nullptr, IEnums::GetEnum<IEnums::RotationOrder>(), order, mResult);
    mEulerRotationOrder = static_cast<UInt32>(order);
    attributes->GetValue("startTime", nullptr, mStartTime, mResult);
    attributes->GetValue("endTime", nullptr, mEndTime, mResult);
    return !mResult.HasErrors();
}

Bool XmlAnimation::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (GetDepth() == 1 && name == "Clip")
    {
        return ParseClip(*attributes);
    }
    if (GetDepth() == 1)
    {
        if (mRootClip == nullptr && !mClips.empty())
        {
            mResult.Add(ResultCodes::kParsingError, "%s", kMixedModes);
            return false;
        }
        if (mRootClip == nullptr)
        {
            mClips.push_back(std::make_unique<ClipEntry>());
            mRootClip = mClips.back().get();
            mRootClip->startTime = mStartTime;
            mRootClip->endTime = mEndTime;
        }
        return ParseKey(name, *attributes, *mRootClip);
    }
    if (GetDepth() == 2)
    {
        if (mRootClip != nullptr)
        {
            // A key inside a root key has no clip to go to: it is left out.
            mResult.Add(ResultCodes::kWarning, "No current clip.");
            attributes->SetAllAttributesUsed();
            return true;
        }
        return mCurrentClip != nullptr && ParseKey(name, *attributes, *mCurrentClip);
    }
    return false;
}

Bool XmlAnimation::Parser::ParseClip(Util::Attributes& attributes)
{
    if (mRootClip != nullptr)
    {
        mResult.Add(ResultCodes::kParsingError, "%s", kMixedModes);
        return false;
    }
    auto clip = std::make_unique<ClipEntry>();
    Bool failed = false;
    if (!attributes.GetValue("index", nullptr, clip->index, failed) || failed)
    {
        mResult.Add(ResultCodes::kParsingError, "Must specify 'index' attribute in clip.");
    }
    attributes.GetValue("name", nullptr, clip->name, mResult);
    attributes.GetValue("startTime", nullptr, clip->startTime, mResult);
    attributes.GetValue("endTime", nullptr, clip->endTime, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    if (clip->index >= kMaxIndex)
    {
        mResult.Add(ResultCodes::kParsingError, "Clip index %u is too large.", clip->index);
        return false;
    }
    if (mClips.size() <= clip->index)
    {
        mClips.resize(clip->index + 1);
    }
    if (mClips[clip->index] != nullptr)
    {
        mResult.Add(ResultCodes::kParsingError, "Duplicate clip index.");
        return false;
    }
    mCurrentClip = clip.get();
    mClips[clip->index] = std::move(clip);
    return true;
}

Bool XmlAnimation::Parser::SettleInterpolation(Util::Attributes& attributes, Bool bezier, UInt32& interpolation)
{
    if (interpolation != kCubicBezier)
    {
        return true;
    }
    if (!bezier)
    {
        interpolation = kLinear;
        return true;
    }
    CubicBezierParameters parameters{0, 0, 0, 0};
    attributes.GetValue("startWeight", nullptr, parameters.startWeight, mResult);
    attributes.GetValue("startDelta", nullptr, parameters.startDelta, mResult);
    attributes.GetValue("endWeight", nullptr, parameters.endWeight, mResult);
    attributes.GetValue("endDelta", nullptr, parameters.endDelta, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    const auto known = mBezierIndex.find(BezierKey(parameters));
    UInt32 index = 0;
    if (known != mBezierIndex.end())
    {
        index = known->second;
    }
    else
    {
        index = static_cast<UInt32>(mBezierParameters.size());
        mBezierParameters.push_back(parameters);
        mBezierIndex.emplace(BezierKey(parameters), index);
    }
    interpolation = index * 256 + kCubicBezier;
    return true;
}

Bool XmlAnimation::Parser::ParseKey(const String& name, Util::Attributes& attributes, ClipEntry& clip)
{
    if (name == "RotationKey")
    {
        return ParseRotationKey(attributes, clip);
    }
    const TrackRow* row = nullptr;
    for (const TrackRow& candidate : kTracks)
    {
        row = name == candidate.element ? &candidate : row;
    }
    const Bool blend = name == "BlendFactorKey";
    UInt32 keySet = 0;
    if (blend)
    {
        attributes.GetValue("keySet", nullptr, keySet, mResult);
        if (mResult.HasErrors())
        {
            return false;
        }
        if (keySet >= kMaxIndex)
        {
            mResult.Add(ResultCodes::kParsingError, "Key set %u is too large.", keySet);
            return false;
        }
        if (clip.blendFactorKeySets.size() <= keySet)
        {
            clip.blendFactorKeySets.resize(keySet + 1);
        }
    }
    else if (row == nullptr)
    {
        return false;
    }
    IEnums::Interpolation chosen = static_cast<IEnums::Interpolation>(blend ? kLinear : row->defaultInterpolation);
    attributes.GetEnumValue("interpolation", nullptr, IEnums::GetEnum<IEnums::Interpolation>(), chosen, mResult);
    UInt32 interpolation = static_cast<UInt32>(chosen);
    Float time = 0;
    attributes.GetValue("time", nullptr, time, mResult);

    const Values values = blend ? Values::FLOAT_VALUE : row->values;
    Bool flag = false;
    SInt32 integer = 0;
    Float number = 0;
    Color color(1, 1, 1, 1);
    Float vector[3] = {0, 0, 0};
    switch (values)
    {
    case Values::BOOL_VALUE:
        attributes.GetValue("value", nullptr, flag, mResult);
        break;
    case Values::SINT32_VALUE:
        attributes.GetValue("value", nullptr, integer, mResult);
        break;
    case Values::FLOAT_VALUE:
        attributes.GetValue("value", nullptr, number, mResult);
        break;
    case Values::ANGLE_VALUE:
        if (!attributes.GetAngleValue("angle", nullptr, number, mResult) && !mResult.HasErrors())
        {
            attributes.GetAngleValue("value", nullptr, number, mResult);
        }
        break;
    case Values::COLOR:
        attributes.GetValue("color", nullptr, color, mResult);
        break;
    case Values::POSITION:
        attributes.GetValue("posX", nullptr, vector[0], mResult);
        attributes.GetValue("posY", nullptr, vector[1], mResult);
        attributes.GetValue("posZ", nullptr, vector[2], mResult);
        break;
    case Values::SCALING:
        vector[0] = vector[1] = vector[2] = 1;
        if (attributes.GetValue("scale", nullptr, vector[0], mResult))
        {
            vector[1] = vector[2] = vector[0];
        }
        attributes.GetValue("scaleX", nullptr, vector[0], mResult);
        attributes.GetValue("scaleY", nullptr, vector[1], mResult);
        attributes.GetValue("scaleZ", nullptr, vector[2], mResult);
        break;
    }
    if (!SettleInterpolation(attributes, blend || row->bezier, interpolation) || mResult.HasErrors())
    {
        return false;
    }
    if (blend)
    {
        Append(clip.blendFactorKeySets[keySet], FloatKey{time, interpolation, number});
        return true;
    }
    std::vector<UInt8>& track = clip.tracks[static_cast<UInt32>(row->track)];
    switch (values)
    {
    case Values::BOOL_VALUE:
        Append(track, BoolKey{time, interpolation, static_cast<UInt8>(flag ? 1 : 0), {0, 0, 0}});
        break;
    case Values::SINT32_VALUE:
        Append(track, SInt32Key{time, interpolation, integer});
        break;
    case Values::FLOAT_VALUE:
    case Values::ANGLE_VALUE:
        Append(track, FloatKey{time, interpolation, number});
        break;
    case Values::COLOR:
        Append(track, ColorKey{time, interpolation, color.red, color.green, color.blue, color.alpha});
        break;
    case Values::POSITION:
    case Values::SCALING:
        Append(track, VectorKey{time, interpolation, vector[0], vector[1], vector[2]});
        break;
    }
    return true;
}

Bool XmlAnimation::Parser::ParseRotationKey(Util::Attributes& attributes, ClipEntry& clip)
{
    IEnums::Interpolation chosen = static_cast<IEnums::Interpolation>(kLinear);
    attributes.GetEnumValue("interpolation", nullptr, IEnums::GetEnum<IEnums::Interpolation>(), chosen, mResult);
    const UInt32 interpolation = static_cast<UInt32>(chosen) == kCubicBezier ? kLinear : static_cast<UInt32>(chosen);
    Float time = 0;
    attributes.GetValue("time", nullptr, time, mResult);
    Float angles[3] = {0, 0, 0};
    Bool euler = false;
    euler = attributes.GetAngleValue("angleX", nullptr, angles[0], mResult) || euler;
    euler = attributes.GetAngleValue("angleY", nullptr, angles[1], mResult) || euler;
    euler = attributes.GetAngleValue("angleZ", nullptr, angles[2], mResult) || euler;
    IEnums::RotationOrder order = IEnums::RotationOrder::ZYX;
    euler =
        attributes.GetEnumValue("rotationOrder", nullptr, IEnums::GetEnum<IEnums::RotationOrder>(), order, mResult) ||
        euler;
    Float axis[3] = {0, 0, -1};
    Float angle = 0;
    Bool axisAngle = false;
    axisAngle = attributes.GetValue("axisX", nullptr, axis[0], mResult) || axisAngle;
    axisAngle = attributes.GetValue("axisY", nullptr, axis[1], mResult) || axisAngle;
    axisAngle = attributes.GetValue("axisZ", nullptr, axis[2], mResult) || axisAngle;
    axisAngle = attributes.GetAngleValue("angle", nullptr, angle, mResult) || axisAngle;
    Float quaternion[4] = {1, 0, 0, 0};
    Bool quat = false;
    quat = attributes.GetValue("quatR", nullptr, quaternion[0], mResult) || quat;
    quat = attributes.GetValue("quatI", nullptr, quaternion[1], mResult) || quat;
    quat = attributes.GetValue("quatJ", nullptr, quaternion[2], mResult) || quat;
    quat = attributes.GetValue("quatK", nullptr, quaternion[3], mResult) || quat;
    if (mResult.HasErrors())
    {
        return false;
    }
    if ((euler ? 1 : 0) + (axisAngle ? 1 : 0) + (quat ? 1 : 0) != 1)
    {
        mResult.Add(ResultCodes::kParsingError,
                    "Rotation key must have either euler angle or axis/angle or quaternion parameters");
        return false;
    }
    const Bool hasEuler = HasKeys(clip, AnimationTrack::EULER_ROTATION);
    const Bool hasAxisAngle = HasKeys(clip, AnimationTrack::AXIS_ANGLE);
    const Bool hasQuaternion = HasKeys(clip, AnimationTrack::QUATERNION);
    const Char* conflict = nullptr;
    if (euler)
    {
        conflict = hasAxisAngle    ? "Cannot add euler rotation key, animation already contains axis/angle keys"
                   : hasQuaternion ? "Cannot add euler rotation key, animation already contains quaternion keys"
                                   : nullptr;
    }
    else if (quat)
    {
        conflict = hasEuler       ? "Cannot add quaternion key, animation already contains euler angle keys"
                   : hasAxisAngle ? "Cannot add quaternion key, animation already contains axis/angle keys"
                                  : nullptr;
    }
    else
    {
        conflict = hasEuler        ? "Cannot add axis/angle key, animation already contains euler angle keys"
                   : hasQuaternion ? "Cannot add axis/angle key, animation already contains quaternion keys"
                                   : nullptr;
    }
    if (conflict != nullptr)
    {
        mResult.Add(ResultCodes::kParsingError, "%s", conflict);
        return false;
    }
    if (euler)
    {
        Append(clip.tracks[static_cast<UInt32>(AnimationTrack::EULER_ROTATION)],
               EulerRotationKey{time, interpolation, angles[0], angles[1], angles[2], static_cast<UInt32>(order)});
    }
    else if (axisAngle)
    {
        // An axis of length 0 gives non-finite components, as the division asks; such a key turns nothing.
        const Float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
        Append(clip.tracks[static_cast<UInt32>(AnimationTrack::AXIS_ANGLE)],
               AxisAngleRotationKey{time, interpolation, axis[0] / length, axis[1] / length, axis[2] / length, angle});
    }
    else
    {
        Append(clip.tracks[static_cast<UInt32>(AnimationTrack::QUATERNION)],
               QuaternionRotationKey{time, interpolation, quaternion[0], quaternion[1], quaternion[2], quaternion[3]});
    }
    return true;
}

void XmlAnimation::Parser::TraceUnusedAttributes(const Util::Attributes& attributes)
{
    Util::XmlParser::TraceUnusedAttributes(attributes);
    Array<String> unused;
    attributes.GetUnusedAttributeNames(unused);
    for (const String& name : unused)
    {
        mResult.Add(ResultCodes::kWarning, "Line %d, unknown attribute \"%s\"",
                    static_cast<SInt32>(GetCurrentLineNumber()), name.Begin());
    }
}

VESK_RESOURCE_READ_KIND_RECORD(XmlAnimation, Animation, Identify)

IObject* XmlAnimation::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                              const IAttributes*, const String& id, const String& fileName,
                              IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type))
    {
        return nullptr;
    }
    Parser parser(result);
    if (!XmlImporter::Parse(parser, data, "Resource::XmlAnimation: File '", fileName, result))
    {
        return nullptr;
    }
    // Everything is copied out of the description, whose bytes the factory releases after Create: the resource
    // keeps no view of them.
    auto animation =
        std::make_unique<XmlAnimation>(factory, id, ConstData(), IEnums::FileType::XML, category, fileName);
    animation->mRotationOrder = parser.GetEulerRotationOrder();
    animation->mRootKeys = parser.HasRootKeys();
    animation->mEntries = parser.TakeClips();
    animation->mParameters = parser.GetBezierParameters();
    animation->mClips.SetCount(static_cast<SInt32>(animation->mEntries.size()));
    for (size_t i = 0; i < animation->mEntries.size(); ++i)
    {
        animation->mClips[static_cast<SInt32>(i)] = nullptr;
        const ClipEntry* entry = animation->mEntries[i].get();
        if (entry == nullptr)
        {
            continue;
        }
        AnimationClip* clip = new AnimationClip();
        clip->name = entry->name;
        clip->startTime = entry->startTime;
        clip->endTime = entry->endTime;
        for (UInt32 t = 0; t < kAnimationTrackCount; ++t)
        {
            const AnimationTrackInfo& info = GetAnimationTrackInfo(static_cast<AnimationTrack>(t));
            clip->keyCounts[t] = static_cast<UInt32>(entry->tracks[t].size() / info.keySize);
            clip->keys[t] = clip->keyCounts[t] == 0 ? nullptr : entry->tracks[t].data();
            animation->mKeyMask |= clip->keyCounts[t] == 0 ? 0 : info.maskBit;
        }
        for (const std::vector<UInt8>& set : entry->blendFactorKeySets)
        {
            const UInt32 count = static_cast<UInt32>(set.size() / kBlendFactorKeySize);
            clip->blendFactorKeyCounts.Add(count);
            clip->blendFactorKeys.Add(count == 0 ? nullptr : reinterpret_cast<const FloatKey*>(set.data()));
            animation->mKeyMask |= count == 0 ? 0 : static_cast<UInt32>(IEnums::AnimationKey::BLEND_FACTOR);
        }
        const UInt32 sets = static_cast<UInt32>(entry->blendFactorKeySets.size());
        animation->mNumberOfBlendFactorTracks =
            sets > animation->mNumberOfBlendFactorTracks ? sets : animation->mNumberOfBlendFactorTracks;
        animation->mClips[static_cast<SInt32>(i)] = clip;
        if (clip->name.GetLength() > 0)
        {
            animation->mClipIndices.Add(clip->name, static_cast<SInt32>(i));
        }
    }
    animation->mNumberOfCubicBezierParameters = static_cast<UInt32>(animation->mParameters.size());
    animation->mCubicBezierParameters = animation->mParameters.empty() ? nullptr : animation->mParameters.data();
    return animation.release();
}

Bool XmlAnimation::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                            IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                            Bool* isSupported)
{
    if (!IsTypeCompatible(type))
    {
        return false;
    }
    Result discarded;
    Parser parser(discarded);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::ANIMATION, resourceType, fileType, isValid,
                                 isSupported);
}

Bool XmlAnimation::CreateBinary(Data& out) const
{
    AnimationWriter writer(true);
    for (const CubicBezierParameters& parameters : mParameters)
    {
        writer.AddCubicBezierParameters(parameters);
    }
    writer.SetRotationOrder(mRotationOrder);
    for (size_t i = 0; i < mEntries.size(); ++i)
    {
        const ClipEntry* entry = mEntries[i].get();
        if (entry == nullptr)
        {
            continue;
        }
        AnimationWriter::Clip* clip =
            mRootKeys ? writer.GetRootKeys(entry->startTime, entry->endTime)
                      : writer.AddClip(static_cast<UInt32>(i), entry->name, entry->startTime, entry->endTime);
        if (clip == nullptr)
        {
            return false;
        }
        for (UInt32 t = 0; t < kAnimationTrackCount; ++t)
        {
            const AnimationTrack track = static_cast<AnimationTrack>(t);
            const UInt32 size = GetAnimationTrackInfo(track).keySize;
            for (UInt64 at = 0; at < entry->tracks[t].size(); at += size)
            {
                if (!clip->AddRecord(track, entry->tracks[t].data() + at))
                {
                    return false;
                }
            }
        }
        for (size_t set = 0; set < entry->blendFactorKeySets.size(); ++set)
        {
            const std::vector<UInt8>& keys = entry->blendFactorKeySets[set];
            for (UInt64 at = 0; at < keys.size(); at += kBlendFactorKeySize)
            {
                FloatKey key;
                std::memcpy(&key, keys.data() + at, sizeof(key));
                if (!clip->AddBlendFactorKey(static_cast<UInt32>(set), key))
                {
                    return false;
                }
            }
        }
    }
    return writer.Write(out);
}
} // namespace Vesk::Resource
