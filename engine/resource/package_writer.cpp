// Package::CreateBinary: every package writes itself as a native package file ("RPKG"), chunks padded so that each
// starts at a file offset that is a multiple of 16.
#include "engine/resource/crc32.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/md5.h"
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

// A chunk of total size Align16(fixed + variable parts); null when it cannot be a chunk.
UInt8* NewChunk(Util::IffData& writer, const char (&tag)[5], UInt64 total)
{
    return total > 0xFFFFFFF0ull ? nullptr : writer.CreateChunk(Util::IffTag(tag), static_cast<UInt32>(total), 0);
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

// Writes the string and returns its padded end.
UInt64 PutString(UInt8* chunk, UInt32 offset, UInt32 offsetField, UInt32 lengthField, const String& text)
{
    Util::IffData::WriteUInt32(chunk, offsetField, offset);
    Util::IffData::WriteUInt32(chunk, lengthField, static_cast<UInt32>(text.GetLength() + 1));
    PutBytes(chunk, offset, text.Begin(), static_cast<UInt64>(text.GetLength()));
    return offset + StringSpace(text);
}

void PutTags(UInt8* chunk, UInt64 offset, UInt32 offsetField, UInt32 countField, const ICondition* condition,
             Bool dropTags)
{
    const UInt32 count = condition == nullptr || dropTags ? 0 : condition->GetNumberOfTags();
    Util::IffData::WriteUInt32(chunk, offsetField, static_cast<UInt32>(offset));
    Util::IffData::WriteUInt32(chunk, countField, count);
    for (UInt32 i = 0; i < count; ++i)
    {
        Util::IffData::WriteUInt32(chunk, static_cast<UInt32>(offset + 4 * i), condition->GetTags()[i]);
    }
}

UInt64 TagSpace(const ICondition* condition, Bool dropTags)
{
    return condition == nullptr || dropTags ? 0 : 4ull * condition->GetNumberOfTags();
}

struct Written
{
    String md5;
    UInt64 size;
};

SInt32 FindShared(const Array<Written>& written, const String& md5, UInt64 size)
{
    for (SInt32 i = 0; i < written.GetCount(); ++i)
    {
        if (written[i].size == size && written[i].md5 == md5)
        {
            return i;
        }
    }
    return -1;
}

// Filter of the configuration-filtered forms: the entry must hold, and with unique IDs its ID must be new.
Bool Keep(const ICondition* condition, const String& id, const IAppConfiguration* configuration, Bool filter,
          Bool uniqueIds, Array<String>& seen)
{
    if (!filter)
    {
        return true;
    }
    if (condition != nullptr && !condition->IsValidForConfiguration(configuration))
    {
        return false;
    }
    if (uniqueIds)
    {
        for (const String& s : seen)
        {
            if (s == id)
            {
                return false;
            }
        }
        seen.Add(id);
    }
    return true;
}

// Shared by sub-packages and resources: SPKR/RSRR reference chunks have the same 24-byte fixed part.
UInt8* NewReference(Util::IffData& writer, const char (&tag)[5], UInt32 index, const String& id,
                    const ICondition* condition, Bool dropTags)
{
    UInt8* chunk = NewChunk(writer, tag, Align16(8 + 24 + StringSpace(id) + TagSpace(condition, dropTags)));
    if (chunk != nullptr)
    {
        Util::IffData::WriteUInt32(chunk, 0, index);
        const UInt64 end = PutString(chunk, 24, 4, 8, id);
        PutTags(chunk, end, 12, 16, condition, dropTags);
    }
    return chunk;
}
} // namespace

Bool Package::CreateBinary(Data& out, Bool filterByConfiguration, Bool uniqueIds, Bool shareIdenticalData) const
{
    const IAppConfiguration* configuration = GetConfiguration();
    const Bool dropTags = filterByConfiguration && uniqueIds;
    Util::IffData writer(Util::IffTag("RPKG"));

    const UInt64 idLength = static_cast<UInt64>(mId.GetLength());
    UInt8* head = NewChunk(writer, "HEAD", ((idLength + 76) & ~static_cast<UInt64>(15)) - 12);
    if (head == nullptr)
    {
        return false;
    }
    PutBytes(head, 0, "1.00", 4);
    Util::IffData::WriteUInt32(head, 8, mRevision);
    Util::IffData::WriteUInt32(head, 12, mFlags);
    PutString(head, 40, 16, 20, mId);
    writer.AddChunk(head);

    Array<String> seen;
    Array<Written> written;
    for (UInt32 i = 0; i < GetNumberOfSubPackages(); ++i)
    {
        const IPackage* sub = GetSubPackage(i);
        const ICondition* condition = GetSubPackageCondition(i);
        if (!Keep(condition, sub->GetId(), configuration, filterByConfiguration, uniqueIds, seen))
        {
            continue;
        }
        Data bytes;
        if (!sub->CreateBinary(bytes, filterByConfiguration, uniqueIds, shareIdenticalData))
        {
            return false;
        }
        const String md5 = shareIdenticalData ? Util::Md5().CalculateHexString(bytes) : String();
        const SInt32 shared = shareIdenticalData ? FindShared(written, md5, bytes.GetByteSize()) : -1;
        UInt8* chunk = nullptr;
        if (shared >= 0)
        {
            chunk = NewReference(writer, "SPKR", static_cast<UInt32>(shared), sub->GetId(), condition, dropTags);
        }
        else
        {
            chunk = NewChunk(writer, "SPKG",
                             Align16(8 + 24 + Util::AlignUp4(bytes.GetByteSize()) + StringSpace(sub->GetId()) +
                                     TagSpace(condition, dropTags)));
            if (chunk != nullptr)
            {
                Util::IffData::WriteUInt32(chunk, 8, 24);
                Util::IffData::WriteUInt32(chunk, 12, static_cast<UInt32>(bytes.GetByteSize()));
                PutBytes(chunk, 24, bytes.GetData(), bytes.GetByteSize());
                const UInt64 end =
                    PutString(chunk, static_cast<UInt32>(24 + Util::AlignUp4(bytes.GetByteSize())), 0, 4, sub->GetId());
                PutTags(chunk, end, 16, 20, condition, dropTags);
            }
        }
        if (chunk == nullptr)
        {
            return false;
        }
        written.Add(Written{md5, bytes.GetByteSize()});
        writer.AddChunk(chunk);
    }

    seen.Empty();
    written.Empty();
    for (UInt32 i = 0; i < GetNumberOfObjects(); ++i)
    {
        const IObject* object = GetObject(i);
        const ICondition* condition = GetObjectCondition(i);
        // The entry's own ID, so that an object filed under a further ID by a reference keeps that ID in the file.
        const String& entryId = mObjects.GetKey(static_cast<SInt32>(i));
        if (!Keep(condition, entryId, configuration, filterByConfiguration, uniqueIds, seen))
        {
            continue;
        }
        Data bytes;
        if (!object->CreateBinary(bytes))
        {
            return false;
        }
        const String md5 = shareIdenticalData ? Util::Md5().CalculateHexString(bytes) : String();
        const SInt32 shared = shareIdenticalData ? FindShared(written, md5, bytes.GetByteSize()) : -1;
        UInt8* chunk = nullptr;
        if (shared >= 0)
        {
            chunk = NewReference(writer, "RSRR", static_cast<UInt32>(shared), entryId, condition, dropTags);
        }
        else
        {
            chunk = NewChunk(writer, "RSRC",
                             Align16(8 + 40 + Util::AlignUp4(bytes.GetByteSize()) + StringSpace(entryId) +
                                     TagSpace(condition, dropTags)));
            if (chunk != nullptr)
            {
                Util::IffData::WriteUInt32(chunk, 0, static_cast<UInt32>(object->GetType()));
                Util::IffData::WriteUInt32(chunk, 12, 40);
                Util::IffData::WriteUInt32(chunk, 16, static_cast<UInt32>(bytes.GetByteSize()));
                PutBytes(chunk, 40, bytes.GetData(), bytes.GetByteSize());
                const UInt64 end =
                    PutString(chunk, static_cast<UInt32>(40 + Util::AlignUp4(bytes.GetByteSize())), 4, 8, entryId);
                PutTags(chunk, end, 20, 24, condition, dropTags);
            }
        }
        if (chunk == nullptr)
        {
            return false;
        }
        written.Add(Written{md5, bytes.GetByteSize()});
        writer.AddChunk(chunk);
    }

    seen.Empty();
    for (UInt32 i = 0; i < GetNumberOfTexts(); ++i)
    {
        const IText* text = GetText(i);
        const ICondition* condition = GetTextCondition(i);
        if (!Keep(condition, text->GetId(), configuration, filterByConfiguration, uniqueIds, seen))
        {
            continue;
        }
        UInt8* chunk = NewChunk(writer, "TEXT",
                                Align16(8 + 24 + StringSpace(text->GetId()) + StringSpace(text->GetValue()) +
                                        TagSpace(condition, dropTags)));
        if (chunk == nullptr)
        {
            return false;
        }
        UInt64 end = PutString(chunk, 24, 0, 4, text->GetId());
        end = PutString(chunk, static_cast<UInt32>(end), 8, 12, text->GetValue());
        PutTags(chunk, end, 16, 20, condition, dropTags);
        writer.AddChunk(chunk);
    }

    for (UInt32 i = 0; i < GetNumberOfGraphInstances(); ++i)
    {
        const IInstance* instance = GetGraphInstance(i);
        const ICondition* condition = GetGraphInstanceCondition(i);
        if (filterByConfiguration && !condition->IsValidForConfiguration(configuration))
        {
            continue;
        }
        UInt8* chunk = NewChunk(writer, "INST",
                                Align16(8 + 28 + StringSpace(instance->GetResourceId()) +
                                        StringSpace(instance->GetParentNodeId()) + TagSpace(condition, dropTags)));
        if (chunk == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(chunk, 0, instance->GetNumberOfReplications());
        UInt64 end = PutString(chunk, 28, 4, 8, instance->GetResourceId());
        end = PutString(chunk, static_cast<UInt32>(end), 12, 16, instance->GetParentNodeId());
        PutTags(chunk, end, 20, 24, condition, dropTags);
        writer.AddChunk(chunk);
    }

    for (UInt32 i = 0; i < GetNumberOfScriptInstances(); ++i)
    {
        const IInstance* instance = GetScriptInstance(i);
        const ICondition* condition = GetScriptInstanceCondition(i);
        if (filterByConfiguration && !condition->IsValidForConfiguration(configuration))
        {
            continue;
        }
        UInt8* chunk = NewChunk(
            writer, "INSC", Align16(8 + 28 + StringSpace(instance->GetResourceId()) + TagSpace(condition, dropTags)));
        if (chunk == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(chunk, 0, instance->GetNumberOfReplications());
        const UInt64 end = PutString(chunk, 28, 4, 8, instance->GetResourceId());
        PutTags(chunk, end, 20, 24, condition, dropTags);
        writer.AddChunk(chunk);
    }

    for (SInt32 i = 0; i < mStrings.GetCount(); ++i)
    {
        const String text(mStrings[i] == nullptr ? "" : mStrings[i]);
        UInt8* chunk =
            NewChunk(writer, "STRG", (static_cast<UInt64>(text.GetLength()) + 32) & ~static_cast<UInt64>(15));
        if (chunk == nullptr)
        {
            return false;
        }
        PutString(chunk, 8, 0, 4, text);
        writer.AddChunk(chunk);
    }

    if (!writer.Create(out))
    {
        return false;
    }
    if ((mFlags & 1) != 0 && out.GetByteSize() >= 28)
    {
        Util::StoreLittleEndian32(out.GetData() + 24,
                                  Util::Crc32().Calculate(out.GetData() + 28, out.GetByteSize() - 28));
    }
    return true;
}
} // namespace Vesk::Resource
