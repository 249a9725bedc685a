#include "engine/resource/animation.h"

#include "engine/resource/iff_tag.h"

namespace Vesk::Resource
{
namespace
{
using Util::IffTag;
using Key = IEnums::AnimationKey;

constexpr UInt32 Bit(Key key)
{
    return static_cast<UInt32>(key);
}

constexpr AnimationTrackInfo kTracks[kAnimationTrackCount] = {
    {IffTag("VISK"), AnimationKeyKind::BOOL, sizeof(BoolKey), Bit(Key::VISIBLE)},
    {IffTag("ACTK"), AnimationKeyKind::BOOL, sizeof(BoolKey), Bit(Key::ACTIVE)},
    {IffTag("IDXK"), AnimationKeyKind::SINT32, sizeof(SInt32Key), Bit(Key::INDEX)},
    {IffTag("DPOK"), AnimationKeyKind::SINT32, sizeof(SInt32Key), Bit(Key::DEPTH_ORDER)},
    {IffTag("ALPK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::ALPHA)},
    {IffTag("VOLK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::VOLUME)},
    {IffTag("TIMK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::TIME)},
    {IffTag("AMCK"), AnimationKeyKind::COLOR, sizeof(ColorKey), Bit(Key::AMBIENT_COLOR)},
    {IffTag("DFCK"), AnimationKeyKind::COLOR, sizeof(ColorKey), Bit(Key::DIFFUSE_COLOR)},
    {IffTag("SPCK"), AnimationKeyKind::COLOR, sizeof(ColorKey), Bit(Key::SPECULAR_COLOR)},
    {IffTag("EMCK"), AnimationKeyKind::COLOR, sizeof(ColorKey), Bit(Key::EMISSIVE_COLOR)},
    {IffTag("POSK"), AnimationKeyKind::VECTOR, sizeof(VectorKey), Bit(Key::POSITION)},
    {IffTag("PSXK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::POSITION_X)},
    {IffTag("PSYK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::POSITION_Y)},
    {IffTag("PSZK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::POSITION_Z)},
    {IffTag("SCLK"), AnimationKeyKind::VECTOR, sizeof(VectorKey), Bit(Key::SCALE)},
    {IffTag("SCXK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::SCALE_X)},
    {IffTag("SCYK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::SCALE_Y)},
    {IffTag("SCZK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::SCALE_Z)},
    {IffTag("ERTK"), AnimationKeyKind::EULER_ROTATION, sizeof(EulerRotationKey), Bit(Key::ROTATION)},
    {IffTag("ERXK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::ROTATION_X)},
    {IffTag("ERYK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::ROTATION_Y)},
    {IffTag("ERZK"), AnimationKeyKind::FLOAT, sizeof(FloatKey), Bit(Key::ROTATION_Z)},
    {IffTag("ROTK"), AnimationKeyKind::AXIS_ANGLE_ROTATION, sizeof(AxisAngleRotationKey), Bit(Key::ROTATION)},
    {IffTag("QUTK"), AnimationKeyKind::QUATERNION_ROTATION, sizeof(QuaternionRotationKey), Bit(Key::ROTATION)},
};
} // namespace

const AnimationTrackInfo& GetAnimationTrackInfo(AnimationTrack track)
{
    return kTracks[static_cast<UInt32>(track) % kAnimationTrackCount];
}

Animation::Animation(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
                     IEnums::FileCategory category, const String& fileName)
    : Object(factory, id, data, fileType, category, fileName)
{
}

Animation::~Animation()
{
    for (AnimationClip* clip : mClips)
    {
        delete clip;
    }
}

const ObjectClassInfo& Animation::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::Animation", nullptr, &Object::GetStaticClassInfo(), nullptr,
                                      nullptr, nullptr);
    return info;
}

Bool Animation::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::ANIMATION);
}

const AnimationClip* Animation::GetClip(UInt32 clip) const
{
    return clip < GetNumberOfClips() ? mClips[static_cast<SInt32>(clip)] : nullptr;
}

SInt32 Animation::GetClipIndex(const Char* name) const
{
    if (name == nullptr)
    {
        return -1;
    }
    const SInt32* index = mClipIndices.FindValue(String(name));
    return index == nullptr ? -1 : *index;
}

const Char* Animation::GetClipName(UInt32 clip) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? nullptr : record->name.Begin();
}

Float Animation::GetClipStartTime(UInt32 clip) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? 0.0f : record->startTime;
}

Float Animation::GetClipEndTime(UInt32 clip) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? 0.0f : record->endTime;
}

Float Animation::GetClipDuration(UInt32 clip) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? 0.0f : record->endTime - record->startTime;
}

UInt32 Animation::GetKeyCount(UInt32 clip, AnimationTrack track) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? 0 : record->keyCounts[static_cast<UInt32>(track)];
}

const void* Animation::GetKeyArray(UInt32 clip, AnimationTrack track) const
{
    const AnimationClip* record = GetClip(clip);
    return record == nullptr ? nullptr : record->keys[static_cast<UInt32>(track)];
}

UInt32 Animation::GetNumberOfBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const
{
    const AnimationClip* record = GetClip(clip);
    if (record == nullptr || blendIndex >= static_cast<UInt32>(record->blendFactorKeyCounts.GetCount()))
    {
        return 0;
    }
    return record->blendFactorKeyCounts[static_cast<SInt32>(blendIndex)];
}

const FloatKey* Animation::GetBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const
{
    const AnimationClip* record = GetClip(clip);
    if (record == nullptr || blendIndex >= static_cast<UInt32>(record->blendFactorKeys.GetCount()))
    {
        return nullptr;
    }
    return record->blendFactorKeys[static_cast<SInt32>(blendIndex)];
}

const CubicBezierParameters* Animation::GetCubicBezierParameters(UInt32 index) const
{
    if (mCubicBezierParameters == nullptr || index >= mNumberOfCubicBezierParameters)
    {
        return nullptr;
    }
    return mCubicBezierParameters + index;
}
} // namespace Vesk::Resource
