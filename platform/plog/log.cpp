#include "platform/plog/log.h"

#include <limits.h>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace Log
{
namespace
{
std::mutex gSetupLock;
std::string gLogDirectory;
std::unique_ptr<plog::FileAppender> gFileAppender;

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
    {
        return ".";
    }
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
} // namespace

const char* GetLogFileName()
{
    return "Kestrova.log";
}

std::string GetLogDirectory()
{
    std::lock_guard<std::mutex> guard(gSetupLock);
    return gLogDirectory.empty() ? ProgramFolder() : gLogDirectory;
}

void SetLogDirectory(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(gSetupLock);
    gLogDirectory = folder;
}

std::string GetLogFilePath()
{
    std::string folder = GetLogDirectory();
    if (!folder.empty() && folder.back() != '/')
    {
        folder += '/';
    }
    return folder + GetLogFileName();
}

void InitLogger(bool verbose)
{
    const std::string path = GetLogFilePath();
    {
        std::lock_guard<std::mutex> guard(gSetupLock);
        if (!gFileAppender || gFileAppender->GetPath() != path)
        {
            if (gFileAppender)
            {
                plog::Logger::Get().RemoveAppender(gFileAppender.get());
            }
            gFileAppender = std::make_unique<plog::FileAppender>(path);
            plog::Logger::Get().AddAppender(gFileAppender.get());
        }
    }
    SetSeverity(verbose ? plog::verbose : plog::info);
}

void SetSeverity(plog::Severity severity)
{
    plog::Logger::Get().SetMaxSeverity(severity);
}

void ShutdownLogger()
{
    std::lock_guard<std::mutex> guard(gSetupLock);
    if (gFileAppender)
    {
        plog::Logger::Get().RemoveAppender(gFileAppender.get());
        gFileAppender.reset();
    }
}
} // namespace Log
