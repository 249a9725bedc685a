#include "engine/physics/geometry.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& Geometry::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::Geometry", nullptr, &Object::GetStaticClassInfo(),
                                      nullptr, nullptr);
    return info;
}
} // namespace Vesk::Physics::Builtin
