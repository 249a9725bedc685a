// The fixed creator order of the two object factories. Every class of both lists has its row, in list order; a row
// whose class has not landed in the engine yet has no record and is left out of the live registry.
//
// Classes of this library name their record in the row; classes of later libraries (the importers) fill their row's
// slot with BindCreatorClass while the program starts, before a factory first registers its list.
#pragma once

#include "engine/resource/i_object.h"

namespace Vesk::Resource
{
struct CreatorRow
{
    const Char* name;                   // without "Vesk::Resource::"
    const ObjectClassInfo& (*record)(); // null for a class of a later library
    Bool native;                        // in the native factory's list
    Bool xml;                           // in the XML factory's list
};

// Rows in a merged order that keeps each factory's own order.
const CreatorRow* GetCreatorRows(UInt32& count);

// The record of a row: its own, or the one bound to its slot; null while the class is absent.
const ObjectClassInfo* GetCreatorRecord(UInt32 row);

// Fills the slot of the row named after the record ("Vesk::Resource::" + row name). False for a name that no row
// lists, a row that names its own record, or a slot that holds another record; binding the same record again
// succeeds.
Bool BindCreatorClass(const ObjectClassInfo& record);
} // namespace Vesk::Resource
