// Vesk::Physics::ISimulatorRegistry: the simulator's table of physics object classes. Each class is entered under
// its full name and under every shorter tail behind a "::", so "Body" and "Vesk::Physics::Builtin::Body" name the
// same class; a short name two classes share finds whichever was entered first.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class ISimulatorRegistry
{
public:
    using ObjectClassInfo = IFactoryObject<IObject>::ClassInfo;

    // False for an empty name or a full name that is registered already.
    virtual Bool RegisterObjectClass(const ObjectClassInfo* classInfo) = 0;
    // False for a full name that is not registered.
    virtual Bool UnregisterObjectClass(const ObjectClassInfo* classInfo) = 0;
    // The first entry of exactly this name, -1 when none.
    virtual SInt32 GetObjectClassIndex(const String& name) const = 0;
    virtual SInt32 GetObjectClassIndex(const String& name) = 0;
    // Entries, that is names, not classes.
    virtual UInt32 GetNumberOfObjectClasses() const = 0;
    // Null when the index is not below the count.
    virtual const ObjectClassInfo* GetObjectClass(UInt32 index) const = 0;
    virtual ~ISimulatorRegistry() = default;
};
} // namespace Vesk::Physics
