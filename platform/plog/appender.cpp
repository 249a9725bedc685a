#include "platform/plog/appender.h"

#include "platform/plog/txt_formatter.h"

#include <utility>

namespace plog
{
FileAppender::FileAppender(std::string path) : mPath(std::move(path)) {}

FileAppender::~FileAppender()
{
    if (mFile != nullptr)
    {
        std::fclose(mFile);
    }
}

void FileAppender::Write(const Record& record)
{
    const std::string line = TxtFormatter::Format(record);
    std::lock_guard<std::mutex> guard(mLock);
    if (mFile == nullptr)
    {
        // "e": close-on-exec, so programs the application starts do not inherit the log.
        mFile = std::fopen(mPath.c_str(), "abe");
        if (mFile == nullptr)
        {
            return;
        }
    }
    std::fwrite(line.data(), 1, line.size(), mFile);
    // Flushed per record: the log is read after crashes, when a buffered tail would be lost.
    std::fflush(mFile);
}

void MemoryAppender::Write(const Record& record)
{
    std::string line = TxtFormatter::Format(record);
    std::lock_guard<std::mutex> guard(mLock);
    mLines.push_back(std::move(line));
}

std::vector<std::string> MemoryAppender::Lines() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mLines;
}

void MemoryAppender::Clear()
{
    std::lock_guard<std::mutex> guard(mLock);
    mLines.clear();
}
} // namespace plog
