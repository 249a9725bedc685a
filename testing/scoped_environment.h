// A process environment variable set (or removed, for a null value) for the life of the object; the previous value
// comes back afterwards. Tests that point the program's folders ($TMPDIR, $XDG_CONFIG_HOME, ...) at a temporary
// folder use it so that the next test finds the process as it was.
#pragma once

#include <optional>
#include <string>

namespace TestSupport
{
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value);
    ScopedEnvironment(const char* name, const std::string& value) : ScopedEnvironment(name, value.c_str()) {}
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string mName;
    std::optional<std::string> mPrevious;
};
} // namespace TestSupport
