#include "engine/resource/native_header.h"

#include "engine/base/enums.h"

#include "engine/resource/iff_tag.h"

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

void ReportNativeHeader(NativeHeader header, Result& result, const Char* versionMessage)
{
    if (header == NativeHeader::MISSING_HEAD)
    {
        result.Set(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "Missing header chunk.");
    }
    else if (header == NativeHeader::UNSUPPORTED_VERSION)
    {
        result.Set(static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR), "%s", versionMessage);
    }
}
} // namespace Vesk::Resource
