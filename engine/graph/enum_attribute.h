// Reading an attribute that names a value of one of the engine's enums: the value is read only when the attribute
// has one; a name the enum does not hold stores the enum's fallback value and leaves the conversion message in the
// attribute's result list. Always true: the attribute is known either way.
#pragma once

#include "engine/base/enum_reader.h"
#include "engine/base/enums.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"

namespace Vesk::Graph
{
template <class E, class V> Bool DeserializeEnumValue(V& value, IDeserializeAttributeTracker* tracker)
{
    String name;
    if (!tracker->HasValue() || !tracker->GetValue(name, true))
    {
        return true;
    }
    E read{};
    IEnums::ReadEnumValue(IEnums::GetEnum<E>(), name.Trim(), read, tracker->GetResultList());
    value = static_cast<V>(read);
    return true;
}
} // namespace Vesk::Graph

namespace Vesk::Graph
{
// Reading a list of names of a flag enum into a mask: every name's value is ORed in (after clearing the mask when
// asked). A name the enum does not hold leaves its conversion message and adds nothing. Always true.
template <class E> Bool DeserializeEnumMask(UInt32& mask, IDeserializeAttributeTracker* tracker, Bool clearFirst)
{
    Array<String> names;
    if (!tracker->HasValue() || !tracker->GetValues(names, true, true))
    {
        return true;
    }
    if (clearFirst)
    {
        mask = 0;
    }
    for (const String& name : names)
    {
        E read{};
        if (IEnums::ReadEnumValue(IEnums::GetEnum<E>(), name.Trim(), read, tracker->GetResultList()))
        {
            mask |= static_cast<UInt32>(read);
        }
    }
    return true;
}
} // namespace Vesk::Graph
