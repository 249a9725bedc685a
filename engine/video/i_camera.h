// Vesk::Video::ICamera and Vesk::Video::IView: the renderer's objects of a camera node (class "Camera") and a view
// node (class "View"). A view is a rectangle of a render target (the screen or a frame buffer) with a depth order; a
// camera draws into one view with its clear settings, its own screen rectangle, its projection and its transform.
// The nodes set them before Init and again whenever their settings change; the camera's transform every frame.
// Rectangles are in pixels with the origin at the bottom left. No setter validates its value.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IFrameBuffer;
class IObject;
class IProgram;

class IView
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: Enable makes the view's rectangle the current target rectangle.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool ApplyToProgram(IProgram* program) = 0;
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) = 0;
    virtual SInt32 GetScreenRectLeft() const = 0;
    virtual SInt32 GetScreenRectRight() const = 0;
    virtual SInt32 GetScreenRectBottom() const = 0;
    virtual SInt32 GetScreenRectTop() const = 0;
    // Null: the screen.
    virtual Bool SetFrameBuffer(IFrameBuffer* frameBuffer) = 0;
    virtual IFrameBuffer* GetFrameBuffer() const = 0;
    virtual ~IView() = default;
};

class ICamera
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: Enable makes the camera current on the device (its rectangle clamped to the view, clears,
    // winding), Disable ends it, ApplyToProgram hands its matrices, position and direction to the program.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool ApplyToProgram(IProgram* program) = 0;
    virtual Bool SetClearColorBuffer(Bool clear) = 0;
    virtual Bool GetClearColorBuffer() const = 0;
    virtual Bool SetClearDepthBuffer(Bool clear) = 0;
    virtual Bool GetClearDepthBuffer() const = 0;
    virtual Bool SetClearStencilBuffer(Bool clear) = 0;
    virtual Bool GetClearStencilBuffer() const = 0;
    virtual Bool SetColorClearValue(const Color& color) = 0;
    virtual const Color& GetColorClearValue() const = 0;
    virtual Bool SetDepthClearValue(Float value) = 0;
    virtual Float GetDepthClearValue() const = 0;
    virtual Bool SetStencilClearValue(UInt8 value) = 0;
    virtual UInt8 GetStencilClearValue() const = 0;
    // Order among the cameras of its view.
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) = 0;
    virtual SInt32 GetScreenRectLeft() const = 0;
    virtual SInt32 GetScreenRectRight() const = 0;
    virtual SInt32 GetScreenRectBottom() const = 0;
    virtual SInt32 GetScreenRectTop() const = 0;
    virtual Bool SetFrontFacingVertexOrder(IEnums::VertexOrder order) = 0;
    virtual IEnums::VertexOrder GetFrontFacingVertexOrder() const = 0;
    // How transparent items under this camera are sorted.
    virtual Bool SetDepthSortMode(IEnums::DepthSortMode mode) = 0;
    virtual IEnums::DepthSortMode GetDepthSortMode() const = 0;
    // The transform of the current render target (a frame buffer pass); null for the screen. Not owned.
    virtual Bool SetTargetTransform(const Math::Matrix<Float>* transform) = 0;
    virtual const Math::Matrix<Float>* GetTargetTransform() const = 0;
    // The camera's own world transform.
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    // Depth range -1 to 1. A perspective projection also gives the frustum's bounding cone for IsSphereVisible.
    virtual Bool SetProjection(const Math::Matrix<Float>& projection, Float nearPlane, Float farPlane,
                               Bool orthographic) = 0;
    virtual const Math::Vector<Float>& GetPosition() const = 0;
    // Unit viewing direction in world space, w = 0.
    virtual const Math::Vector<Float>& GetDirection() const = 0;
    // Transform times target transform.
    virtual const Math::Matrix<Float>& GetWorldMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetProjectionMatrix() const = 0;
    // The inverse of the world matrix.
    virtual const Math::Matrix<Float>& GetViewMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetViewProjectionMatrix() const = 0;
    virtual Float GetNearPlane() const = 0;
    virtual Float GetFarPlane() const = 0;
    // A quick test of a sphere in view space against the frustum's bounding cone: false only for spheres that lie
    // wholly outside the frustum; always true under an orthographic projection.
    virtual Bool IsSphereVisible(const Math::Vector<Float>& center, Float radius) const = 0;
    virtual Bool SetView(IView* view) = 0;
    virtual IView* GetView() const = 0;
    virtual ~ICamera() = default;
};
} // namespace Vesk::Video
