// Vesk::AttributeInfo: one XML attribute of a class's vocabulary. The id is all that an attribute handler reads;
// the other fields say, for readers of the reflection data, which property and which part of it the attribute
// sets.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
struct AttributeInfo
{
    // The element forms of a list property.
    static constexpr SInt32 kListElement = -1;   // the value is the whole list
    static constexpr SInt32 kSingleElement = -2; // one value; what it does to the list is the handler's
    static constexpr SInt32 kAllComponents = -1; // one value written to every component the mask selects

    // Position in the class's table, 0, 1, 2, ...
    SInt32 mId;
    // As graph descriptions write it; compared byte for byte.
    String mName;
    // The property set, within the property table that applies to the class; -1 for none.
    SInt32 mPropertyIndex;
    // Vector components (1, 2, 4, 8), matrix elements (bit k is storage position k), flag bits, or 1; 0 exactly
    // when no property is set.
    UInt32 mMask;
    // kAllComponents or 0.
    SInt32 mAllComponents;
    // The element n >= 0, kListElement or kSingleElement.
    SInt32 mElement;
};
} // namespace Vesk
