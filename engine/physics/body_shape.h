// Vesk::Physics::Builtin::BodyShape: one geometry attached to a body in one tick, with its placement in the body's
// frame, its scale and surfaces, and what the geometry writes for the collision detector every step (world
// transform, motion, bounding volumes). A plain record owned by its body, which pools and reuses it.
#pragma once

#include "engine/base/box.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics::Builtin
{
class Body;
class Geometry;
class Surface;

class BodyShape
{
public:
    static constexpr UInt32 kMaxSurfaces = 128;

    // Takes the next id of the process-wide shape counter.
    BodyShape();

    void SetTransform(const Matrix& transform) { localTransform = transform; }
    void SetScale(const Vector& s);
    // Reports the contact to the owning body's collidable, when the body has reporting enabled.
    Bool ReportCollision(const BodyShape& other, const Vector& position, const Vector& normal, Float depth,
                         SInt32 ownSurfaceIndex, SInt32 otherSurfaceIndex) const;

    UInt32 GetSurfaceCount() const { return surfaceCount; }
    void SetSurfaces(Surface* const* given, UInt32 count);

    UInt32 id;
    Geometry* geometry = nullptr;
    Surface* surfaces[kMaxSurfaces] = {};
    UInt32 surfaceCount = 0;
    Body* rootBody = nullptr;
    Body* body = nullptr;
    Matrix localTransform;
    Vector scale = Vector(1, 1, 1, 0);
    Matrix scaleTransform;
    Matrix inverseScaleTransform;
    Matrix worldTransform;
    Matrix inverseWorldTransform;
    Vector angularMotion = Vector(Vector::kZero);
    Vector linearMotion = Vector(Vector::kZero);
    Math::Box<Float> boundingBox;
    Vector boundingSphereCentre = Vector(Vector::kOrigin);
    Float boundingSphereRadius = 0;
    UInt32 boundingSphereFlags = 1;
};
} // namespace Vesk::Physics::Builtin
