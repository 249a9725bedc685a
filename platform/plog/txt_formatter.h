// Text form of a record, one line each:
//   "2026-03-01 14:05:09.042 INFO  [4711] [CKesApp::InitInstance@123] Kestrova started!\n"
// Local time with milliseconds, the severity padded to five characters, the thread id, the tag with the source line,
// and the message.
#pragma once

#include "platform/plog/record.h"

#include <string>

namespace plog
{
class TxtFormatter
{
public:
    static std::string Header() { return {}; }
    static std::string Format(const Record& record);
};
} // namespace plog
