// One log record as the record macros collect it: severity, time, thread, the tag of the function that wrote it
// and the message text streamed into it.
#pragma once

#include "platform/plog/severity.h"

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>

namespace plog
{
class Record
{
public:
    using Clock = std::chrono::system_clock;

    Record(Severity severity, const char* tag, std::size_t line, const char* file);

    template <class T> Record& operator<<(const T& value)
    {
        mMessage << value;
        return *this;
    }
    // Null text pointers are written as "(null)" rather than crashing the stream.
    Record& operator<<(const char* text);
    Record& operator<<(char* text) { return *this << static_cast<const char*>(text); }

    Severity GetSeverity() const { return mSeverity; }
    Clock::time_point GetTime() const { return mTime; }
    std::uint64_t GetTid() const { return mTid; }
    const char* GetFunc() const { return mTag; }
    std::size_t GetLine() const { return mLine; }
    const char* GetFile() const { return mFile; }
    std::string GetMessage() const { return mMessage.str(); }

private:
    Severity mSeverity;
    Clock::time_point mTime;
    std::uint64_t mTid;
    const char* mTag;
    std::size_t mLine;
    const char* mFile;
    std::ostringstream mMessage;
};
} // namespace plog
