#include "engine/resource/native_package.h"

#include "engine/base/error_output.h"
#include "engine/resource/crc32.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/probe_output.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
constexpr SInt32 PARSING_ERROR = static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR);
constexpr SInt32 VERSION_ERROR = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);
constexpr UInt32 MAX_TAGS = 65536;
constexpr UInt64 CHECKSUM_START = 28;

thread_local UInt32 gNesting = 0;

struct NestingGuard
{
    NestingGuard() { ++gNesting; }
    ~NestingGuard() { --gNesting; }
};

// A string field given as (offset field, length field); empty when it does not lie inside the chunk.
String ReadString(const Util::IffChunk& chunk, UInt32 offsetField, UInt32 lengthField)
{
    String text;
    if (!chunk.GetString(chunk.GetUInt32(offsetField, 0xFFFFFFFFu), chunk.GetUInt32(lengthField), text))
    {
        text.Clear();
    }
    return text;
}

Bool ChecksumHolds(const ConstData& data, const Util::IffChunk& head)
{
    if ((head.GetUInt32(12) & 1) == 0)
    {
        return true;
    }
    if (data.GetByteSize() < CHECKSUM_START)
    {
        return false;
    }
    Util::Crc32 crc;
    return crc.Calculate(data.GetData() + CHECKSUM_START, data.GetByteSize() - CHECKSUM_START) == head.GetUInt32(4);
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
    if (head.GetSize() >= 4 && std::memcmp(head.GetData(), "1.00", 4) == 0)
    {
        SetProbeFlag(versionSupported, true);
        if (!ChecksumHolds(data, head))
        {
            return true;
        }
        SetProbeFlag(checksumValid, true);
        if (id != nullptr)
        {
            *id = ReadString(head, 16, 20);
        }
        if (revision != nullptr)
        {
            *revision = head.GetUInt32(8);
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
        result.Add(PARSING_ERROR, "Missing header chunk.");
        return nullptr;
    }
    if (head.GetSize() < 40 || std::memcmp(head.GetData(), "1.00", 4) != 0)
    {
        if (head.GetSize() >= 4 && std::memcmp(head.GetData(), "1.00", 4) == 0)
        {
            result.Add(PARSING_ERROR, "Missing header chunk.");
        }
        else
        {
            result.Add(VERSION_ERROR, "Unsupported package version.");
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
    if (gNesting >= MAX_NESTING)
    {
        result.Add(PARSING_ERROR, "Sub-packages of '%s' nest deeper than %u levels", fileName.Begin(), MAX_NESTING);
        return nullptr;
    }
    NestingGuard guard;

    Array<Util::IffChunk> subPackages, resources, texts, graphInstances, scriptInstances, strings;
    for (stream.NextChunk(); !stream.IsAtEnd(); stream.NextChunk())
    {
        const Util::IffChunk chunk = stream.GetChunkView(0);
        if (!chunk.IsValid())
        {
            continue;
        }
        const UInt32 tag = stream.GetChunkTag();
        if (tag == Util::IffTag("SPKG") || tag == Util::IffTag("SPKR"))
        {
            subPackages.Add(chunk);
        }
        else if (tag == Util::IffTag("RSRC") || tag == Util::IffTag("RSRR"))
        {
            resources.Add(chunk);
        }
        else if (tag == Util::IffTag("TEXT"))
        {
            texts.Add(chunk);
        }
        else if (tag == Util::IffTag("INST"))
        {
            graphInstances.Add(chunk);
        }
        else if (tag == Util::IffTag("INSC"))
        {
            scriptInstances.Add(chunk);
        }
        else if (tag == Util::IffTag("STRG"))
        {
            strings.Add(chunk);
        }
    }
    stream.Close();

    NativePackage* package = new NativePackage(packageFactory, objectFactory, category, fileName, data);
    if (!package->Init())
    {
        result.Add(PARSING_ERROR, "Failed to initialize package");
        delete package;
        return nullptr;
    }
    package->SetId(ReadString(head, 16, 20));
    package->SetRevision(head.GetUInt32(8));
    package->SetFlags(head.GetUInt32(12));
    for (const Util::IffChunk& chunk : strings)
    {
        const UInt32 offset = chunk.GetUInt32(0, 0xFFFFFFFFu);
        String ignored;
        const Bool inside = chunk.GetString(offset, chunk.GetUInt32(4), ignored) && chunk.GetUInt32(4) > 0;
        package->AddString(inside ? reinterpret_cast<const Char*>(chunk.GetData() + offset) : nullptr);
    }
    if (!package->Read(subPackages, resources, texts, graphInstances, scriptInstances, dataReleasable, result))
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

Condition NativePackage::ReadCondition(const Util::IffChunk& chunk, UInt32 offsetField, UInt32 countField,
                                       Bool& valid) const
{
    const UInt32 count = chunk.GetUInt32(countField);
    if (count == 0)
    {
        return Condition();
    }
    const UInt8* tags = count > MAX_TAGS ? nullptr : chunk.GetUInt32Array(chunk.GetUInt32(offsetField), count);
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

Bool NativePackage::Read(const Array<Util::IffChunk>& subPackages, const Array<Util::IffChunk>& resources,
                         const Array<Util::IffChunk>& texts, const Array<Util::IffChunk>& graphInstances,
                         const Array<Util::IffChunk>& scriptInstances, Bool& dataReleasable, Result& result)
{
    auto badTags = [&](SInt32 j)
    {
        result.Add(PARSING_ERROR, "Condition tags of chunk #%d lie outside the chunk", j);
        return false;
    };
    Array<IPackage*> created;
    for (SInt32 j = 0; j < subPackages.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = subPackages[j];
        const Bool reference = Util::LoadBigEndian32(chunk.GetData() - 8) == Util::IffTag("SPKR");
        const String id = reference ? ReadString(chunk, 4, 8) : ReadString(chunk, 0, 4);
        if (id.GetLength() == 0)
        {
            result.Add(PARSING_ERROR, "Sub-package ID in chunk #%d is empty", j);
            return false;
        }
        Bool valid = true;
        const Condition condition =
            reference ? ReadCondition(chunk, 12, 16, valid) : ReadCondition(chunk, 16, 20, valid);
        if (!valid)
        {
            return badTags(j);
        }
        if (reference)
        {
            const UInt32 index = chunk.GetUInt32(0);
            if (index >= static_cast<UInt32>(created.GetCount()))
            {
                result.Add(PARSING_ERROR,
                           "Referenced index out of range for sub-package reference '%s' from chunk #%d ", id.Begin(),
                           j);
                return false;
            }
            created.Add(
                GetSubPackageCollection()->AddPackageReference(created[static_cast<SInt32>(index)], id, &condition));
            continue;
        }
        ConstData bytes;
        chunk.GetBytes(chunk.GetUInt32(8), chunk.GetUInt32(12), bytes);
        Bool subReleasable = true;
        IPackage* sub = GetSubPackageCollection()->CreatePackage(id, &condition, GetFileName(), GetFileCategory(),
                                                                 bytes, subReleasable, result);
        if (sub == nullptr)
        {
            result.Add(PARSING_ERROR, "Failed to create sub-package '%s' from chunk #%d", id.Begin(), j);
            return false;
        }
        if (!subReleasable)
        {
            dataReleasable = false;
        }
        created.Add(sub);
    }

    Array<IObject*> objects;
    for (SInt32 j = 0; j < resources.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = resources[j];
        const Bool reference = Util::LoadBigEndian32(chunk.GetData() - 8) == Util::IffTag("RSRR");
        const String id = ReadString(chunk, 4, 8);
        if (id.GetLength() == 0)
        {
            result.Add(PARSING_ERROR, "Resource ID in chunk #%d is empty", j);
            return false;
        }
        Bool valid = true;
        const Condition condition =
            reference ? ReadCondition(chunk, 12, 16, valid) : ReadCondition(chunk, 20, 24, valid);
        if (!valid)
        {
            return badTags(j);
        }
        if (reference)
        {
            const UInt32 index = chunk.GetUInt32(0);
            if (index >= static_cast<UInt32>(objects.GetCount()))
            {
                result.Add(PARSING_ERROR,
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
        chunk.GetBytes(chunk.GetUInt32(12), chunk.GetUInt32(16), bytes);
        Bool objectReleasable = true;
        IObject* object = CreateObject(static_cast<IEnums::ResourceType>(chunk.GetUInt32(0)), nullptr, id, &condition,
                                       String(), IEnums::FileCategory::ROOT, bytes, objectReleasable, result);
        if (object == nullptr || result.HasErrors())
        {
            return false;
        }
        if (!objectReleasable)
        {
            dataReleasable = false;
        }
        objects.Add(object);
    }

    for (SInt32 j = 0; j < texts.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = texts[j];
        const String id = ReadString(chunk, 0, 4);
        if (id.GetLength() == 0)
        {
            result.Add(PARSING_ERROR, "Text ID in chunk #%d is empty", j);
            return false;
        }
        Bool valid = true;
        const Condition condition = ReadCondition(chunk, 16, 20, valid);
        if (!valid)
        {
            return badTags(j);
        }
        AddText(id, &condition, ReadString(chunk, 8, 12));
    }

    for (SInt32 j = 0; j < graphInstances.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = graphInstances[j];
        const String id = ReadString(chunk, 4, 8);
        if (id.GetLength() == 0)
        {
            result.Add(PARSING_ERROR, "Graph Instance resource ID in chunk #%d is empty", j);
            return false;
        }
        const String parent = ReadString(chunk, 12, 16);
        // An older, shorter header puts its strings where the tag fields would be: no condition then.
        UInt32 end = chunk.GetSize();
        if (chunk.GetUInt32(8) != 0 && chunk.GetUInt32(4) < end)
        {
            end = chunk.GetUInt32(4);
        }
        if (chunk.GetUInt32(16) != 0 && chunk.GetUInt32(12) < end)
        {
            end = chunk.GetUInt32(12);
        }
        Bool valid = true;
        const Condition condition = end >= 28 ? ReadCondition(chunk, 20, 24, valid) : Condition();
        if (!valid)
        {
            return badTags(j);
        }
        AddGraphInstance(new Instance(id, parent, chunk.GetUInt32(0)), &condition);
    }

    for (SInt32 j = 0; j < scriptInstances.GetCount(); ++j)
    {
        const Util::IffChunk& chunk = scriptInstances[j];
        const String id = ReadString(chunk, 4, 8);
        if (id.GetLength() == 0)
        {
            result.Add(PARSING_ERROR, "Script Instance resource ID in chunk #%d is empty", j);
            return false;
        }
        Bool valid = true;
        const Condition condition = ReadCondition(chunk, 20, 24, valid);
        if (!valid)
        {
            return badTags(j);
        }
        AddScriptInstance(new Instance(id, String(), chunk.GetUInt32(0)), &condition);
    }
    return true;
}
} // namespace Vesk::Resource
