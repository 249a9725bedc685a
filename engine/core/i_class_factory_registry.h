// The registration side of a back-end class factory (video renderers, audio renderers, physics simulators): what
// the application and its add-ons use to add their own classes (see class_name_registry.h for the name rules).
#pragma once

#include "engine/base/string.h"
#include "engine/reflection/factory_object.h"

namespace Vesk::Core
{
template <class T> class IClassFactoryRegistry
{
public:
    using ClassInfo = typename IFactoryObject<T>::ClassInfo;

    // False when the full name is empty or registered already.
    virtual Bool RegisterClass(const ClassInfo& classInfo) = 0;
    // False when the full name is not registered.
    virtual Bool UnregisterClass(const ClassInfo& classInfo) = 0;
    // The first entry under exactly this name form; -1 when none.
    virtual SInt32 GetClassIndex(const String& className) const = 0;
    virtual SInt32 GetClassIndex(const ClassInfo& classInfo) const = 0;
    // Entries, that is name forms, not classes.
    virtual UInt32 GetNumberOfClasses() const = 0;
    // Null when the index is not below the number of entries.
    virtual const ClassInfo* GetClassInfo(UInt32 index) const = 0;
    // Does not check for entries left behind.
    virtual ~IClassFactoryRegistry() = default;
};
} // namespace Vesk::Core
