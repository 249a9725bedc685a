// Vesk::Input::Projection: what picking needs of one camera (see engine/input/i_touch_objects.h), and the ray
// through a point of the camera's screen in the camera's own space: from the eye along the inverse projection for a
// perspective camera, straight ahead (-z) from the point on the plane z = 0 for an orthographic one.
#pragma once

#include "engine/input/i_touch_objects.h"

namespace Vesk::Input
{
class Projection final : public IProjection
{
public:
    Projection();

    Bool SetProjectionType(IEnums::ProjectionType type) override
    {
        mType = type;
        return true;
    }
    IEnums::ProjectionType GetProjectionType() const override { return mType; }
    Bool SetDepthOrder(SInt32 order) override
    {
        mDepthOrder = order;
        return true;
    }
    SInt32 GetDepthOrder() const override { return mDepthOrder; }
    Bool SetCameraTransform(const Math::Matrix<Float>& transform) override
    {
        mCameraTransform = transform;
        return true;
    }
    Bool SetInverseProjection(const Math::Matrix<Float>& inverse, Float nearDistance, Float farDistance) override;
    const Math::Matrix<Float>& GetCameraTransform() const override { return mCameraTransform; }
    const Math::Matrix<Float>& GetInverseProjection() const override { return mInverseProjection; }

    // At the normalised screen point (-1..1 on both axes).
    Math::Vector<Float> GetRayOrigin(Float x, Float y) const;
    Math::Vector<Float> GetRayDirection(Float x, Float y) const;

private:
    IEnums::ProjectionType mType = IEnums::ProjectionType::PERSPECTIVE;
    SInt32 mDepthOrder = 0;
    Float mNear = 0.0f;
    Float mFar = 0.0f;
    Math::Matrix<Float> mCameraTransform;
    Math::Matrix<Float> mInverseProjection;
};
} // namespace Vesk::Input
