#include "engine/resource/native_package.h"

#include "engine/base/error_output.h"
#include "engine/resource/crc32.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package_layout.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{

constexpr UInt32 kMaxTags = 65536;

// A text field; empty when it does not lie inside the chunk.
String ReadString(const Util::IffChunk& chunk, NativePackageLayout::TextField field)
{
    String text;
    if (!chunk.GetString(chunk.GetUInt32(field.offset, 0xFFFFFFFFu), chunk.GetUInt32(field.length), text))
    {
        text.Clear();
    }
    return text;
}

// A view of the embedded bytes; false when they do not lie inside the chunk.
[[nodiscard]] Bool ReadBytes(const Util::IffChunk& chunk, NativePackageLayout::BytesField field, ConstData& bytes)
{
    return chunk.GetBytes(chunk.GetUInt32(field.offset), chunk.GetUInt32(field.size), bytes);
}

// SPKR and RSRR chunks are filed with their SPKG and RSRC siblings; the tag in front of the data tells them apart.
Bool IsReference(const Util::IffChunk& chunk, UInt32 referenceTag)
{
    return Util::LoadBigEndian32(chunk.GetData() - 8) == referenceTag;
}

Bool HasVersion(const Util::IffChunk& head)
{
    return head.GetSize() >= sizeof(NativePackageLayout::kVersion) &&
           std::memcmp(head.GetData(), NativePackageLayout::kVersion, sizeof(NativePackageLayout::kVersion)) == 0;
}

Bool ChecksumHolds(const ConstData& data, const Util::IffChunk& head)
{
    if ((head.GetUInt32(NativePackageLayout::HeadChunk::kFlags) & NativePackageLayout::kChecksumFlag) == 0)
    {
        return true;
    }
    if (data.GetByteSize() < NativePackageLayout::kChecksumStart)
    {
        return false;
    }
    Util::Crc32 crc;
    return crc.Calculate(data.GetData() + NativePackageLayout::kChecksumStart,
                         data.GetByteSize() - NativePackageLayout::kChecksumStart) ==
           head.GetUInt32(NativePackageLayout::HeadChunk::kChecksum);
}
} // namespace

NativePackage::NativePackage(IPackageFactory* packageFactory, IObjectFactory* objectFactory,
                             IEnums::FileCategory category, const String& fileName, const ConstData& data)
    : Package(packageFactory, objectFactory, category, fileName), mFileData(data)
{
}

const PackageClassInfo& NativePackage::GetStaticClassInfo()
{
    static const PackageClassInfo info("Vesk::Resource::NativePackage", &NativePackage::Create,
                                       &Package::GetStaticClassInfo(), nullptr, nullptr,
                                       &NativePackage::GetPackageInfo);
    return info;
}

Bool NativePackage::Init()
{
    if (!Package::Init())
    {
        return false;
    }
    SetDataSize(mFileData.GetByteSize() >= (1ull << 32) ? 0 : static_cast<UInt32>(mFileData.GetByteSize()));
    return true;
}

Bool NativePackage::DeInit()
{
    Package::DeInit();
    SetDataSize(0);
    return true;
}

Bool NativePackage::GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType,
                                   IEnums::FileType* fileType, String* id, UInt32* revision, Bool* headerFound,
                                   Bool* versionSupported, Bool* checksumValid)
{
    Util::IffStream stream(data, Util::IffTag("RPKG"));
    if (!stream.Open())
    {
        return false;
    }
    SetProbeKind(resourceType, IEnums::ResourceType::PACKAGE, fileType, IEnums::FileType::VESK);
    const Util::IffChunk head = stream.GetChunkView(Util::IffTag("HEAD"));
    if (!head.IsValid())
    {
        return false;
    }
    if (id != nullptr)
    {
        id->Clear();
    }
    if (revision != nullptr)
    {
        *revision = 0;
    }
    if (versionSupported != nullptr)
    {
        *versionSupported = false;
    }
    if (checksumValid != nullptr)
    {
        *checksumValid = false;
    }
    if (headerFound != nullptr)
    {
        *headerFound = true;
    }
    if (HasVersion(head))
    {
        SetProbeFlag(versionSupported, true);
        if (!ChecksumHolds(data, head))
        {
            return true;
        }
        SetProbeFlag(checksumValid, true);
        if (id != nullptr)
        {
            *id = ReadString(head, NativePackageLayout::HeadChunk::kId);
        }
        if (revision != nullptr)
        {
            *revision = head.GetUInt32(NativePackageLayout::HeadChunk::kRevision);
        }
    }
    return true;
}

IPackage* NativePackage::Create(IPackageFactory* packageFactory, IObjectFactory* objectFactory, const String& fileName,
                                IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                Result& result)
{
    dataReleasable = true;
    Util::IffStream stream(data, Util::IffTag("RPKG"));
    if (!stream.Open())
    {
        return nullptr;
    }
    const Util::IffChunk head = stream.GetChunkView(Util::IffTag("HEAD"));
    if (!head.IsValid())
    {
        result.Add(ResultCodes::kParsingError, "Missing header chunk.");
        return nullptr;
    }
    if (head.GetSize() < NativePackageLayout::HeadChunk::kFixedSize || !HasVersion(head))
    {
        if (HasVersion(head))
        {
            result.Add(ResultCodes::kParsingError, "Missing header chunk.");
        }
        else
        {
            result.Add(ResultCodes::kVersionError, "Unsupported package version.");
        }
        return nullptr;
    }
    if (!ChecksumHolds(data, head))
    {
        // A damaged file is an error of this file, not an unknown one: the caller must not go on looking for it.
        VESK_PRINT_ERROR("CRC32 mismatch");
        result.Add(static_cast<SInt32>(IEnums::ResultCode::FILE_ERROR), "CRC32 mismatch in package file '%s'",
                   fileName.Begin());
        return nullptr;
    }
    if (!NestingGuard::CheckDepth(fileName, result))
    {
        return nullptr;
    }
    NestingGuard guard;

    Chunks chunks;
    auto readChunk = [&chunks](UInt32 tag, const Util::IffChunk& chunk)
    {
        if (tag == Util::IffTag("SPKG") || tag == Util::IffTag("SPKR"))
        {
            chunks.subPackages.Add(chunk);
        }
        else if (tag == Util::IffTag("RSRC") || tag == Util::IffTag("RSRR"))
        {
            chunks.resources.Add(chunk);
        }
        else if (tag == Util::IffTag("TEXT"))
        {
            chunks.texts.Add(chunk);
        }
        else if (tag == Util::IffTag("INST"))
        {
            chunks.graphInstances.Add(chunk);
        }
        else if (tag == Util::IffTag("INSC"))
        {
            chunks.scriptInstances.Add(chunk);
        }
        else if (tag == Util::IffTag("STRG"))
        {
            chunks.strings.Add(chunk);
        }
        return true;
    };
    Util::ForEachChunk(stream, readChunk);
    stream.Close();

    NativePackage* package = new NativePackage(packageFactory, objectFactory, category, fileName, data);
    if (!package->Init())
    {
        result.Add(ResultCodes::kParsingError, "Failed to initialize package");
        delete package;
        return nullptr;
    }
    package->SetId(ReadString(head, NativePackageLayout::HeadChunk::kId));
    package->SetRevision(head.GetUInt32(NativePackageLayout::HeadChunk::kRevision));
    package->SetFlags(head.GetUInt32(NativePackageLayout::HeadChunk::kFlags));
    for (const Util::IffChunk& chunk : chunks.strings)
    {
        const NativePackageLayout::TextField field = NativePackageLayout::StringChunk::kText;
        const UInt32 offset = chunk.GetUInt32(field.offset, 0xFFFFFFFFu);
        const UInt32 length = chunk.GetUInt32(field.length);
        String ignored;
        const Bool inside = chunk.GetString(offset, length, ignored) && length > 0;
        package->AddString(inside ? reinterpret_cast<const Char*>(chunk.GetData() + offset) : nullptr);
    }
    if (!package->Read(chunks, dataReleasable, result))
    {
        package->DeInit();
        delete package;
        dataReleasable = true;
        return nullptr;
    }
    // The string pool points into the file bytes, so they must stay as long as it is not empty.
    if (package->GetNumberOfStrings() > 0)
    {
        dataReleasable = false;
    }
    return package;
}

Condition NativePackage::ReadCondition(const Util::IffChunk& chunk, NativePackageLayout::TagsField field,
                                       Bool& valid) const
{
    const UInt32 count = chunk.GetUInt32(field.count);
    if (count == 0)
    {
        return Condition();
    }
    const UInt8* tags = count > kMaxTags ? nullptr : chunk.GetUInt32Array(chunk.GetUInt32(field.offset), count);
    if (tags == nullptr)
    {
        valid = false;
        return Condition();
    }
    Array<UInt32> values;
    for (UInt32 i = 0; i < count; ++i)
    {
        values.Add(Util::LoadLittleEndian32(tags + 4 * i));
    }
    return Condition(values.GetItems(), count, GetStrings(), GetNumberOfStrings());
}

Bool NativePackage::ReadEntry(const Util::IffChunk& chunk, SInt32 index, const char* what,
                              NativePackageLayout::TextField idField, const NativePackageLayout::TagsField* tagsField,
                              String& id, Condition& condition, Result& result) const
{
    id = ReadString(chunk, idField);
    if (id.GetLength() == 0)
    {
        result.Add(ResultCodes::kParsingError, "%s ID in chunk #%d is empty", what, index);
        return false;
    }
    Bool valid = true;
    condition = tagsField != nullptr ? ReadCondition(chunk, *tagsField, valid) : Condition();
    if (!valid)
    {
        result.Add(ResultCodes::kParsingError, "Condition tags of chunk #%d lie outside the chunk", index);
        return false;
    }
    return true;
}

Bool NativePackage::Read(const Chunks& chunks, Bool& dataReleasable, Result& result)
{
    return ReadSubPackages(chunks.subPackages, dataReleasable, result) &&
           ReadResources(chunks.resources, dataReleasable, result) && ReadTexts(chunks.texts, result) &&
           ReadInstances(chunks.graphInstances, false, result) && ReadInstances(chunks.scriptInstances, true, result);
}

Bool NativePackage::ReadSubPackages(const Array<Util::IffChunk>& chunks, Bool& dataReleasable, Result& result)
{
    Array<IPackage*> created;
    for (SInt32 j = 0; j < chunks.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = chunks[j];
        const Bool reference = IsReference(chunk, Util::IffTag("SPKR"));
        String id;
        Condition condition;
        if (!ReadEntry(chunk, j, "Sub-package",
                       reference ? NativePackageLayout::ReferenceChunk::kId : NativePackageLayout::SubPackageChunk::kId,
                       reference ? &NativePackageLayout::ReferenceChunk::kTags
                                 : &NativePackageLayout::SubPackageChunk::kTags,
                       id, condition, result))
        {
            return false;
        }
        if (reference)
        {
            const UInt32 index = chunk.GetUInt32(NativePackageLayout::ReferenceChunk::kIndex);
            if (index >= static_cast<UInt32>(created.GetCount()))
            {
                result.Add(ResultCodes::kParsingError,
                           "Referenced index out of range for sub-package reference '%s' from chunk #%d ", id.Begin(),
                           j);
                return false;
            }
            created.Add(
                GetSubPackageCollection()->AddPackageReference(created[static_cast<SInt32>(index)], id, &condition));
            continue;
        }
        ConstData bytes;
        if (!ReadBytes(chunk, NativePackageLayout::SubPackageChunk::kData, bytes))
        {
            result.Add(ResultCodes::kParsingError, "Data of sub-package '%s' in chunk #%d lie outside the chunk",
                       id.Begin(), j);
            return false;
        }
        Bool subReleasable = true;
        IPackage* sub = GetSubPackageCollection()->CreatePackage(id, &condition, GetFileName(), GetFileCategory(),
                                                                 bytes, subReleasable, result);
        if (sub == nullptr)
        {
            result.Add(ResultCodes::kParsingError, "Failed to create sub-package '%s' from chunk #%d", id.Begin(), j);
            return false;
        }
        dataReleasable = dataReleasable && subReleasable;
        created.Add(sub);
    }
    return true;
}

Bool NativePackage::ReadResources(const Array<Util::IffChunk>& chunks, Bool& dataReleasable, Result& result)
{
    Array<IObject*> objects;
    for (SInt32 j = 0; j < chunks.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = chunks[j];
        const Bool reference = IsReference(chunk, Util::IffTag("RSRR"));
        String id;
        Condition condition;
        if (!ReadEntry(chunk, j, "Resource",
                       reference ? NativePackageLayout::ReferenceChunk::kId : NativePackageLayout::ResourceChunk::kId,
                       reference ? &NativePackageLayout::ReferenceChunk::kTags
                                 : &NativePackageLayout::ResourceChunk::kTags,
                       id, condition, result))
        {
            return false;
        }
        if (reference)
        {
            const UInt32 index = chunk.GetUInt32(NativePackageLayout::ReferenceChunk::kIndex);
            if (index >= static_cast<UInt32>(objects.GetCount()))
            {
                result.Add(ResultCodes::kParsingError,
                           "Referenced index out of range for resource object reference '%s' from chunk #%d ",
                           id.Begin(), j);
                return false;
            }
            IObject* object = AddObjectReference(objects[static_cast<SInt32>(index)], id, &condition, result);
            if (object == nullptr)
            {
                return false;
            }
            objects.Add(object);
            continue;
        }
        ConstData bytes;
        if (!ReadBytes(chunk, NativePackageLayout::ResourceChunk::kData, bytes))
        {
            result.Add(ResultCodes::kParsingError, "Data of resource '%s' in chunk #%d lie outside the chunk",
                       id.Begin(), j);
            return false;
        }
        Bool objectReleasable = true;
        IObject* object = CreateObject(
            static_cast<IEnums::ResourceType>(chunk.GetUInt32(NativePackageLayout::ResourceChunk::kType)), nullptr, id,
            &condition, String(), IEnums::FileCategory::ROOT, bytes, objectReleasable, result);
        if (object == nullptr || result.HasErrors())
        {
            return false;
        }
        dataReleasable = dataReleasable && objectReleasable;
        objects.Add(object);
    }
    return true;
}

Bool NativePackage::ReadTexts(const Array<Util::IffChunk>& chunks, Result& result)
{
    for (SInt32 j = 0; j < chunks.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = chunks[j];
        String id;
        Condition condition;
        if (!ReadEntry(chunk, j, "Text", NativePackageLayout::TextChunk::kId, &NativePackageLayout::TextChunk::kTags,
                       id, condition, result))
        {
            return false;
        }
        AddText(id, &condition, ReadString(chunk, NativePackageLayout::TextChunk::kValue));
    }
    return true;
}

Bool NativePackage::ReadInstances(const Array<Util::IffChunk>& chunks, Bool scripts, Result& result)
{
    using NativePackageLayout::InstanceChunk;
    for (SInt32 j = 0; j < chunks.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = chunks[j];
        // An older, shorter graph instance header puts its strings where the tag fields would be: no condition then.
        UInt32 end = chunk.GetSize();
        if (!scripts)
        {
            for (const NativePackageLayout::TextField field : {InstanceChunk::kId, InstanceChunk::kParent})
            {
                if (chunk.GetUInt32(field.length) != 0 && chunk.GetUInt32(field.offset) < end)
                {
                    end = chunk.GetUInt32(field.offset);
                }
            }
        }
        String id;
        Condition condition;
        if (!ReadEntry(chunk, j, scripts ? "Script Instance resource" : "Graph Instance resource", InstanceChunk::kId,
                       end >= InstanceChunk::kFixedSize ? &InstanceChunk::kTags : nullptr, id, condition, result))
        {
            return false;
        }
        const UInt32 replications = chunk.GetUInt32(InstanceChunk::kReplications);
        if (scripts)
        {
            AddScriptInstance(new Instance(id, String(), replications), &condition);
        }
        else
        {
            AddGraphInstance(new Instance(id, ReadString(chunk, InstanceChunk::kParent), replications), &condition);
        }
    }
    return true;
}
} // namespace Vesk::Resource
