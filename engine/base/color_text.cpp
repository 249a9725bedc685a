// Colours as text: the forms of the engine's files ("ff8000h", "1f,0.5f,0f", "255i,128i,0i") and the warnings a
// user sees for a badly written colour.
#include "engine/base/c_locale_format.h"
#include "engine/base/error_output.h"
#include "engine/base/number_parsing.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"
#include "engine/base/text_scan.h"

#include <cmath>

namespace Vesk
{
namespace Util
{
namespace
{
// Colour warnings keep the signature and line numbers under which they have always been reported, so that the
// lines users and tools look for stay the same.
const Char* const kColorSignature = "bool __cdecl Vesk::Util::StringToColor(const class Vesk::String &,class "
                                    "Vesk::Color &,enum Vesk::Color::StringFormat &)";

const Char* const kPostfixHint = "use 'h' for single hex value, or 'i'/'f'/'h' for integer/float/hex RGB triples or "
                                 "RGBA quadruples.";

Bool ParseUnsigned(const String& text, SInt32 base, UInt32& value)
{
    UInt32 parsed = 0;
    UInt32 consumed = 0;
    if (!System::ParseUInt32(text, parsed, consumed, base) || !IsIntegerEnd(text, static_cast<SInt32>(consumed)))
    {
        return false;
    }
    value = parsed;
    return true;
}

String DropLast(const String& text)
{
    return text.Mid(0, text.GetLength() - 1);
}

// Component times 255, rounded half away from zero, without clamping.
SInt64 ToByteValue(Float component)
{
    const Double scaled = static_cast<Double>(component) * 255.0;
    if (!std::isfinite(scaled))
    {
        return 0;
    }
    const Double rounded = scaled < 0.0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5);
    // Far outside any colour range; kept within what the integer conversion can represent.
    const Double limit = 9.0e18;
    return static_cast<SInt64>(rounded > limit ? limit : (rounded < -limit ? -limit : rounded));
}

UInt32 ToLowByte(Float component)
{
    return static_cast<UInt32>(static_cast<UInt64>(ToByteValue(component)) & 0xFFu);
}

int ToPrintedInteger(Float component)
{
    const SInt64 value = ToByteValue(component);
    const SInt64 limit = 0x7FFFFFFF;
    return static_cast<int>(value > limit ? limit : (value < -limit ? -limit : value));
}
} // namespace

Bool StringToColorComponent(const String& text, Float& value, Color::StringFormat& format)
{
    String segment = text.Trim().ToLowerUTF8();
    const SInt32 length = segment.GetLength();
    const Char last = length > 0 ? segment[length - 1] : 0;
    if (last == 'i' || last == 'h')
    {
        UInt32 number = 0;
        if (!ParseUnsigned(DropLast(segment), last == 'i' ? 10 : 16, number))
        {
            return false;
        }
        value = static_cast<Float>(number) / 255.0f;
        format = last == 'i' ? Color::STRING_FORMAT_INTEGER : Color::STRING_FORMAT_HEX;
        return true;
    }
    Color::StringFormat found = Color::STRING_FORMAT_NONE;
    if (last == 'f')
    {
        segment = DropLast(segment);
        found = Color::STRING_FORMAT_FLOAT;
    }
    Float parsed = 0.0f;
    UInt32 consumed = 0;
    if (!System::ParseFloat(segment, parsed, consumed) || !IsFloatEnd(segment, static_cast<SInt32>(consumed)))
    {
        return false;
    }
    value = parsed;
    format = found;
    return true;
}

Bool StringToColorComponent(const String& text, Float& value)
{
    Color::StringFormat format = Color::STRING_FORMAT_NONE;
    return StringToColorComponent(text, value, format);
}

Bool StringToColorComponent(const String& text, Float& value, Bool& typeGiven)
{
    Color::StringFormat format = Color::STRING_FORMAT_NONE;
    if (!StringToColorComponent(text, value, format))
    {
        return false;
    }
    typeGiven = format != Color::STRING_FORMAT_NONE && format != Color::STRING_FORMAT_UNSPECIFIED;
    return true;
}

Bool StringToColor(const String& text, Color& color, Color::StringFormat& format)
{
    const Char* const original = text.Begin();
    format = Color::STRING_FORMAT_NONE;
    Array<String> segments;
    const UInt32 count = SplitString(text.Trim().ToLowerUTF8(), ',', segments, false);

    if (count == 1)
    {
        String segment = segments[0];
        if (segment.GetLength() > 0 && segment[segment.GetLength() - 1] == 'h')
        {
            segment = DropLast(segment).Trim();
            format = Color::STRING_FORMAT_HEX;
        }
        else
        {
            System::PrintError(kColorSignature, 203,
                               "Warning, type postfix missing in string '%s', %s Assuming hex string.", original,
                               kPostfixHint);
            format = Color::STRING_FORMAT_UNSPECIFIED;
        }
        UInt32 value = 0;
        if (!ParseUnsigned(segment, 16, value))
        {
            System::PrintError(kColorSignature, 218,
                               "Warning, conversion failed for string '%s': Single value is not a hex string",
                               original);
            format = Color::STRING_FORMAT_NONE;
            return false;
        }
        const Float alpha = segment.GetLength() <= 6 ? 1.0f : static_cast<Float>((value >> 24) & 0xFFu) / 255.0f;
        color =
            Color(static_cast<Float>((value >> 16) & 0xFFu) / 255.0f, static_cast<Float>((value >> 8) & 0xFFu) / 255.0f,
                  static_cast<Float>(value & 0xFFu) / 255.0f, alpha);
        return true;
    }
    if (count == 0 || count == 2)
    {
        System::PrintError(kColorSignature, 225,
                           "Warning, conversion failed for string '%s': Not enough individual color values (min. 3 "
                           "for RGB)",
                           original);
        return false;
    }
    if (count >= 5)
    {
        System::PrintError(kColorSignature, 230,
                           "Warning, conversion failed for string '%s': Too many individual color values (max. 4 for "
                           "RGBA)",
                           original);
        return false;
    }

    Float components[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (UInt32 i = 0; i < count; ++i)
    {
        Color::StringFormat componentFormat = Color::STRING_FORMAT_NONE;
        const int number = static_cast<int>(i) + 1;
        if (!StringToColorComponent(segments[static_cast<SInt32>(i)], components[i], componentFormat))
        {
            System::PrintError(kColorSignature, 240, "Warning, conversion failed for component %d in string '%s'",
                               number, original);
            format = Color::STRING_FORMAT_NONE;
            return false;
        }
        if (componentFormat == Color::STRING_FORMAT_NONE)
        {
            System::PrintError(kColorSignature, 246,
                               "Warning, type postfix missing for component %d in string '%s', %s Assuming float "
                               "value.",
                               number, original, kPostfixHint);
            format = Color::STRING_FORMAT_UNSPECIFIED;
        }
        else if (format == Color::STRING_FORMAT_NONE)
        {
            format = componentFormat;
        }
        else if (format != componentFormat)
        {
            format = Color::STRING_FORMAT_MIXED;
        }
    }
    color = Color(components[0], components[1], components[2], components[3]);
    return true;
}

Bool StringToColor(const String& text, Color& color)
{
    Color::StringFormat format = Color::STRING_FORMAT_NONE;
    return StringToColor(text, color, format);
}

Bool StringToColor(const String& text, Color& color, Bool& typeGiven)
{
    Color::StringFormat format = Color::STRING_FORMAT_NONE;
    const Bool parsed = StringToColor(text, color, format);
    typeGiven = format != Color::STRING_FORMAT_NONE && format != Color::STRING_FORMAT_UNSPECIFIED;
    return parsed;
}

String ColorToString(const Color& color)
{
    return ColorToString(color, Color::STRING_FORMAT_FLOAT);
}

String ColorToString(const Color& color, Color::StringFormat format)
{
    if (format == Color::STRING_FORMAT_HEX)
    {
        return FormatWithCLocale("%02x%02x%02x%02xh", ToLowByte(color.alpha), ToLowByte(color.red),
                                 ToLowByte(color.green), ToLowByte(color.blue));
    }
    if (format == Color::STRING_FORMAT_INTEGER)
    {
        return FormatWithCLocale("%ii,%ii,%ii,%ii", ToPrintedInteger(color.red), ToPrintedInteger(color.green),
                                 ToPrintedInteger(color.blue), ToPrintedInteger(color.alpha));
    }
    return FormatWithCLocale("%ff,%ff,%ff,%ff", static_cast<Double>(color.red), static_cast<Double>(color.green),
                             static_cast<Double>(color.blue), static_cast<Double>(color.alpha));
}

String ColorToString(const Color& color, Color::StringFormat format, const String& numberFormat)
{
    const Char* const number = numberFormat.Begin();
    String text;
    if (format == Color::STRING_FORMAT_HEX)
    {
        const Float order[] = {color.alpha, color.red, color.green, color.blue};
        for (Float component : order)
        {
            text.Append(FormatWithCLocale(number, ToLowByte(component)));
        }
        text += 'h';
        return text;
    }
    const Float order[] = {color.red, color.green, color.blue, color.alpha};
    for (SInt32 i = 0; i < 4; ++i)
    {
        if (i != 0)
        {
            text += ',';
        }
        if (format == Color::STRING_FORMAT_INTEGER)
        {
            text.Append(FormatWithCLocale(number, ToPrintedInteger(order[i])));
            text += 'i';
        }
        else
        {
            text.Append(FormatWithCLocale(number, static_cast<Double>(order[i])));
            text += 'f';
        }
    }
    return text;
}

String ColorToString(const Color& color, const String& numberFormat)
{
    return ColorToString(color, Color::STRING_FORMAT_FLOAT, numberFormat);
}
} // namespace Util
} // namespace Vesk
