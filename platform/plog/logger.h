// The process-wide logger: a maximum severity and a list of appenders. Records above the maximum severity are not
// even formatted (the macros test first), so verbose records cost nothing when verbose logging is off.
#pragma once

#include "platform/plog/appender.h"
#include "platform/plog/severity.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace plog
{
class Logger
{
public:
    using TimeSource = std::function<Record::Clock::time_point()>;

    static Logger& Get();

    Severity GetMaxSeverity() const { return mMaxSeverity.load(std::memory_order_relaxed); }
    void SetMaxSeverity(Severity severity) { mMaxSeverity.store(severity, std::memory_order_relaxed); }
    bool CheckSeverity(Severity severity) const { return severity != none && severity <= GetMaxSeverity(); }

    void AddAppender(IAppender* appender);
    void RemoveAppender(IAppender* appender);
    void RemoveAllAppenders();

    // Records take their time from here: the system clock unless a test sets another source (empty: back to the
    // system clock).
    void SetTimeSource(TimeSource source);
    Record::Clock::time_point Now() const;

    // Hands a record to every appender; records written from several threads do not interleave.
    void Write(const Record& record);
    // Lets the record macros end in a statement of the form "logger += record".
    void operator+=(const Record& record) { Write(record); }

private:
    Logger() = default;

    std::atomic<Severity> mMaxSeverity{none};
    mutable std::mutex mLock;
    std::vector<IAppender*> mAppenders;
    TimeSource mTimeSource;
};
} // namespace plog
