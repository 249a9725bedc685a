#include "engine/core/graph_lit_volume.h"

#include "engine/graph/i_bounding_volume.h"
#include "engine/video/i_light.h"

#include <cmath>

namespace Vesk::Core
{
Bool GraphLitVolume::IsLitBy(const Video::ILight* light) const
{
    if (light == nullptr)
    {
        return false;
    }
    if (light->GetType() == IEnums::LightType::DIRECTIONAL)
    {
        return true;
    }
    const Math::Vector<Float> sphere = GetBoundingSphere();
    const Math::Vector<Float>& position = light->GetPosition();
    const Float dx = position.x - sphere.x;
    const Float dy = position.y - sphere.y;
    const Float dz = position.z - sphere.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) - sphere.w <= light->GetRange();
}

Math::Vector<Float> GraphLitVolume::GetBoundingSphere() const
{
    const Math::Sphere<Float>& sphere = mVolume->GetWorldSphere();
    const Math::Vector<Float>& centre = sphere.GetCentre();
    return Math::Vector<Float>(centre.x, centre.y, centre.z, sphere.GetRadius());
}
} // namespace Vesk::Core
