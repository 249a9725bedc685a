// Vesk::Graph::BoundingVolume: the one implementation of IBoundingVolume. It keeps the local sphere, box and outer
// box, the pointers to the world transform and scale it was given, and caches of the world sphere and boxes that
// are recomputed only after something they depend on changed (the stale bits of the state flags).
#pragma once

#include "engine/graph/i_bounding_volume.h"

namespace Vesk::Graph
{
class BoundingVolume : public IBoundingVolume
{
public:
    // Bits of the state flags.
    static constexpr UInt32 kSphereCentreStale = 0x1;
    static constexpr UInt32 kSphereRadiusStale = 0x2;
    static constexpr UInt32 kBoxesStaleByTransform = 0x4;
    static constexpr UInt32 kBoxesStaleByScale = 0x8;
    static constexpr UInt32 kAllStale = 0xF;
    static constexpr UInt32 kEmpty = 0x100;
    static constexpr UInt32 kOuterBox = 0x200;

    BoundingVolume();

    Bool Reset() override;
    Bool SetSphere(const Math::Vector<Float>& centre, Float radius) override;
    Bool SetSphere(const Math::Sphere<Float>& sphere) override;
    Bool SetBoxes(const Math::Vector<Float>& minimum, const Math::Vector<Float>& maximum,
                  const Math::Vector<Float>& outerMinimum, const Math::Vector<Float>& outerMaximum) override;
    Bool SetBoxes(const Math::Box<Float>& box, const Math::Box<Float>& outerBox) override;
    Bool SetBox(const Math::Vector<Float>& minimum, const Math::Vector<Float>& maximum) override;
    Bool SetBox(const Math::Box<Float>& box) override;
    Bool Merge(const IBoundingVolume* other, const Math::Matrix<Float>& transform,
               const Math::Vector<Float>& scale) override;
    Bool Merge(const IBoundingVolume* other) override;
    const Math::Sphere<Float>& GetLocalSphere() const override { return mSphere; }
    const Math::Sphere<Float>& GetWorldSphere() const override;
    Bool GetRelativeSphere(const Math::Matrix<Float>& transform, const Math::Vector<Float>& scale,
                           Math::Sphere<Float>& sphere) const override;
    Bool GetTransformedSphere(const Math::Matrix<Float>& transform, const Math::Vector<Float>& scale,
                              Math::Sphere<Float>& sphere) const override;
    const Math::Box<Float>& GetLocalBox() const override { return mBox; }
    const Math::Box<Float>& GetWorldBox() const override;
    Bool GetRelativeBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const override;
    Bool GetTransformedBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const override;
    const Math::Box<Float>& GetLocalOuterBox() const override { return HasOuterBox() ? mOuterBox : mBox; }
    const Math::Box<Float>& GetWorldOuterBox() const override;
    Bool GetRelativeOuterBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const override;
    Bool GetTransformedOuterBox(const Math::Matrix<Float>& transform, Math::Box<Float>& box) const override;
    Bool SetWorldTransform(const Math::Matrix<Float>* transform) override;
    Bool ClearWorldTransform() override;
    const Math::Matrix<Float>& GetWorldTransform() const override;
    Bool SetWorldScale(const Math::Vector<Float>* scale) override;
    Bool ClearWorldScale() override;
    const Math::Vector<Float>& GetWorldScale() const override;
    Bool Overlaps(const IBoundingVolume* other) const override;
    Bool IsEmpty() const override { return (mFlags & kEmpty) != 0; }
    Bool HasOuterBox() const override { return (mFlags & kOuterBox) != 0; }

    // The sphere around the triangle and the box of its corners.
    virtual Bool SetTriangle(const Math::Vector<Float>& p0, const Math::Vector<Float>& p1,
                             const Math::Vector<Float>& p2);

    UInt32 GetStateFlags() const { return mFlags; }

    // The value arithmetic of the volumes, for the nodes that lay out boxes themselves.
    static Math::Box<Float> EmptyBox();
    static Math::Box<Float> BoxAround(const Math::Sphere<Float>& sphere);
    static Math::Sphere<Float> SphereAround(const Math::Box<Float>& box);
    static Math::Sphere<Float> MergeSpheres(const Math::Sphere<Float>& a, const Math::Sphere<Float>& b);
    static Math::Sphere<Float> SphereAroundTriangle(const Math::Vector<Float>& p0, const Math::Vector<Float>& p1,
                                                    const Math::Vector<Float>& p2);
    static Math::Box<Float> TransformBox(const Math::Box<Float>& box, const Math::Matrix<Float>& transform);

private:
    void UpdateWorldBoxes() const;

    const Math::Matrix<Float>* mWorldTransform = nullptr;
    const Math::Vector<Float>* mWorldScale = nullptr;
    Math::Sphere<Float> mSphere;
    Math::Box<Float> mBox;
    Math::Box<Float> mOuterBox;
    mutable Math::Sphere<Float> mWorldSphere;
    mutable Math::Box<Float> mWorldBox;
    mutable Math::Box<Float> mWorldOuterBox;
    mutable UInt32 mFlags = kEmpty;
};
} // namespace Vesk::Graph
