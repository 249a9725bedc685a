#include "app/dialogs/update_check.h"

#include "app/dialogs/tests/local_http_server.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/plog/log.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_system.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/recording_launcher.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
using namespace KesUpdate;

using TestSupport::RecordingLauncher;

std::string Description(const std::string& version)
{
    return "<?xml version=\"1.0\"?>\n<item><title>Kestrova</title><version>" + version + "</version></item>\n";
}

class UpdateCheckTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Log::SetLogDirectory(mFolder.Path());
        Log::InitLogger(true);
        KesWin32::SetProcessLauncher(&mLauncher);
        KesWin32::SetDocumentOpener("/usr/bin/browser");
        TestSupport::ResetQuestions();
        mSaved = Site();
        Site().host = mServer.Host();
        Site().timeoutMs = 300;
        KesCfg.mUseProxy = false;
        KesCfg.mUseProxyPassword = false;
    }
    void TearDown() override
    {
        Site() = mSaved;
        KesWin32::SetProcessLauncher(nullptr);
        Log::ShutdownLogger();
    }
    static std::vector<std::string> Boxes() { return TestSupport::TakeMessageBoxTexts(); }
    bool Logged(const std::string& text)
    {
        return TestSupport::ReadWholeFile(Log::GetLogFilePath()).find(text) != std::string::npos;
    }

    TestSupport::TemporaryFolder mFolder{"update-check"};
    TestSupport::ScopedEnvironment mTmpDir{"TMPDIR", mFolder.Path()};
    LocalHttpServer mServer;
    RecordingLauncher mLauncher;
    UpdateSite mSaved;
};

constexpr const char* kNoUpdate = "Kein neues Update Verf\xC3\xBCgbar";
constexpr const char* kNoConnection = "Keine Verbindung mit dem Internet m\xC3\xB6glich";

TEST(UpdateVersionText, ComparesYearMonthAndDayAsNumbers)
{
    struct Case
    {
        const char* what;
        const char* published;
        bool newer;
    };
    const Case cases[] = {
        {"a later day with more digits", "2023.11.10", true},
        {"the same version", "2023.11.3", false},
        {"a missing day counts as 0", "2023.11", false},
        {"a later year alone", "2024", true},
        {"an earlier month", "2023.10.30", false},
        {"runs of dots are one separator", "2023..12...1", true},
        {"no version at all", "", false},
    };
    const TestSupport::TemporaryFolder folder("update-versions");
    const TestSupport::ScopedEnvironment tmpDir("TMPDIR", folder.Path());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::ofstream(DownloadPath().GetString()) << Description(c.published);
        EXPECT_EQ(IsUpdateNewer({2023, 11, 3}), c.newer);
        EXPECT_FALSE(IsExistingFile(DownloadPath())) << "the description is deleted after it was read";
    }
}

TEST(UpdateVersionText, BuildDateGivesTheProgramsVersion)
{
    EXPECT_EQ(ParseBuildDate("Nov  3 2023"), (Version{2023, 11, 3}));
    EXPECT_EQ(ParseBuildDate("Jan 31 2024"), (Version{2024, 1, 31}));
    EXPECT_EQ(FormatVersion(FormatBuildVersion()), "2023.11.3");
    EXPECT_EQ(ParseVersion("2023.11.3.7"), (Version{2023, 11, 3}));
}

TEST_F(UpdateCheckTest, NewerVersionIsAnnouncedAndOnlyTheDownloadPageOpens)
{
    mServer.Answer("/update23.xml", LocalHttpServer::Ok(Description("2023.11.10")));
    EXPECT_TRUE(UpdateVersion(false));
    EXPECT_EQ(mServer.Requests(), std::vector<std::string>{"/update23.xml"});
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("neue Version"), std::string::npos);
    // The browser gets the page as its one argument; nothing downloaded is started.
    ASSERT_EQ(mLauncher.mStarted.size(), 1u);
    EXPECT_EQ(mLauncher.mStarted[0], (std::vector<std::string>{"/usr/bin/browser", Site().downloadPage}));
    EXPECT_TRUE(Logged("Checking online for new Kestro update! Manual check: 0"));
    EXPECT_TRUE(Logged("New Update is available."));
    EXPECT_FALSE(IsExistingFile(DownloadPath()));
}

TEST_F(UpdateCheckTest, SameVersionTellsOnlyAManualCheck)
{
    mServer.Answer("/update23.xml", LocalHttpServer::Ok(Description("2023.11.3")));
    EXPECT_FALSE(UpdateVersion(false));
    EXPECT_TRUE(Boxes().empty()) << "the weekly check stays silent";
    EXPECT_FALSE(UpdateVersion(true));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoUpdate});
    EXPECT_TRUE(mLauncher.mStarted.empty());
    EXPECT_TRUE(Logged("No newer version than 2023.11.3 was found."));
}

TEST_F(UpdateCheckTest, BrokenAnswersAreNoNewerVersion)
{
    struct Case
    {
        const char* what;
        std::string response;
    };
    const Case cases[] = {
        {"an error page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found"},
        {"no XML", LocalHttpServer::Ok("<item><version>2099.1.1</vers")},
        {"no version element", LocalHttpServer::Ok("<item><title>2099.1.1</title></item>")},
        {"a 307 is not followed", LocalHttpServer::Redirect(307, "http://" + mServer.Host() + "/elsewhere.xml")},
        // The first request goes over plain HTTP: whoever answers it must not fill the memory.
        {"an answer longer than a description may be",
         LocalHttpServer::Ok("<item><version>2099.1.1</version><!--" + std::string(64 * 1024, '-') + "--></item>")},
    };
    Site().maxDescriptionBytes = 16 * 1024;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mServer.Answer("/update23.xml", c.response);
        EXPECT_FALSE(UpdateVersion(true));
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNoUpdate});
    }
    EXPECT_TRUE(mLauncher.mStarted.empty());
    EXPECT_TRUE(Logged("The update description is no XML"));
    EXPECT_TRUE(Logged("is larger than 16384 bytes; it is no update description."));
}

TEST_F(UpdateCheckTest, RedirectIsFollowedOverHttps)
{
    mServer.Answer("/update23.xml", LocalHttpServer::Redirect(302, "http://" + mServer.Host() + "/moved/update23.xml"));
    EXPECT_FALSE(UpdateVersion(true));
    // The second request went to the new place over TLS; the plain test server cannot answer it.
    EXPECT_EQ(mServer.Requests(), (std::vector<std::string>{"/update23.xml", "TLS"}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoConnection, kNoUpdate}));
    EXPECT_TRUE(Logged("Redirected to " + mServer.Host() + "/moved/update23.xml (HTTPS)."));
    EXPECT_TRUE(mLauncher.mStarted.empty());
}

TEST_F(UpdateCheckTest, SilentServerTimesOutWithinTheBound)
{
    // No answer is registered: the server takes the request and never answers.
    EXPECT_FALSE(UpdateVersion(true));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoConnection, kNoUpdate}));
    EXPECT_TRUE(Logged("No answer from http://" + mServer.Host() + "/update23.xml"));
    EXPECT_TRUE(mLauncher.mStarted.empty());
}

TEST_F(UpdateCheckTest, WeeklyCheckRunsOnlyAfterSevenDays)
{
    mServer.Answer("/update23.xml", LocalHttpServer::Ok(Description("2023.11.3")));
    // "LastCheck" keeps the seconds in 32 bits, as the settings file always did; after 2038 they run on past the
    // largest such number.
    const long long turn = 1LL << 31;
    auto stored = [](long long seconds) { return static_cast<int>(static_cast<std::uint32_t>(seconds)); };
    struct Case
    {
        const char* what;
        long long now;
        int autoUpdate;
        long long lastCheck;
        bool checks;
    };
    const Case cases[] = {
        {"exactly seven days ago", 1700000000, 1, 1700000000 - 604800, false},
        {"one second more", 1700000000, 1, 1700000000 - 604801, true},
        {"switched off", 1700000000, 0, 0, false},
        {"eight days ago, across the 2038 turn", turn + 86400, 1, turn + 86400 - 8 * 86400, true},
        {"a day ago, both after the turn", turn + 8 * 86400, 1, turn + 7 * 86400, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        KesCfg.mAutoUpdate = c.autoUpdate;
        KesCfg.mLastCheck = stored(c.lastCheck);
        const size_t before = mServer.Requests().size();
        CheckForUpdateWeekly(c.now);
        EXPECT_EQ(mServer.Requests().size() - before, c.checks ? 1u : 0u);
        EXPECT_EQ(KesCfg.mLastCheck, stored(c.checks ? c.now : c.lastCheck));
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(UpdateCheckTest, ProxyCredentialsStayOutOfTheLog)
{
    KesCfg.mUseProxy = true;
    KesCfg.mProxyAddress = "127.0.0.1";
    KesCfg.mProxyport = std::to_string(mServer.Port()).c_str();
    KesCfg.mUseProxyPassword = true;
    KesCfg.mProxyUser = "erika";
    KesCfg.mProxyPassword = "s3cret-Pass";
    const ProxySettings settings = GetUpdateProxySettings();
    EXPECT_EQ(settings.proxy, CString("127.0.0.1:") + KesCfg.mProxyport);
    EXPECT_EQ(settings.user, "erika");
    // Through the proxy (the test server) the request names the whole address.
    mServer.Answer("http://update.kestrova.example/update23.xml", LocalHttpServer::Ok(Description("2023.11.3")));
    DownloadUpdateFile("update.kestrova.example", "/update23.xml", settings);
    EXPECT_EQ(mServer.Requests(), std::vector<std::string>{"http://update.kestrova.example/update23.xml"});
    EXPECT_FALSE(Logged("s3cret-Pass"));
    EXPECT_FALSE(Logged("erika"));
    KesCfg.mUseProxy = false;
    KesCfg.mUseProxyPassword = false;
    KesCfg.mProxyUser.Empty();
    KesCfg.mProxyPassword.Empty();
}

TEST_F(UpdateCheckTest, SwitchOfMajorVersionOpensItsPage)
{
    SwitchKestroVersion(false);
    SwitchKestroVersion(true);
    ASSERT_EQ(mLauncher.mStarted.size(), 2u);
    EXPECT_EQ(mLauncher.mStarted[0][1], Site().upgradePage);
    EXPECT_EQ(mLauncher.mStarted[1][1], Site().downgradePage);
    EXPECT_TRUE(mServer.Requests().empty());
}
} // namespace
