// Logging of the application: the record macros and the set-up calls.
//
//   PLOG_INFO << "Kestrova started!";                    tag: the calling function's name
//   PLOG_VERBOSE_("CKesDoc::OnNewDocument") << "...";   tag: the given class and method
//   IF_PLOG(plog::verbose) { ... }                       runs only while verbose records are written
//
// A record's stream is evaluated only when its severity is written.
#pragma once

#include "platform/plog/logger.h"
#include "platform/plog/record.h"
#include "platform/plog/severity.h"

#include <string>

#define IF_PLOG(severity) if (::plog::Logger::Get().CheckSeverity(severity))

#define PLOG_TAGGED_(severity, tag)                                                                                    \
    if (!::plog::Logger::Get().CheckSeverity(severity))                                                                \
    {                                                                                                                  \
    }                                                                                                                  \
    else                                                                                                               \
        ::plog::Logger::Get() += ::plog::Record(severity, tag, __LINE__, __FILE__)

#define PLOG(severity) PLOG_TAGGED_(severity, __func__)
#define PLOG_(severity, tag) PLOG_TAGGED_(severity, tag)

#define PLOG_VERBOSE PLOG(::plog::verbose)
#define PLOG_DEBUG PLOG(::plog::debug)
#define PLOG_INFO PLOG(::plog::info)
#define PLOG_WARNING PLOG(::plog::warning)
#define PLOG_ERROR PLOG(::plog::error)
#define PLOG_FATAL PLOG(::plog::fatal)
#define PLOG_NONE PLOG(::plog::none)

#define PLOG_VERBOSE_(tag) PLOG_(::plog::verbose, tag)
#define PLOG_DEBUG_(tag) PLOG_(::plog::debug, tag)
#define PLOG_INFO_(tag) PLOG_(::plog::info, tag)
#define PLOG_WARNING_(tag) PLOG_(::plog::warning, tag)
#define PLOG_ERROR_(tag) PLOG_(::plog::error, tag)
#define PLOG_FATAL_(tag) PLOG_(::plog::fatal, tag)

#define PLOGV PLOG_VERBOSE
#define PLOGD PLOG_DEBUG
#define PLOGI PLOG_INFO
#define PLOGW PLOG_WARNING
#define PLOGE PLOG_ERROR
#define PLOGF PLOG_FATAL

#define LOG(severity) PLOG(severity)
#define LOG_VERBOSE PLOG_VERBOSE
#define LOG_DEBUG PLOG_DEBUG
#define LOG_INFO PLOG_INFO
#define LOG_WARNING PLOG_WARNING
#define LOG_ERROR PLOG_ERROR
#define LOG_FATAL PLOG_FATAL

namespace Log
{
// Name of the log file in the log folder; the start-up checks its size before the logger opens it.
const char* GetLogFileName();
// Folder of the log file: $XDG_STATE_HOME/kestrova (else ~/.local/state/kestrova) unless set (tests point it at a
// temporary folder); the logger makes it when it is missing.
std::string GetLogDirectory();
void SetLogDirectory(const std::string& folder);
// Full path of the log file.
std::string GetLogFilePath();

// Sets the logger up once: the log file in the log folder, severity verbose or info. A second call only changes
// the severity.
void InitLogger(bool verbose);
void SetSeverity(plog::Severity severity);
// Detaches the log file (tests, shutdown).
void ShutdownLogger();
} // namespace Log
