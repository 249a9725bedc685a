#include "platform/plog/log.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>

namespace
{
class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        plog::Logger::Get().AddAppender(&mSink);
        // 2026-03-01 14:05:09.042 UTC
        plog::Logger::Get().SetTimeSource(
            [] { return plog::Record::Clock::time_point(std::chrono::milliseconds(1772373909042LL)); });
    }
    void TearDown() override
    {
        plog::Logger::Get().RemoveAppender(&mSink);
        plog::Logger::Get().SetTimeSource({});
        Log::SetSeverity(plog::none);
    }
    plog::MemoryAppender mSink;
};

int gEvaluations = 0;
int Counted()
{
    return ++gEvaluations;
}

TEST_F(LogTest, SeverityFiltersRecordsAndSkipsTheirStream)
{
    struct Case
    {
        plog::Severity max;
        int expectedLines; // of the six records fatal .. verbose
    };
    const Case cases[] = {{plog::none, 0}, {plog::fatal, 1}, {plog::error, 2},  {plog::warning, 3},
                          {plog::info, 4}, {plog::debug, 5}, {plog::verbose, 6}};
    for (const Case& c : cases)
    {
        mSink.Clear();
        gEvaluations = 0;
        Log::SetSeverity(c.max);
        PLOG_FATAL << Counted();
        PLOG_ERROR << Counted();
        PLOG_WARNING << Counted();
        PLOG_INFO << Counted();
        PLOG_DEBUG << Counted();
        PLOG_VERBOSE << Counted();
        PLOG_NONE << Counted();
        EXPECT_EQ(static_cast<int>(mSink.Lines().size()), c.expectedLines) << plog::SeverityToString(c.max);
        EXPECT_EQ(gEvaluations, c.expectedLines) << "filtered records must not evaluate their stream";
    }
}

TEST_F(LogTest, RecordCarriesTimeSeverityThreadTagAndMessage)
{
    Log::SetSeverity(plog::verbose);
    PLOG_INFO_("CKesApp::InitInstance") << "Kestrova"
                                        << " started! " << 42 << ' ' << 1.5;
    const char* nullText = nullptr;
    LOG_ERROR << nullText;
    const auto lines = mSink.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const std::regex tagged(
        R"(2026-03-01 14:05:09\.042 INFO  \[[0-9]+\] \[CKesApp::InitInstance@[0-9]+\] Kestrova started! 42 1\.5\n)");
    EXPECT_TRUE(std::regex_match(lines[0], tagged)) << lines[0];
    const std::regex untagged(R"(.* ERROR \[[0-9]+\] \[TestBody@[0-9]+\] \(null\)\n)");
    EXPECT_TRUE(std::regex_match(lines[1], untagged)) << lines[1];
}

TEST_F(LogTest, IfPlogGuardsWorkOnlyForWrittenSeverities)
{
    int ran = 0;
    Log::SetSeverity(plog::info);
    IF_PLOG(plog::verbose)
    {
        ++ran;
    }
    IF_PLOG(plog::info)
    {
        ++ran;
    }
    IF_PLOG(plog::none)
    {
        ++ran;
    }
    EXPECT_EQ(ran, 1);
}

TEST_F(LogTest, SeverityNamesRoundTrip)
{
    for (plog::Severity s :
         {plog::none, plog::fatal, plog::error, plog::warning, plog::info, plog::debug, plog::verbose})
    {
        EXPECT_EQ(plog::SeverityFromString(plog::SeverityToString(s)), s);
    }
    EXPECT_EQ(plog::SeverityFromString("warning"), plog::warning);
    EXPECT_EQ(plog::SeverityFromString("loud"), plog::none);
    EXPECT_EQ(plog::SeverityFromString(nullptr), plog::none);
}

TEST_F(LogTest, InitLoggerAppendsToTheLogFileAndSwitchesVerbosity)
{
    const TestSupport::TemporaryFolder folder("plog-test");
    Log::SetLogDirectory(folder.Path());
    EXPECT_EQ(Log::GetLogFilePath(), folder.Path(Log::GetLogFileName()));

    Log::InitLogger(false);
    PLOG_VERBOSE << "hidden";
    PLOG_INFO << "first";
    Log::InitLogger(true); // a second set-up must not attach the file twice
    PLOG_VERBOSE << "second";
    Log::ShutdownLogger();
    PLOG_INFO << "after shutdown";

    const std::string text = TestSupport::ReadWholeFile(Log::GetLogFilePath());
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_NE(text.find("INFO  "), std::string::npos);
    EXPECT_EQ(text.find("first"), text.rfind("first"));
    EXPECT_NE(text.find("VERB  "), std::string::npos);
    EXPECT_NE(text.find("second"), std::string::npos);
    EXPECT_EQ(text.find("after shutdown"), std::string::npos);

    Log::SetLogDirectory({});
}

// Unless pointed elsewhere the log lies in the user's state folder (never beside the program, which a read-only
// installation cannot write), made when the logger starts.
TEST_F(LogTest, TheLogLiesInTheUsersStateFolder)
{
    const TestSupport::TemporaryFolder folder("plog-state");
    const TestSupport::ScopedEnvironment home("HOME", folder.Path("home"));
    struct Case
    {
        const char* what;
        const char* state; // $XDG_STATE_HOME, null when unset
        std::string expected;
    };
    const std::string state = folder.Path("state");
    const Case cases[] = {
        {"$XDG_STATE_HOME", state.c_str(), state + "/kestrova/Kestrova.log"},
        {"unset: the home folder's", nullptr, folder.Path("home") + "/.local/state/kestrova/Kestrova.log"},
        {"a relative path is ignored", "relative/state", folder.Path("home") + "/.local/state/kestrova/Kestrova.log"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TestSupport::ScopedEnvironment variable("XDG_STATE_HOME", c.state);
        EXPECT_EQ(Log::GetLogFilePath(), c.expected);
    }
    const TestSupport::ScopedEnvironment variable("XDG_STATE_HOME", state);
    Log::InitLogger(false);
    PLOG_INFO << "in the state folder";
    Log::ShutdownLogger();
    EXPECT_NE(TestSupport::ReadWholeFile(state + "/kestrova/Kestrova.log").find("in the state folder"),
              std::string::npos);
}
} // namespace
