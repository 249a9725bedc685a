#include "engine/resource/archive.h"

#include "engine/base/error_output.h"
#include "engine/base/mutex.h"
#include "engine/resource/archive_layout.h"
#include "engine/resource/creation_attributes.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/resource_parameter_tables.h"

#include <zlib.h>

#include <atomic>
#include <cstring>

namespace Vesk::Util
{
namespace
{
// Archives hold assets, not bulk data: a larger size prefix is a damaged or crafted file.
constexpr UInt64 kMaxUncompressedSize = 1ull << 30;
// Deflate codes at most 258 bytes with one match of 2 bits, so no zlib stream inflates to more than 1032 times its
// own size: a size prefix beyond that cannot be honest, and it is refused before anything is allocated for it.
constexpr UInt64 kMaxDeflateRatio = 1032;
} // namespace

Bool CompressData(const ConstData& in, Data& out, SInt32 level)
{
    if (in.GetData() == nullptr || in.GetByteSize() > 0xFFFFFFFFull)
    {
        return false;
    }
    uLongf size = compressBound(static_cast<uLong>(in.GetByteSize()));
    Data buffer;
    buffer.Resize(static_cast<UInt64>(size) + 4);
    if (compress2(buffer.GetData() + 4, &size, in.GetData(), static_cast<uLong>(in.GetByteSize()), level) != Z_OK)
    {
        return false;
    }
    StoreLittleEndian32(buffer.GetData(), static_cast<UInt32>(in.GetByteSize()));
    buffer.Resize(static_cast<UInt64>(size) + 4);
    out = static_cast<Data&&>(buffer);
    return true;
}

Bool CompressData(const ConstData& in, Data& out)
{
    return CompressData(in, out, Z_DEFAULT_COMPRESSION);
}

Bool UncompressData(const ConstData& in, Data& out)
{
    if (in.GetData() == nullptr || in.GetByteSize() < 4)
    {
        return false;
    }
    const UInt32 size = LoadLittleEndian32(in.GetData());
    const UInt64 compressed = in.GetByteSize() - 4;
    if (size > kMaxUncompressedSize || size > compressed * kMaxDeflateRatio)
    {
        VESK_PRINT_ERROR("Compressed data of %llu bytes cannot hold the %u bytes its size prefix gives",
                         static_cast<unsigned long long>(compressed), static_cast<unsigned>(size));
        return false;
    }
    Data buffer;
    buffer.Resize(size);
    uLongf length = size;
    UInt8 dummy = 0;
    if (uncompress(size == 0 ? &dummy : buffer.GetData(), &length, in.GetData() + 4,
                   static_cast<uLong>(in.GetByteSize() - 4)) != Z_OK ||
        length != size)
    {
        return false;
    }
    out = static_cast<Data&&>(buffer);
    return true;
}
} // namespace Vesk::Util

namespace Vesk::Resource
{
namespace
{
System::Mutex& SettingsLock()
{
    static System::Mutex lock;
    return lock;
}

ScramblerSettings& Settings()
{
    static ScramblerSettings settings;
    return settings;
}

void WriteProbe(IEnums::ResourceType* resourceType, IEnums::FileType* fileType, IEnums::FileType file)
{
    SetProbeKind(resourceType, IEnums::ResourceType::ARCHIVE, fileType, file);
}
} // namespace

void Archive::SetScramblerSettings(const ScramblerSettings& settings)
{
    SettingsLock().Lock();
    Settings() = settings;
    SettingsLock().Unlock();
}

ScramblerSettings Archive::GetScramblerSettings()
{
    SettingsLock().Lock();
    const ScramblerSettings settings = Settings();
    SettingsLock().Unlock();
    return settings;
}

const ObjectClassInfo& Archive::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::Archive", nullptr, &Object::GetStaticClassInfo(),
                                      ArchiveProperties::GetPropertyInfoTable(), GetArchiveAttributeInfoTable(),
                                      nullptr);
    return info;
}

Archive::Archive(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
                 IEnums::FileCategory category, const String& fileName)
    : Object(factory, id, data, fileType, category, fileName),
      mScramble(ArchiveProperties::GetEnableEncryptionPropertyDefinition().defaultValue)
{
}

void Archive::ResetToDefaults()
{
    mScramble = ArchiveProperties::GetEnableEncryptionPropertyDefinition().defaultValue;
}

Bool Archive::GetParameters(IAttributes* attributes) const
{
    return Object::GetParameters(attributes) &&
           AddAttributeText(attributes, ParameterName(ArchiveProperties::EnableEncryptionIndex).Begin(),
                            mScramble ? "true" : "false");
}

const String& Archive::ParameterName(SInt32 id)
{
    return GetParameterName(GetStaticClassInfo().GetAttributeInfoTable(), id);
}

Bool Archive::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    if (!Object::ReadParameters(attributes, rejected))
    {
        return false;
    }
    Bool failed = false;
    ReadBoolAttribute(attributes, ParameterName(ArchiveProperties::EnableEncryptionIndex).Begin(), mScramble, failed);
    if (failed)
    {
        rejected = true;
    }
    return true;
}

void Archive::Scramble(Data& data) const
{
    const ScramblerSettings settings = GetScramblerSettings();
    const UInt64 size = data.GetByteSize();
    if (size >= (1ull << 32) || settings.stride == 0)
    {
        return;
    }
    UInt8 key = settings.initialKey;
    UInt8* bytes = data.GetData();
    for (UInt64 i = settings.start; i < size; i += settings.stride)
    {
        bytes[i] ^= key;
        key = static_cast<UInt8>(key + settings.keyStep);
    }
}

FileArchive::~FileArchive()
{
    if (mUseCount != 0)
    {
        VESK_PRINT_ERROR("Use count is not zero.");
    }
}

VESK_RESOURCE_READ_KIND_RECORD(FileArchive, Archive, GetObjectInfo)

IObject* FileArchive::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes* attributes, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    if (type != IEnums::ResourceType::ARCHIVE)
    {
        return nullptr;
    }
    dataReleasable = false;
    FileArchive* archive = new FileArchive(factory, id, data, IEnums::FileType::UNKNOWN, category, fileName);
    if (!archive->ProcessParameters(attributes, result))
    {
        result.Set(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR),
                   "Failed to process parameters for file archive '%s'.", fileName.Begin());
        delete archive;
        return nullptr;
    }
    return archive;
}

Bool FileArchive::GetObjectInfo(const ConstData&, IEnums::ResourceType type, const String&,
                                IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                                Bool* versionSupported)
{
    if (type != IEnums::ResourceType::ARCHIVE)
    {
        return false;
    }
    WriteProbe(resourceType, fileType, IEnums::FileType::UNKNOWN);
    SetProbeFlag(headerFound, true);
    SetProbeFlag(versionSupported, true);
    return true;
}

Bool FileArchive::CreateBinary(Data& out) const
{
    Data payload;
    if (!Util::CompressData(mData, payload))
    {
        VESK_PRINT_ERROR("Failed to compress archive data.");
        return false;
    }
    if (mScramble)
    {
        Scramble(payload);
    }
    using ArchiveLayout::HeadChunk;
    Util::IffData writer(Util::IffTag("BNAR"));
    UInt8* head = writer.CreateChunk(Util::IffTag("HEAD"), 8 + HeadChunk::kHeaderSize,
                                     static_cast<UInt32>(payload.GetByteSize()));
    if (head == nullptr)
    {
        VESK_PRINT_ERROR("Failed to compress archive data.");
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), ArchiveLayout::kVersion, sizeof(ArchiveLayout::kVersion) - 1);
    Util::IffData::WriteUInt32(head, HeadChunk::kScrambled, mScramble ? 1 : 0);
    Util::IffData::WriteUInt32(head, HeadChunk::kPayloadOffset, HeadChunk::kHeaderSize);
    Util::IffData::WriteUInt32(head, HeadChunk::kPayloadSize, static_cast<UInt32>(payload.GetByteSize()));
    std::memcpy(Util::IffData::GetChunkData(head) + HeadChunk::kHeaderSize, payload.GetData(), payload.GetByteSize());
    writer.AddChunk(head);
    return writer.Create(out);
}

const ConstData& FileArchive::GetData() const
{
    ++mUseCount;
    return mData;
}

Bool FileArchive::ReleaseData() const
{
    if (mUseCount == 0)
    {
        return false;
    }
    --mUseCount;
    return true;
}

NativeArchive::~NativeArchive()
{
    if (mUseCount != 0)
    {
        VESK_PRINT_ERROR("Use count is not zero.");
    }
}

VESK_RESOURCE_READ_KIND_RECORD(NativeArchive, Archive, GetObjectInfo)

IObject* NativeArchive::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                               const IAttributes*, const String& id, const String& fileName,
                               IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                               Result& result)
{
    Util::IffStream stream(data, Util::IffTag("BNAR"));
    Util::IffChunk head;
    if (!OpenNativeFile(type == IEnums::ResourceType::ARCHIVE, stream, ArchiveLayout::kVersion, head, dataReleasable,
                        result))
    {
        return nullptr;
    }
    NativeArchive* archive = new NativeArchive(factory, id, data, IEnums::FileType::VESK, category, fileName);
    archive->mScramble = head.GetUInt32(ArchiveLayout::HeadChunk::kScrambled) != 0;
    const UInt32 offset = head.GetUInt32(ArchiveLayout::HeadChunk::kPayloadOffset);
    const UInt32 size = head.GetUInt32(ArchiveLayout::HeadChunk::kPayloadSize);
    // A payload that does not lie inside the HEAD chunk stays empty: GetData then reports the failure.
    if (!head.GetBytes(offset, size, archive->mPayload))
    {
        archive->mPayload.Assign(nullptr, 0);
    }
    stream.Close();
    dataReleasable = false;
    return archive;
}

Bool NativeArchive::GetObjectInfo(const ConstData& data, IEnums::ResourceType type, const String&,
                                  IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                                  Bool* versionSupported)
{
    return type == IEnums::ResourceType::ARCHIVE &&
           ProbeNativeFile(data, Util::IffTag("BNAR"), ArchiveLayout::kVersion, IEnums::ResourceType::ARCHIVE,
                           resourceType, fileType, headerFound, versionSupported);
}

Bool NativeArchive::CreateBinary(Data& out) const
{
    if (out.GetData() != mData.GetData())
    {
        out.Assign(mData.GetData(), mData.GetByteSize());
    }
    return true;
}

const ConstData& NativeArchive::GetData() const
{
    if (mUseCount != 0)
    {
        ++mUseCount;
        return mInflated;
    }
    Bool inflated = false;
    if (!mScramble)
    {
        inflated = Util::UncompressData(mPayload, mInflated);
    }
    else
    {
        Data copy(mPayload.GetData(), mPayload.GetByteSize());
        Scramble(copy);
        inflated = Util::UncompressData(copy, mInflated);
    }
    if (!inflated)
    {
        VESK_PRINT_ERROR("Failed to uncompress archive.");
        return ConstData::GetEmpty();
    }
    ++mUseCount;
    return mInflated;
}

Bool NativeArchive::ReleaseData() const
{
    if (mUseCount == 0)
    {
        return false;
    }
    if (--mUseCount == 0)
    {
        mInflated.Release();
    }
    return true;
}
} // namespace Vesk::Resource
