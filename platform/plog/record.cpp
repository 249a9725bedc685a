#include "platform/plog/record.h"

#include "platform/plog/logger.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace plog
{
namespace
{
std::uint64_t CurrentThreadId()
{
    // The kernel's thread id is what other tools (top, gdb) show, so records can be matched to threads there.
    thread_local const std::uint64_t tid = static_cast<std::uint64_t>(::syscall(SYS_gettid));
    return tid;
}
} // namespace

Record::Record(Severity severity, const char* tag, std::size_t line, const char* file)
    : mSeverity(severity), mTime(Logger::Get().Now()), mTid(CurrentThreadId()), mTag(tag != nullptr ? tag : ""),
      mLine(line), mFile(file != nullptr ? file : "")
{
}

Record& Record::operator<<(const char* text)
{
    mMessage << (text != nullptr ? text : "(null)");
    return *this;
}
} // namespace plog
