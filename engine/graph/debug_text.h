// Text output of the engine's diagnostics: a text to standard output and to the debugger at once (this platform
// has no debugger channel, so standard output carries both), a printf-style variant and a hex dump. The node tree
// dump prints its lines with PrintTextLine. The printers keep no state; concurrent calls may interleave.
#pragma once

#include "engine/base/c_runtime.h"
#include "engine/base/string.h"

namespace Vesk
{
class ConstData;
}

namespace Vesk::Util
{
Bool PrintText(const String& text);
// The text and a line end.
Bool PrintTextLine(const String& text);
// Formats into a text and prints it without adding a line end.
Bool PrintLine(const Char* format, ...) VESK_PRINTF_FORMAT(1, 2);
// Lines of bytesPerLine bytes: "%08x: " offset, "%02x " per byte (padded with blanks on a short last line), then
// the bytes 0x20..0x7F as themselves and others as ".". False, printing nothing, for 0 bytes per line.
Bool HexDump(const ConstData& data, UInt32 bytesPerLine);
} // namespace Vesk::Util
