#include "engine/base/text_conversions.h"

#include "engine/base/c_locale_format.h"
#include "engine/base/number_parsing.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_scan.h"

namespace Vesk
{
namespace Util
{
namespace
{
template <typename T, typename Parse> Bool ParseInteger(const String& text, T& value, SInt32 base, Parse parse)
{
    T parsed = 0;
    UInt32 consumed = 0;
    if (!parse(text, parsed, consumed, base) || !IsIntegerEnd(text, static_cast<SInt32>(consumed)))
    {
        return false;
    }
    value = parsed;
    return true;
}

template <typename T, typename Convert>
UInt32 ParseList(const String& text, Char separator, T* values, UInt32 capacity, Convert convert)
{
    Array<String> segments;
    const UInt32 count = SplitString(text, separator, segments, false);
    const UInt32 wanted = count < capacity ? count : capacity;
    for (UInt32 i = 0; i < wanted; ++i)
    {
        if (!convert(segments[static_cast<SInt32>(i)], values[i]))
        {
            return 0;
        }
    }
    return wanted;
}

template <typename T, typename Convert>
Bool ParseList(const String& text, Char separator, Array<T>& values, Convert convert)
{
    Array<String> segments;
    const UInt32 count = SplitString(text, separator, segments, false);
    values.SetCount(static_cast<SInt32>(count));
    for (SInt32 i = 0; i < static_cast<SInt32>(count); ++i)
    {
        if (!convert(segments[i], values[i]))
        {
            values.SetCount(0);
            return false;
        }
    }
    return true;
}
} // namespace

String SInt32ToString(SInt32 value)
{
    return FormatWithCLocale("%d", value);
}

String SInt32ToString(SInt32 value, const String& format)
{
    return FormatWithCLocale(format.Begin(), value);
}

String UInt32ToString(UInt32 value)
{
    return FormatWithCLocale("%u", value);
}

String UInt32ToString(UInt32 value, const String& format)
{
    return FormatWithCLocale(format.Begin(), value);
}

String SInt64ToString(SInt64 value)
{
    return FormatWithCLocale("%lld", static_cast<long long>(value));
}

String SInt64ToString(SInt64 value, const String& format)
{
    return FormatWithCLocale(format.Begin(), static_cast<long long>(value));
}

String UInt64ToString(UInt64 value)
{
    return FormatWithCLocale("%llu", static_cast<unsigned long long>(value));
}

String UInt64ToString(UInt64 value, const String& format)
{
    return FormatWithCLocale(format.Begin(), static_cast<unsigned long long>(value));
}

String DoubleToString(Double value)
{
    return FormatWithCLocale("%f", value);
}

String DoubleToString(Double value, const String& format)
{
    return FormatWithCLocale(format.Begin(), value);
}

String BoolToString(Bool value)
{
    return String(value ? "true" : "false");
}

String TimeToString(const System::Time& time)
{
    const UInt32 seconds = static_cast<UInt32>(time.GetSeconds());
    return FormatWithCLocale("%u:%02u:%02u", seconds / 3600u, (seconds / 60u) % 60u, seconds % 60u);
}

String TimeToString(const System::Time& time, const String& separator)
{
    const UInt32 seconds = static_cast<UInt32>(time.GetSeconds());
    return FormatWithCLocale("%u%s%02u%s%02u", seconds / 3600u, separator.Begin(), (seconds / 60u) % 60u,
                             separator.Begin(), seconds % 60u);
}

Bool StringToDouble(const String& text, Double& value)
{
    Double parsed = 0.0;
    UInt32 consumed = 0;
    if (!System::ParseDouble(text, parsed, consumed) || !IsFloatEnd(text, static_cast<SInt32>(consumed)))
    {
        return false;
    }
    value = parsed;
    return true;
}

Bool StringToFloat(const String& text, Float& value)
{
    Float parsed = 0.0f;
    UInt32 consumed = 0;
    if (!System::ParseFloat(text, parsed, consumed) || !IsFloatEnd(text, static_cast<SInt32>(consumed)))
    {
        return false;
    }
    value = parsed;
    return true;
}

Bool StringToSInt32(const String& text, SInt32& value)
{
    return ParseInteger(text, value, 10, System::ParseSInt32);
}

Bool StringToUInt32(const String& text, UInt32& value)
{
    return ParseInteger(text, value, 10, System::ParseUInt32);
}

Bool StringToSInt64(const String& text, SInt64& value)
{
    return ParseInteger(text, value, 10, System::ParseSInt64);
}

Bool StringToUInt64(const String& text, UInt64& value)
{
    return ParseInteger(text, value, 10, System::ParseUInt64);
}

Bool HexStringToUInt32(const String& text, UInt32& value)
{
    return ParseInteger(text, value, 16, System::ParseUInt32);
}

Bool HexStringToUInt64(const String& text, UInt64& value)
{
    return ParseInteger(text, value, 16, System::ParseUInt64);
}

Bool StringToBool(const String& text, Bool& value)
{
    UInt32 number = 0;
    if (StringToUInt32(text, number))
    {
        value = number != 0;
        return true;
    }
    return StringToBoolWord(text, value);
}

Bool StringToBoolWord(const String& text, Bool& value)
{
    static const char* const trueWords[] = {"true", "on", "yes", "jo", "joo"};
    static const char* const falseWords[] = {"false", "off", "no", "na", "naa"};
    const String word = text.Trim().ToLowerUTF8();
    for (const char* candidate : trueWords)
    {
        if (word == candidate)
        {
            value = true;
            return true;
        }
    }
    for (const char* candidate : falseWords)
    {
        if (word == candidate)
        {
            value = false;
            return true;
        }
    }
    return false;
}

Bool StringToAngle(const String& text, Double& value, Bool& unitGiven)
{
    Double parsed = 0.0;
    UInt32 consumed = 0;
    if (!System::ParseDouble(text, parsed, consumed) || consumed == 0)
    {
        return false;
    }
    const SInt32 start = static_cast<SInt32>(consumed);
    const String unit = text.Mid(start, text.GetLength() - start).Trim().ToLowerUTF8();
    if (unit.GetLength() == 0)
    {
        value = parsed;
        unitGiven = false;
        return true;
    }
    if (unit == "d" || unit == "deg")
    {
        value = parsed * 0.017453292519943295;
        unitGiven = true;
        return true;
    }
    if (unit == "r" || unit == "rad")
    {
        value = parsed;
        unitGiven = true;
        return true;
    }
    return false;
}

UInt32 StringToBoolValues(const String& text, Char separator, Bool* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToBool);
}

UInt32 StringToDoubleValues(const String& text, Char separator, Double* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToDouble);
}

UInt32 StringToFloatValues(const String& text, Char separator, Float* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToFloat);
}

UInt32 StringToSInt32Values(const String& text, Char separator, SInt32* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToSInt32);
}

UInt32 StringToUInt32Values(const String& text, Char separator, UInt32* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToUInt32);
}

UInt32 StringToSInt64Values(const String& text, Char separator, SInt64* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToSInt64);
}

UInt32 StringToUInt64Values(const String& text, Char separator, UInt64* values, UInt32 capacity)
{
    return ParseList(text, separator, values, capacity, StringToUInt64);
}

Bool StringToBoolValues(const String& text, Char separator, Array<Bool>& values)
{
    return ParseList(text, separator, values, StringToBool);
}

Bool StringToDoubleValues(const String& text, Char separator, Array<Double>& values)
{
    return ParseList(text, separator, values, StringToDouble);
}

Bool StringToFloatValues(const String& text, Char separator, Array<Float>& values)
{
    return ParseList(text, separator, values, StringToFloat);
}

Bool StringToSInt32Values(const String& text, Char separator, Array<SInt32>& values)
{
    return ParseList(text, separator, values, StringToSInt32);
}

Bool StringToUInt32Values(const String& text, Char separator, Array<UInt32>& values)
{
    return ParseList(text, separator, values, StringToUInt32);
}

Bool StringToSInt64Values(const String& text, Char separator, Array<SInt64>& values)
{
    return ParseList(text, separator, values, StringToSInt64);
}

Bool StringToUInt64Values(const String& text, Char separator, Array<UInt64>& values)
{
    return ParseList(text, separator, values, StringToUInt64);
}
} // namespace Util

String operator+(const String& text, SInt32 value)
{
    return text + Util::SInt32ToString(value);
}

String operator+(const String& text, UInt32 value)
{
    return text + Util::UInt32ToString(value);
}

String operator+(const String& text, SInt64 value)
{
    return text + Util::SInt64ToString(value);
}

String operator+(const String& text, UInt64 value)
{
    return text + Util::UInt64ToString(value);
}

String operator+(const String& text, Double value)
{
    return text + Util::DoubleToString(value);
}

String operator+(const String& text, Bool value)
{
    return text + Util::BoolToString(value);
}

String operator+(const String& text, const Color& value)
{
    return text + Util::ColorToString(value);
}

String operator+(const String& text, const System::Time& value)
{
    return text + Util::TimeToString(value);
}

String& operator+=(String& text, SInt32 value)
{
    return text.Append(Util::SInt32ToString(value));
}

String& operator+=(String& text, UInt32 value)
{
    return text.Append(Util::UInt32ToString(value));
}

String& operator+=(String& text, SInt64 value)
{
    return text.Append(Util::SInt64ToString(value));
}

String& operator+=(String& text, UInt64 value)
{
    return text.Append(Util::UInt64ToString(value));
}

String& operator+=(String& text, Double value)
{
    return text.Append(Util::DoubleToString(value));
}

String& operator+=(String& text, Bool value)
{
    return text.Append(Util::BoolToString(value));
}

String& operator+=(String& text, const Color& value)
{
    return text.Append(Util::ColorToString(value));
}

String& operator+=(String& text, const System::Time& value)
{
    return text.Append(Util::TimeToString(value));
}
} // namespace Vesk
