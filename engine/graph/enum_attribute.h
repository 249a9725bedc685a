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
