// Feeds arbitrary bytes to the UTF-8 decoder and the String's whole-text conversions. Besides finding crashes
// and over-reads, it checks the decoder's promises: a decoded character is a scalar value that encodes back to
// exactly the bytes consumed, and a text that converts fully survives the round trip through UTF-16 and UTF-32.
#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/utf8.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The decoder reads zero-terminated input, as every String is.
    std::vector<char> bytes(data, data + size);
    bytes.push_back(0);
    size_t position = 0;
    while (position < size)
    {
        UInt32 codePoint = 0;
        UInt32 consumed = 0;
        const Bool ok = Util::DecodeUTF8(bytes.data() + position, codePoint, consumed);
        if (consumed < 1 || consumed > 4 || position + consumed > size + 1)
        {
            std::abort();
        }
        if (ok)
        {
            if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            {
                std::abort();
            }
            char encoded[4];
            UInt32 count = 4;
            if (!Util::EncodeUTF8(codePoint, encoded, count) || count != consumed ||
                std::memcmp(encoded, bytes.data() + position, count) != 0)
            {
                std::abort();
            }
        }
        position += consumed;
    }

    const String text(bytes.data(), static_cast<SInt32>(size));
    Array<UInt16> utf16;
    Array<UInt32> utf32;
    const Bool toUtf16 = text.ToUTF16(utf16);
    const Bool toUtf32 = text.ToUTF32(utf32);
    if (toUtf16 != toUtf32)
    {
        std::abort();
    }
    if (toUtf16)
    {
        // The conversion stops at a zero byte, so the round trip gives the text up to the first one.
        const String expected(text.Begin());
        String back;
        if (!back.FromUTF16(utf16) || !(back == expected) || !back.FromUTF32(utf32) || !(back == expected))
        {
            std::abort();
        }
    }
    (void)text.GetCharsUTF8();
    (void)text.GetLengthUTF8();
    return 0;
}
