// Linked into every test binary (kes_add_gtest). A test skips when a real part it starts is missing on the machine
// (an EGL device, a locale, a program of scripts/install-deps.sh): a developer without it still runs the rest. In CI
// (CI=true) and in ./test (KES_REQUIRE_REAL_PARTS=1) a skip is a failure instead, with one line that names what is
// missing, so that a machine without the part cannot pass the run by skipping the tests that need it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
bool IsSet(const char* name, const char* value)
{
    const char* actual = std::getenv(name);
    return actual != nullptr && std::strcmp(actual, value) == 0;
}

// The skip's message on one line.
std::string SkipReason(const testing::TestResult& result)
{
    for (int i = 0; i < result.total_part_count(); ++i)
    {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.skipped())
        {
            std::string message = part.message();
            while (!message.empty() && message.back() == '\n')
            {
                message.pop_back();
            }
            for (char& c : message)
            {
                c = c == '\n' ? ' ' : c;
            }
            return message;
        }
    }
    return "";
}

class RequiredParts : public testing::EmptyTestEventListener
{
    // Called while the test is still the current one, so the failure is the test's own: it is reported, counted and
    // written to the XML results like any other.
    void OnTestEnd(const testing::TestInfo& info) override
    {
        const testing::TestResult& result = *info.result();
        if (result.Skipped())
        {
            ADD_FAILURE() << "missing real part (skipping is not allowed under CI=true or KES_REQUIRE_REAL_PARTS=1): "
                          << SkipReason(result);
        }
    }
};

const bool kRequired = []
{
    if (IsSet("CI", "true") || IsSet("KES_REQUIRE_REAL_PARTS", "1"))
    {
        testing::UnitTest::GetInstance()->listeners().Append(new RequiredParts);
    }
    return true;
}();
} // namespace
