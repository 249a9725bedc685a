// Walks arbitrary bytes as a chunk file and as a bare chunk list, reading every field through the checked view.
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Vesk;
    const ConstData data(bytes, size);
    Util::IffStream withHeader(data, Util::IffTag("TEST"));
    Util::IffStream bare(data);
    for (Util::IffStream* stream : {&withHeader, &bare})
    {
        if (!stream->Open())
        {
            continue;
        }
        for (int steps = 0; !stream->IsAtEnd() && steps < 100000; ++steps)
        {
            const Util::IffChunk chunk = stream->GetChunkView(0);
            if (chunk.IsValid())
            {
                String text;
                ConstData view;
                chunk.GetString(chunk.GetUInt32(0), chunk.GetUInt32(4), text);
                chunk.GetBytes(chunk.GetUInt32(8), chunk.GetUInt32(12), view);
                chunk.GetUInt32Array(chunk.GetUInt32(16), chunk.GetUInt32(20));
            }
            stream->NextChunk();
        }
        stream->Close();
    }
    return 0;
}
