// Vesk::Resource::NativeAttributeTables: a checked view of the attribute tables that a native graph keeps in its
// file bytes: the attribute records (level, name hash, parent, name string, value string; five little-endian
// 32-bit fields each), the string offsets and the text block of NUL-terminated strings. The view copies nothing;
// the graph that owns the bytes owns the view and outlives every node's attribute list.
//
// Every index, offset and string read through the view is checked against the tables' sizes, so that attribute
// lists of a damaged file answer "none" instead of reading outside the bytes.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
struct NativeAttributeRecord
{
    UInt32 level;
    UInt32 hash;
    SInt32 parent; // relative to the node's first record; -1 for a plain attribute
    SInt32 name;   // string index
    SInt32 value;  // string index; -1 when the record only groups sub-attributes
};

class NativeAttributeTables
{
public:
    NativeAttributeTables() = default;
    // records: recordCount attribute records (graph_layout.h); offsets: stringCount little-endian UInt32 offsets into
    // text.
    NativeAttributeTables(const UInt8* records, UInt32 recordCount, const UInt8* offsets, UInt32 stringCount,
                          const Char* text, UInt32 textSize);

    UInt32 GetNumberOfRecords() const { return mRecordCount; }
    // False for a position outside the records.
    Bool GetRecord(UInt64 position, NativeAttributeRecord& record) const;
    // The string of a string index; null for a negative or unknown index, an offset outside the text block or a
    // string not terminated inside it.
    const Char* GetString(SInt32 index) const;

private:
    const UInt8* mRecords = nullptr;
    UInt32 mRecordCount = 0;
    const UInt8* mOffsets = nullptr;
    UInt32 mStringCount = 0;
    const Char* mText = nullptr;
    // The text up to and including its last NUL: every offset below it starts a terminated string.
    UInt32 mTerminatedSize = 0;
};
} // namespace Vesk::Resource
