#include "engine/base/assert.h"

#include <cstdio>
#include <cstdlib>

namespace Vesk::System
{
void AssertionFailed(const char* condition, const char* file, int line, const char* function)
{
    std::fprintf(stderr, "%s:%d: %s: assertion failed: %s\n", file, line, function, condition);
    std::fflush(stderr);
    std::abort();
}
} // namespace Vesk::System
