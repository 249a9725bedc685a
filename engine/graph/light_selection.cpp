#include "engine/graph/light_selection.h"

#include "engine/graph/i_lit_object.h"
#include "engine/video/i_light.h"

#include <cmath>
#include <limits>

namespace Vesk::Graph
{
UInt32 SelectLightObjects(Video::ILight* const* entries, UInt32 count, const ILitObject* object, Array<UInt32>& indices,
                          UInt32 maximum)
{
    indices.Clear();
    if (object == nullptr || maximum == 0 || count == 0)
    {
        return 0;
    }
    auto accepted = [&](UInt32 i) { return entries[i] != nullptr && object->IsLitBy(entries[i]); };
    if (count <= maximum)
    {
        for (UInt32 i = 0; i < count; ++i)
        {
            if (accepted(i))
            {
                indices.Add(i);
            }
        }
        return static_cast<UInt32>(indices.GetCount());
    }
    const Math::Vector<Float> sphere = object->GetBoundingSphere();
    Float best = std::numeric_limits<Float>::max();
    SInt32 chosen = -1;
    for (UInt32 i = 0; i < count; ++i)
    {
        if (!accepted(i))
        {
            continue;
        }
        const Math::Vector<Float>& position = entries[i]->GetPosition();
        const Float dx = position.x - sphere.x;
        const Float dy = position.y - sphere.y;
        const Float dz = position.z - sphere.z;
        const Float d = std::sqrt(dx * dx + dy * dy + dz * dz) - sphere.w;
        const Math::Vector<Float>& attenuation = entries[i]->GetAttenuation();
        const Float value = attenuation.z * d * d + (attenuation.y * d + attenuation.x);
        if (value < best)
        {
            best = value;
            chosen = static_cast<SInt32>(i);
        }
    }
    if (chosen < 0)
    {
        return 0;
    }
    indices.Add(static_cast<UInt32>(chosen));
    return 1;
}
} // namespace Vesk::Graph
