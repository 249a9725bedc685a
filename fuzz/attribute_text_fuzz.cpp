// Attribute and description texts come from files: every parser of them must accept any bytes without crashing
// or reading past the text. The first byte picks the parser, the rest is the text.
#include "engine/base/error_output.h"
#include "engine/base/paths.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"

#include <cstddef>
#include <cstdint>

using namespace Vesk;

namespace
{
// Star runs make matching cost grow with the power of the star count; the matcher bounds its depth, not that
// breadth, so the fuzzer keeps to patterns of a few stars.
bool HasFewStars(const String& text)
{
    int stars = 0;
    for (SInt32 i = 0; i < text.GetLength(); ++i)
    {
        stars += text[i] == '*' ? 1 : 0;
    }
    return stars <= 4;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
    {
        return 0;
    }
    const UInt8 selector = data[0];
    const String text(reinterpret_cast<const Char*>(data + 1), static_cast<SInt32>(size - 1));
    switch (selector % 8)
    {
    case 0:
    {
        Color color(0, 0, 0, 0);
        Color::StringFormat format = Color::STRING_FORMAT_NONE;
        if (Util::StringToColor(text, color, format))
        {
            Util::ColorToString(color, format);
        }
        break;
    }
    case 1:
    {
        Double angle = 0.0;
        Bool unit = false;
        Util::StringToAngle(text, angle, unit);
        Bool flag = false;
        Util::StringToBool(text, flag);
        break;
    }
    case 2:
    {
        Array<Double> values;
        Util::StringToDoubleValues(text, ',', values);
        SInt32 block[8];
        Util::StringToSInt32Values(text, ' ', block, 8);
        break;
    }
    case 3:
    {
        Array<String> arguments;
        arguments.Add(String("x"));
        Util::ExpandPlaceholders(text, arguments);
        Util::IndentLines(text, static_cast<SInt32>(selector) - 128, true);
        break;
    }
    case 4:
    {
        String name(text);
        SInt32 number = 0;
        Util::StripIndexSuffix(name, number, true);
        Util::StripNumberSuffix(name, number, true);
        Util::FindLastScopeSeparator(text);
        Util::IsValidIdentifier(text);
        break;
    }
    case 5:
    {
        SInt32 position = 0;
        while (position != -1)
        {
            Util::GetNextLine(text, position);
        }
        position = 0;
        while (position != -1)
        {
            Util::GetNextWord(text, position);
        }
        break;
    }
    case 6:
    {
        Util::NormalizePath(text);
        Util::GetRelativePath(text, String("a/b"));
        Util::ResolvePath(text, String("base"));
        Util::GetFileBaseName(text);
        break;
    }
    default:
    {
        const SInt32 split = text.FindChar('\n', 0);
        if (split >= 0)
        {
            const String pattern = text.Mid(0, split);
            if (HasFewStars(pattern))
            {
                Util::MatchWildcard(pattern, text.Mid(split + 1), selector >> 3);
            }
        }
        Util::HasWildcards(text, selector >> 3);
        break;
    }
    }
    return 0;
}
