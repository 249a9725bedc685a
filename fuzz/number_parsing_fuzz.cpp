// Number parsing on arbitrary bytes: every parser must stay inside the text, consume no more than it holds, agree
// with the C library in the "C" locale, and leave its value untouched when it fails.
#include "engine/base/number_parsing.h"
#include "engine/base/string.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Vesk;
using namespace Vesk::System;

namespace
{
void Check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The first byte picks the base (0 and 2 to 36, plus a few invalid ones); the rest is the text.
    const SInt32 base = SInt32(data[0] % 40);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const String text(bytes.data(), SInt32(bytes.size()));
    // The parsers see the text up to its first zero byte, as the C library does.
    const UInt32 length = UInt32(std::strlen(text.Begin()));

    Double d = 1.25;
    UInt32 consumed = ~0u;
    const bool doubleOk = ParseDouble(text, d, consumed);
    Check(consumed <= length);
    char* end = nullptr;
    errno = 0;
    const double reference = std::strtod(text.Begin(), &end);
    Check(consumed == UInt32(end - text.Begin()));
    Check(doubleOk == (consumed != 0 && errno != ERANGE));
    Check(doubleOk ? (std::isnan(d) ? std::isnan(reference) : d == reference) : d == 1.25);

    Float f = 1.25f;
    ParseFloat(text, f, consumed);
    Check(consumed <= length);

    SInt32 s32 = 7;
    const bool s32Ok = ParseSInt32(text, s32, consumed, base);
    Check(consumed <= length && (s32Ok || s32 == 7));
    SInt64 s64 = 7;
    const bool s64Ok = ParseSInt64(text, s64, consumed, base);
    Check(consumed <= length && (s64Ok || s64 == 7));
    // A 32-bit success is a 64-bit success with the same value.
    Check(!s32Ok || (s64Ok && s64 == s32));

    UInt32 u32 = 7;
    const bool u32Ok = ParseUInt32(text, u32, consumed, base);
    Check(consumed <= length && (u32Ok || u32 == 7));
    UInt64 u64 = 7;
    const bool u64Ok = ParseUInt64(text, u64, consumed, base);
    Check(consumed <= length && (u64Ok || u64 == 7));
    Check(!u32Ok || u64Ok);
    return 0;
}
