#include "engine/base/paths.h"

#include "engine/base/array.h"
#include "engine/base/string_utils.h"

namespace Vesk
{
namespace Util
{
namespace
{
String ReplaceChar(const String& path, Char from, Char to)
{
    String result;
    const SInt32 length = path.GetLength();
    SInt32 start = 0;
    for (SInt32 i = 0; i < length; ++i)
    {
        if (path[i] == from)
        {
            result.Append(path.Begin() + start, i - start);
            result += to;
            start = i + 1;
        }
    }
    if (start == 0)
    {
        return path;
    }
    result.Append(path.Begin() + start, length - start);
    return result;
}

Bool IsParent(const String& segment)
{
    return segment.GetLength() == 2 && segment[0] == '.' && segment[1] == '.';
}

// The first component of an absolute path: empty for "/x", the drive "C:" for "C:/x".
Bool IsRootSegment(const String& segment)
{
    return segment.GetLength() == 0 || segment[segment.GetLength() - 1] == ':';
}

// The pieces of a normalised path. The root "/" is the one normalised path whose split leaves a trailing empty
// piece; it is the root alone, so "/a" seen from "/" is "a" and not "../a". A leading "." (which normalising
// keeps) names the current folder and is no folder level of its own: "a" seen from "." is "a", not "../a".
void SplitNormalPath(const String& normalPath, Array<String>& segments)
{
    SplitString(normalPath, '/', segments, true);
    if (segments.GetCount() == 2 && segments[0].GetLength() == 0 && segments[1].GetLength() == 0)
    {
        segments.RemoveItems(1, 1);
    }
    if (segments.GetCount() > 0 && segments[0] == ".")
    {
        segments.RemoveItems(0, 1);
    }
}
} // namespace

String BackslashesToSlashes(const String& path)
{
    return ReplaceChar(path, '\\', '/');
}

String SlashesToBackslashes(const String& path)
{
    return ReplaceChar(path, '/', '\\');
}

String NormalizePath(const String& path)
{
    Array<String> segments;
    SplitString(BackslashesToSlashes(path), '/', segments, true);
    if (segments.GetCount() == 0)
    {
        return String();
    }
    // The root of an absolute path is never removed, so it stays at index 0 of what is kept.
    const Bool absolute = IsRootSegment(segments[0]);
    Array<String> kept;
    kept.Add(segments[0]);
    for (SInt32 i = 1; i < segments.GetCount(); ++i)
    {
        const String& segment = segments[i];
        if (segment.GetLength() == 0 || segment == ".")
        {
            continue;
        }
        if (!IsParent(segment))
        {
            kept.Add(segment);
            continue;
        }
        const SInt32 last = kept.GetCount() - 1;
        if (last < 0 || IsParent(kept[last]))
        {
            kept.Add(segment);
        }
        else if (last == 0 && absolute)
        {
            // The root has no parent: "/../a" is "/a", not the relative "a".
            continue;
        }
        else if (last == 0 && kept[0] == ".")
        {
            // "." is the current folder, whose parent is "..": "./../a" is "../a", not "a".
            kept[0] = segment;
        }
        else
        {
            kept.RemoveItems(last, 1);
        }
    }
    if (kept.GetCount() == 1 && kept[0].GetLength() == 0)
    {
        return String("/");
    }
    return JoinStrings(kept, String("/"), true);
}

String JoinPaths(const String& first, const String& second)
{
    if (first.GetLength() == 0)
    {
        return second;
    }
    if (second.GetLength() == 0)
    {
        return first;
    }
    const Bool firstHasSlash = first[first.GetLength() - 1] == '/';
    const Bool secondHasSlash = second[0] == '/';
    if (firstHasSlash && secondHasSlash)
    {
        return first + second.Mid(1);
    }
    if (firstHasSlash || secondHasSlash)
    {
        return first + second;
    }
    String joined(first);
    joined += '/';
    joined.Append(second);
    return joined;
}

String ResolvePath(const String& path, const String& base)
{
    if (path.GetLength() > 0 && (path[0] == '/' || path[0] == '\\'))
    {
        return path;
    }
    if (path.FindChar(':', 0) >= 0)
    {
        return path;
    }
    return NormalizePath(JoinPaths(base, path));
}

String GetRelativePath(const String& path, const String& base)
{
    const SInt32 colon = path.FindChar(':', 0);
    const Bool hasDrive = colon >= 0;
    const String normalPath = NormalizePath(path);
    Array<String> pathSegments;
    Array<String> baseSegments;
    SplitNormalPath(normalPath, pathSegments);
    SplitNormalPath(NormalizePath(base), baseSegments);

    SInt32 common = 0;
    while (common < pathSegments.GetCount() && common < baseSegments.GetCount() &&
           pathSegments[common] == baseSegments[common])
    {
        ++common;
    }
    // A path from another drive, or an absolute path seen from a relative base, shares no root with the base:
    // it stays absolute, which resolves against any base to itself (joining it behind ".." gave "..//a").
    const Bool rooted = normalPath.GetLength() > 0 && normalPath[0] == '/';
    if ((hasDrive || rooted) && common == 0)
    {
        return normalPath;
    }
    Array<String> relative;
    for (SInt32 i = common; i < baseSegments.GetCount(); ++i)
    {
        relative.Add(String(".."));
    }
    for (SInt32 i = common; i < pathSegments.GetCount(); ++i)
    {
        relative.Add(pathSegments[i]);
    }
    return JoinStrings(relative, String("/"), true);
}

String GetFileName(const String& path)
{
    const SInt32 slash = path.ReverseFindChar('/', path.GetLength() - 1);
    return slash < 0 ? path : path.Mid(slash + 1);
}

String GetFilePath(const String& path)
{
    const SInt32 slash = path.ReverseFindChar('/', path.GetLength() - 1);
    return slash < 0 ? String() : path.Mid(0, slash);
}

String GetFileExtension(const String& path)
{
    const SInt32 dot = path.ReverseFindChar('.', path.GetLength() - 1);
    return dot < 0 ? String() : path.Mid(dot + 1);
}

String StripFileExtension(const String& path)
{
    const SInt32 dot = path.ReverseFindChar('.', path.GetLength() - 1);
    return dot < 0 ? path : path.Mid(0, dot);
}

String GetFileBaseName(const String& path)
{
    const SInt32 last = path.GetLength() - 1;
    const SInt32 slash = path.ReverseFindChar('/', last);
    const SInt32 dot = path.ReverseFindChar('.', last);
    if (slash < 0 && dot < 0)
    {
        return path;
    }
    if (slash < 0)
    {
        return path.Mid(0, dot);
    }
    if (dot < 0)
    {
        return path.Mid(slash + 1);
    }
    return dot < slash ? String() : path.Mid(slash + 1, dot - slash - 1);
}
} // namespace Util
} // namespace Vesk
