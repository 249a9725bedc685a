// The fixed creator order of the two object factories. Every class of both lists has its row, in list order; a row
// whose class has not landed in the engine yet has no record and is left out of the live registry.
#pragma once

#include "engine/resource/i_object.h"

namespace Vesk::Resource
{
struct CreatorRow
{
    const Char* name;                   // without "Vesk::Resource::"
    const ObjectClassInfo& (*record)(); // null while the class is absent
    Bool native;                        // in the native factory's list
    Bool xml;                           // in the XML factory's list
};

// Rows in a merged order that keeps each factory's own order.
const CreatorRow* GetCreatorRows(UInt32& count);
} // namespace Vesk::Resource
