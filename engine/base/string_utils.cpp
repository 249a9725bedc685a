#include "engine/base/string_utils.h"

#include "engine/base/text_conversions.h"
#include "engine/base/text_scan.h"

namespace Vesk
{
namespace Util
{
namespace
{
// One splitting loop for all four forms: findSeparator gives the next separator at or after a position (-1 when
// there is none), skipSeparators the first non-separator at or after a position.
template <typename FindSeparator, typename SkipSeparators, typename AddSegment>
void SplitSegments(const String& text, Bool keepEmpty, FindSeparator findSeparator, SkipSeparators skipSeparators,
                   AddSegment addSegment)
{
    const SInt32 length = text.GetLength();
    if (length == 0)
    {
        return;
    }
    if (keepEmpty)
    {
        SInt32 position = 0;
        for (;;)
        {
            const SInt32 found = findSeparator(position);
            if (found < 0)
            {
                addSegment(text.Mid(position, length - position));
                return;
            }
            addSegment(text.Mid(position, found - position));
            position = found + 1;
        }
    }
    SInt32 position = skipSeparators(0);
    while (position >= 0 && position < length)
    {
        const SInt32 found = findSeparator(position);
        if (found < 0)
        {
            addSegment(text.Mid(position, length - position));
            return;
        }
        addSegment(text.Mid(position, found - position));
        position = skipSeparators(found);
    }
}

template <typename Output> UInt32 SplitAtChar(const String& text, Char separator, Output& output, Bool keepEmpty)
{
    SplitSegments(
        text, keepEmpty, [&](SInt32 start) { return text.FindChar(separator, start); },
        [&](SInt32 start) { return text.FindFirstNotOf(&separator, 1, start); },
        [&](const String& segment) { output.Add(segment); });
    return static_cast<UInt32>(output.GetCount());
}

template <typename Output>
UInt32 SplitAtSet(const String& text, const String& separators, Output& output, Bool keepEmpty)
{
    const Char* set = separators.Begin();
    const SInt32 setLength = separators.GetLength();
    SplitSegments(
        text, keepEmpty, [&](SInt32 start) { return text.FindFirstOf(set, setLength, start); },
        [&](SInt32 start) { return text.FindFirstNotOf(set, setLength, start); },
        [&](const String& segment) { output.Add(segment); });
    return static_cast<UInt32>(output.GetCount());
}

String GetBeforeMarker(const String& text, const Char* marker, SInt32 markerLength)
{
    const SInt32 found = text.Find(marker, markerLength, 0);
    return found < 0 ? String() : text.Mid(0, found);
}

String GetAfterMarker(const String& text, const Char* marker, SInt32 markerLength)
{
    const SInt32 found = text.Find(marker, markerLength, 0);
    return found < 0 ? String() : text.Mid(found + markerLength, text.GetLength());
}
} // namespace

const String& GetEmptyString()
{
    static const String empty;
    return empty;
}

const Array<String>& GetEmptyStringArray()
{
    static const Array<String> empty;
    return empty;
}

const String& GetWhitespaceChars()
{
    static const String whitespace(" \t\r\n");
    return whitespace;
}

UInt32 SplitString(const String& text, Char separator, Array<String>& segments, Bool keepEmpty)
{
    segments.SetCount(0);
    return SplitAtChar(text, separator, segments, keepEmpty);
}

UInt32 SplitString(const String& text, Char separator, StringKeyIndex& segments, Bool keepEmpty)
{
    segments.Clear();
    return SplitAtChar(text, separator, segments, keepEmpty);
}

UInt32 SplitString(const String& text, const String& separators, Array<String>& segments, Bool keepEmpty)
{
    segments.SetCount(0);
    return SplitAtSet(text, separators, segments, keepEmpty);
}

UInt32 SplitString(const String& text, const String& separators, StringKeyIndex& segments, Bool keepEmpty)
{
    segments.Clear();
    return SplitAtSet(text, separators, segments, keepEmpty);
}

String JoinStrings(const Array<String>& items, const String& separator, Bool keepEmpty)
{
    String result;
    for (SInt32 i = 0; i < items.GetCount(); ++i)
    {
        if (!keepEmpty && items[i].GetLength() == 0)
        {
            continue;
        }
        if (i != 0)
        {
            result.Append(separator);
        }
        result.Append(items[i]);
    }
    return result;
}

String GetNextLine(const String& text, SInt32& position)
{
    const SInt32 length = text.GetLength();
    if (position < 0 || position >= length)
    {
        position = -1;
        return String();
    }
    const SInt32 found = text.FindFirstOf("\n\r", 2, position);
    if (found < 0)
    {
        String line = text.Mid(position, length - position);
        position = -1;
        return line;
    }
    String line = text.Mid(position, found - position);
    SInt32 next = found + 1;
    if (text[found] == '\r' && text[found + 1] == '\n')
    {
        next = found + 2;
    }
    position = next >= length ? -1 : next;
    return line;
}

String GetNextWord(const String& text, SInt32& position)
{
    static const Char separators[] = " \t\n\r";
    const SInt32 length = text.GetLength();
    if (position < 0 || position >= length)
    {
        position = -1;
        return String();
    }
    const SInt32 found = text.FindFirstOf(separators, 4, position);
    if (found < 0)
    {
        String word = text.Mid(position, length - position);
        position = -1;
        return word;
    }
    String word = text.Mid(position, found - position);
    position = text.FindFirstNotOf(separators, 4, found);
    return word;
}

String IndentLines(const String& text, SInt32 amount, Bool indentEmptyLines)
{
    if (amount == 0)
    {
        return text;
    }
    Array<String> lines;
    SplitString(text, '\n', lines, true);
    String result;
    for (SInt32 i = 0; i < lines.GetCount(); ++i)
    {
        const String& line = lines[i];
        if (amount > 0)
        {
            if (line.GetLength() > 0 || indentEmptyLines)
            {
                result.AppendFill(' ', static_cast<UInt32>(amount));
            }
            result.Append(line);
        }
        else
        {
            // Negating a negative SInt32 in 64 bits keeps the smallest value representable.
            const SInt64 limit = -static_cast<SInt64>(amount);
            SInt32 skip = 0;
            while (skip < line.GetLength() && skip < limit && line[skip] == ' ')
            {
                ++skip;
            }
            result.Append(line.Begin() + skip, line.GetLength() - skip);
        }
        result += '\n';
    }
    return result;
}

String ExpandPlaceholders(const String& text, const Array<String>& arguments)
{
    if (arguments.GetCount() == 0)
    {
        return text;
    }
    const SInt32 length = text.GetLength();
    String result;
    SInt32 position = 0;
    while (position < length)
    {
        const SInt32 open = text.FindChar('{', position);
        if (open < 0)
        {
            break;
        }
        result.Append(text.Begin() + position, open - position);
        const SInt32 close = text.FindChar('}', open + 1);
        if (close < 0)
        {
            position = open;
            break;
        }
        UInt32 number = 0;
        if (StringToUInt32(text.Mid(open + 1, close - open - 1), number) &&
            number < static_cast<UInt32>(arguments.GetCount()))
        {
            result.Append(arguments[static_cast<SInt32>(number)]);
        }
        position = close + 1;
    }
    if (position < length)
    {
        result.Append(text.Begin() + position, length - position);
    }
    return result;
}

String GetTextBeforeFirstScope(const String& text)
{
    return GetBeforeMarker(text, "::", 2);
}

String GetTextAfterFirstScope(const String& text)
{
    return GetAfterMarker(text, "::", 2);
}

Bool ContainsScope(const String& text)
{
    return text.Find("::", 2, 0) >= 0;
}

String GetTextBeforeFirstDot(const String& text)
{
    return GetBeforeMarker(text, ".", 1);
}

String GetTextAfterFirstDot(const String& text)
{
    return GetAfterMarker(text, ".", 1);
}

Bool ContainsDot(const String& text)
{
    return text.FindChar('.', 0) >= 0;
}

SInt32 FindLastScopeSeparator(const String& text)
{
    return FindLastScopeSeparator(text.Begin(), text.GetLength());
}

SInt32 FindLastScopeSeparator(const Char* chars, SInt32 length)
{
    SInt32 depth = 0;
    for (SInt32 i = length - 1; i >= 1; --i)
    {
        const Char c = chars[i];
        if (c == '>')
        {
            ++depth;
        }
        else if (c == '<')
        {
            if (depth == 0)
            {
                return -1;
            }
            --depth;
        }
        else if (depth == 0 && c == ':' && chars[i - 1] == ':')
        {
            return i - 1;
        }
    }
    return -1;
}

Bool IsValidIdentifier(const String& text)
{
    const SInt32 length = text.GetLength();
    if (length == 0)
    {
        return false;
    }
    const Char first = text[0];
    if (!IsAsciiLetter(first) && first != '_' && first != '{' && first != '}' && first != '.')
    {
        return false;
    }
    for (SInt32 i = 1; i < length && text[i] != 0; ++i)
    {
        const Char c = text[i];
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_' && c != '.' && c != '{' && c != '}')
        {
            return false;
        }
    }
    return true;
}

Bool IsAlphaNumericString(const String& text)
{
    const SInt32 length = text.GetLength();
    if (length == 0)
    {
        return false;
    }
    for (SInt32 i = 0; i < length; ++i)
    {
        if (!IsAsciiLetter(text[i]) && !IsAsciiDigit(text[i]))
        {
            return false;
        }
    }
    return true;
}

Bool IsIntegerString(const String& text)
{
    const SInt32 length = text.GetLength();
    SInt32 i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-'))
    {
        ++i;
    }
    if (i == length)
    {
        return false;
    }
    for (; i < length; ++i)
    {
        if (!IsAsciiDigit(text[i]))
        {
            return false;
        }
    }
    return true;
}

Bool StripNumberSuffix(String& text, SInt32& number, Bool trimRest)
{
    text = text.Trim();
    const SInt32 length = text.GetLength();
    if (length == 0 || !IsAsciiDigit(text[length - 1]))
    {
        return false;
    }
    SInt32 start = length;
    while (start > 0 && IsAsciiDigit(text[start - 1]))
    {
        --start;
    }
    if (start == 0)
    {
        return false;
    }
    // Long digit runs wrap silently; unsigned arithmetic keeps that well defined.
    UInt32 value = 0;
    for (SInt32 i = start; i < length; ++i)
    {
        value = value * 10u + static_cast<UInt32>(text[i] - '0');
    }
    number = static_cast<SInt32>(value);
    text = text.Mid(0, start);
    if (trimRest)
    {
        text = text.Trim();
    }
    return true;
}

Bool StripIndexSuffix(String& text, SInt32& index, Bool trimRest)
{
    text = text.Trim();
    const SInt32 length = text.GetLength();
    if (length == 0 || text[length - 1] != ']')
    {
        return false;
    }
    SInt32 open = length - 1;
    while (open > 0 && IsAsciiDigit(text[open - 1]))
    {
        --open;
    }
    --open;
    if (open < 0 || text[open] != '[')
    {
        return false;
    }
    UInt32 value = 0;
    for (SInt32 i = open + 1; i < length - 1; ++i)
    {
        value = value * 10u + static_cast<UInt32>(text[i] - '0');
    }
    index = static_cast<SInt32>(value);
    text = text.Mid(0, open);
    if (trimRest)
    {
        text = text.Trim();
    }
    return true;
}

void TrimStrings(Array<String>& strings)
{
    for (SInt32 i = 0; i < strings.GetCount(); ++i)
    {
        strings[i] = strings[i].Trim();
    }
}
} // namespace Util
} // namespace Vesk
