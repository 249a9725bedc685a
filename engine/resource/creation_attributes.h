// The few reads the resource classes make of their creation attributes, in one place.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
}

namespace Vesk::Resource
{
// True when the attribute is present; value is written only when it converts (failed is set otherwise).
Bool ReadBoolAttribute(const IAttributes* attributes, const Char* name, Bool& value, Bool& failed);
// Appends the names of attributes that no reader used, in attribute order.
void GetUnusedAttributeNames(const IAttributes* attributes, Array<String>& names);
// Adds a name/value pair to an attribute set.
Bool AddAttributeText(IAttributes* attributes, const Char* name, const Char* value);
} // namespace Vesk::Resource
