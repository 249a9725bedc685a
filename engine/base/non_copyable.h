// Base of the engine classes that own something no copy may share (an OS thread, a stream, a socket): copying
// and copy assignment are removed once here instead of in every such class.
#pragma once

namespace Vesk
{
class NonCopyable
{
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};
} // namespace Vesk
