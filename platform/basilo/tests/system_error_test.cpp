#include "platform/basilo/system_error.h"
#include "platform/win32/win_system.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
TEST(SystemError, TheLastErrorsTextComesWithoutItsLineEnd)
{
    struct Case
    {
        const char* what;
        DWORD code;
        const char* text;
    };
    const Case cases[] = {
        {"a known code", ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {"a code the system does not know", 123456, "Unknown error 123456."},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 SetLastError(c.code);
                                 EXPECT_STREQ(GetLastSystemErrorString().GetString(), c.text);
                             });
}
} // namespace
