#include "platform/plog/severity.h"

#include <cstring>

namespace plog
{
namespace
{
struct SeverityName
{
    Severity severity;
    const char* shortName;
    const char* longName;
};

constexpr SeverityName kNames[] = {
    {none, "NONE", "none"}, {fatal, "FATAL", "fatal"}, {error, "ERROR", "error"},    {warning, "WARN", "warning"},
    {info, "INFO", "info"}, {debug, "DEBUG", "debug"}, {verbose, "VERB", "verbose"},
};
} // namespace

const char* SeverityToString(Severity severity)
{
    for (const SeverityName& name : kNames)
    {
        if (name.severity == severity)
        {
            return name.shortName;
        }
    }
    return "NONE";
}

Severity SeverityFromString(const char* text)
{
    if (text == nullptr)
    {
        return none;
    }
    for (const SeverityName& name : kNames)
    {
        if (std::strcmp(text, name.shortName) == 0 || std::strcmp(text, name.longName) == 0)
        {
            return name.severity;
        }
    }
    return none;
}
} // namespace plog
