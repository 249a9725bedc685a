// The transformable evaluator: depth order, translation and rotation of the owner's local matrix. Blended rotations
// are summed as quaternions relative to a reference, so that opposite quaternions of one rotation do not cancel.
#include "engine/base/math_functions.h"
#include "engine/base/quaternion.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_transform.h"
#include "engine/logic/animation_key_search.h"
#include "engine/logic/animation_time_evaluators.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
using namespace AnimationKeySearch;

namespace
{
using Resource::AxisAngleRotationKey;
using Resource::EulerRotation;
using Resource::EulerRotationKey;
using Resource::QuaternionRotationKey;
using Resource::SInt32Key;
using Resource::VectorKey;
using Quaternion = Math::Quaternion<Float>;
using Vector = Math::Vector<Float>;
using Channel = TransformableAnimationTimeEvaluator::Channel;

constexpr UInt32 kPositionBits =
    Bit(Key::POSITION) | Bit(Key::POSITION_X) | Bit(Key::POSITION_Y) | Bit(Key::POSITION_Z);
constexpr UInt32 kRotationBits =
    Bit(Key::ROTATION) | Bit(Key::ROTATION_X) | Bit(Key::ROTATION_Y) | Bit(Key::ROTATION_Z);

constexpr Track<SInt32Key, SInt32> kDepthOrderTrack = {&IAnimation::GetNumberOfDepthOrderKeys,
                                                       &IAnimation::GetDepthOrderKeys, &IAnimation::EvaluateSInt32};
constexpr VectorTracks<VectorKey, Vector> kPositionTracks = {
    {&IAnimation::GetNumberOfPositionKeys, &IAnimation::GetPositionKeys, &IAnimation::EvaluatePosition},
    {{&IAnimation::GetNumberOfPositionXKeys, &IAnimation::GetPositionXKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfPositionYKeys, &IAnimation::GetPositionYKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfPositionZKeys, &IAnimation::GetPositionZKeys, &IAnimation::EvaluateFloat}},
    Bit(Key::POSITION),
    {Bit(Key::POSITION_X), Bit(Key::POSITION_Y), Bit(Key::POSITION_Z)}};
constexpr VectorTracks<EulerRotationKey, EulerRotation> kEulerTracks = {
    {&IAnimation::GetNumberOfEulerRotationKeys, &IAnimation::GetEulerRotationKeys, &IAnimation::EvaluateEuler},
    {{&IAnimation::GetNumberOfRotationXKeys, &IAnimation::GetRotationXKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfRotationYKeys, &IAnimation::GetRotationYKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfRotationZKeys, &IAnimation::GetRotationZKeys, &IAnimation::EvaluateFloat}},
    Bit(Key::ROTATION),
    {Bit(Key::ROTATION_X), Bit(Key::ROTATION_Y), Bit(Key::ROTATION_Z)}};
constexpr Track<AxisAngleRotationKey, Vector> kAxisAngleTrack = {
    &IAnimation::GetNumberOfAxisAngleKeys, &IAnimation::GetAxisAngleKeys, &IAnimation::EvaluateAxisAngle};
constexpr Track<QuaternionRotationKey, Quaternion> kQuaternionTrack = {
    &IAnimation::GetNumberOfQuaternionKeys, &IAnimation::GetQuaternionKeys, &IAnimation::EvaluateQuaternion};

Bool EvaluatePositionRule(const IAnimation* animation, UInt32 keys, UInt32 clip, Double time, KeyIndexCache* caches,
                          UInt32 p, Vector& v)
{
    return EvaluateVectorRule(
        kPositionTracks, animation, keys, clip, time, caches, p, v, Vector(0.0f, 0.0f, 0.0f, 1.0f),
        [](const Vector& value, Vector& out) { out = value; },
        [](const Vector& value, Vector& out, UInt32 bits)
        {
            // The whole keys are taken over a start of (0, 0, 0, 1); only the served axes are copied.
            Vector whole = value;
            for (UInt32 axis = 0; axis < 3; ++axis)
            {
                if ((bits & kPositionTracks.axisBits[axis]) != 0)
                {
                    Component(out, axis) = Component(whole, axis);
                }
            }
        });
}

// The Euler rule: angles in x, y, z; the order changes to the key's own when the whole keys are served.
Bool EvaluateEulerRule(const IAnimation* animation, UInt32 keys, UInt32 clip, Double time, KeyIndexCache* caches,
                       UInt32 p, Vector& angles, UInt32& order)
{
    return EvaluateVectorRule(
        kEulerTracks, animation, keys, clip, time, caches, p, angles, EulerRotation{0.0f, 0.0f, 0.0f, order},
        [&order](const EulerRotation& value, Vector& out)
        {
            out.x = value.angleX;
            out.y = value.angleY;
            out.z = value.angleZ;
            order = value.rotationOrder;
        },
        [](const EulerRotation& value, Vector& out, UInt32 bits)
        {
            const Float whole[3] = {value.angleX, value.angleY, value.angleZ};
            for (UInt32 axis = 0; axis < 3; ++axis)
            {
                if ((bits & kEulerTracks.axisBits[axis]) != 0)
                {
                    Component(out, axis) = whole[axis];
                }
            }
        });
}

// R = c I + (1 - c) n nT + s [n]x with the table sine and cosine; an angle of 0 resets the rotation.
void SetAxisAngleRotation(Math::Matrix<Float>& m, const Vector& axisAngle)
{
    const Float a = axisAngle.w;
    if (a == 0.0f)
    {
        m.SetIdentityRotation();
        return;
    }
    const Float c = Math::Cos(a);
    const Float s = Math::Sin(a);
    const Float n[3] = {axisAngle.x, axisAngle.y, axisAngle.z};
    // [n]x rows: (0, -z, y), (z, 0, -x), (-y, x, 0).
    const Float cross[3][3] = {{0.0f, -n[2], n[1]}, {n[2], 0.0f, -n[0]}, {-n[1], n[0], 0.0f}};
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            const Float identity = row == column ? 1.0f : 0.0f;
            m.Set(row, column, c * identity + (1.0f - c) * n[row] * n[column] + s * cross[row][column]);
        }
    }
    m.SetFlags((m.GetFlags() & ~Math::Matrix<Float>::kFlagScale) | Math::Matrix<Float>::kFlagRotation);
}

Float Dot(const Quaternion& a, const Quaternion& b)
{
    return a.r * b.r + a.i * b.i + a.j * b.j + a.k * b.k;
}
Quaternion Scaled(const Quaternion& q, Float factor)
{
    return Quaternion(q.r * factor, q.i * factor, q.j * factor, q.k * factor);
}
Quaternion Sum(const Quaternion& a, const Quaternion& b)
{
    return Quaternion(a.r + b.r, a.i + b.i, a.j + b.j, a.k + b.k);
}
Float Sign(Float value)
{
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}
} // namespace

TransformableAnimationTimeEvaluator* TransformableAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                                 const IAnimation* animation,
                                                                                 IEnums::BlendReference reference,
                                                                                 IEnums::BlendDirection direction)
{
    UInt32 widened = keys;
    if ((widened & kPositionBits) != 0)
    {
        widened |= kPositionBits;
    }
    if ((widened & kRotationBits) != 0)
    {
        widened |= kRotationBits;
    }
    const UInt32 served =
        animation->GetAnimationKeys() & widened & (Bit(Key::DEPTH_ORDER) | kPositionBits | kRotationBits);
    auto* transformable = dynamic_cast<ITransformable*>(node);
    if (served == 0 || transformable == nullptr)
    {
        return nullptr;
    }
    if (reference == IEnums::BlendReference::UNDEFINED)
    {
        reference = IEnums::BlendReference::SUM;
    }
    if (reference == IEnums::BlendReference::NONE)
    {
        direction = IEnums::BlendDirection::ARBITRARY;
    }
    return new (std::nothrow)
        TransformableAnimationTimeEvaluator(transformable, served, animation, reference, direction);
}

TransformableAnimationTimeEvaluator* TransformableAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                                 const IAnimation* animation)
{
    return Create(node, keys, animation, IEnums::BlendReference::SUM, IEnums::BlendDirection::SHORTEST);
}

Bool TransformableAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    Math::Matrix<Float>& m = mNode->GetTransform();
    SInt32 depthOrder = 0;
    if ((mKeys & Bit(Key::DEPTH_ORDER)) != 0 &&
        kDepthOrderTrack.Evaluate(mAnimation, clip, time, mCaches[kDepthOrder], 0, depthOrder))
    {
        mNode->SetDepthOrder(depthOrder);
    }
    if ((mKeys & kPositionBits) != 0)
    {
        Vector v(m.Get(0, 3), m.Get(1, 3), m.Get(2, 3), 1.0f);
        if (EvaluatePositionRule(mAnimation, mKeys, clip, time, &mCaches[kPosition], 0, v))
        {
            m.SetTranslationComponent(v.x, v.y, v.z);
        }
    }
    if ((mKeys & kRotationBits) == 0)
    {
        return true;
    }
    UInt32 order = mAnimation->GetRotationOrder();
    Vector angles = mNode->GetRotation();
    if (EvaluateEulerRule(mAnimation, mKeys, clip, time, &mCaches[kEuler], 0, angles, order))
    {
        m.SetRotation(angles.x, angles.y, angles.z, order);
        return true;
    }
    Vector axisAngle(0.0f, 0.0f, 0.0f, 0.0f);
    if (kAxisAngleTrack.Evaluate(mAnimation, clip, time, mCaches[kAxisAngle], 0, axisAngle))
    {
        SetAxisAngleRotation(m, axisAngle);
        return true;
    }
    Quaternion q;
    if (kQuaternionTrack.Evaluate(mAnimation, clip, time, mCaches[kQuaternion], 0, q))
    {
        q.SetRotationOf(m);
    }
    return true;
}

Bool TransformableAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times,
                                                          const Float* weights, UInt32 count)
{
    Math::Matrix<Float>& m = mNode->GetTransform();
    const Vector translation(m.Get(0, 3), m.Get(1, 3), m.Get(2, 3), 1.0f);
    if ((mKeys & Bit(Key::DEPTH_ORDER)) != 0)
    {
        Float sum = 0.0f;
        for (UInt32 p = 0; p < count; ++p)
        {
            SInt32 depthOrder = 0;
            if (weights[p] != 0.0f &&
                kDepthOrderTrack.Evaluate(mAnimation, clips[p], times[p], mCaches[kDepthOrder], p, depthOrder))
            {
                sum += weights[p] * static_cast<Float>(depthOrder);
            }
        }
        mNode->SetDepthOrder(static_cast<SInt32>(Math::TruncateToSInt64(sum)));
    }
    if ((mKeys & kPositionBits) != 0)
    {
        Vector sum(0.0f, 0.0f, 0.0f, 0.0f);
        for (UInt32 p = 0; p < count; ++p)
        {
            Vector v = translation;
            if (weights[p] != 0.0f &&
                EvaluatePositionRule(mAnimation, mKeys, clips[p], times[p], &mCaches[kPosition], p, v))
            {
                sum = sum + v * weights[p];
            }
        }
        m.SetTranslationComponent(sum.x, sum.y, sum.z);
    }
    if ((mKeys & kRotationBits) == 0)
    {
        return true;
    }
    Quaternion sum;
    Quaternion reference;
    Bool taken = mReference == IEnums::BlendReference::IDENTITY;
    Bool first = true;
    for (UInt32 p = 0; p < count; ++p)
    {
        const Float w = weights[p];
        if (w == 0.0f || !kQuaternionTrack.Has(mAnimation, clips[p]))
        {
            continue;
        }
        Quaternion q;
        UInt32 order = mAnimation->GetRotationOrder();
        Vector angles = mNode->GetRotation();
        Vector axisAngle(0.0f, 0.0f, 0.0f, 0.0f);
        if (EvaluateEulerRule(mAnimation, mKeys, clips[p], times[p], &mCaches[kEuler], p, angles, order))
        {
            Math::Matrix<Float> rotation;
            rotation.SetRotation(angles.x, angles.y, angles.z, order);
            q = Quaternion::FromRotationMatrix(rotation);
        }
        else if (kAxisAngleTrack.Evaluate(mAnimation, clips[p], times[p], mCaches[kAxisAngle], p, axisAngle))
        {
            const Float half = 0.5f * axisAngle.w;
            const Float s = Math::Sin(half);
            q = Quaternion(Math::Cos(half), s * axisAngle.x, s * axisAngle.y, s * axisAngle.z);
        }
        else
        {
            kQuaternionTrack.Evaluate(mAnimation, clips[p], times[p], mCaches[kQuaternion], p, q);
        }
        const Quaternion weighted = Scaled(q, w);
        switch (mReference)
        {
        case IEnums::BlendReference::SUM:
            reference = sum;
            break;
        case IEnums::BlendReference::FIRST_WEIGHTED:
            reference = taken ? reference : weighted;
            taken = true;
            break;
        case IEnums::BlendReference::FIRST_UNWEIGHTED:
            reference = taken ? reference : q;
            taken = true;
            break;
        default:
            break;
        }
        if (first)
        {
            sum = weighted;
            first = false;
            continue;
        }
        switch (mDirection)
        {
        case IEnums::BlendDirection::SHORTEST:
            sum = Sum(sum, Scaled(q, Sign(Dot(q, reference)) * w));
            break;
        case IEnums::BlendDirection::LONGEST:
            sum = Sum(sum, Scaled(q, -Sign(Dot(q, reference)) * w));
            break;
        default:
            sum = Sum(sum, weighted);
            break;
        }
    }
    const Float squared = Dot(sum, sum);
    if (squared != 0.0f)
    {
        sum = Scaled(sum, 1.0f / std::sqrt(squared));
    }
    sum.SetRotationOf(m);
    return true;
}
} // namespace Vesk::Graph
