#include "engine/graph/bounding_volume.h"

#include "engine/base/float_limits.h"
#include "engine/base/math_functions.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Graph
{
namespace
{
using Box = Math::Box<Float>;
using Sphere = Math::Sphere<Float>;
using Vector = Math::Vector<Float>;
using Matrix = Math::Matrix<Float>;

const Matrix& IdentityMatrix()
{
    static const Matrix identity;
    return identity;
}

const Vector& UnitScale()
{
    static const Vector scale(1.0f, 1.0f, 1.0f, 0.0f);
    return scale;
}

// Of the magnitudes: a mirrored axis scales the extent as much as an unmirrored one.
Float LargestComponent(const Vector& v)
{
    return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z)));
}

Vector AsPoint(const Vector& v)
{
    return Vector(v.x, v.y, v.z, 1.0f);
}

Float Distance(const Vector& a, const Vector& b)
{
    return (a - b).GetLength();
}

Float Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector Midpoint(const Vector& a, const Vector& b)
{
    return (a + b) * 0.5f;
}

// The inverse of transform followed by the volume's world transform.
Matrix RelativeTransform(const Matrix& transform, const Matrix& world)
{
    return transform.GetFullInverse() * world;
}
} // namespace

BoundingVolume::BoundingVolume()
    : mBox(EmptyBox()), mOuterBox(EmptyBox()), mWorldBox(EmptyBox()), mWorldOuterBox(EmptyBox())
{
}

Box BoundingVolume::EmptyBox()
{
    return Box(Vector(Vector::kOrigin), Vector(Vector::kOrigin), Box::kFlagEmpty);
}

Box BoundingVolume::BoxAround(const Sphere& sphere)
{
    if (sphere.IsEmpty())
    {
        return EmptyBox();
    }
    const Vector& c = sphere.GetCentre();
    const Float r = sphere.GetRadius();
    return Box(Vector(c.x - r, c.y - r, c.z - r, c.w), Vector(c.x + r, c.y + r, c.z + r, c.w));
}

Sphere BoundingVolume::SphereAround(const Box& box)
{
    if (box.IsEmpty())
    {
        return Sphere();
    }
    const Vector centre = Midpoint(box.GetMinimum(), box.GetMaximum());
    return Sphere(centre, (box.GetMaximum() - box.GetMinimum()).GetLength() * 0.5f);
}

Sphere BoundingVolume::MergeSpheres(const Sphere& a, const Sphere& b)
{
    if (b.IsEmpty())
    {
        return a;
    }
    if (a.IsEmpty())
    {
        return b;
    }
    const Vector d = b.GetCentre() - a.GetCentre();
    const Float distance = d.GetLength();
    if (distance < Math::FloatLimits::Epsilon)
    {
        return Sphere(a.GetCentre(), b.GetRadius() > a.GetRadius() ? b.GetRadius() : a.GetRadius());
    }
    const Float low = std::min(distance - b.GetRadius(), -a.GetRadius()) / distance;
    const Float high = std::max(distance + b.GetRadius(), a.GetRadius()) / distance;
    const Vector p = a.GetCentre() + Vector(d.x * low, d.y * low, d.z * low, 0.0f);
    const Vector q = a.GetCentre() + Vector(d.x * high, d.y * high, d.z * high, 0.0f);
    const Vector centre = Midpoint(p, q);
    return Sphere(Vector(centre.x, centre.y, centre.z, 1.0f), (q - p).GetLength() * 0.5f);
}

Sphere BoundingVolume::SphereAroundTriangle(const Vector& p0, const Vector& p1, const Vector& p2)
{
    const Vector a = p1 - p0;
    const Vector b = p2 - p0;
    const Float aa = Dot(a, a);
    const Float bb = Dot(b, b);
    const Float ab = Dot(a, b);
    const Float den = 2.0f * (aa * bb - ab * ab);
    if (std::fabs(den) <= Math::FloatLimits::Epsilon)
    {
        Vector minimum = p0;
        Vector maximum = p0;
        minimum.Minimize(p1).Minimize(p2);
        maximum.Maximize(p1).Maximize(p2);
        const Vector centre = Midpoint(minimum, maximum);
        return Sphere(centre, Distance(centre, minimum));
    }
    const Float s = (aa * bb - bb * ab) / den;
    const Float t = (aa * bb - aa * ab) / den;
    Vector centre(Vector::kZero);
    Float radius = 0.0f;
    if (s <= 0.0f)
    {
        centre = Midpoint(p0, p2);
        radius = Distance(centre, p0);
    }
    else if (t <= 0.0f)
    {
        centre = Midpoint(p0, p1);
        radius = Distance(centre, p0);
    }
    else if (s + t < 1.0f)
    {
        centre = p0 + a * s + b * t;
        radius = Distance(centre, p0);
    }
    else
    {
        centre = Midpoint(p1, p2);
        radius = Distance(centre, p1);
    }
    return Sphere(centre, radius);
}

Box BoundingVolume::TransformBox(const Box& box, const Matrix& transform)
{
    const Vector& lo = box.GetMinimum();
    const Vector& hi = box.GetMaximum();
    Vector minimum(Vector::kZero);
    Vector maximum(Vector::kZero);
    for (UInt32 corner = 0; corner < 8; ++corner)
    {
        const Vector point = transform * Vector((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                                (corner & 4) ? hi.z : lo.z, 1.0f);
        if (corner == 0)
        {
            minimum = point;
            maximum = point;
            continue;
        }
        minimum.Minimize(point);
        maximum.Maximize(point);
    }
    minimum.w = 1.0f;
    maximum.w = 1.0f;
    return Box(minimum, maximum);
}

Bool BoundingVolume::Reset()
{
    if (!mSphere.IsEmpty())
    {
        mSphere = Sphere();
    }
    mBox = EmptyBox();
    mOuterBox = EmptyBox();
    mFlags = (mFlags & ~kOuterBox) | kEmpty | kAllStale;
    return true;
}

Bool BoundingVolume::SetSphere(const Vector& centre, Float radius)
{
    return SetSphere(Sphere(AsPoint(centre), radius));
}

Bool BoundingVolume::SetSphere(const Sphere& sphere)
{
    mSphere = sphere;
    mBox = BoxAround(sphere);
    mFlags = (mFlags & ~(kEmpty | kOuterBox)) | kAllStale;
    return true;
}

Bool BoundingVolume::SetBoxes(const Vector& minimum, const Vector& maximum, const Vector& outerMinimum,
                              const Vector& outerMaximum)
{
    return SetBoxes(Box(AsPoint(minimum), AsPoint(maximum)), Box(AsPoint(outerMinimum), AsPoint(outerMaximum)));
}

Bool BoundingVolume::SetBoxes(const Box& box, const Box& outerBox)
{
    mBox = box;
    mOuterBox = outerBox;
    mSphere = SphereAround(mBox);
    mFlags = (mFlags & ~kEmpty) | kOuterBox | kAllStale;
    return true;
}

Bool BoundingVolume::SetBox(const Vector& minimum, const Vector& maximum)
{
    return SetBox(Box(AsPoint(minimum), AsPoint(maximum)));
}

Bool BoundingVolume::SetBox(const Box& box)
{
    mBox = box;
    mSphere = SphereAround(mBox);
    mFlags = (mFlags & ~(kEmpty | kOuterBox)) | kAllStale;
    return true;
}

Bool BoundingVolume::SetTriangle(const Vector& p0, const Vector& p1, const Vector& p2)
{
    mSphere = SphereAroundTriangle(p0, p1, p2);
    Vector minimum = p0;
    Vector maximum = p0;
    minimum.Minimize(p1).Minimize(p2);
    maximum.Maximize(p1).Maximize(p2);
    mBox = Box(AsPoint(minimum), AsPoint(maximum));
    mFlags = (mFlags & ~(kEmpty | kOuterBox)) | kAllStale;
    return true;
}

Bool BoundingVolume::Merge(const IBoundingVolume* other, const Matrix& transform, const Vector& scale)
{
    if (other == nullptr || other->IsEmpty())
    {
        return true;
    }
    Box relative;
    other->GetRelativeBox(transform, relative);
    if (other->HasOuterBox())
    {
        Box relativeOuter;
        other->GetRelativeOuterBox(transform, relativeOuter);
        if (!HasOuterBox())
        {
            mOuterBox = mBox;
            mFlags |= kOuterBox;
        }
        mOuterBox.Extend(relativeOuter);
    }
    else if (HasOuterBox())
    {
        mOuterBox.Extend(relative);
    }
    mBox.Extend(relative);
    mSphere = SphereAround(mBox);
    mFlags = (mFlags & ~kEmpty) | kAllStale;
    return true;
}

Bool BoundingVolume::Merge(const IBoundingVolume* other)
{
    if (other == nullptr || other->IsEmpty())
    {
        return true;
    }
    mSphere = MergeSpheres(mSphere, other->GetLocalSphere());
    const Box& box = other->GetLocalBox();
    if (other->HasOuterBox())
    {
        if (!HasOuterBox())
        {
            mOuterBox = mBox;
            mFlags |= kOuterBox;
        }
        mOuterBox.Extend(other->GetLocalOuterBox());
    }
    else if (HasOuterBox())
    {
        mOuterBox.Extend(box);
    }
    mBox.Extend(box);
    mFlags = (mFlags & ~kEmpty) | kAllStale;
    return true;
}

const Sphere& BoundingVolume::GetWorldSphere() const
{
    if (IsEmpty())
    {
        return mSphere;
    }
    if ((mFlags & (kSphereCentreStale | kSphereRadiusStale)) == 0)
    {
        return mWorldSphere;
    }
    Vector centre = mWorldSphere.GetCentre();
    Float radius = mWorldSphere.GetRadius();
    if ((mFlags & kSphereCentreStale) != 0)
    {
        centre = AsPoint(mWorldTransform != nullptr ? *mWorldTransform * mSphere.GetCentre() : mSphere.GetCentre());
    }
    if ((mFlags & kSphereRadiusStale) != 0)
    {
        radius = mWorldScale != nullptr ? LargestComponent(*mWorldScale) * mSphere.GetRadius() : mSphere.GetRadius();
    }
    mWorldSphere = Sphere(centre, radius);
    mFlags &= ~(kSphereCentreStale | kSphereRadiusStale);
    return mWorldSphere;
}

Bool BoundingVolume::GetRelativeSphere(const Matrix& transform, const Vector& scale, Sphere& sphere) const
{
    if (IsEmpty())
    {
        sphere = Sphere();
        return true;
    }
    const Vector centre = RelativeTransform(transform, GetWorldTransform()) * AsPoint(mSphere.GetCentre());
    sphere = Sphere(AsPoint(centre), LargestComponent(GetWorldScale()) * mSphere.GetRadius() / LargestComponent(scale));
    return true;
}

Bool BoundingVolume::GetTransformedSphere(const Matrix& transform, const Vector& scale, Sphere& sphere) const
{
    if (IsEmpty())
    {
        sphere = Sphere();
        return true;
    }
    const Vector centre = (transform * GetWorldTransform()) * AsPoint(mSphere.GetCentre());
    sphere = Sphere(AsPoint(centre), LargestComponent(GetWorldScale()) * mSphere.GetRadius() * LargestComponent(scale));
    return true;
}

void BoundingVolume::UpdateWorldBoxes() const
{
    if ((mFlags & (kBoxesStaleByTransform | kBoxesStaleByScale)) == 0)
    {
        return;
    }
    const Matrix& world = GetWorldTransform();
    mWorldBox = TransformBox(mBox, world);
    mWorldOuterBox = TransformBox(GetLocalOuterBox(), world);
    mFlags &= ~(kBoxesStaleByTransform | kBoxesStaleByScale);
}

const Box& BoundingVolume::GetWorldBox() const
{
    if (IsEmpty())
    {
        return mBox;
    }
    UpdateWorldBoxes();
    return mWorldBox;
}

const Box& BoundingVolume::GetWorldOuterBox() const
{
    if (IsEmpty())
    {
        return GetLocalOuterBox();
    }
    UpdateWorldBoxes();
    return HasOuterBox() ? mWorldOuterBox : mWorldBox;
}

Bool BoundingVolume::GetRelativeBox(const Matrix& transform, Box& box) const
{
    box = IsEmpty() ? EmptyBox() : TransformBox(mBox, RelativeTransform(transform, GetWorldTransform()));
    return true;
}

Bool BoundingVolume::GetTransformedBox(const Matrix& transform, Box& box) const
{
    box = IsEmpty() ? EmptyBox() : TransformBox(mBox, transform * GetWorldTransform());
    return true;
}

Bool BoundingVolume::GetRelativeOuterBox(const Matrix& transform, Box& box) const
{
    box = IsEmpty() ? EmptyBox() : TransformBox(GetLocalOuterBox(), RelativeTransform(transform, GetWorldTransform()));
    return true;
}

Bool BoundingVolume::GetTransformedOuterBox(const Matrix& transform, Box& box) const
{
    box = IsEmpty() ? EmptyBox() : TransformBox(GetLocalOuterBox(), transform * GetWorldTransform());
    return true;
}

Bool BoundingVolume::SetWorldTransform(const Matrix* transform)
{
    mWorldTransform = transform;
    mFlags |= kSphereCentreStale | kBoxesStaleByTransform;
    return true;
}

Bool BoundingVolume::ClearWorldTransform()
{
    if (mWorldTransform != nullptr)
    {
        mWorldTransform = nullptr;
        mFlags |= kSphereCentreStale | kBoxesStaleByTransform;
    }
    return true;
}

const Matrix& BoundingVolume::GetWorldTransform() const
{
    return mWorldTransform != nullptr ? *mWorldTransform : IdentityMatrix();
}

Bool BoundingVolume::SetWorldScale(const Vector* scale)
{
    mWorldScale = scale;
    mFlags |= kSphereRadiusStale | kBoxesStaleByScale;
    return true;
}

Bool BoundingVolume::ClearWorldScale()
{
    if (mWorldScale != nullptr)
    {
        mWorldScale = nullptr;
        mFlags |= kSphereRadiusStale | kBoxesStaleByScale;
    }
    return true;
}

const Vector& BoundingVolume::GetWorldScale() const
{
    return mWorldScale != nullptr ? *mWorldScale : UnitScale();
}

Bool BoundingVolume::Overlaps(const IBoundingVolume* other) const
{
    const Sphere& a = GetWorldSphere();
    const Sphere& b = other->GetWorldSphere();
    const Vector d = a.GetCentre() - b.GetCentre();
    const Float sum = a.GetRadius() + b.GetRadius();
    return Dot(d, d) - sum * sum <= 0.0f;
}
} // namespace Vesk::Graph
