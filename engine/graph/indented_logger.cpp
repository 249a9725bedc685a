#include "engine/graph/indented_logger.h"

#include "engine/graph/debug_text.h"

#include <cstdarg>

namespace Vesk::Util
{
namespace
{
String Format(const Char* format, va_list arguments)
{
    return System::VPrintToString(format, arguments);
}
} // namespace

// The printf forms format once and hand over to their String twins.
#define VESK_LOGGER_FORMATTED(Name)                                                                                    \
    Bool IndentedLogger::Name(const Char* format, ...)                                                                 \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, format);                                                                                   \
        const String message = Format(format, arguments);                                                              \
        va_end(arguments);                                                                                             \
        return Name(message);                                                                                          \
    }
VESK_LOGGER_FORMATTED(BeginBlock)
VESK_LOGGER_FORMATTED(EndBlock)
VESK_LOGGER_FORMATTED(Info)
VESK_LOGGER_FORMATTED(Warning)
VESK_LOGGER_FORMATTED(Error)
#undef VESK_LOGGER_FORMATTED

IndentedLogger::IndentedLogger() = default;

IndentedLogger::IndentedLogger(const String& prefix) : mPrefix(prefix) {}

Bool IndentedLogger::BeginBlock(const String& message)
{
    if (mLevel >= 3)
    {
        Print(mInfoLabel, message);
    }
    return Indent();
}

Bool IndentedLogger::Indent()
{
    ++mDepth;
    RebuildIndent();
    return true;
}

Bool IndentedLogger::EndBlock(const String& message)
{
    if (!Unindent())
    {
        return false;
    }
    if (mLevel >= 3)
    {
        Print(mInfoLabel, message);
    }
    return true;
}

Bool IndentedLogger::Unindent()
{
    if (mDepth == 0)
    {
        return false;
    }
    --mDepth;
    RebuildIndent();
    return true;
}

Bool IndentedLogger::Info(const String& message)
{
    if (mLevel < 3)
    {
        return false;
    }
    Print(mInfoLabel, message);
    return true;
}

Bool IndentedLogger::Warning(const String& message)
{
    if (mLevel < 2)
    {
        return false;
    }
    Print(mWarningLabel, message);
    return true;
}

Bool IndentedLogger::Error(const String& message)
{
    if (mLevel < 0)
    {
        return false;
    }
    Print(mErrorLabel, message);
    return true;
}

Bool IndentedLogger::SetLevel(SInt32 level)
{
    if (level > 3)
    {
        return false;
    }
    mLevel = level;
    return true;
}

Bool IndentedLogger::SetIndentCharacter(Char character)
{
    mIndentCharacter = character;
    RebuildIndent();
    return true;
}

Bool IndentedLogger::SetIndentWidth(SInt32 width)
{
    mIndentWidth = width;
    RebuildIndent();
    return true;
}

Bool IndentedLogger::SetPrefix(const String& prefix)
{
    mPrefix = prefix;
    return true;
}

Bool IndentedLogger::SetInfoLabel(const String& label)
{
    mInfoLabel = label;
    return true;
}

Bool IndentedLogger::SetWarningLabel(const String& label)
{
    mWarningLabel = label;
    return true;
}

Bool IndentedLogger::SetErrorLabel(const String& label)
{
    mErrorLabel = label;
    return true;
}

void IndentedLogger::Print(const String& label, const String& message) const
{
    String line;
    if (mPrefix.GetLength() != 0)
    {
        line.Append(mPrefix).Append(" ");
    }
    line.Append(mIndent);
    if (label.GetLength() != 0)
    {
        line.Append(label).Append(" ");
    }
    line.Append(message);
    PrintTextLine(line);
}

void IndentedLogger::RebuildIndent()
{
    mIndent.Clear();
    if (mIndentWidth > 0)
    {
        mIndent.AppendFill(mIndentCharacter, mDepth * static_cast<UInt32>(mIndentWidth));
    }
}
} // namespace Vesk::Util
