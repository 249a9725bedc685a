// Vesk::Graph::IBoundingVolume: the extent of one node, as a box and a sphere in the node's local space, optionally
// with an outer box that encloses the box (a layout node's padded container), and world copies of all three that
// are computed on demand from a world matrix and a world scale the volume only points at. A node makes its volume
// with Node::CreateBoundingVolume and owns it; the process trackers point it at the node's world transform and
// merge it into the volume of an enclosing collector (UpdateBoundingVolume); cullers test it against views.
//
// Setters and merges return true. The relative and transformed queries write into the caller's value; the world
// queries recompute their caches lazily, so they are const.
#pragma once

#include "engine/base/box.h"
#include "engine/base/matrix.h"
#include "engine/base/sphere.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class IBoundingVolume
{
public:
    // Empties the sphere, box and outer box.
    virtual Bool Reset() = 0;
    virtual Bool SetSphere(const Math::Vector<Float>& centre, Float radius) = 0;
    virtual Bool SetSphere(const Math::Sphere<Float>& sphere) = 0;
    virtual Bool SetBoxes(const Math::Vector<Float>& minimum, const Math::Vector<Float>& maximum,
                          const Math::Vector<Float>& outerMinimum, const Math::Vector<Float>& outerMaximum) = 0;
    virtual Bool SetBoxes(const Math::Box<Float>& box, const Math::Box<Float>& outerBox) = 0;
    virtual Bool SetBox(const Math::Vector<Float>& minimum, const Math::Vector<Float>& maximum) = 0;
    virtual Bool SetBox(const Math::Box<Float>& box) = 0;
    // Adds the other volume's extent, brought into this volume's space by the inverse of transform (the
    // collector's own world transform); the scale takes no part.
    virtual Bool Merge(const IBoundingVolume* other, const Math::Matrix<Float>& transform,
                       const Math::Vector<Float>& scale) = 0;
    // Adds the other volume's local extent as it is.
    virtual Bool Merge(const IBoundingVolume* other) = 0;
    virtual const Math::Sphere<Float>& GetLocalSphere() const = 0;
    virtual const Math::Sphere<Float>& GetWorldSphere() const = 0;
    virtual Bool GetRelativeSphere(const Math::Matrix<Float>& transform, const Math::Vector<Float>& scale,
                                   Math::Sphere<Float>& sphere) const = 0;
    virtual Bool GetTransformedSphere(const Math::Matrix<Float>& transform, const Math::Vector<Float>& scale,
                                      Math::Sphere<Float>& sphere) const = 0;
    virtual const Math::Box<Float>& GetLocalBox() const = 0;
    virtual const Math::Box<Float>& GetWorldBox() const = 0;
    virtual Bool GetRelativeBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const = 0;
    virtual Bool GetTransformedBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const = 0;
    // The outer box while there is one, else the box.
    virtual const Math::Box<Float>& GetLocalOuterBox() const = 0;
    virtual const Math::Box<Float>& GetWorldOuterBox() const = 0;
    virtual Bool GetRelativeOuterBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const = 0;
    virtual Bool GetTransformedOuterBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const = 0;
    // The matrix and vector are kept by pointer: their owner sets them again when their contents change.
    virtual Bool SetWorldTransform(const Math::Matrix<Float>* transform) = 0;
    virtual Bool ClearWorldTransform() = 0;
    // The stored matrix, else the identity.
    virtual const Math::Matrix<Float>& GetWorldTransform() const = 0;
    virtual Bool SetWorldScale(const Math::Vector<Float>* scale) = 0;
    virtual Bool ClearWorldScale() = 0;
    // The stored vector, else (1, 1, 1, 0).
    virtual const Math::Vector<Float>& GetWorldScale() const = 0;
    // Whether the two world spheres touch or overlap.
    virtual Bool Overlaps(const IBoundingVolume* other) const = 0;
    virtual Bool IsEmpty() const = 0;
    virtual Bool HasOuterBox() const = 0;
    virtual ~IBoundingVolume() = default;
};
} // namespace Vesk::Graph
