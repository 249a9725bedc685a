#include "testing/scoped_environment.h"

#include <cstdlib>

namespace TestSupport
{
namespace
{
void Put(const std::string& name, const char* value)
{
    if (value != nullptr)
    {
        ::setenv(name.c_str(), value, 1);
    }
    else
    {
        ::unsetenv(name.c_str());
    }
}
} // namespace

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : mName(name)
{
    if (const char* previous = std::getenv(name))
    {
        mPrevious = previous;
    }
    Put(mName, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    Put(mName, mPrevious ? mPrevious->c_str() : nullptr);
}
} // namespace TestSupport
