// Walks arbitrary bytes as a chunk file and as a bare chunk list, reading every field through the checked view.
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace
{
// Reads two bytes so that the address sanitizer sees a view that reaches outside its bytes.
void Touch(unsigned char first, unsigned char last)
{
    volatile unsigned char sink = static_cast<unsigned char>(first ^ last);
    static_cast<void>(sink);
}
} // namespace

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
                // What a reader gets must lie inside the chunk: touch its first and last bytes.
                if (chunk.GetString(chunk.GetUInt32(0), chunk.GetUInt32(4), text) && text.GetLength() > 0)
                {
                    Touch(text.Begin()[0], text.Begin()[text.GetLength() - 1]);
                }
                if (chunk.GetBytes(chunk.GetUInt32(8), chunk.GetUInt32(12), view) && view.GetByteSize() > 0)
                {
                    Touch(view.GetData()[0], view.GetData()[view.GetByteSize() - 1]);
                }
                const UInt32 count = chunk.GetUInt32(20);
                if (const UInt8* values = chunk.GetUInt32Array(chunk.GetUInt32(16), count))
                {
                    Touch(values[0], values[4ull * count - 1]);
                }
            }
            stream->NextChunk();
        }
        stream->Close();
    }
    return 0;
}
