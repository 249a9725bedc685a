// Severities of log records, most severe first; a logger set to a severity writes that level and the ones above.
#pragma once

namespace plog
{
enum Severity
{
    none = 0,
    fatal = 1,
    error = 2,
    warning = 3,
    info = 4,
    debug = 5,
    verbose = 6,
};

// The upper-case name written into a record ("FATAL", "ERROR", "WARN", "INFO", "DEBUG", "VERB", "NONE").
const char* SeverityToString(Severity severity);
// Accepts the names above and the full lower-case enumerator names; anything else gives none.
Severity SeverityFromString(const char* text);
} // namespace plog
