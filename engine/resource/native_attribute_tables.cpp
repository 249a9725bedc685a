#include "engine/resource/native_attribute_tables.h"

#include "engine/resource/graph_layout.h"

#include "engine/resource/iff_tag.h"

namespace Vesk::Resource
{
NativeAttributeTables::NativeAttributeTables(const UInt8* records, UInt32 recordCount, const UInt8* offsets,
                                             UInt32 stringCount, const Char* text, UInt32 textSize)
    : mRecords(records), mRecordCount(records == nullptr ? 0 : recordCount), mOffsets(offsets),
      mStringCount(offsets == nullptr ? 0 : stringCount), mText(text)
{
    if (text != nullptr)
    {
        for (UInt32 size = textSize; size > 0; --size)
        {
            if (text[size - 1] == '\0')
            {
                mTerminatedSize = size;
                break;
            }
        }
    }
}

Bool NativeAttributeTables::GetRecord(UInt64 position, NativeAttributeRecord& record) const
{
    if (position >= mRecordCount)
    {
        return false;
    }
    using Record = GraphLayout::AttributeRecord;
    const UInt8* p = mRecords + position * Record::kSize;
    record.level = Util::LoadLittleEndian32(p + Record::kLevel);
    record.hash = Util::LoadLittleEndian32(p + Record::kNameHash);
    record.parent = static_cast<SInt32>(Util::LoadLittleEndian32(p + Record::kParent));
    record.name = static_cast<SInt32>(Util::LoadLittleEndian32(p + Record::kName));
    record.value = static_cast<SInt32>(Util::LoadLittleEndian32(p + Record::kValue));
    return true;
}

const Char* NativeAttributeTables::GetString(SInt32 index) const
{
    if (index < 0 || static_cast<UInt32>(index) >= mStringCount)
    {
        return nullptr;
    }
    const UInt32 offset =
        Util::LoadLittleEndian32(mOffsets + GraphLayout::StringChunk::kOffsetSize * static_cast<UInt64>(index));
    return offset < mTerminatedSize ? mText + offset : nullptr;
}
} // namespace Vesk::Resource
