// Vesk::Resource::IAnimation: the kind interface of animation resources. It serves the key arrays of each clip's
// tracks (sorted by time; the animation controllers search them) and evaluates the value between two keys of a
// track. A clip argument is a clip index; an index that is not below GetNumberOfClips, or whose slot holds no
// clip, gives 0, 0.0 or null. Key arrays stay owned by the animation and live as long as it does.
#pragma once

#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"
#include "engine/resource/animation_keys.h"
#include "engine/resource/i_kinds.h"

namespace Vesk::Resource
{
class IAnimation : public IKind
{
public:
    // IEnums::RotationOrder of the animation; Euler keys carry an order of their own.
    virtual UInt32 GetRotationOrder() const = 0;
    // True when the key mask and mask share a bit (IEnums::AnimationKey values).
    virtual Bool HasAnimationKeys(UInt32 mask) const = 0;
    // The IEnums::AnimationKey bits of every track kind that has a key in some clip.
    virtual UInt32 GetAnimationKeys() const = 0;
    // Clip slots, gaps included.
    virtual UInt32 GetNumberOfClips() const = 0;
    // -1 when no clip has the name.
    virtual SInt32 GetClipIndex(const Char* name) const = 0;
    // Empty for an unnamed clip; null when there is no clip.
    virtual const Char* GetClipName(UInt32 clip) const = 0;
    virtual Float GetClipStartTime(UInt32 clip) const = 0;
    virtual Float GetClipEndTime(UInt32 clip) const = 0;
    virtual Float GetClipDuration(UInt32 clip) const = 0;

    // The key count and key array of each track of a clip.
    virtual UInt32 GetNumberOfVisibleKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfActiveKeys(UInt32 clip) const = 0;
    virtual const BoolKey* GetVisibleKeys(UInt32 clip) const = 0;
    virtual const BoolKey* GetActiveKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfIndexKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfDepthOrderKeys(UInt32 clip) const = 0;
    virtual const SInt32Key* GetIndexKeys(UInt32 clip) const = 0;
    virtual const SInt32Key* GetDepthOrderKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfAlphaKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfVolumeKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfTimeKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetAlphaKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetVolumeKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetTimeKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfAmbientColorKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfDiffuseColorKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfSpecularColorKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfEmissiveColorKeys(UInt32 clip) const = 0;
    virtual const ColorKey* GetAmbientColorKeys(UInt32 clip) const = 0;
    virtual const ColorKey* GetDiffuseColorKeys(UInt32 clip) const = 0;
    virtual const ColorKey* GetSpecularColorKeys(UInt32 clip) const = 0;
    virtual const ColorKey* GetEmissiveColorKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfPositionKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfPositionXKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfPositionYKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfPositionZKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfScaleKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfScaleXKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfScaleYKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfScaleZKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfEulerRotationKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfRotationXKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfRotationYKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfRotationZKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfAxisAngleKeys(UInt32 clip) const = 0;
    virtual UInt32 GetNumberOfQuaternionKeys(UInt32 clip) const = 0;
    virtual const VectorKey* GetPositionKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetPositionXKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetPositionYKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetPositionZKeys(UInt32 clip) const = 0;
    virtual const VectorKey* GetScaleKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetScaleXKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetScaleYKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetScaleZKeys(UInt32 clip) const = 0;
    virtual const EulerRotationKey* GetEulerRotationKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetRotationXKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetRotationYKeys(UInt32 clip) const = 0;
    virtual const FloatKey* GetRotationZKeys(UInt32 clip) const = 0;
    virtual const AxisAngleRotationKey* GetAxisAngleKeys(UInt32 clip) const = 0;
    virtual const QuaternionRotationKey* GetQuaternionKeys(UInt32 clip) const = 0;

    // The blend-factor tracks: their number is the longest blend-factor array of all clips; a blend index that is
    // not below the clip's own array length gives 0 or null.
    virtual UInt32 GetNumberOfBlendFactorTracks() const = 0;
    virtual UInt32 GetNumberOfBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const = 0;
    virtual const FloatKey* GetBlendFactorKeys(UInt32 clip, UInt32 blendIndex) const = 0;
    virtual UInt32 GetNumberOfCubicBezierParameters() const = 0;
    // Null when the index is not below the number of sets.
    virtual const CubicBezierParameters* GetCubicBezierParameters(UInt32 index) const = 0;

    // The value at time between a key and the key after it (the same key twice before the first and after the
    // last key of a track). A CONSTANT key, or keys whose times do not increase, give the first key's value; bool
    // tracks always do. False only for a null key.
    virtual Bool EvaluateQuaternion(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1, Double time,
                                    Math::Quaternion<Float>& value) const = 0;
    // The rotation part of the matrix; its translation stays.
    virtual Bool EvaluateQuaternionMatrix(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1,
                                          Double time, Math::Matrix<Float>& value) const = 0;
    // Axis in x, y, z and angle in w.
    virtual Bool EvaluateQuaternionAxisAngle(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1,
                                             Double time, Math::Vector<Float>& value) const = 0;
    virtual Bool EvaluateAxisAngleQuaternion(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1,
                                             Double time, Math::Quaternion<Float>& value) const = 0;
    virtual Bool EvaluateAxisAngleMatrix(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1,
                                         Double time, Math::Matrix<Float>& value) const = 0;
    virtual Bool EvaluateAxisAngle(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                                   Math::Vector<Float>& value) const = 0;
    virtual Bool EvaluateEulerQuaternion(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                                         Math::Quaternion<Float>& value) const = 0;
    virtual Bool EvaluateEulerMatrix(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                                     Math::Matrix<Float>& value) const = 0;
    virtual Bool EvaluateEuler(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                               EulerRotation& value) const = 0;
    // The scale diagonal of the matrix; nothing else changes.
    virtual Bool EvaluateScaleMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                                     Math::Matrix<Float>& value) const = 0;
    // w is 0.
    virtual Bool EvaluateScale(const VectorKey* key0, const VectorKey* key1, Double time,
                               Math::Vector<Float>& value) const = 0;
    // The translation of the matrix; nothing else changes.
    virtual Bool EvaluatePositionMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                                        Math::Matrix<Float>& value) const = 0;
    // w is 1.
    virtual Bool EvaluatePosition(const VectorKey* key0, const VectorKey* key1, Double time,
                                  Math::Vector<Float>& value) const = 0;
    virtual Bool EvaluateColor(const ColorKey* key0, const ColorKey* key1, Double time, Color& value) const = 0;
    virtual Bool EvaluateBool(const BoolKey* key0, const BoolKey* key1, Double time, Bool& value) const = 0;
    virtual Bool EvaluateSInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, SInt32& value) const = 0;
    virtual Bool EvaluateUInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, UInt32& value) const = 0;
    virtual Bool EvaluateDouble(const FloatKey* key0, const FloatKey* key1, Double time, Double& value) const = 0;
    virtual Bool EvaluateFloat(const FloatKey* key0, const FloatKey* key1, Double time, Float& value) const = 0;
};
} // namespace Vesk::Resource
