#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& Object::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::Object", nullptr, nullptr, nullptr, nullptr);
    return info;
}
} // namespace Vesk::Physics::Builtin
