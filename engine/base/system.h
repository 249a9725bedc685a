// Start-up and shutdown of the engine's system layer, and the engine's version text.
//
// The top-level factory calls Init before anything else of the engine runs and DeInit after everything is
// destroyed, both on the thread that creates and destroys it, while no engine thread exists. Init builds the
// version text once ("2019.2 Build 6945") from the engine version and the revision keyword; DeInit forgets the
// text but keeps the revision number and build tag, so a later Init rebuilds the same text.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class String;

namespace System
{
constexpr SInt32 kEngineVersionMajor = 2019;
constexpr SInt32 kEngineVersionMinor = 2;

// Builds the version text and starts the socket library. True when both succeed.
Bool Init();
// Stops the socket library, then empties the version text. Every Init is matched by one DeInit.
Bool DeInit();

// Empty before Init and after DeInit.
const String& GetVersionText();
// -1 until the revision keyword has been read, then the number it holds (0 when it holds none).
SInt32 GetRevisionNumber();
// "private" when the revision keyword marks a private build, else empty.
const String& GetBuildTag();

// How a revision keyword text such as "$Revision: 6945 $" reads: its first run of decimal digits is the
// revision (0 when there is none), and "PRIV" right after the digits marks a private build.
struct RevisionInfo
{
    SInt32 mRevision = 0;
    Bool mPrivate = false;
};
RevisionInfo ReadRevisionKeyword(const Char* keyword);
// "<major>.<minor> Build <revision>", followed by a blank and the tag when the tag is not empty.
String MakeVersionText(SInt32 revision, const String& buildTag);
} // namespace System
} // namespace Vesk
