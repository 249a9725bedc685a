// Vesk::Video::Camera: the back-end-independent base of a camera object. It keeps the clear settings, the screen
// rectangle, the projection and the matrices derived from the camera's transform and the current render target's
// transform, and a bounding cone of the perspective frustum for a quick visibility test of spheres. The back end
// applies it to the device in Enable and hands it to programs in ApplyToProgram.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_camera.h"

namespace Vesk::Video
{
class Camera : public Object, public ICamera
{
public:
    explicit Camera(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE

    Bool SetClearColorBuffer(Bool clear) override;
    Bool GetClearColorBuffer() const override { return mClearColorBuffer; }
    Bool SetClearDepthBuffer(Bool clear) override;
    Bool GetClearDepthBuffer() const override { return mClearDepthBuffer; }
    Bool SetClearStencilBuffer(Bool clear) override;
    Bool GetClearStencilBuffer() const override { return mClearStencilBuffer; }
    Bool SetColorClearValue(const Color& color) override;
    const Color& GetColorClearValue() const override { return mColorClearValue; }
    Bool SetDepthClearValue(Float value) override;
    Float GetDepthClearValue() const override { return mDepthClearValue; }
    Bool SetStencilClearValue(UInt8 value) override;
    UInt8 GetStencilClearValue() const override { return mStencilClearValue; }
    Bool SetDepthOrder(SInt32 order) override;
    SInt32 GetDepthOrder() const override { return mDepthOrder; }
    Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) override;
    SInt32 GetScreenRectLeft() const override { return mScreenRect[0]; }
    SInt32 GetScreenRectRight() const override { return mScreenRect[1]; }
    SInt32 GetScreenRectBottom() const override { return mScreenRect[2]; }
    SInt32 GetScreenRectTop() const override { return mScreenRect[3]; }
    Bool SetFrontFacingVertexOrder(IEnums::VertexOrder order) override;
    IEnums::VertexOrder GetFrontFacingVertexOrder() const override { return mFrontFacingVertexOrder; }
    Bool SetDepthSortMode(IEnums::DepthSortMode mode) override;
    IEnums::DepthSortMode GetDepthSortMode() const override { return mDepthSortMode; }
    Bool SetTargetTransform(const Math::Matrix<Float>* transform) override;
    const Math::Matrix<Float>* GetTargetTransform() const override { return mTargetTransform; }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;
    Bool SetProjection(const Math::Matrix<Float>& projection, Float nearPlane, Float farPlane,
                       Bool orthographic) override;
    const Math::Vector<Float>& GetPosition() const override { return mPosition; }
    const Math::Vector<Float>& GetDirection() const override { return mDirection; }
    const Math::Matrix<Float>& GetWorldMatrix() const override { return mWorldMatrix; }
    const Math::Matrix<Float>& GetProjectionMatrix() const override { return mProjectionMatrix; }
    const Math::Matrix<Float>& GetViewMatrix() const override { return mViewMatrix; }
    const Math::Matrix<Float>& GetViewProjectionMatrix() const override { return mViewProjectionMatrix; }
    Float GetNearPlane() const override { return mNearPlane; }
    Float GetFarPlane() const override { return mFarPlane; }
    Bool IsSphereVisible(const Math::Vector<Float>& center, Float radius) const override;
    Bool SetView(IView* view) override;
    IView* GetView() const override { return mView; }

    Bool IsOrthographic() const { return mOrthographic; }
    // Left, right, top, bottom, near, far of the last perspective projection.
    const Math::Vector<Float>& GetFrustumPlane(UInt32 index) const { return mFrustumPlanes[index]; }
    Float GetConeAngle() const { return mConeAngle; }

protected:
    // Derives world, view and view-projection matrices, position and direction from the transforms.
    virtual void UpdateMatrices();

private:
    void UpdateCone();

    IView* mView = nullptr;
    Bool mClearColorBuffer = true;
    Bool mClearDepthBuffer = true;
    Bool mClearStencilBuffer = false;
    Bool mOrthographic = true;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 1.0f};
    Float mDepthClearValue = 1.0f;
    UInt8 mStencilClearValue = 0;
    SInt32 mDepthOrder = 0;
    // Left, right, bottom, top.
    SInt32 mScreenRect[4] = {0, 0, 0, 0};
    IEnums::VertexOrder mFrontFacingVertexOrder = IEnums::VertexOrder::COUNTER_CLOCKWISE;
    IEnums::DepthSortMode mDepthSortMode = IEnums::DepthSortMode::WORLD_Z;
    // The target transform as given (back ends compare it to tell the passes apart) and a copy of its values, which
    // the matrices are computed from: a frame buffer may go while the camera that drew into it lives on and is moved.
    const Math::Matrix<Float>* mTargetTransform = nullptr;
    Math::Matrix<Float> mTargetMatrix;
    Math::Matrix<Float> mTransform;
    Math::Matrix<Float> mWorldMatrix;
    Math::Matrix<Float> mProjectionMatrix;
    Math::Matrix<Float> mViewMatrix;
    Math::Matrix<Float> mViewProjectionMatrix;
    Math::Vector<Float> mPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Vector<Float> mDirection{0.0f, 0.0f, 0.0f, 0.0f};
    Float mNearPlane = 0.0f;
    Float mFarPlane = 0.0f;
    Math::Vector<Float> mFrustumPlanes[6] = {
        Math::Vector<Float>(Math::Vector<Float>::kZero), Math::Vector<Float>(Math::Vector<Float>::kZero),
        Math::Vector<Float>(Math::Vector<Float>::kZero), Math::Vector<Float>(Math::Vector<Float>::kZero),
        Math::Vector<Float>(Math::Vector<Float>::kZero), Math::Vector<Float>(Math::Vector<Float>::kZero)};
    Float mConeDistance = 1.0f;
    Float mConeAngle = 0.0f;
    Float mConeSine = 0.0f;
    Float mConeCosine = 1.0f;
    Float mConeTangent = 0.0f;
    Float mConeSlopeX = 0.0f;
    Float mConeSlopeY = 0.0f;
};
} // namespace Vesk::Video
