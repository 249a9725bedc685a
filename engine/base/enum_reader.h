// Reading an enum value by name on behalf of file and attribute readers: a name that is not in the table yields
// the enum's default value and records ATTRIBUTE_ENUM_CONVERSION_ERROR with the readers' common message, and the
// reader goes on.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/result.h"

namespace Vesk::IEnums
{
template <typename T> Bool ReadEnumValue(const Enum<T>& enumObject, const String& name, T& value, Result& result)
{
    Bool found = false;
    value = enumObject.GetValue(name, &found);
    if (!found)
    {
        result.Add(static_cast<SInt32>(ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR),
                   "Failed to get enum value for name '%s'", name.Begin());
    }
    return found;
}
} // namespace Vesk::IEnums
