#include "engine/resource/creation_attributes.h"

#include "engine/base/i_attributes.h"

namespace Vesk::Resource
{
Bool ReadBoolAttribute(const IAttributes* attributes, const Char* name, Bool& value, Bool& failed)
{
    return attributes != nullptr && attributes->GetValue(name, nullptr, value, failed);
}

void GetUnusedAttributeNames(const IAttributes* attributes, Array<String>& names)
{
    if (attributes != nullptr && attributes->GetNumberOfUnusedAttributes() > 0)
    {
        attributes->GetUnusedAttributeNames(names);
    }
}

Bool AddAttributeText(IAttributes* attributes, const Char* name, const Char* value)
{
    return attributes != nullptr && attributes->AddAttribute(String(name), String(value));
}
} // namespace Vesk::Resource
