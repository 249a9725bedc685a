// Vesk::Resource::Animation: the resource class of every animation. It holds the clips (one slot per clip index,
// empty slots allowed), the clip index by name, the key mask, the rotation order and the cubic-bezier parameter
// sets, serves them through IAnimation and evaluates key pairs. The animation owns its clip array and name index;
// the derived classes that fill them own the clip records and the key arrays the records point at.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/resource/i_animation.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
// One clip: name, time range and the key array and count of every track kind. Blend factors have one track per
// blend index; an index without keys has count 0 and a null array.
struct AnimationClip
{
    String name;
    Float startTime = 0.0f;
    Float endTime = 0.0f;
    UInt32 keyCounts[kAnimationTrackCount] = {};
    const void* keys[kAnimationTrackCount] = {};
    Array<UInt32> blendFactorKeyCounts;
    Array<const FloatKey*> blendFactorKeys;
};

class Animation : public Object, public IAnimation
{
public:
    Animation(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
              IEnums::FileCategory category, const String& fileName);
    ~Animation() override;
    static const ObjectClassInfo& GetStaticClassInfo();
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::ANIMATION; }

    UInt32 GetRotationOrder() const override { return mRotationOrder; }
    Bool HasAnimationKeys(UInt32 mask) const override { return (mKeyMask & mask) != 0; }
    UInt32 GetAnimationKeys() const override { return mKeyMask; }
    UInt32 GetNumberOfClips() const override { return static_cast<UInt32>(mClips.GetCount()); }
    SInt32 GetClipIndex(const Char* name) const override;
    const Char* GetClipName(UInt32 clip) const override;
    Float GetClipStartTime(UInt32 clip) const override;
    Float GetClipEndTime(UInt32 clip) const override;
    Float GetClipDuration(UInt32 clip) const override;

#define VESK_ANIMATION_TRACK(Name, Key, Track)                                                                         \
    UInt32 GetNumberOf##Name##Keys(UInt32 clip) const override                                                         \
    {                                                                                                                  \
        return GetKeyCount(clip, AnimationTrack::Track);                                                               \
    }                                                                                                                  \
    const Key* Get##Name##Keys(UInt32 clip) const override                                                             \
    {                                                                                                                  \
        return static_cast<const Key*>(GetKeyArray(clip, AnimationTrack::Track));                                      \
    }
    VESK_ANIMATION_TRACK(Visible, BoolKey, VISIBLE)
    VESK_ANIMATION_TRACK(Active, BoolKey, ACTIVE)
    VESK_ANIMATION_TRACK(Index, SInt32Key, INDEX)
    VESK_ANIMATION_TRACK(DepthOrder, SInt32Key, DEPTH_ORDER)
    VESK_ANIMATION_TRACK(Alpha, FloatKey, ALPHA)
    VESK_ANIMATION_TRACK(Volume, FloatKey, VOLUME)
    VESK_ANIMATION_TRACK(Time, FloatKey, TIME)
    VESK_ANIMATION_TRACK(AmbientColor, ColorKey, AMBIENT_COLOR)
    VESK_ANIMATION_TRACK(DiffuseColor, ColorKey, DIFFUSE_COLOR)
    VESK_ANIMATION_TRACK(SpecularColor, ColorKey, SPECULAR_COLOR)
    VESK_ANIMATION_TRACK(EmissiveColor, ColorKey, EMISSIVE_COLOR)
    VESK_ANIMATION_TRACK(Position, VectorKey, POSITION)
    VESK_ANIMATION_TRACK(PositionX, FloatKey, POSITION_X)
    VESK_ANIMATION_TRACK(PositionY, FloatKey, POSITION_Y)
    VESK_ANIMATION_TRACK(PositionZ, FloatKey, POSITION_Z)
    VESK_ANIMATION_TRACK(Scale, VectorKey, SCALE)
    VESK_ANIMATION_TRACK(ScaleX, FloatKey, SCALE_X)
    VESK_ANIMATION_TRACK(ScaleY, FloatKey, SCALE_Y)
    VESK_ANIMATION_TRACK(ScaleZ, FloatKey, SCALE_Z)
    VESK_ANIMATION_TRACK(EulerRotation, EulerRotationKey, EULER_ROTATION)
    VESK_ANIMATION_TRACK(RotationX, FloatKey, ROTATION_X)
    VESK_ANIMATION_TRACK(RotationY, FloatKey, ROTATION_Y)
    VESK_ANIMATION_TRACK(RotationZ, FloatKey, ROTATION_Z)
    VESK_ANIMATION_TRACK(AxisAngle, AxisAngleRotationKey, AXIS_ANGLE)
    VESK_ANIMATION_TRACK(Quaternion, QuaternionRotationKey, QUATERNION)
#undef VESK_ANIMATION_TRACK

    UInt32 GetNumberOfBlendFactorTracks() const override
    {
        return mNumberOfBlendFactorTracks;
    }
    UInt32 GetNumberOfBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const override;
    const FloatKey* GetBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const override;
    UInt32 GetNumberOfCubicBezierParameters() const override
    {
        return mNumberOfCubicBezierParameters;
    }
    const CubicBezierParameters* GetCubicBezierParameters(UInt32 index) const override;

    Bool EvaluateQuaternion(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1, Double time,
                            Math::Quaternion<Float>& value) const override;
    Bool EvaluateQuaternionMatrix(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1, Double time,
                                  Math::Matrix<Float>& value) const override;
    Bool EvaluateQuaternionAxisAngle(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1, Double time,
                                     Math::Vector<Float>& value) const override;
    Bool EvaluateAxisAngleQuaternion(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                                     Math::Quaternion<Float>& value) const override;
    Bool EvaluateAxisAngleMatrix(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                                 Math::Matrix<Float>& value) const override;
    Bool EvaluateAxisAngle(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                           Math::Vector<Float>& value) const override;
    Bool EvaluateEulerQuaternion(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                                 Math::Quaternion<Float>& value) const override;
    Bool EvaluateEulerMatrix(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                             Math::Matrix<Float>& value) const override;
    Bool EvaluateEuler(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                       EulerRotation& value) const override;
    Bool EvaluateScaleMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                             Math::Matrix<Float>& value) const override;
    Bool EvaluateScale(const VectorKey* key0, const VectorKey* key1, Double time,
                       Math::Vector<Float>& value) const override;
    Bool EvaluatePositionMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                                Math::Matrix<Float>& value) const override;
    Bool EvaluatePosition(const VectorKey* key0, const VectorKey* key1, Double time,
                          Math::Vector<Float>& value) const override;
    Bool EvaluateColor(const ColorKey* key0, const ColorKey* key1, Double time, Color& value) const override;
    Bool EvaluateBool(const BoolKey* key0, const BoolKey* key1, Double time, Bool& value) const override;
    Bool EvaluateSInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, SInt32& value) const override;
    Bool EvaluateUInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, UInt32& value) const override;
    Bool EvaluateDouble(const FloatKey* key0, const FloatKey* key1, Double time, Double& value) const override;
    Bool EvaluateFloat(const FloatKey* key0, const FloatKey* key1, Double time, Float& value) const override;

    // The clip at an index, null for an empty slot or an index out of range.
    const AnimationClip* GetClip(UInt32 clip) const;

protected:
    // The fraction between two keys for every evaluation but the float bezier curve: false (and 1) for a single
    // key (CONSTANT, or times that do not increase), else the eased fraction of the first key's interpolation.
    Bool GetFraction(Float time0, UInt32 interpolation, Float time1, Double time, Double& fraction) const;

    UInt32 GetKeyCount(UInt32 clip, AnimationTrack track) const;
    const void* GetKeyArray(UInt32 clip, AnimationTrack track) const;

    UInt32 mRotationOrder = 0;
    Array<AnimationClip*> mClips; // owned; a slot of a clip list may stay null
    Map<String, SInt32> mClipIndices;
    UInt32 mKeyMask = 0;
    UInt32 mNumberOfBlendFactorTracks = 0;
    UInt32 mNumberOfCubicBezierParameters = 0;
    const CubicBezierParameters* mCubicBezierParameters = nullptr;
};
} // namespace Vesk::Resource
