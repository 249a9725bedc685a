// The engine's path texts and whole-file access. Engine paths use '/' on every platform; a text that starts with
// '/' (or '\') or holds ':' (a drive letter) counts as absolute. Path resolution here is generic: names taken from
// outside data are confined to their base folder by the readers that take them, not by these functions.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
namespace Util
{
String BackslashesToSlashes(const String& path);
String SlashesToBackslashes(const String& path);

// '\' becomes '/', empty and "." components go, ".." removes the component before it. A leading "/" or drive
// stays: ".." cannot climb above the root of an absolute path. A leading "." stays unless a ".." follows it,
// which then climbs above the current folder ("./../a" is "../a").
String NormalizePath(const String& path);
// Joins with exactly one '/' between the two; an empty part gives the other.
String JoinPaths(const String& first, const String& second);
// An absolute path is returned as it is; a relative one is joined to base and normalised.
String ResolvePath(const String& path, const String& base);
// The path relative to base ("../b/c"); a path on another drive, or an absolute one seen from a relative base,
// comes back normalised.
String GetRelativePath(const String& path, const String& base);

// Only '/' separates here, and the '.' searches do not stop at a '/': convert with BackslashesToSlashes or
// NormalizePath first.
String GetFileName(const String& path);
String GetFilePath(const String& path);
String GetFileExtension(const String& path);
String StripFileExtension(const String& path);
String GetFileBaseName(const String& path);

enum WildcardFlags : UInt32
{
    WILDCARD_NO_ESCAPE = 0x01,
    WILDCARD_PATH_NAME = 0x02,
    WILDCARD_LEADING_PERIOD = 0x04,
    WILDCARD_CASE_FOLD = 0x08,
    WILDCARD_LEADING_DIRECTORY = 0x10,
};

// Shell wildcard matching ('*', '?', '[...]', '\' escapes) in the BSD fnmatch form; true when the pattern matches
// the whole text.
Bool MatchWildcard(const String& pattern, const String& text, UInt32 flags);
Bool HasWildcards(const String& text, UInt32 flags);

// Reads the file (at most limit bytes when limit is not 0) into a new block that replaces the Data's. False, with
// the Data untouched, for a missing or empty file, a directory or a short read.
Bool ReadFileToData(const String& path, Data& data, UInt64 limit);
// Create or empty the file and write everything; true only when every byte was written.
Bool WriteStringToFile(const String& path, const String& text);
Bool WriteDataToFile(const String& path, const ConstData& data);
// True when the directory exists or, with create set, could be made (with its missing parents).
Bool EnsureDirectory(const String& path, Bool create);
} // namespace Util
} // namespace Vesk
