// Package::CreateBinary: every package writes itself as a native package file ("RPKG", native_package_layout.h),
// chunks padded so that each starts at a file offset that is a multiple of 16.
#include "engine/resource/crc32.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/md5.h"
#include "engine/resource/native_package_layout.h"
#include "engine/resource/package.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{

constexpr UInt64 Align16(UInt64 n)
{
    return (n + 15) & ~static_cast<UInt64>(15);
}

// A chunk whose tag, data size and data together take `total` bytes; null when it cannot be a chunk.
UInt8* NewChunk(Util::IffData& writer, const char (&tag)[5], UInt64 total)
{
    return total > 0xFFFFFFF0ull ? nullptr : writer.CreateChunk(Util::IffTag(tag), static_cast<UInt32>(total), 0);
}

// A chunk of the fixed part and the variable part, padded to 16 bytes with its 8-byte chunk header.
UInt8* NewEntryChunk(Util::IffData& writer, const char (&tag)[5], UInt32 fixedSize, UInt64 variableSize)
{
    return NewChunk(writer, tag, Align16(8 + fixedSize + variableSize));
}

void PutBytes(UInt8* chunk, UInt64 offset, const void* bytes, UInt64 size)
{
    if (size != 0)
    {
        std::memcpy(Util::IffData::GetChunkData(chunk) + offset, bytes, size);
    }
}

UInt64 StringSpace(const String& text)
{
    return Util::AlignUp4(static_cast<UInt64>(text.GetLength()) + 1);
}

// Writes the text at offset and its field; returns the padded end.
UInt64 PutString(UInt8* chunk, UInt64 offset, NativePackageLayout::TextField field, const String& text)
{
    Util::IffData::WriteUInt32(chunk, field.offset, static_cast<UInt32>(offset));
    Util::IffData::WriteUInt32(chunk, field.length, static_cast<UInt32>(text.GetLength() + 1));
    PutBytes(chunk, offset, text.Begin(), static_cast<UInt64>(text.GetLength()));
    return offset + StringSpace(text);
}

// Writes the bytes at offset and their field; returns the padded end.
UInt64 PutData(UInt8* chunk, UInt64 offset, NativePackageLayout::BytesField field, const Data& bytes)
{
    Util::IffData::WriteUInt32(chunk, field.offset, static_cast<UInt32>(offset));
    Util::IffData::WriteUInt32(chunk, field.size, static_cast<UInt32>(bytes.GetByteSize()));
    PutBytes(chunk, offset, bytes.GetData(), bytes.GetByteSize());
    return offset + Util::AlignUp4(bytes.GetByteSize());
}

// What the writing options make of the entries: which are kept, whether conditions keep their tags, and which
// embedded bytes were written already (for references to them).
class EntryWriter
{
public:
    EntryWriter(Util::IffData& writer, const IAppConfiguration* configuration, Bool filter, Bool uniqueIds, Bool share)
        : mWriter(writer), mConfiguration(configuration), mFilter(filter), mUniqueIds(uniqueIds), mShare(share),
          mDropTags(filter && uniqueIds)
    {
    }

    Util::IffData& GetWriter() { return mWriter; }
    Bool Filters() const { return mFilter; }
    const IAppConfiguration* GetConfiguration() const { return mConfiguration; }

    // The filter of the configuration-filtered forms: the entry must hold, and with unique IDs its ID must be new.
    Bool Keep(const ICondition* condition, const String& id)
    {
        if (!mFilter)
        {
            return true;
        }
        if (condition != nullptr && !condition->IsValidForConfiguration(mConfiguration))
        {
            return false;
        }
        if (mUniqueIds)
        {
            for (const String& s : mSeen)
            {
                if (s == id)
                {
                    return false;
                }
            }
            mSeen.Add(id);
        }
        return true;
    }

    // A new kind of entries: IDs and written bytes of the earlier kind no longer count.
    void StartKind()
    {
        mSeen.Empty();
        mWritten.Empty();
    }

    UInt64 TagSpace(const ICondition* condition) const
    {
        return condition == nullptr || mDropTags ? 0 : 4ull * condition->GetNumberOfTags();
    }

    void PutTags(UInt8* chunk, UInt64 offset, NativePackageLayout::TagsField field, const ICondition* condition) const
    {
        const UInt32 count = condition == nullptr || mDropTags ? 0 : condition->GetNumberOfTags();
        Util::IffData::WriteUInt32(chunk, field.offset, static_cast<UInt32>(offset));
        Util::IffData::WriteUInt32(chunk, field.count, count);
        for (UInt32 i = 0; i < count; ++i)
        {
            Util::IffData::WriteUInt32(chunk, static_cast<UInt32>(offset + 4 * i), condition->GetTags()[i]);
        }
    }

    // One sub-package or resource: with sharing, a reference chunk (referenceTag) to earlier identical bytes;
    // otherwise the bytes themselves in a chunk of the layout L (embeddedTag), whose further fixed fields `fill`
    // writes. Null when no chunk can hold it.
    template <typename L, typename Fill>
    UInt8* NewEmbedded(const char (&embeddedTag)[5], const char (&referenceTag)[5], const Data& bytes, const String& id,
                       const ICondition* condition, Fill fill)
    {
        const String md5 = mShare ? Util::Md5().CalculateHexString(bytes) : String();
        const SInt32 shared = mShare ? FindWritten(md5, bytes.GetByteSize()) : -1;
        mWritten.Add(Written{md5, bytes.GetByteSize()});
        if (shared >= 0)
        {
            return NewReference(referenceTag, static_cast<UInt32>(shared), id, condition);
        }
        UInt8* chunk = NewEntryChunk(mWriter, embeddedTag, L::kFixedSize,
                                     Util::AlignUp4(bytes.GetByteSize()) + StringSpace(id) + TagSpace(condition));
        if (chunk != nullptr)
        {
            fill(chunk);
            UInt64 end = PutData(chunk, L::kFixedSize, L::kData, bytes);
            end = PutString(chunk, end, L::kId, id);
            PutTags(chunk, end, L::kTags, condition);
        }
        return chunk;
    }

private:
    struct Written
    {
        String md5;
        UInt64 size;
    };

    SInt32 FindWritten(const String& md5, UInt64 size) const
    {
        for (SInt32 i = 0; i < mWritten.GetCount(); ++i)
        {
            if (mWritten[i].size == size && mWritten[i].md5 == md5)
            {
                return i;
            }
        }
        return -1;
    }

    UInt8* NewReference(const char (&tag)[5], UInt32 index, const String& id, const ICondition* condition)
    {
        using NativePackageLayout::ReferenceChunk;
        UInt8* chunk = NewEntryChunk(mWriter, tag, ReferenceChunk::kFixedSize, StringSpace(id) + TagSpace(condition));
        if (chunk != nullptr)
        {
            Util::IffData::WriteUInt32(chunk, ReferenceChunk::kIndex, index);
            const UInt64 end = PutString(chunk, ReferenceChunk::kFixedSize, ReferenceChunk::kId, id);
            PutTags(chunk, end, ReferenceChunk::kTags, condition);
        }
        return chunk;
    }

    Util::IffData& mWriter;
    const IAppConfiguration* mConfiguration;
    Bool mFilter;
    Bool mUniqueIds;
    Bool mShare;
    Bool mDropTags;
    Array<String> mSeen;
    Array<Written> mWritten;
};

// Adds the chunk to the file; false when there is none.
Bool Add(Util::IffData& writer, UInt8* chunk)
{
    if (chunk == nullptr)
    {
        return false;
    }
    writer.AddChunk(chunk);
    return true;
}

Bool WriteHead(Util::IffData& writer, const String& id, UInt32 revision, UInt32 flags)
{
    using NativePackageLayout::HeadChunk;
    // The header is sized as the first writers sized it: id and zero rounded so that the chunk ends on 16 bytes.
    const UInt64 idLength = static_cast<UInt64>(id.GetLength());
    UInt8* head = NewChunk(writer, "HEAD", ((idLength + 76) & ~static_cast<UInt64>(15)) - 12);
    if (head == nullptr)
    {
        return false;
    }
    PutBytes(head, HeadChunk::kVersionField, NativePackageLayout::kVersion, sizeof(NativePackageLayout::kVersion));
    Util::IffData::WriteUInt32(head, HeadChunk::kRevision, revision);
    Util::IffData::WriteUInt32(head, HeadChunk::kFlags, flags);
    PutString(head, HeadChunk::kFixedSize, HeadChunk::kId, id);
    return Add(writer, head);
}

Bool WriteText(EntryWriter& entries, const IText& text, const ICondition* condition)
{
    using NativePackageLayout::TextChunk;
    UInt8* chunk =
        NewEntryChunk(entries.GetWriter(), "TEXT", TextChunk::kFixedSize,
                      StringSpace(text.GetId()) + StringSpace(text.GetValue()) + entries.TagSpace(condition));
    if (chunk != nullptr)
    {
        UInt64 end = PutString(chunk, TextChunk::kFixedSize, TextChunk::kId, text.GetId());
        end = PutString(chunk, end, TextChunk::kValue, text.GetValue());
        entries.PutTags(chunk, end, TextChunk::kTags, condition);
    }
    return Add(entries.GetWriter(), chunk);
}

// Graph instances (INST) name their parent node; script instances (INSC) leave its fields zero.
Bool WriteInstance(EntryWriter& entries, const char (&tag)[5], const IInstance& instance, Bool withParent,
                   const ICondition* condition)
{
    using NativePackageLayout::InstanceChunk;
    if (entries.Filters() && !condition->IsValidForConfiguration(entries.GetConfiguration()))
    {
        return true;
    }
    const UInt64 parentSpace = withParent ? StringSpace(instance.GetParentNodeId()) : 0;
    UInt8* chunk = NewEntryChunk(entries.GetWriter(), tag, InstanceChunk::kFixedSize,
                                 StringSpace(instance.GetResourceId()) + parentSpace + entries.TagSpace(condition));
    if (chunk != nullptr)
    {
        Util::IffData::WriteUInt32(chunk, InstanceChunk::kReplications, instance.GetNumberOfReplications());
        UInt64 end = PutString(chunk, InstanceChunk::kFixedSize, InstanceChunk::kId, instance.GetResourceId());
        if (withParent)
        {
            end = PutString(chunk, end, InstanceChunk::kParent, instance.GetParentNodeId());
        }
        entries.PutTags(chunk, end, InstanceChunk::kTags, condition);
    }
    return Add(entries.GetWriter(), chunk);
}

Bool WritePoolString(Util::IffData& writer, const Char* pooled)
{
    using NativePackageLayout::StringChunk;
    const String text(pooled == nullptr ? "" : pooled);
    UInt8* chunk = NewChunk(writer, "STRG", (static_cast<UInt64>(text.GetLength()) + 32) & ~static_cast<UInt64>(15));
    if (chunk != nullptr)
    {
        PutString(chunk, StringChunk::kFixedSize, StringChunk::kText, text);
    }
    return Add(writer, chunk);
}
} // namespace

Bool Package::CreateBinary(Data& out, Bool filterByConfiguration, Bool uniqueIds, Bool shareIdenticalData) const
{
    Util::IffData writer(Util::IffTag("RPKG"));
    EntryWriter entries(writer, GetConfiguration(), filterByConfiguration, uniqueIds, shareIdenticalData);
    if (!WriteHead(writer, mId, mRevision, mFlags))
    {
        return false;
    }

    for (UInt32 i = 0; i < GetNumberOfSubPackages(); ++i)
    {
        const IPackage* sub = GetSubPackage(i);
        const ICondition* condition = GetSubPackageCondition(i);
        if (!entries.Keep(condition, sub->GetId()))
        {
            continue;
        }
        Data bytes;
        if (!sub->CreateBinary(bytes, filterByConfiguration, uniqueIds, shareIdenticalData) ||
            !Add(writer, entries.NewEmbedded<NativePackageLayout::SubPackageChunk>("SPKG", "SPKR", bytes, sub->GetId(),
                                                                                   condition, [](UInt8*) {})))
        {
            return false;
        }
    }

    entries.StartKind();
    for (UInt32 i = 0; i < GetNumberOfObjects(); ++i)
    {
        const IObject* object = GetObject(i);
        const ICondition* condition = GetObjectCondition(i);
        // The entry's own ID, so that an object filed under a further ID by a reference keeps that ID in the file.
        const String& entryId = mObjects.GetKey(static_cast<SInt32>(i));
        if (!entries.Keep(condition, entryId))
        {
            continue;
        }
        Data bytes;
        if (!object->CreateBinary(bytes))
        {
            return false;
        }
        const UInt32 type = static_cast<UInt32>(object->GetType());
        UInt8* chunk = entries.NewEmbedded<NativePackageLayout::ResourceChunk>(
            "RSRC", "RSRR", bytes, entryId, condition,
            [type](UInt8* embedded)
            { Util::IffData::WriteUInt32(embedded, NativePackageLayout::ResourceChunk::kType, type); });
        if (!Add(writer, chunk))
        {
            return false;
        }
    }

    entries.StartKind();
    for (UInt32 i = 0; i < GetNumberOfTexts(); ++i)
    {
        const IText* text = GetText(i);
        const ICondition* condition = GetTextCondition(i);
        if (entries.Keep(condition, text->GetId()) && !WriteText(entries, *text, condition))
        {
            return false;
        }
    }
    for (UInt32 i = 0; i < GetNumberOfGraphInstances(); ++i)
    {
        if (!WriteInstance(entries, "INST", *GetGraphInstance(i), true, GetGraphInstanceCondition(i)))
        {
            return false;
        }
    }
    for (UInt32 i = 0; i < GetNumberOfScriptInstances(); ++i)
    {
        if (!WriteInstance(entries, "INSC", *GetScriptInstance(i), false, GetScriptInstanceCondition(i)))
        {
            return false;
        }
    }
    for (SInt32 i = 0; i < mStrings.GetCount(); ++i)
    {
        if (!WritePoolString(writer, mStrings[i]))
        {
            return false;
        }
    }

    if (!writer.Create(out))
    {
        return false;
    }
    if ((mFlags & NativePackageLayout::kChecksumFlag) != 0 && out.GetByteSize() >= NativePackageLayout::kChecksumStart)
    {
        Util::StoreLittleEndian32(out.GetData() + NativePackageLayout::kChecksumFileOffset,
                                  Util::Crc32().Calculate(out.GetData() + NativePackageLayout::kChecksumStart,
                                                          out.GetByteSize() - NativePackageLayout::kChecksumStart));
    }
    return true;
}
} // namespace Vesk::Resource
