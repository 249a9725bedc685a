// Vesk::Video::ICamera and Vesk::Video::IView: the renderer's objects of a camera node (class "Camera") and a view
// node (class "View"). A view is a rectangle of a render target (the screen or a frame buffer) with a depth order; a
// camera draws into one view with its clear settings, its own screen rectangle, its projection and its transform.
// The nodes set them before Init and again whenever their settings change; the camera's transform every frame.
// Rectangles are in pixels with the origin at the bottom left.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interfaces when it lands.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IFrameBuffer;
class IObject;

class IView
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) = 0;
    // Null: the screen.
    virtual Bool SetFrameBuffer(IFrameBuffer* frameBuffer) = 0;
    virtual ~IView() = default;
};

class ICamera
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetClearColorBuffer(Bool clear) = 0;
    virtual Bool SetClearDepthBuffer(Bool clear) = 0;
    virtual Bool SetClearStencilBuffer(Bool clear) = 0;
    virtual Bool SetColorClearValue(const Color& color) = 0;
    virtual Bool SetDepthClearValue(Float value) = 0;
    virtual Bool SetStencilClearValue(UInt8 value) = 0;
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) = 0;
    virtual Bool SetFrontFacingVertexOrder(IEnums::VertexOrder order) = 0;
    virtual Bool SetDepthSortMode(IEnums::DepthSortMode mode) = 0;
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    virtual Bool SetProjection(const Math::Matrix<Float>& projection, Float nearPlane, Float farPlane,
                               Bool orthographic) = 0;
    virtual Bool SetView(IView* view) = 0;
    virtual ~ICamera() = default;
};
} // namespace Vesk::Video
