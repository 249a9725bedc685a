#include "engine/physics/i_collision_detector.h"

#include <atomic>

namespace Vesk::Physics::Builtin
{
namespace
{
std::atomic<ICollisionDetector::CreateFunction> gCreateFunction{nullptr};
}

ICollisionDetector::CreateFunction ICollisionDetector::SetCreateFunction(CreateFunction create)
{
    return gCreateFunction.exchange(create, std::memory_order_acq_rel);
}

ICollisionDetector::CreateFunction ICollisionDetector::GetCreateFunction()
{
    return gCreateFunction.load(std::memory_order_acquire);
}
} // namespace Vesk::Physics::Builtin
