#include "engine/physics/body_shape.h"

#include "engine/physics/body.h"
#include "engine/physics/geometry.h"

#include <atomic>

namespace Vesk::Physics::Builtin
{
namespace
{
std::atomic<UInt32> gNextShapeId{0};

void SetDiagonal(Matrix& m, Float x, Float y, Float z)
{
    m.Set(0, 0, x);
    m.Set(1, 1, y);
    m.Set(2, 2, z);
    const SInt32 flags = m.GetFlags() & ~Matrix::kFlagScale;
    m.SetFlags(x == 1 && y == 1 && z == 1 ? flags : flags | Matrix::kFlagScale);
}
} // namespace

BodyShape::BodyShape() : id(gNextShapeId.fetch_add(1, std::memory_order_relaxed)) {}

void BodyShape::SetScale(const Vector& s)
{
    scale = s;
    SetDiagonal(scaleTransform, s.x, s.y, s.z);
    SetDiagonal(inverseScaleTransform, 1 / s.x, 1 / s.y, 1 / s.z);
}

void BodyShape::SetSurfaces(Surface* const* given, UInt32 count)
{
    if (count == 0)
    {
        surfaceCount = 1;
        surfaces[0] = nullptr;
        return;
    }
    surfaceCount = count;
    for (UInt32 i = 0; i < count; ++i)
    {
        surfaces[i] = given[i];
    }
}

Bool BodyShape::ReportCollision(const BodyShape& other, const Vector& position, const Vector& normal, Float depth,
                                SInt32 ownSurfaceIndex, SInt32 otherSurfaceIndex) const
{
    if (body == nullptr || !body->IsCollisionReportingEnabled())
    {
        return true;
    }
    ICollidable* target = body->GetCollidable();
    if (target == nullptr)
    {
        return true;
    }
    ICollidable* ownGeometry = geometry != nullptr ? geometry->GetCollidable() : nullptr;
    ICollidable* otherBody = other.body != nullptr ? other.body->GetCollidable() : nullptr;
    ICollidable* otherGeometry = other.geometry != nullptr ? other.geometry->GetCollidable() : nullptr;
    return target->ReportCollision(target, ownGeometry, ownSurfaceIndex, otherBody, otherGeometry, otherSurfaceIndex,
                                   position, normal, depth);
}
} // namespace Vesk::Physics::Builtin
