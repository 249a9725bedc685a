#include "engine/physics/surface.h"

#include <atomic>

namespace Vesk::Physics::Builtin
{
namespace
{
std::atomic<UInt32> gNextSurfaceId{1};
}

Surface::Surface(ISimulator* simulator) : Object(simulator), mId(gNextSurfaceId.fetch_add(1, std::memory_order_relaxed))
{
}

const ObjectClassInfo& Surface::GetStaticClassInfo()
{
    return GetConcreteClassInfo<Surface, Object>("Vesk::Physics::Builtin::Surface");
}
} // namespace Vesk::Physics::Builtin
