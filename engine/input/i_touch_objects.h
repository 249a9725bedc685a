// The picking objects that graph nodes own through the touchable handler: a camera's projection (Vesk::Input::
// IProjection) and the touch areas of touchable nodes (Vesk::Input::ITouchArea, with the plane of the rectangular
// and elliptic areas, Vesk::Input::IPlane). Setters that return Bool return true.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class ITouchable;
}

namespace Vesk::Input
{
// What picking needs of one camera: the camera's world transform, the inverse of its projection with the near
// and far distances, and its depth order (cameras of a higher order are in front).
class IProjection
{
public:
    virtual Bool SetProjectionType(IEnums::ProjectionType type) = 0;
    virtual IEnums::ProjectionType GetProjectionType() const = 0;
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual Bool SetCameraTransform(const Math::Matrix<Float>& transform) = 0;
    virtual Bool SetInverseProjection(const Math::Matrix<Float>& inverse, Float nearDistance, Float farDistance) = 0;
    virtual const Math::Matrix<Float>& GetCameraTransform() const = 0;
    virtual const Math::Matrix<Float>& GetInverseProjection() const = 0;
    virtual ~IProjection() = default;
};

// A flat area in the plane z = 0 of its node's space that a pointer can touch. Its extent maps onto the output
// coordinates (defaults -1, -1, 1, 1), which also place the pointer in a nested screen area shown on it.
class ITouchArea
{
public:
    // FRONT_ONLY (the default): touched from the side of positive z only.
    virtual Bool SetActiveFaces(IEnums::PolygonFaces faces) = 0;
    virtual IEnums::PolygonFaces GetActiveFaces() const = 0;
    virtual Bool SetCoords(Float left, Float bottom, Float right, Float top) = 0;
    virtual Bool SetBottomLeft(Float left, Float bottom) = 0;
    virtual Bool SetTopRight(Float right, Float top) = 0;
    virtual Bool SetLeft(Float left) = 0;
    virtual Bool SetBottom(Float bottom) = 0;
    virtual Bool SetRight(Float right) = 0;
    virtual Bool SetTop(Float top) = 0;
    virtual Float GetLeft() const = 0;
    virtual Float GetBottom() const = 0;
    virtual Float GetRight() const = 0;
    virtual Float GetTop() const = 0;
    // Set: a nested screen area shown on this area gets the pointer only while this area is hit.
    virtual Bool SetClipping(Bool clipping) = 0;
    virtual Bool GetClipping() const = 0;
    // The receiver of the area's events; not owned; may be null.
    virtual void SetTouchable(Graph::ITouchable* touchable) = 0;
    virtual Graph::ITouchable* GetTouchable() const = 0;
    // The button (IEnums::MouseButton) whose edges count for this area; 5 (the default) is none.
    virtual void SetMouseButton(SInt32 button) = 0;
    virtual SInt32 GetMouseButton() const = 0;
    // Set: the area never becomes the frontmost hit, so it hides nothing behind it.
    virtual void SetPassThrough(Bool passThrough) = 0;
    virtual Bool IsPassThrough() const = 0;
    virtual ~ITouchArea() = default;
    // The ray (in the area's space) against the area: the intersection point and output coordinates; false when
    // the ray comes from an inactive side (nothing written) or misses.
    virtual Bool HitTest(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction,
                         Math::Vector<Float>& point, Math::Vector<Float>& coordinates) const = 0;
};

// The extent of a rectangular or elliptic area: its size (default 1, 1) and its origin in units of the size
// (default 0, 0: the area is centred on its node).
class IPlane
{
public:
    virtual Bool SetSize(Float x, Float y) = 0;
    virtual Float GetSizeX() const = 0;
    virtual Float GetSizeY() const = 0;
    virtual Bool SetOrigin(Float x, Float y) = 0;
    virtual Float GetOriginX() const = 0;
    virtual Float GetOriginY() const = 0;
    virtual ~IPlane() = default;
};
} // namespace Vesk::Input
