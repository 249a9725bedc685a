#include "engine/input/projection.h"

#include <cmath>

namespace Vesk::Input
{
Projection::Projection() : mInverseProjection(Math::Matrix<Float>::kZero) {}

Bool Projection::SetInverseProjection(const Math::Matrix<Float>& inverse, Float nearDistance, Float farDistance)
{
    mInverseProjection = inverse;
    mNear = nearDistance;
    mFar = farDistance;
    return true;
}

Math::Vector<Float> Projection::GetRayOrigin(Float x, Float y) const
{
    if (mType == IEnums::ProjectionType::ORTHOGRAPHIC)
    {
        Math::Vector<Float> origin = mInverseProjection * Math::Vector<Float>(x, y, 0.0f, 1.0f);
        origin.z = 0.0f;
        origin.w = 1.0f;
        return origin;
    }
    return Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f);
}

Math::Vector<Float> Projection::GetRayDirection(Float x, Float y) const
{
    if (mType == IEnums::ProjectionType::PERSPECTIVE)
    {
        const Math::Vector<Float> p = mInverseProjection * Math::Vector<Float>(x, y, -mNear, 1.0f);
        const Float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (length == 0.0f)
        {
            return Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
        }
        return Math::Vector<Float>(p.x / length, p.y / length, p.z / length, 0.0f);
    }
    if (mType == IEnums::ProjectionType::ORTHOGRAPHIC)
    {
        return Math::Vector<Float>(0.0f, 0.0f, -1.0f, 0.0f);
    }
    return Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
}
} // namespace Vesk::Input
