// Shell wildcard matching in the BSD fnmatch form. Texts are walked with explicit ends, so patterns and texts may
// hold zero bytes without ending early.
#include "engine/base/key_index.h"
#include "engine/base/paths.h"

namespace Vesk
{
namespace Util
{
namespace
{
const SInt32 kDepthBudget = 64;

struct Cursor
{
    const Char* position;
    const Char* end;

    Bool AtEnd() const { return position >= end; }
    Char Peek() const { return position < end ? *position : 0; }
};

Char FoldCase(Char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

UInt8 AsByte(Char c)
{
    return static_cast<UInt8>(c);
}

enum class RangeResult
{
    Match,
    NoMatch,
    NotARange, // the '[' is an ordinary character
};

// Completes one member of a bracket expression whose first byte c has been read: an escaped character is taken
// literally, and an unescaped '/' makes the '[' an ordinary character. Match means the member was read.
RangeResult FinishMember(Cursor& p, Char& c, Bool escape, Bool fold)
{
    if (c == '\\' && escape)
    {
        if (p.AtEnd())
        {
            return RangeResult::NoMatch;
        }
        c = *p.position++;
    }
    else if (c == '/')
    {
        return RangeResult::NotARange;
    }
    if (fold)
    {
        c = FoldCase(c);
    }
    return RangeResult::Match;
}

// pattern points behind the '['. On a match it is moved behind the closing ']'.
RangeResult MatchRange(Cursor& pattern, Char test, UInt32 flags)
{
    Cursor p = pattern;
    const Bool escape = (flags & WILDCARD_NO_ESCAPE) == 0;
    const Bool fold = (flags & WILDCARD_CASE_FOLD) != 0;
    const Bool negate = !p.AtEnd() && (p.Peek() == '!' || p.Peek() == '^');
    if (negate)
    {
        ++p.position;
    }
    if (fold)
    {
        test = FoldCase(test);
    }
    Bool matched = false;
    // The first member is taken before the test for ']', so "[]a]" and "[!]a]" hold a ']'.
    Bool first = true;
    for (;;)
    {
        if (p.AtEnd())
        {
            return RangeResult::NoMatch;
        }
        Char c = *p.position++;
        if (c == ']' && !first)
        {
            break;
        }
        first = false;
        if (const RangeResult read = FinishMember(p, c, escape, fold); read != RangeResult::Match)
        {
            return read;
        }
        if (p.Peek() == '-' && p.position + 1 < p.end && p.position[1] != ']')
        {
            p.position += 1;
            Char high = *p.position++;
            if (const RangeResult read = FinishMember(p, high, escape, fold); read != RangeResult::Match)
            {
                return read;
            }
            if (AsByte(c) <= AsByte(test) && AsByte(test) <= AsByte(high))
            {
                matched = true;
            }
        }
        else if (c == test)
        {
            matched = true;
        }
    }
    if (matched == negate)
    {
        return RangeResult::NoMatch;
    }
    pattern = p;
    return RangeResult::Match;
}

// The places from which the rest of the pattern is known not to match the rest of the text. Without them a
// pattern with many stars tries every way of spreading the text over them, which grows exponentially with the
// number of stars. The pattern is consumed the same way whatever the text, so a pattern position is always
// reached with the same depth budget and flags, and a failure found there once holds for every later attempt.
class FailedPlaces
{
public:
    FailedPlaces(const Char* patternStart, const Char* textStart) : mPatternStart(patternStart), mTextStart(textStart)
    {
    }

    Bool Contains(const Cursor& pattern, const Cursor& text) const { return mPlaces.Find(Key(pattern, text)) >= 0; }
    void Add(const Cursor& pattern, const Cursor& text) { mPlaces.Add(Key(pattern, text)); }

private:
    UInt64 Key(const Cursor& pattern, const Cursor& text) const
    {
        return (static_cast<UInt64>(pattern.position - mPatternStart) << 32) |
               static_cast<UInt64>(text.position - mTextStart);
    }

    const Char* mPatternStart;
    const Char* mTextStart;
    KeyIndex<UInt64> mPlaces;
};

Bool Match(Cursor pattern, Cursor text, UInt32 flags, SInt32 depth, FailedPlaces& failed)
{
    if (depth <= 0)
    {
        return false;
    }
    const Char* const textStart = text.position;
    const Bool pathMode = (flags & WILDCARD_PATH_NAME) != 0;
    const Bool escape = (flags & WILDCARD_NO_ESCAPE) == 0;

    // A '.' that starts the text (or a path component in path mode) must be matched by a literal '.'.
    auto isHiddenPeriod = [&]()
    {
        return (flags & WILDCARD_LEADING_PERIOD) != 0 && text.Peek() == '.' && !text.AtEnd() &&
               (text.position == textStart || (pathMode && text.position[-1] == '/'));
    };

    for (;;)
    {
        if (pattern.AtEnd())
        {
            if ((flags & WILDCARD_LEADING_DIRECTORY) != 0 && !text.AtEnd() && text.Peek() == '/')
            {
                return true;
            }
            return text.AtEnd();
        }
        Char c = *pattern.position++;
        switch (c)
        {
        case '?':
            if (text.AtEnd() || (pathMode && text.Peek() == '/') || isHiddenPeriod())
            {
                return false;
            }
            ++text.position;
            continue;
        case '*':
        {
            while (!pattern.AtEnd() && pattern.Peek() == '*')
            {
                ++pattern.position;
            }
            if (isHiddenPeriod())
            {
                return false;
            }
            if (pattern.AtEnd())
            {
                if (!pathMode || (flags & WILDCARD_LEADING_DIRECTORY) != 0)
                {
                    return true;
                }
                for (const Char* p = text.position; p < text.end; ++p)
                {
                    if (*p == '/')
                    {
                        return false;
                    }
                }
                return true;
            }
            if (pathMode && pattern.Peek() == '/')
            {
                while (!text.AtEnd() && text.Peek() != '/')
                {
                    ++text.position;
                }
                if (text.AtEnd())
                {
                    return false;
                }
                continue;
            }
            const UInt32 innerFlags = flags & ~static_cast<UInt32>(WILDCARD_LEADING_PERIOD);
            while (!text.AtEnd())
            {
                if (!failed.Contains(pattern, text))
                {
                    if (Match(pattern, text, innerFlags, depth - 1, failed))
                    {
                        return true;
                    }
                    failed.Add(pattern, text);
                }
                if (pathMode && text.Peek() == '/')
                {
                    break;
                }
                ++text.position;
            }
            return false;
        }
        case '[':
        {
            if (text.AtEnd() || (pathMode && text.Peek() == '/') || isHiddenPeriod())
            {
                return false;
            }
            const RangeResult range = MatchRange(pattern, text.Peek(), flags);
            if (range == RangeResult::NoMatch)
            {
                return false;
            }
            if (range == RangeResult::Match)
            {
                ++text.position;
                continue;
            }
            break; // an ordinary '['
        }
        case '\\':
            if (escape && !pattern.AtEnd())
            {
                c = *pattern.position++;
            }
            break;
        default:
            break;
        }
        if (text.AtEnd())
        {
            return false;
        }
        const Char t = text.Peek();
        if (c != t && !((flags & WILDCARD_CASE_FOLD) != 0 && FoldCase(c) == FoldCase(t)))
        {
            return false;
        }
        ++text.position;
    }
}
} // namespace

Bool MatchWildcard(const String& pattern, const String& text, UInt32 flags)
{
    const Cursor patternCursor{pattern.Begin(), pattern.Begin() + pattern.GetLength()};
    const Cursor textCursor{text.Begin(), text.Begin() + text.GetLength()};
    FailedPlaces failed(patternCursor.position, textCursor.position);
    return Match(patternCursor, textCursor, flags, kDepthBudget, failed);
}

Bool HasWildcards(const String& text, UInt32 flags)
{
    const SInt32 length = text.GetLength();
    const auto isWildcard = [](Char c) { return c == '*' || c == '?' || c == '[' || c == ']'; };
    for (SInt32 i = 0; i < length; ++i)
    {
        const Char c = text[i];
        if ((flags & WILDCARD_NO_ESCAPE) == 0 && c == '\\')
        {
            if (i + 1 < length && isWildcard(text[i + 1]))
            {
                ++i;
            }
            continue;
        }
        if (isWildcard(c))
        {
            return true;
        }
    }
    return false;
}
} // namespace Util
} // namespace Vesk
