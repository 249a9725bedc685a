#include "engine/resource/native_header.h"

#include "engine/base/enums.h"

#include "engine/resource/iff_tag.h"
#include "engine/resource/probe_output.h"

#include <cstring>

namespace Vesk::Resource
{
SInt32 NativeVersions::Find(const Util::IffChunk& head) const
{
    if (head.GetSize() < 4)
    {
        return -1;
    }
    if (mList.empty())
    {
        return std::memcmp(head.GetData(), mSingle, 4) == 0 ? 0 : -1;
    }
    for (size_t i = 0; i < mList.size(); ++i)
    {
        if (std::memcmp(head.GetData(), mList[i], 4) == 0)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

NativeHeader OpenNativeHeader(Util::IffStream& stream, NativeVersions versions, Util::IffChunk& head, UInt32* version)
{
    if (!stream.Open())
    {
        return NativeHeader::NOT_MINE;
    }
    head = stream.GetChunkView(Util::IffTag("HEAD"));
    if (!head.IsValid())
    {
        return NativeHeader::MISSING_HEAD;
    }
    const SInt32 found = versions.Find(head);
    if (found < 0)
    {
        return NativeHeader::UNSUPPORTED_VERSION;
    }
    if (version != nullptr)
    {
        *version = static_cast<UInt32>(found);
    }
    return NativeHeader::ACCEPTED;
}

Bool AcceptNativeHeader(NativeHeader header, Result& result)
{
    if (header == NativeHeader::MISSING_HEAD)
    {
        result.Set(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "Missing header chunk.");
    }
    else if (header == NativeHeader::UNSUPPORTED_VERSION)
    {
        result.Set(static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR), "Unsupported resource version.");
    }
    return header == NativeHeader::ACCEPTED;
}

Bool OpenNativeFile(Bool typeTaken, Util::IffStream& stream, NativeVersions versions, Util::IffChunk& head,
                    Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    return typeTaken && AcceptNativeHeader(OpenNativeHeader(stream, versions, head), result);
}

Bool FindOnlyChunk(Util::IffStream& stream, UInt32 tag, Util::IffChunk& found)
{
    found = Util::IffChunk();
    auto take = [&](UInt32 chunkTag, const Util::IffChunk& chunk)
    {
        if (chunkTag != tag)
        {
            return true;
        }
        if (found.IsValid())
        {
            return false;
        }
        found = chunk;
        return true;
    };
    return Util::ForEachChunk(stream, take);
}

Bool ProbeNativeFile(const ConstData& data, UInt32 type, NativeVersions versions, IEnums::ResourceType kind,
                     IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                     Bool* versionSupported)
{
    Util::IffStream stream(data, type);
    Util::IffChunk head;
    const NativeHeader header = OpenNativeHeader(stream, versions, head);
    if (header == NativeHeader::NOT_MINE)
    {
        return false;
    }
    SetProbeKind(resourceType, kind, fileType, IEnums::FileType::VESK);
    SetProbeFlag(headerFound, header != NativeHeader::MISSING_HEAD);
    SetProbeFlag(versionSupported, header == NativeHeader::ACCEPTED);
    return header == NativeHeader::ACCEPTED;
}
} // namespace Vesk::Resource
