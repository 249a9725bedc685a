#include "engine/video/core/camera.h"

#include "engine/base/frustum.h"
#include "engine/base/math_functions.h"

namespace Vesk::Video
{
Camera::Camera(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Camera)

void Camera::ResetToDefaults() {}

Bool Camera::SetClearColorBuffer(Bool clear)
{
    mClearColorBuffer = clear;
    return true;
}

Bool Camera::SetClearDepthBuffer(Bool clear)
{
    mClearDepthBuffer = clear;
    return true;
}

Bool Camera::SetClearStencilBuffer(Bool clear)
{
    mClearStencilBuffer = clear;
    return true;
}

Bool Camera::SetColorClearValue(const Color& color)
{
    mColorClearValue = color;
    return true;
}

Bool Camera::SetDepthClearValue(Float value)
{
    mDepthClearValue = value;
    return true;
}

Bool Camera::SetStencilClearValue(UInt8 value)
{
    mStencilClearValue = value;
    return true;
}

Bool Camera::SetDepthOrder(SInt32 order)
{
    mDepthOrder = order;
    return true;
}

Bool Camera::SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top)
{
    mScreenRect[0] = left;
    mScreenRect[1] = right;
    mScreenRect[2] = bottom;
    mScreenRect[3] = top;
    return true;
}

Bool Camera::SetFrontFacingVertexOrder(IEnums::VertexOrder order)
{
    mFrontFacingVertexOrder = order;
    return true;
}

Bool Camera::SetDepthSortMode(IEnums::DepthSortMode mode)
{
    mDepthSortMode = mode;
    return true;
}

Bool Camera::SetTargetTransform(const Math::Matrix<Float>* transform)
{
    mTargetTransform = transform;
    if (transform != nullptr)
    {
        mTargetMatrix = *transform;
    }
    UpdateMatrices();
    return true;
}

Bool Camera::SetTransform(const Math::Matrix<Float>& transform)
{
    mTransform = transform;
    UpdateMatrices();
    return true;
}

Bool Camera::SetProjection(const Math::Matrix<Float>& projection, Float nearPlane, Float farPlane, Bool orthographic)
{
    mProjectionMatrix = projection;
    mOrthographic = orthographic;
    // An orthographic projection keeps the planes and the cone of the last perspective one.
    if (!orthographic)
    {
        UpdateCone();
    }
    mNearPlane = nearPlane;
    mFarPlane = farPlane;
    UpdateMatrices();
    return true;
}

// The cone with its apex in the eye that passes through the corners of the far plane: a far corner (h, l, g) comes
// from the left (or top) and far planes, the axis runs through the centre of the far rectangle with the mean slopes
// of the side planes.
void Camera::UpdateCone()
{
    Math::ExtractFrustumPlanes(mFrustumPlanes, mProjectionMatrix);
    const Math::Vector<Float>& left = mFrustumPlanes[0];
    const Math::Vector<Float>& right = mFrustumPlanes[1];
    const Math::Vector<Float>& top = mFrustumPlanes[2];
    const Math::Vector<Float>& bottom = mFrustumPlanes[3];
    const Math::Vector<Float>& farPlane = mFrustumPlanes[5];

    const Float f = farPlane.w / farPlane.z;
    const Float g = -f;
    Float h;
    Float l;
    if (left.x != 0.0f)
    {
        h = -(left.z * g + left.w) / left.x;
        l = (top.x * h + top.z * g + top.w) / top.y;
    }
    else
    {
        h = -(top.z * g + top.w) / top.x;
        l = (h * left.x + left.z * g + left.w) / left.y;
    }
    const Float m = (top.z / top.y + bottom.z / bottom.y) / 2.0f;
    const Float o = (right.z / right.x + left.z / left.x) / 2.0f;
    h = h + o * g;
    const Float radius = Math::Sqrt((m * g - l) * (m * g - l) + h * h);
    const Float distance = f < 0.0f ? -f : f;
    const Float tangent = radius / distance;
    const Float angle = Math::ArcTan(tangent);

    mConeDistance = distance;
    mConeAngle = angle;
    mConeSine = Math::Sin(angle);
    mConeCosine = Math::Cos(angle);
    mConeTangent = tangent;
    mConeSlopeX = o;
    mConeSlopeY = m;
}

void Camera::UpdateMatrices()
{
    mWorldMatrix = mTargetTransform != nullptr ? mTransform * mTargetMatrix : mTransform;
    mViewMatrix = mWorldMatrix.GetOrthogonalInverse();
    mViewProjectionMatrix = mProjectionMatrix * mViewMatrix;
    mPosition = Math::Vector<Float>(mWorldMatrix.Get(0, 3), mWorldMatrix.Get(1, 3), mWorldMatrix.Get(2, 3),
                                    mWorldMatrix.Get(3, 3));
    const SInt32 flags = mWorldMatrix.GetFlags();
    if (flags == 0 || flags == Math::Matrix<Float>::kFlagTranslation)
    {
        mDirection = Math::Vector<Float>(0.0f, 0.0f, -1.0f, 0.0f);
    }
    else
    {
        mDirection =
            Math::Vector<Float>(-mWorldMatrix.Get(0, 2), -mWorldMatrix.Get(1, 2), -mWorldMatrix.Get(2, 2), 0.0f);
        mDirection.Normalize();
    }
}

Bool Camera::IsSphereVisible(const Math::Vector<Float>& center, Float radius) const
{
    if (mOrthographic)
    {
        return true;
    }
    const Float x = center.x;
    const Float y = center.y;
    const Float z = center.z;
    if (z > 0.0f)
    {
        // Centre behind the eye.
        if (z - radius > 0.0f)
        {
            return false;
        }
        if (z - radius * mConeSine > 0.0f)
        {
            return radius * radius > x * x + y * y + z * z;
        }
    }
    const Float e = radius / mConeCosine - z * mConeTangent;
    const Float dy = z * mConeSlopeY + y;
    const Float dx = z * mConeSlopeX + x;
    return e * e > dy * dy + dx * dx;
}

Bool Camera::SetView(IView* view)
{
    mView = view;
    return true;
}
} // namespace Vesk::Video
