// Vesk::Physics::Builtin::Surface: a surface identity; its id (from 1, one per surface made in the process) keys
// the contact of a pair of surfaces.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_surface.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class Surface : public Object, public ISurface
{
public:
    explicit Surface(ISimulator* simulator);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    UInt32 GetId() const { return mId; }

private:
    UInt32 mId;
};
} // namespace Vesk::Physics::Builtin
