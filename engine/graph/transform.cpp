#include "engine/graph/transform.h"

#include "engine/base/float_limits.h"
#include "engine/base/math_functions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
// The ids of the Transform's attribute table, in table order; the sixteen matrix elements follow MATRIX_XX.
namespace TransformAttribute
{
enum : UInt32
{
    DEPTH_ORDER,
    POS_X,
    POS_Y,
    POS_Z,
    ANGLE_X,
    ANGLE_Y,
    ANGLE_Z,
    ROTATION_ORDER,
    AXIS_X,
    AXIS_Y,
    AXIS_Z,
    ANGLE,
    MATRIX_XX,
    MATRIX_WW = MATRIX_XX + 15,
};
} // namespace TransformAttribute

constexpr Float kNoAngle = Math::FloatLimits::kQuietNaN;

using Matrix = Math::Matrix<Float>;

// The content flags a matrix's values call for: 0x8 for a bottom row other than (0, 0, 0, 1), 0x1 for a
// translation, 0x6 for a 3x3 part other than the identity.
SInt32 ContentFlagsOf(const Matrix& m)
{
    SInt32 flags = 0;
    if (m.Get(3, 0) != 0.0f || m.Get(3, 1) != 0.0f || m.Get(3, 2) != 0.0f || m.Get(3, 3) != 1.0f)
    {
        flags |= Matrix::kFlagInverse;
    }
    if (m.Get(0, 3) != 0.0f || m.Get(1, 3) != 0.0f || m.Get(2, 3) != 0.0f)
    {
        flags |= Matrix::kFlagTranslation;
    }
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            if (m.Get(row, column) != (row == column ? 1.0f : 0.0f))
            {
                return flags | Matrix::kFlagRotation | Matrix::kFlagScale;
            }
        }
    }
    return flags;
}

Bool IsIdentity(const Matrix& m)
{
    for (UInt32 i = 0; i < 16; ++i)
    {
        if (m.GetValues()[i] != (i % 5 == 0 ? 1.0f : 0.0f))
        {
            return false;
        }
    }
    return true;
}

void SetTranslationFlag(Matrix& m)
{
    const Bool translated = m.Get(0, 3) != 0.0f || m.Get(1, 3) != 0.0f || m.Get(2, 3) != 0.0f;
    m.SetFlags(translated ? (m.GetFlags() | Matrix::kFlagTranslation) : (m.GetFlags() & ~Matrix::kFlagTranslation));
}
} // namespace

Transform::Transform(const IFactory* factory) : Node(factory), mAngle(kNoAngle) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Transform)

void Transform::ResetToDefaults()
{
    Node::ResetToDefaults();
    ResetTransformFields();
}

void Transform::ResetTransformFields()
{
    mMatrix = Matrix();
    mAngles = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
    mRotationOrder = 0;
    mAxis = Math::Vector<Float>(0.0f, 0.0f, 1.0f, 0.0f);
    mAngle = kNoAngle;
    mDepthOrder = 0;
}

void Transform::MarkTransformChanged()
{
    mTransformState = (mTransformState & ~kStateUntouched) | kStateChanged;
    MarkChanged(true);
}

Bool Transform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Transform>::GetAttributeInfoTable());
    Float value = 0.0f;
    switch (id)
    {
    case TransformAttribute::DEPTH_ORDER:
        return DeserializeValue(mDepthOrder, tracker);
    case TransformAttribute::POS_X:
    case TransformAttribute::POS_Y:
    case TransformAttribute::POS_Z:
        if (tracker->HasValue() && tracker->GetValue(value, true))
        {
            mMatrix.Set(id - TransformAttribute::POS_X, 3, value);
        }
        return true;
    case TransformAttribute::ANGLE_X:
    case TransformAttribute::ANGLE_Y:
    case TransformAttribute::ANGLE_Z:
        if (tracker->HasValue() && tracker->GetAngleValue(value, true))
        {
            (id == TransformAttribute::ANGLE_X   ? mAngles.x
             : id == TransformAttribute::ANGLE_Y ? mAngles.y
                                                 : mAngles.z) = value;
        }
        return true;
    case TransformAttribute::ROTATION_ORDER:
        return DeserializeEnumValue<IEnums::RotationOrder>(mRotationOrder, tracker);
    case TransformAttribute::AXIS_X:
        return DeserializeValue(mAxis.x, tracker);
    case TransformAttribute::AXIS_Y:
        return DeserializeValue(mAxis.y, tracker);
    case TransformAttribute::AXIS_Z:
        return DeserializeValue(mAxis.z, tracker);
    case TransformAttribute::ANGLE:
        if (tracker->HasValue() && tracker->GetAngleValue(value, true))
        {
            mAngle = value;
        }
        return true;
    default:
        if (id >= TransformAttribute::MATRIX_XX && id <= TransformAttribute::MATRIX_WW)
        {
            if (tracker->HasValue() && tracker->GetValue(value, true))
            {
                const UInt32 k = id - TransformAttribute::MATRIX_XX;
                mMatrix.Set(k % 4, k / 4, value);
            }
            return true;
        }
        return Node::DeserializeBaseAttribute(tracker);
    }
}

void Transform::SetAxisRotation(Matrix& matrix, const Math::Vector<Float>& axis, Float angle)
{
    if (angle == 0.0f)
    {
        matrix.SetIdentityRotation();
        return;
    }
    const Float s = Math::Sin(angle);
    const Float c = Math::Cos(angle);
    const Float t = 1.0f - c;
    const Float x = axis.x;
    const Float y = axis.y;
    const Float z = axis.z;
    matrix.Set(0, 0, t * x * x + c);
    matrix.Set(0, 1, t * x * y - s * z);
    matrix.Set(0, 2, t * x * z + s * y);
    matrix.Set(1, 0, t * x * y + s * z);
    matrix.Set(1, 1, t * y * y + c);
    matrix.Set(1, 2, t * y * z - s * x);
    matrix.Set(2, 0, t * x * z - s * y);
    matrix.Set(2, 1, t * y * z + s * x);
    matrix.Set(2, 2, t * z * z + c);
    matrix.SetFlags((matrix.GetFlags() & ~Matrix::kFlagScale) | Matrix::kFlagRotation);
}

Bool Transform::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (mAngle != mAngle)
    {
        const Float epsilon = Math::FloatLimits::Epsilon;
        if (std::fabs(mAngles.x) >= epsilon || std::fabs(mAngles.y) >= epsilon || std::fabs(mAngles.z) >= epsilon ||
            std::fabs(mAngles.w) >= epsilon)
        {
            mMatrix.SetRotation(mAngles.x, mAngles.y, mAngles.z, static_cast<UInt32>(mRotationOrder));
        }
    }
    else
    {
        // An axis without length has no direction to turn about: it leaves no rotation rather than NaNs.
        const Float length = mAxis.GetLength();
        if (length > 0.0f)
        {
            mAxis = Math::Vector<Float>(mAxis.x / length, mAxis.y / length, mAxis.z / length, 0.0f);
            SetAxisRotation(mMatrix, mAxis, mAngle);
        }
        else
        {
            mAxis.w = 0.0f;
            mMatrix.SetIdentityRotation();
        }
    }
    mMatrix.SetFlags(ContentFlagsOf(mMatrix));
    if (!IsIdentity(mMatrix))
    {
        mTransformState &= ~kStateUntouched;
    }
    return true;
}

Bool Transform::SetDepthOrder(SInt32 depthOrder)
{
    mDepthOrder = depthOrder;
    return true;
}

Bool Transform::SetTransform(const Matrix& transform)
{
    MarkTransformChanged();
    mMatrix = transform;
    return true;
}

Matrix& Transform::GetTransform()
{
    MarkTransformChanged();
    return mMatrix;
}

Bool Transform::SetPosition(Float x, Float y, Float z)
{
    if (x == mMatrix.Get(0, 3) && y == mMatrix.Get(1, 3) && z == mMatrix.Get(2, 3))
    {
        return true;
    }
    MarkTransformChanged();
    mMatrix.Set(0, 3, x);
    mMatrix.Set(1, 3, y);
    mMatrix.Set(2, 3, z);
    SetTranslationFlag(mMatrix);
    return true;
}

Bool Transform::SetPosition(const Math::Vector<Float>& position)
{
    const Float epsilon = Math::FloatLimits::Epsilon;
    if (std::fabs(position.x - mMatrix.Get(0, 3)) <= epsilon && std::fabs(position.y - mMatrix.Get(1, 3)) <= epsilon &&
        std::fabs(position.z - mMatrix.Get(2, 3)) <= epsilon && std::fabs(position.w - mMatrix.Get(3, 3)) <= epsilon)
    {
        return true;
    }
    MarkTransformChanged();
    mMatrix.Set(0, 3, position.x);
    mMatrix.Set(1, 3, position.y);
    mMatrix.Set(2, 3, position.z);
    SetTranslationFlag(mMatrix);
    return true;
}

Bool Transform::ChangePositionComponent(UInt32 row, Float value)
{
    if (value == mMatrix.Get(row, 3))
    {
        return true;
    }
    MarkTransformChanged();
    mMatrix.Set(row, 3, value);
    SetTranslationFlag(mMatrix);
    return true;
}

Bool Transform::SetPositionX(Float x)
{
    return ChangePositionComponent(0, x);
}

Bool Transform::SetPositionY(Float y)
{
    return ChangePositionComponent(1, y);
}

Bool Transform::SetPositionZ(Float z)
{
    return ChangePositionComponent(2, z);
}

const Math::Vector<Float>& Transform::GetPosition() const
{
    mPosition = Math::Vector<Float>(mMatrix.Get(0, 3), mMatrix.Get(1, 3), mMatrix.Get(2, 3), mMatrix.Get(3, 3));
    return mPosition;
}

Bool Transform::SetRotation(Float x, Float y, Float z)
{
    return SetRotation(x, y, z, mRotationOrder);
}

Bool Transform::SetRotation(Float x, Float y, Float z, SInt32 order)
{
    MarkTransformChanged();
    mMatrix.SetRotation(x, y, z, static_cast<UInt32>(order));
    mAngles.x = x;
    mAngles.y = y;
    mAngles.z = z;
    return true;
}

Bool Transform::SetRotation(Float qw, Float qx, Float qy, Float qz)
{
    MarkTransformChanged();
    mMatrix.Set(0, 0, 1.0f - 2.0f * (qy * qy + qz * qz));
    mMatrix.Set(1, 0, 2.0f * (qx * qy + qw * qz));
    mMatrix.Set(2, 0, 2.0f * (qx * qz - qw * qy));
    mMatrix.Set(0, 1, 2.0f * (qx * qy - qw * qz));
    mMatrix.Set(1, 1, 1.0f - 2.0f * (qx * qx + qz * qz));
    mMatrix.Set(2, 1, 2.0f * (qy * qz + qw * qx));
    mMatrix.Set(0, 2, 2.0f * (qx * qz + qw * qy));
    mMatrix.Set(1, 2, 2.0f * (qy * qz - qw * qx));
    mMatrix.Set(2, 2, 1.0f - 2.0f * (qx * qx + qy * qy));
    mMatrix.SetFlags((mMatrix.GetFlags() & ~Matrix::kFlagScale) | Matrix::kFlagRotation);
    return true;
}

Bool Transform::SetRotation(const Math::Vector<Float>& axis, Float angle)
{
    MarkTransformChanged();
    SetAxisRotation(mMatrix, axis, angle);
    return true;
}

Bool Transform::SetRotationOrder(SInt32 order)
{
    mRotationOrder = order;
    return true;
}

Bool Transform::SetRotationX(Float x)
{
    return SetRotation(x, 0.0f, 0.0f, 0);
}

Bool Transform::SetRotationY(Float y)
{
    return SetRotation(0.0f, y, 0.0f, 0);
}

Bool Transform::SetRotationZ(Float z)
{
    return SetRotation(0.0f, 0.0f, z, 0);
}
} // namespace Vesk::Graph
