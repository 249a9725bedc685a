#include "engine/base/system.h"

#include "engine/base/c_runtime.h"
#include "engine/base/string.h"
#include "engine/base/text_scan.h"

namespace Vesk::System
{
namespace
{
// The source control system of the original build filled in this keyword; ours does not, so it stays a constant
// of the same form.
constexpr const Char* kRevisionKeyword = "$Revision: 6945 $";

struct VersionState
{
    String mText;
    SInt32 mRevision = -1;
    String mBuildTag;
    // Socket start-ups not yet matched by a clean-up. This platform's sockets need no start-up; the count keeps
    // the Init/DeInit pairing that the engine relies on.
    SInt32 mSocketStartups = 0;
};

VersionState& GetState()
{
    static VersionState state;
    return state;
}

void BuildVersionText(VersionState& state)
{
    if (state.mText.GetLength() != 0)
    {
        return;
    }
    if (state.mRevision == -1)
    {
        const RevisionInfo info = ReadRevisionKeyword(kRevisionKeyword);
        state.mRevision = info.mRevision;
        if (info.mPrivate)
        {
            state.mBuildTag = String("private");
        }
    }
    state.mText = MakeVersionText(state.mRevision, state.mBuildTag);
}
} // namespace

RevisionInfo ReadRevisionKeyword(const Char* keyword)
{
    RevisionInfo info;
    const Char* digits = keyword;
    while (*digits != '\0' && !Util::IsAsciiDigit(*digits))
    {
        ++digits;
    }
    if (*digits == '\0')
    {
        return info;
    }
    SInt64 revision = 0;
    const Char* end = digits;
    for (; Util::IsAsciiDigit(*end); ++end)
    {
        // Saturates instead of overflowing on a keyword with absurdly many digits.
        if (revision < 0x7FFFFFFF)
        {
            revision = revision * 10 + (*end - '0');
        }
    }
    info.mRevision = revision > 0x7FFFFFFF ? 0x7FFFFFFF : SInt32(revision);
    info.mPrivate = end[0] == 'P' && end[1] == 'R' && end[2] == 'I' && end[3] == 'V';
    return info;
}

String MakeVersionText(SInt32 revision, const String& buildTag)
{
    if (buildTag.GetLength() == 0)
    {
        return PrintToString("%d.%d Build %d", kEngineVersionMajor, kEngineVersionMinor, revision);
    }
    return PrintToString("%d.%d Build %d %s", kEngineVersionMajor, kEngineVersionMinor, revision, buildTag.Begin());
}

Bool Init()
{
    VersionState& state = GetState();
    BuildVersionText(state);
    ++state.mSocketStartups;
    return true;
}

Bool DeInit()
{
    VersionState& state = GetState();
    if (state.mSocketStartups > 0)
    {
        --state.mSocketStartups;
    }
    state.mText = String();
    return true;
}

const String& GetVersionText()
{
    return GetState().mText;
}

SInt32 GetRevisionNumber()
{
    return GetState().mRevision;
}

const String& GetBuildTag()
{
    return GetState().mBuildTag;
}
} // namespace Vesk::System
