#include "engine/graph/debug_text.h"

#include "engine/base/data.h"

#include <cstdarg>
#include <cstdio>

namespace Vesk::Util
{
Bool PrintText(const String& text)
{
    std::fwrite(text.Begin(), 1, static_cast<std::size_t>(text.GetLength()), stdout);
    std::fflush(stdout);
    return true;
}

Bool PrintTextLine(const String& text)
{
    String line(text);
    line += '\n';
    return PrintText(line);
}

Bool PrintLine(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const String text = System::VPrintToString(format, arguments);
    va_end(arguments);
    return PrintText(text);
}

Bool HexDump(const ConstData& data, UInt32 bytesPerLine)
{
    const UInt8* bytes = data.GetData();
    const UInt64 count = data.GetByteSize();
    // A line length of 0 has no lines to break into.
    if (bytesPerLine == 0)
    {
        return false;
    }
    String hex;
    String characters;
    for (UInt64 i = 0; i < count; ++i)
    {
        if (i % bytesPerLine == 0)
        {
            hex.Append(System::PrintToString("%08llx: ", static_cast<unsigned long long>(i)));
        }
        hex.Append(System::PrintToString("%02x ", static_cast<unsigned>(bytes[i])));
        characters += (bytes[i] >= 0x20 && bytes[i] <= 0x7F) ? static_cast<Char>(bytes[i]) : '.';
        if ((i + 1) % bytesPerLine == 0)
        {
            PrintTextLine(hex + characters);
            hex.Clear();
            characters.Clear();
        }
    }
    if (count % bytesPerLine != 0)
    {
        hex.AppendFill(' ', static_cast<UInt32>(3 * (bytesPerLine - count % bytesPerLine)));
        PrintTextLine(hex + characters);
    }
    return true;
}
} // namespace Vesk::Util
