// Receivers of formatted records. The logger owns none of them; whoever adds an appender keeps it alive while it is
// attached.
#pragma once

#include "platform/plog/record.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace plog
{
class IAppender
{
public:
    virtual ~IAppender() = default;
    virtual void Write(const Record& record) = 0;
};

// Appends each record as a text line to a file, which is opened on the first record (so that a logger set up
// before its folder exists does not fail) and created when missing.
class FileAppender : public IAppender
{
public:
    explicit FileAppender(std::string path);
    ~FileAppender() override;
    FileAppender(const FileAppender&) = delete;
    FileAppender& operator=(const FileAppender&) = delete;

    void Write(const Record& record) override;
    const std::string& GetPath() const { return mPath; }

private:
    std::mutex mLock;
    std::string mPath;
    std::FILE* mFile = nullptr;
};

// Keeps the formatted lines in memory; for tests and for windows that show the recent records.
class MemoryAppender : public IAppender
{
public:
    void Write(const Record& record) override;
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex mLock;
    std::vector<std::string> mLines;
};
} // namespace plog
