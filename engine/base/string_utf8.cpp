// The UTF-8 members of String: character walks and whole-text conversions to and from UTF-16, UTF-32 and the
// platform's wide characters.
#include "engine/base/string.h"

#include "engine/base/array.h"
#include "engine/base/c_runtime.h"
#include "engine/base/utf8.h"

namespace Vesk
{
namespace
{
// One step of a conversion into UTF-8: the character at units, read as the unit type says. consumed and count are
// set as the codec functions set them.
Bool UnitToUTF8(const UInt16* units, UInt32& consumed, Char* bytes, UInt32& count)
{
    return Util::UTF16ToUTF8Char(units, consumed, bytes, count);
}

Bool UnitToUTF8(const WideChar* units, UInt32& consumed, Char* bytes, UInt32& count)
{
    return Util::UTF16ToUTF8Char(units, consumed, bytes, count);
}

Bool UnitToUTF8(const UInt32* codePoints, UInt32& consumed, Char* bytes, UInt32& count)
{
    consumed = 1;
    return Util::EncodeUTF8(codePoints[0], bytes, count);
}

Bool IsPairStart(const UInt16* unit)
{
    return Util::IsHighSurrogate(*unit);
}

Bool IsPairStart(const WideChar* unit)
{
    return Util::IsHighSurrogate(static_cast<UInt32>(*unit));
}

// Code points are whole characters: none of them waits for a partner.
Bool IsPairStart(const UInt32*)
{
    return false;
}
} // namespace

SInt32 String::GetLengthUTF8() const
{
    const Char* chars = Begin();
    const SInt32 length = GetLength();
    SInt32 count = 0;
    for (SInt32 i = 0; i < length; ++i)
    {
        count += Util::IsContinuation(static_cast<UInt8>(chars[i])) ? 0 : 1;
    }
    return count;
}

String String::GetCharUTF8(SInt32 position) const
{
    const SInt32 length = GetLength();
    if (position < 0 || position > length)
    {
        return String();
    }
    const Char* chars = Begin();
    SInt32 end = position + 1;
    while (end < length && Util::IsContinuation(static_cast<UInt8>(chars[end])))
    {
        ++end;
    }
    return Slice(position, (end > length ? length : end) - position);
}

Bool String::RemoveLastCharUTF8()
{
    const SInt32 length = GetLength();
    if (length == 0)
    {
        return false;
    }
    const Char* chars = Begin();
    SInt32 position = length - 1;
    while (position > 0 && Util::IsContinuation(static_cast<UInt8>(chars[position])))
    {
        --position;
    }
    return Remove(position, length - position);
}

Bool String::AppendUTF8(UInt32 codePoint)
{
    return AppendUTF8(codePoint, 1);
}

Bool String::AppendUTF8(UInt32 codePoint, UInt32 count)
{
    Char bytes[4];
    UInt32 size = sizeof(bytes);
    if (!Util::EncodeUTF8(codePoint, bytes, size))
    {
        return false;
    }
    if (codePoint == 0 || count == 0)
    {
        return true;
    }
    if (static_cast<UInt64>(size) * count > 0x7FFFFFF0u)
    {
        return false;
    }
    const SInt32 total = static_cast<SInt32>(size * count);
    const SInt32 length = GetLength();
    Char* gap = InsertChars(length, total, nullptr);
    if (gap == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        System::MemCopy(gap + i * size, bytes, size);
    }
    return true;
}

Bool String::AppendUTF8(const UInt32* codePoints, UInt32 count)
{
    if (codePoints == nullptr && count > 0)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        if (codePoints[i] != 0 && !AppendUTF8(codePoints[i], 1))
        {
            return false;
        }
    }
    return true;
}

// count < 0: the units end at a zero unit; otherwise also at the end of the count units.
template <typename Unit> Bool String::FromUnits(const Unit* units, SInt32 count)
{
    Clear();
    if (units == nullptr)
    {
        return count == 0;
    }
    SInt32 position = 0;
    while (count < 0 || position < count)
    {
        // A high surrogate in the last element has no partner; reading on would leave the array.
        if (count >= 0 && position == count - 1 && IsPairStart(units + position))
        {
            return false;
        }
        Char bytes[4];
        UInt32 size = sizeof(bytes);
        UInt32 consumed = 0;
        if (!UnitToUTF8(units + position, consumed, bytes, size))
        {
            return false;
        }
        if (bytes[0] == 0)
        {
            break;
        }
        Append(bytes, static_cast<SInt32>(size));
        position += static_cast<SInt32>(consumed);
    }
    return true;
}

Bool String::FromUTF16(const UInt16* units)
{
    return FromUnits(units, -1);
}

Bool String::FromUTF32(const UInt32* codePoints)
{
    return FromUnits(codePoints, -1);
}

Bool String::FromWideChar(const WideChar* units)
{
    return FromUnits(units, -1);
}

Array<String> String::GetCharsUTF8() const
{
    Array<String> pieces;
    const Char* chars = Begin();
    const SInt32 length = GetLength();
    SInt32 start = 0;
    for (SInt32 i = 1; i <= length; ++i)
    {
        if (i == length || !Util::IsContinuation(static_cast<UInt8>(chars[i])))
        {
            pieces.Add(Slice(start, i - start));
            start = i;
        }
    }
    return pieces;
}

namespace
{
Bool UTF8ToUnits(const Char* bytes, UInt32& consumed, UInt16* units, UInt32& count)
{
    return Util::UTF8ToUTF16Char(bytes, consumed, units, count);
}

Bool UTF8ToUnits(const Char* bytes, UInt32& consumed, WideChar* units, UInt32& count)
{
    return Util::UTF8ToUTF16Char(bytes, consumed, units, count);
}

Bool UTF8ToUnits(const Char* bytes, UInt32& consumed, UInt32* codePoints, UInt32& count)
{
    count = Util::DecodeUTF8(bytes, codePoints[0], consumed) ? 1 : 0;
    return count == 1;
}
} // namespace

template <typename Unit> Bool String::ToUnits(Array<Unit>& units) const
{
    units.Clear();
    const Char* chars = Begin();
    const SInt32 length = GetLength();
    SInt32 position = 0;
    while (position < length)
    {
        Unit converted[2] = {};
        UInt32 count = 2;
        UInt32 consumed = 0;
        if (!UTF8ToUnits(chars + position, consumed, converted, count))
        {
            return false;
        }
        if (converted[0] == 0)
        {
            break;
        }
        for (UInt32 i = 0; i < count; ++i)
        {
            units.Add(converted[i]);
        }
        position += static_cast<SInt32>(consumed);
    }
    units.Add(Unit(0));
    return true;
}

Bool String::ToUTF16(Array<UInt16>& units) const
{
    return ToUnits(units);
}

Bool String::ToUTF32(Array<UInt32>& codePoints) const
{
    return ToUnits(codePoints);
}

Bool String::ToWideChar(Array<WideChar>& units) const
{
    return ToUnits(units);
}

Bool String::FromUTF16(const Array<UInt16>& units)
{
    return FromUnits(units.GetCount() > 0 ? &units[0] : nullptr, units.GetCount());
}

Bool String::FromUTF32(const Array<UInt32>& codePoints)
{
    return FromUnits(codePoints.GetCount() > 0 ? &codePoints[0] : nullptr, codePoints.GetCount());
}

Bool String::FromWideChar(const Array<WideChar>& units)
{
    return FromUnits(units.GetCount() > 0 ? &units[0] : nullptr, units.GetCount());
}
} // namespace Vesk
