#include "engine/base/error_output.h"

#include "engine/base/c_runtime.h"
#include "engine/base/standard_error_output.h"
#include "engine/base/string.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_scan.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Vesk::System
{
namespace
{
// The log file is opened once per name and kept open, so a line costs one write and no open. O_NOFOLLOW: the
// log may live in a shared folder, where a planted link must not redirect it.
class LogFile
{
public:
    void SetName(const String& name)
    {
        std::lock_guard<std::mutex> guard(mLock);
        Close();
        mName = name;
    }

    const String& GetName() const { return mName; }

    void AppendLine(const String& text)
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (mName.GetLength() == 0)
        {
            return;
        }
        if (mFile == nullptr)
        {
            Open();
        }
        if (mFile != nullptr)
        {
            std::fprintf(mFile, "%s\n", text.Begin());
            std::fflush(mFile);
        }
    }

private:
    void Open()
    {
        const int fd = ::open(mName.Begin(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
        {
            return;
        }
        mFile = ::fdopen(fd, "a");
        if (mFile == nullptr)
        {
            ::close(fd);
        }
    }

    void Close()
    {
        if (mFile != nullptr)
        {
            std::fclose(mFile);
            mFile = nullptr;
        }
    }

    std::mutex mLock;
    String mName;
    std::FILE* mFile = nullptr;
};

// Function-local statics: static initialisers of other units may report before this unit's globals exist.
LogFile& GetLogFile()
{
    static LogFile file;
    return file;
}

std::atomic<SInt32>& DebugLevel()
{
    static std::atomic<SInt32> level{1};
    return level;
}

std::atomic<UInt32>& SignatureFlags()
{
    static std::atomic<UInt32> flags{SIGNATURE_DEFAULT};
    return flags;
}

std::atomic<Bool>& StandardErrorOutput()
{
    static std::atomic<Bool> on{true};
    return on;
}

Bool IsNameChar(Char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '~';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && Util::IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && Util::IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

// The position of the first ':' of the last "::" outside angle brackets; npos when there is none or when a '<'
// closes no '>'.
std::string_view::size_type ReverseFindScope(std::string_view text)
{
    const SInt32 found = Util::FindLastScopeSeparator(text.data(), SInt32(text.size()));
    return found < 0 ? std::string_view::npos : std::string_view::size_type(found);
}

Bool IsKeyword(std::string_view word)
{
    return word == "virtual" || word == "static";
}

std::string_view::size_type FindBlank(std::string_view text)
{
    for (std::string_view::size_type i = 0; i < text.size(); ++i)
    {
        if (Util::IsBlank(text[i]))
        {
            return i;
        }
    }
    return std::string_view::npos;
}

String ToString(const std::string& text)
{
    return String(text.data(), SInt32(text.size()));
}

// The shortened form, or false when the signature cannot be parsed and must be kept whole.
Bool ShortenSignature(std::string_view signature, UInt32 flags, UInt32 line, std::string& result)
{
    const auto open = signature.find('(');
    const auto close = signature.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    {
        return false;
    }
    const std::string_view head = Trim(signature.substr(0, open));
    if (head.empty())
    {
        return false;
    }
    const std::string_view params =
        (flags & SIGNATURE_PARAMETERS) != 0 ? Trim(signature.substr(open + 1, close - open - 1)) : std::string_view();
    std::string tail;
    if ((flags & SIGNATURE_TAIL) != 0)
    {
        const std::string_view trimmed = Trim(signature.substr(close + 1));
        if (!trimmed.empty())
        {
            tail = " " + std::string(trimmed);
        }
    }

    // Walk back over the qualified name; template arguments may hold any character.
    std::string_view::size_type nameStart = 0;
    SInt32 depth = 0;
    for (std::string_view::size_type i = head.size(); i-- > 0;)
    {
        const Char c = head[i];
        if (c == '>')
        {
            ++depth;
        }
        else if (c == '<')
        {
            if (depth == 0)
            {
                return false;
            }
            --depth;
        }
        else if (depth == 0 && !IsNameChar(c))
        {
            nameStart = i + 1;
            break;
        }
    }
    if (nameStart == 0 && depth > 0)
    {
        return false;
    }

    std::string nameSpace;
    std::string className;
    std::string functionName;
    if ((flags & SIGNATURE_NAME) != 0)
    {
        const std::string_view name = head.substr(nameStart);
        const auto scope = ReverseFindScope(name);
        if (scope != std::string_view::npos)
        {
            functionName = name.substr(scope + 2);
            if ((flags & SIGNATURE_CLASS) != 0)
            {
                const std::string_view qualifier = name.substr(0, scope);
                const auto outerScope = ReverseFindScope(qualifier);
                if (outerScope != std::string_view::npos)
                {
                    if ((flags & SIGNATURE_NAMESPACE) != 0)
                    {
                        nameSpace = std::string(qualifier.substr(0, outerScope)) + "::";
                    }
                    className = qualifier.substr(outerScope + 2);
                }
                else
                {
                    className = qualifier;
                }
                className += "::";
            }
        }
        else
        {
            functionName = name;
        }
    }

    std::string_view prefix = Trim(head.substr(0, nameStart));
    std::string_view keyword;
    std::string_view callingConvention;
    const auto blank = FindBlank(prefix);
    if (blank != std::string_view::npos)
    {
        const std::string_view firstWord = Trim(prefix.substr(0, blank));
        if (IsKeyword(firstWord))
        {
            keyword = firstWord;
            prefix = Trim(prefix.substr(blank));
        }
    }
    else if (IsKeyword(prefix))
    {
        keyword = prefix;
        prefix = std::string_view();
    }
    else if (prefix.substr(0, 2) == "__")
    {
        callingConvention = prefix;
        prefix = std::string_view();
    }
    if (!prefix.empty())
    {
        const auto convention = prefix.rfind("__");
        if (convention != std::string_view::npos)
        {
            callingConvention = Trim(prefix.substr(convention));
            prefix = Trim(prefix.substr(0, convention));
        }
    }

    result.clear();
    if ((flags & SIGNATURE_KEYWORD) != 0 && !keyword.empty())
    {
        result.append(keyword).append(" ");
    }
    if ((flags & SIGNATURE_RETURN_TYPE) != 0 && !prefix.empty())
    {
        result.append(prefix).append(" ");
    }
    if ((flags & SIGNATURE_CALLING_CONVENTION) != 0 && !callingConvention.empty())
    {
        result.append(callingConvention).append(" ");
    }
    result.append(nameSpace).append(className).append(functionName);
    result.append("(").append(params).append(")").append(tail);
    if ((flags & SIGNATURE_LINE) != 0)
    {
        result.append(", line ").append(std::to_string(line));
    }
    return true;
}

enum class Channel
{
    Error,
    Debug
};

SInt32 VPrintLine(const Char* format, va_list arguments)
{
    const String text = VPrintToString(format, arguments);
    // One call, so that lines of two threads interleave only as whole lines.
    if (StandardErrorOutput().load())
    {
        std::fprintf(stderr, "%s\n", text.Begin());
    }
    return text.GetLength();
}

void VPrintReport(Channel channel, const Char* signature, UInt32 line, const Char* format, va_list arguments)
{
    const String prefix = FormatSignature(String(signature != nullptr ? signature : ""), line);
    // The caller's text is formatted on its own and then joined, so that a '%' in the signature (operator%)
    // is never read as a conversion.
    const String message = VPrintToString(format, arguments);
    const String text = PrintToString("%s: %s", prefix.Begin(), message.Begin());
    if (channel == Channel::Debug)
    {
        DebugPrint("%s", text.Begin());
    }
    else
    {
        ErrorPrint("%s", text.Begin());
    }
    GetLogFile().AppendLine(text);
}
} // namespace

void PrintError(const Char* signature, UInt32 line, const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    VPrintReport(Channel::Error, signature, line, format, arguments);
    va_end(arguments);
}

void PrintDebug(SInt32 level, const Char* signature, UInt32 line, const Char* format, ...)
{
    if (level > GetDebugLevel())
    {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    VPrintReport(Channel::Debug, signature, line, format, arguments);
    va_end(arguments);
}

void PrintErrorMessage(const Char* text)
{
    text = text != nullptr ? text : "";
    ErrorPrint("%s", text);
    GetLogFile().AppendLine(String(text));
}

void PrintDebugMessage(const Char* text)
{
    text = text != nullptr ? text : "";
    DebugPrint("%s", text);
    GetLogFile().AppendLine(String(text));
}

SInt32 ErrorPrint(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const SInt32 count = VPrintLine(format, arguments);
    va_end(arguments);
    return count;
}

SInt32 DebugPrint(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const SInt32 count = VPrintLine(format, arguments);
    va_end(arguments);
    return count;
}

String FormatSignature(const String& signature, UInt32 line)
{
    const UInt32 flags = GetSignatureFlags();
    std::string shortened;
    if (flags == SIGNATURE_UNCHANGED ||
        !ShortenSignature(std::string_view(signature.Begin(), UInt64(signature.GetLength())), flags, line, shortened))
    {
        return FormatSignatureLine(signature, line);
    }
    return ToString(shortened);
}

String FormatSignatureLine(const String& signature, UInt32 line)
{
    return PrintToString("%s, line %u", signature.Begin(), line);
}

void SetLogFileName(const String& name)
{
    GetLogFile().SetName(name);
}

const String& GetLogFileName()
{
    return GetLogFile().GetName();
}

void SetDebugLevel(SInt32 level)
{
    DebugLevel().store(level);
}

SInt32 GetDebugLevel()
{
    return DebugLevel().load();
}

void SetStandardErrorOutput(Bool on)
{
    StandardErrorOutput().store(on);
}

Bool GetStandardErrorOutput()
{
    return StandardErrorOutput().load();
}

void SetSignatureFlags(UInt32 flags)
{
    SignatureFlags().store(flags);
}

UInt32 GetSignatureFlags()
{
    return SignatureFlags().load();
}
} // namespace Vesk::System
