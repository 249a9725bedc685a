// Sphere of the bounding volumes: a centre point (w = 1) and a radius. An empty sphere (flags bit 0) holds no point;
// its centre and radius mean nothing while it is empty.
#pragma once

#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Math
{
template <typename T> class Sphere
{
public:
    static constexpr UInt32 kFlagEmpty = 1;

    // The empty sphere: centre (0, 0, 0, 1), radius 0.
    Sphere() : mCentre(Vector<T>::kOrigin), mRadius(T(0)), mFlags(kFlagEmpty) {}
    Sphere(const Vector<T>& centre, T radius, UInt32 flags = 0) : mCentre(centre), mRadius(radius), mFlags(flags) {}

    Bool IsEmpty() const { return (mFlags & kFlagEmpty) != 0; }
    const Vector<T>& GetCentre() const { return mCentre; }
    T GetRadius() const { return mRadius; }
    UInt32 GetFlags() const { return mFlags; }

private:
    Vector<T> mCentre;
    T mRadius;
    UInt32 mFlags;
};
} // namespace Vesk::Math
