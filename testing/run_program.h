// Runs a program found on PATH with an argument vector (never through a shell) and waits for it: for tests that
// make their fixtures or their reference results with a program of the system (sox, ...).
#pragma once

#include <string>
#include <vector>

namespace TestSupport
{
// arguments[0] is the program. Its standard output and error go to /dev/null. The exit status, or -1 when the
// program could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& arguments);
// The same, with what the program wrote to its standard error in `errors` (for checkers such as xmllint, which
// report what they find there and still exit with 0).
int RunProgram(const std::vector<std::string>& arguments, std::string& errors);
// The strings' characters as an argument or environment vector for the exec and spawn functions: one pointer a
// string and a null pointer last. The pointers stay valid while `strings` is not changed.
std::vector<char*> NullTerminatedPointers(std::vector<std::string>& strings);
} // namespace TestSupport
