#include "platform/plog/logger.h"

#include <algorithm>
#include <utility>

namespace plog
{
Logger& Logger::Get()
{
    static Logger logger;
    return logger;
}

void Logger::AddAppender(IAppender* appender)
{
    if (appender == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> guard(mLock);
    if (std::find(mAppenders.begin(), mAppenders.end(), appender) == mAppenders.end())
    {
        mAppenders.push_back(appender);
    }
}

void Logger::RemoveAppender(IAppender* appender)
{
    std::lock_guard<std::mutex> guard(mLock);
    mAppenders.erase(std::remove(mAppenders.begin(), mAppenders.end(), appender), mAppenders.end());
}

void Logger::RemoveAllAppenders()
{
    std::lock_guard<std::mutex> guard(mLock);
    mAppenders.clear();
}

void Logger::SetTimeSource(TimeSource source)
{
    std::lock_guard<std::mutex> guard(mLock);
    mTimeSource = std::move(source);
}

Record::Clock::time_point Logger::Now() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mTimeSource ? mTimeSource() : Record::Clock::now();
}

void Logger::Write(const Record& record)
{
    if (!CheckSeverity(record.GetSeverity()))
    {
        return;
    }
    std::lock_guard<std::mutex> guard(mLock);
    for (IAppender* appender : mAppenders)
    {
        appender->Write(record);
    }
}
} // namespace plog
