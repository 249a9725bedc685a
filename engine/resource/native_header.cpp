#include "engine/resource/native_header.h"

#include "engine/base/enums.h"

#include "engine/resource/iff_tag.h"
#include "engine/resource/probe_output.h"

#include <cstring>

namespace Vesk::Resource
{
NativeHeader OpenNativeHeader(Util::IffStream& stream, const Char* version, Util::IffChunk& head)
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
    if (head.GetSize() < 4 || std::memcmp(head.GetData(), version, 4) != 0)
    {
        return NativeHeader::UNSUPPORTED_VERSION;
    }
    return NativeHeader::ACCEPTED;
}

Bool OpenNativeFile(Bool typeTaken, Util::IffStream& stream, const Char* version, Util::IffChunk& head,
                    Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    if (!typeTaken)
    {
        return false;
    }
    const NativeHeader header = OpenNativeHeader(stream, version, head);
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

Bool ProbeNativeFile(const ConstData& data, UInt32 type, const Char* version, IEnums::ResourceType kind,
                     IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                     Bool* versionSupported)
{
    Util::IffStream stream(data, type);
    Util::IffChunk head;
    const NativeHeader header = OpenNativeHeader(stream, version, head);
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
