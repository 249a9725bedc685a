#include "engine/resource/entry_path.h"

#include "engine/base/paths.h"

#include <cstring>

namespace Vesk::Resource
{
Bool ResolveEntryPath(const String& folder, const String& name, String& path)
{
    const String slashed = Util::BackslashesToSlashes(name);
    if (slashed.GetLength() == 0 || slashed[0] == '/' || slashed.FindChar(':') >= 0 ||
        std::strlen(slashed.Begin()) != static_cast<UInt64>(slashed.GetLength()))
    {
        return false;
    }
    String relative;
    SInt32 start = 0;
    while (start <= slashed.GetLength())
    {
        SInt32 end = slashed.FindChar('/', start);
        if (end < 0)
        {
            end = slashed.GetLength();
        }
        const String part = slashed.Mid(start, end - start);
        if (part == "..")
        {
            return false;
        }
        if (part.GetLength() > 0 && !(part == "."))
        {
            relative = relative.GetLength() == 0 ? part : relative + "/" + part;
        }
        start = end + 1;
    }
    if (relative.GetLength() == 0)
    {
        return false;
    }
    path = folder.GetLength() == 0 ? relative : Util::JoinPaths(folder, relative);
    return true;
}
} // namespace Vesk::Resource
