// Path texts and wildcard patterns come from package and graph descriptions, so the path functions and the
// matcher see arbitrary bytes. Besides crashes and over-reads this checks promises that hold for every input: a
// normalised path has only '/' separators and no empty or "." component behind its first, normalising twice changes
// nothing, and a pattern without wildcard characters matches exactly itself.
#include "engine/base/array.h"
#include "engine/base/paths.h"
#include "engine/base/string.h"
#include "engine/base/string_utils.h"

#include <cstdint>
#include <cstdlib>

using namespace Vesk;

namespace
{
void Check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

void CheckNormalised(const String& path)
{
    Check(path.FindChar('\\', 0) < 0);
    Array<String> segments;
    Util::SplitString(path, '/', segments, true);
    for (SInt32 i = 1; i < segments.GetCount(); ++i)
    {
        // "/" alone splits into two empty segments.
        Check(segments[i].GetLength() > 0 || path == "/");
        Check(!(segments[i] == "."));
    }
    Check(Util::NormalizePath(path) == path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The first byte picks the matcher flags; the rest splits at its first zero byte into pattern (or path) and
    // text (or base).
    const UInt32 flags = data[0] & 0x1Fu;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    size_t split = 0;
    while (split < length && bytes[split] != 0)
    {
        ++split;
    }
    const String first(bytes, SInt32(split));
    const String second(split < length ? bytes + split + 1 : bytes + length,
                        split < length ? SInt32(length - split - 1) : 0);

    CheckNormalised(Util::NormalizePath(first));
    Util::ResolvePath(first, second);
    Util::GetRelativePath(first, second);
    Util::JoinPaths(first, second);
    Util::GetFileBaseName(first);
    Util::GetFileExtension(first);
    Util::StripFileExtension(first);

    Util::MatchWildcard(first, second, flags);
    Util::HasWildcards(first, flags);
    if (!Util::HasWildcards(first, Util::WILDCARD_NO_ESCAPE))
    {
        Check(Util::MatchWildcard(first, first, Util::WILDCARD_NO_ESCAPE));
        Check(Util::MatchWildcard(first, second, Util::WILDCARD_NO_ESCAPE) == (first == second));
    }
    return 0;
}
