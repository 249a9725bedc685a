// The key records of animation tracks, laid out byte for byte as they stand in the "ANIM" file (little-endian,
// IEEE single floats), so that a native animation serves its key arrays in place. Every key starts with its time
// (seconds) and its interpolation word: bits 0 to 7 an IEnums::Interpolation value, bits 8 to 31 the index of the
// animation's cubic-bezier parameter set when the value is CUBIC_BEZIER. Angles are radians.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
struct BoolKey
{
    Float time;
    UInt32 interpolation;
    UInt8 value; // 0 false, anything else true
    UInt8 padding[3];
};

struct SInt32Key
{
    Float time;
    UInt32 interpolation;
    SInt32 value;
};

struct FloatKey
{
    Float time;
    UInt32 interpolation;
    Float value;
};

struct VectorKey
{
    Float time;
    UInt32 interpolation;
    Float x;
    Float y;
    Float z;
};

struct ColorKey
{
    Float time;
    UInt32 interpolation;
    Float red;
    Float green;
    Float blue;
    Float alpha;
};

struct EulerRotationKey
{
    Float time;
    UInt32 interpolation;
    Float angleX;
    Float angleY;
    Float angleZ;
    UInt32 rotationOrder; // IEnums::RotationOrder
};

struct AxisAngleRotationKey
{
    Float time;
    UInt32 interpolation;
    Float axisX; // a unit vector
    Float axisY;
    Float axisZ;
    Float angle;
};

struct QuaternionRotationKey
{
    Float time;
    UInt32 interpolation;
    Float r;
    Float i;
    Float j;
    Float k;
};

// Control points of a key pair (t0, y0), (t1, y1): (t0 + (t1 - t0) startWeight, y0 + startDelta) and
// (t1 + (t1 - t0) endWeight, y1 + endDelta).
struct CubicBezierParameters
{
    Float startWeight;
    Float startDelta;
    Float endWeight;
    Float endDelta;
};

// The value of an Euler rotation evaluation, laid out like the key's value fields.
struct EulerRotation
{
    Float angleX;
    Float angleY;
    Float angleZ;
    UInt32 rotationOrder;
};

static_assert(sizeof(BoolKey) == 12 && sizeof(SInt32Key) == 12 && sizeof(FloatKey) == 12);
static_assert(sizeof(VectorKey) == 20 && sizeof(ColorKey) == 24 && sizeof(EulerRotationKey) == 24);
static_assert(sizeof(AxisAngleRotationKey) == 24 && sizeof(QuaternionRotationKey) == 24);
static_assert(sizeof(CubicBezierParameters) == 16);

// The track kinds of a clip, in the order in which writers emit their chunks. Blend factors are kept apart: a
// clip has one blend-factor track per blend index.
enum class AnimationTrack : UInt32
{
    VISIBLE,
    ACTIVE,
    INDEX,
    DEPTH_ORDER,
    ALPHA,
    VOLUME,
    TIME,
    AMBIENT_COLOR,
    DIFFUSE_COLOR,
    SPECULAR_COLOR,
    EMISSIVE_COLOR,
    POSITION,
    POSITION_X,
    POSITION_Y,
    POSITION_Z,
    SCALE,
    SCALE_X,
    SCALE_Y,
    SCALE_Z,
    EULER_ROTATION,
    ROTATION_X,
    ROTATION_Y,
    ROTATION_Z,
    AXIS_ANGLE,
    QUATERNION,
};
inline constexpr UInt32 kAnimationTrackCount = 25;

// The record kind that a track's keys have.
enum class AnimationKeyKind : UInt32
{
    BOOL,
    SINT32,
    FLOAT,
    VECTOR,
    COLOR,
    EULER_ROTATION,
    AXIS_ANGLE_ROTATION,
    QUATERNION_ROTATION,
};

struct AnimationTrackInfo
{
    UInt32 tag; // chunk tag (IffTag form)
    AnimationKeyKind kind;
    UInt32 keySize; // bytes per key record
    UInt32 maskBit; // IEnums::AnimationKey value
};

// The row of a track kind; the blend-factor chunk's tag and key size are below.
const AnimationTrackInfo& GetAnimationTrackInfo(AnimationTrack track);
inline constexpr UInt32 kBlendFactorKeySize = sizeof(FloatKey);
} // namespace Vesk::Resource
