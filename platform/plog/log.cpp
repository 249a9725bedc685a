#include "platform/plog/log.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Log
{
namespace
{
std::mutex gSetupLock;
std::string gLogDirectory;
std::unique_ptr<plog::FileAppender> gFileAppender;

// The user's folder for the program's state: $XDG_STATE_HOME/kestrova, else ~/.local/state/kestrova (never the
// program folder, which an installation may not let its users write).
std::string StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG path is invalid and ignored, as the base directory rules say.
    if (state != nullptr && state[0] == '/')
    {
        base = state;
    }
    else
    {
        base = std::string(home != nullptr && home[0] != '\0' ? home : ".") + "/.local/state";
    }
    while (base.size() > 1 && base.back() == '/')
    {
        base.pop_back();
    }
    return base + "/kestrova";
}
} // namespace

const char* GetLogFileName()
{
    return "Kestrova.log";
}

std::string GetLogDirectory()
{
    std::lock_guard<std::mutex> guard(gSetupLock);
    return gLogDirectory.empty() ? StateFolder() : gLogDirectory;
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
        std::error_code error;
        std::filesystem::create_directories(GetLogDirectory(), error);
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
