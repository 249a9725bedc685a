#include "engine/base/utf8.h"

namespace Vesk::Util
{
namespace
{
// Pairs a high surrogate with the unit after it; a lone high surrogate fails after one unit.
template <typename Unit> Bool ReadUTF16(const Unit* input, UInt32& codePoint, UInt32& consumed)
{
    const UInt32 unit = static_cast<UInt32>(input[0]);
    if (!IsHighSurrogate(unit))
    {
        codePoint = unit;
        consumed = 1;
        return true;
    }
    const UInt32 next = static_cast<UInt32>(input[1]);
    consumed = IsLowSurrogate(next) ? 2 : 1;
    codePoint = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
    return consumed == 2;
}

template <typename Unit> Bool WriteUTF16(UInt32 codePoint, Unit* output, UInt32& count)
{
    if (codePoint <= 0xFFFF && count >= 1)
    {
        output[0] = static_cast<Unit>(codePoint);
        count = 1;
        return true;
    }
    if (codePoint >= 0x10000 && codePoint <= 0x10FFFF && count >= 2)
    {
        output[0] = static_cast<Unit>(0xD800 + ((codePoint - 0x10000) >> 10));
        output[1] = static_cast<Unit>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        count = 2;
        return true;
    }
    count = 0;
    return false;
}
} // namespace

Bool EncodeUTF8(UInt32 codePoint, Char* output, UInt32& count)
{
    const UInt32 size = codePoint <= 0x7F ? 1 : codePoint <= 0x7FF ? 2 : codePoint <= 0xFFFF ? 3 : 4;
    if (codePoint > 0x10FFFF || count < size)
    {
        count = 0;
        return false;
    }
    count = size;
    auto* bytes = reinterpret_cast<UInt8*>(output);
    switch (size)
    {
    case 1:
        bytes[0] = static_cast<UInt8>(codePoint);
        break;
    case 2:
        bytes[0] = static_cast<UInt8>(0xC0 | (codePoint >> 6));
        bytes[1] = static_cast<UInt8>(0x80 | (codePoint & 0x3F));
        break;
    case 3:
        bytes[0] = static_cast<UInt8>(0xE0 | (codePoint >> 12));
        bytes[1] = static_cast<UInt8>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[2] = static_cast<UInt8>(0x80 | (codePoint & 0x3F));
        break;
    default:
        bytes[0] = static_cast<UInt8>(0xF0 | (codePoint >> 18));
        bytes[1] = static_cast<UInt8>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes[2] = static_cast<UInt8>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[3] = static_cast<UInt8>(0x80 | (codePoint & 0x3F));
        break;
    }
    return true;
}

Bool DecodeUTF8(const Char* input, UInt32& codePoint, UInt32& consumed)
{
    const auto* bytes = reinterpret_cast<const UInt8*>(input);
    const UInt8 lead = bytes[0];
    consumed = 1;
    if (lead <= 0x7F)
    {
        codePoint = lead;
        return true;
    }
    // The range allowed for the second byte excludes the overlong forms (E0, F0), the surrogates (ED) and the
    // values above 0x10FFFF (F4); C0, C1 and F5 to FF can only start overlong or out-of-range forms.
    UInt32 size;
    UInt8 low = 0x80;
    UInt8 high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        size = 2;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        size = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        size = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return false;
    }
    if (bytes[1] < low || bytes[1] > high)
    {
        return false;
    }
    codePoint = (codePoint << 6) | (bytes[1] & 0x3F);
    for (UInt32 i = 2; i < size; ++i)
    {
        if (!IsContinuation(bytes[i]))
        {
            consumed = i;
            return false;
        }
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    consumed = size;
    return true;
}

namespace
{
template <typename Unit> Bool UnitsToUTF8Char(const Unit* input, UInt32& consumed, Char* output, UInt32& count)
{
    UInt32 codePoint;
    if (!ReadUTF16(input, codePoint, consumed))
    {
        count = 0;
        return false;
    }
    return EncodeUTF8(codePoint, output, count);
}
} // namespace

Bool UTF16ToUTF8Char(const UInt16* input, UInt32& consumed, Char* output, UInt32& count)
{
    return UnitsToUTF8Char(input, consumed, output, count);
}

Bool UTF16ToUTF8Char(const WideChar* input, UInt32& consumed, Char* output, UInt32& count)
{
    // A 32-bit wide character already holds a code point; the surrogate pairing still applies to a pair that
    // was stored in two of them.
    return UnitsToUTF8Char(input, consumed, output, count);
}

Bool UTF8ToUTF16Char(const Char* input, UInt32& consumed, UInt16* output, UInt32& count)
{
    UInt32 codePoint;
    if (!DecodeUTF8(input, codePoint, consumed))
    {
        count = 0;
        return false;
    }
    return WriteUTF16(codePoint, output, count);
}

Bool UTF8ToUTF16Char(const Char* input, UInt32& consumed, WideChar* output, UInt32& count)
{
    UInt32 codePoint;
    if (!DecodeUTF8(input, codePoint, consumed))
    {
        count = 0;
        return false;
    }
    if constexpr (sizeof(WideChar) == 2)
    {
        return WriteUTF16(codePoint, output, count);
    }
    else
    {
        if (codePoint > 0x10FFFF || count < 1)
        {
            count = 0;
            return false;
        }
        output[0] = static_cast<WideChar>(codePoint);
        count = 1;
        return true;
    }
}
} // namespace Vesk::Util
