#include "platform/plog/txt_formatter.h"

#include <cstdio>
#include <ctime>

namespace plog
{
std::string TxtFormatter::Format(const Record& record)
{
    const auto time = record.GetTime();
    const std::time_t seconds = Record::Clock::to_time_t(time);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const int millis = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);

    char head[96];
    std::snprintf(head, sizeof(head), "%04d-%02d-%02d %02d:%02d:%02d.%03d %-5s [%llu] ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis,
                  SeverityToString(record.GetSeverity()), static_cast<unsigned long long>(record.GetTid()));
    std::string line(head);
    line += '[';
    line += record.GetFunc();
    line += '@';
    line += std::to_string(record.GetLine());
    line += "] ";
    line += record.GetMessage();
    line += '\n';
    return line;
}
} // namespace plog
