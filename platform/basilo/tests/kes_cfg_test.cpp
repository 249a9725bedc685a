#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "testing/comma_locale.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    return TestSupport::ReadWholeFile(path.string());
}

void WriteFile(const fs::path& path, const std::string& text)
{
    TestSupport::WriteWholeFile(path.string(), text);
}

// A value different from the default, for every member type.
void Change(double& v)
{
    v = v * 2.0 + 0.125;
}
void Change(int& v)
{
    v = v + 7;
}
void Change(bool& v)
{
    v = !v;
}
void Change(COLORREF& v)
{
    v = v ^ 0x00123456u;
}
void Change(CString& v)
{
    v = v + "x/ä <&>";
}

class KesCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { SetProgramFolder(mFolder.string().c_str()); }
    void TearDown() override { SetProgramFolder(""); }
    fs::path Config() const { return mFolder / "KesConfig.xml"; }
    fs::path Credentials() const { return mFolder / "KesCredentials.xml"; }
    // Whether the credentials file is there with only its owner allowed to read and write it.
    testing::AssertionResult CredentialsArePrivate() const
    {
        struct stat info
        {
        };
        if (::stat(Credentials().c_str(), &info) != 0)
        {
            return testing::AssertionFailure() << "no credentials file";
        }
        if ((info.st_mode & 0777) != 0600u)
        {
            return testing::AssertionFailure() << "mode " << std::oct << (info.st_mode & 0777);
        }
        return testing::AssertionSuccess();
    }

    TestSupport::TemporaryFolder mTemporary{"kes-cfg-test"};
    fs::path mFolder{mTemporary.Path()};
};

TEST_F(KesCfgTest, WithoutAFileEveryKeyHasItsDefault)
{
    CKesCfg cfg;
    cfg.mReaktionsdauer = 9.0;
    EXPECT_TRUE(cfg.ReadConfig(1, 0, false));
    EXPECT_DOUBLE_EQ(cfg.mReaktionsdauer, 1.0);
    EXPECT_EQ(cfg.mSicherungszeit, 10);
    EXPECT_TRUE(cfg.mRecover);
    EXPECT_EQ(cfg.mPfadEditor, "");
    EXPECT_EQ(cfg.mEinheit, 0);
    EXPECT_FALSE(fs::exists(Config())) << "reading never creates the file";
}

TEST_F(KesCfgTest, EveryKeySurvivesAWriteAndARead)
{
    CKesCfg written;
    written.ReadConfig();
#define CHANGE(type, member, key, section, value) Change(written.m##member);
    KES_CFG_KEYS(CHANGE)
#undef CHANGE
    for (COLORREF& c : written.mFzgFarben)
    {
        Change(c);
    }
    for (int n = CKesCfg::kPaletteGespeichertAb; n < CKesCfg::kPalette; ++n)
    {
        Change(written.mPalette[n]);
    }
    ASSERT_TRUE(written.WriteConfig());

    const std::string text = ReadFile(Config());
    EXPECT_EQ(written.GetConfigText(), text) << "the text in memory is the new file's";

    // Read from the file and from its text in memory (which reads no file: the file is gone by then).
    CKesCfg read;
    ASSERT_TRUE(read.ReadConfig());
    fs::remove(Config());
    CKesCfg fromMemory;
    ASSERT_TRUE(fromMemory.ReadConfigFrom(text.data(), text.size()));
    EXPECT_FALSE(fs::exists(Config()));
    for (const CKesCfg* cfg : {&read, &fromMemory})
    {
#define EXPECT_SAME(type, member, key, section, value) EXPECT_EQ(cfg->m##member, written.m##member) << key;
        KES_CFG_KEYS(EXPECT_SAME)
#undef EXPECT_SAME
        for (int n = 0; n < CKesCfg::kFzgFarben; ++n)
        {
            EXPECT_EQ(cfg->mFzgFarben[n], written.mFzgFarben[n]) << n;
        }
        for (int n = 0; n < CKesCfg::kPalette; ++n)
        {
            EXPECT_EQ(cfg->mPalette[n], written.mPalette[n]) << n;
        }
    }
    const std::string broken = "<KesConfig><Allgemein>";
    EXPECT_FALSE(fromMemory.ReadConfigFrom(broken.data(), broken.size()));
    EXPECT_DOUBLE_EQ(fromMemory.mReaktionsdauer, 1.0) << "the defaults again";
}

TEST_F(KesCfgTest, ChangeVariablenStoresOneKeyInEachOverload)
{
    CKesCfg cfg;
    ASSERT_TRUE(cfg.ChangeVariablen("Verzeichnisse", "PfadEditor", "/usr/bin/editor"));
    ASSERT_TRUE(cfg.ChangeVariablen("Speichern", "Sicherungszeit", 25));
    ASSERT_TRUE(cfg.ChangeVariablen("Movie", "raederFzgFarbe", true));
    ASSERT_TRUE(cfg.ChangeVariablen("Farben", "Fzg_Farben_3", COLORREF(0x00112233)));
    ASSERT_TRUE(cfg.ChangeVariablen("Spiegel", "Innenbreite", 31.75));
    ASSERT_TRUE(cfg.ChangeVariablen("WeitereSpeicherwerte", "LetztesGutachtenName", CString("/a/b.kes")));
    EXPECT_EQ(cfg.mSicherungszeit, 25) << "a known key also sets its member";

    CKesCfg read;
    ASSERT_TRUE(read.ReadConfig());
    EXPECT_EQ(read.mPfadEditor, "/usr/bin/editor");
    EXPECT_EQ(read.mSicherungszeit, 25);
    EXPECT_TRUE(read.mRaederFzgFarbe);
    EXPECT_EQ(read.mFzgFarben[3], 0x00112233u);
    EXPECT_DOUBLE_EQ(read.mInnenbreite, 31.75);
    EXPECT_EQ(read.mLetztesGutachtenName, "/a/b.kes");
    EXPECT_EQ(read.mRecover, true) << "keys never stored keep their defaults";
}

TEST_F(KesCfgTest, ALanguageChangeSurvivesARereadOfTheSettings)
{
    CKesCfg cfg;
    cfg.ReadConfig();
    EXPECT_EQ(cfg.GetLanguage(), "");
    cfg.SetLanguage("GB");
    cfg.ReadConfig(1, 0, false); // as a new document does
    EXPECT_EQ(cfg.GetLanguage(), "GB");
}

TEST_F(KesCfgTest, NumbersAreWrittenWithADecimalPointWhateverTheLocale)
{
    {
        const TestSupport::CommaLocale comma;
        if (!comma.Active())
        {
            GTEST_SKIP() << "locale de_DE.UTF-8 missing";
        }
        CKesCfg cfg;
        cfg.mReibungskoeffizient = 0.65;
        cfg.WriteConfig();
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(Config().c_str()));
    EXPECT_STREQ(doc.child("KesConfig").child("Allgemein").child("Reibungskoeffizient").text().get(), "0.65");
}

TEST_F(KesCfgTest, ProxySecretsStayOutOfTheSettingsFile)
{
    CKesCfg cfg;
    cfg.mProxyUser = "agent";
    cfg.mProxyPassword = "s3cret";
    ASSERT_TRUE(cfg.WriteConfig());
    ASSERT_TRUE(cfg.ChangeVariablen("Speichern", "ProxyPassword", "n3w-s3cret"));
    EXPECT_EQ(ReadFile(Config()).find("s3cret"), std::string::npos);
    EXPECT_EQ(ReadFile(Config()).find("agent"), std::string::npos);
    EXPECT_NE(ReadFile(Credentials()).find("n3w-s3cret"), std::string::npos);
    EXPECT_TRUE(CredentialsArePrivate());

    CKesCfg read;
    read.ReadConfig();
    EXPECT_EQ(read.mProxyUser, "agent");
    EXPECT_EQ(read.mProxyPassword, "n3w-s3cret");
}

TEST_F(KesCfgTest, SecretsInAnOldSettingsFileAreMovedOnce)
{
    WriteFile(Config(), "<KesConfig><Speichern><UseProxy>1</UseProxy><ProxyUser>agent</ProxyUser>"
                        "<ProxyPassword>old-s3cret</ProxyPassword></Speichern><Fremd><Wert>7</Wert></Fremd>"
                        "</KesConfig>");
    CKesCfg cfg;
    ASSERT_TRUE(cfg.ReadConfig());
    EXPECT_TRUE(cfg.mUseProxy);
    EXPECT_EQ(cfg.mProxyUser, "agent");
    EXPECT_EQ(cfg.mProxyPassword, "old-s3cret");
    const std::string settings = ReadFile(Config());
    EXPECT_EQ(settings.find("old-s3cret"), std::string::npos);
    EXPECT_NE(settings.find("<Wert>7</Wert>"), std::string::npos) << "unknown keys are kept";
    EXPECT_NE(ReadFile(Credentials()).find("old-s3cret"), std::string::npos);
    EXPECT_TRUE(CredentialsArePrivate());

    CKesCfg again;
    again.ReadConfig();
    EXPECT_EQ(again.mProxyPassword, "old-s3cret");
}

TEST_F(KesCfgTest, BrokenFilesAndValuesFallBackToDefaults)
{
    WriteFile(Config(), "<KesConfig><Allgemein><Anzeigedauer>viel</Anzeigedauer><Pixelfaktor>2.5</Pixelfaktor>"
                        "</Allgemein></KesConfig>");
    CKesCfg cfg;
    EXPECT_TRUE(cfg.ReadConfig());
    EXPECT_EQ(cfg.mAnzeigedauer, 3000);
    EXPECT_DOUBLE_EQ(cfg.mPixelfaktor, 2.5);

    const std::string broken = "<KesConfig><Allgemein>";
    WriteFile(Config(), broken);
    EXPECT_FALSE(cfg.ReadConfig());
    EXPECT_DOUBLE_EQ(cfg.mPixelfaktor, 1.0);
    EXPECT_FALSE(cfg.ChangeVariablen("Allgemein", "Pixelfaktor", 3.0));
    EXPECT_EQ(ReadFile(Config()), broken) << "a file that cannot be read is not overwritten by one key";
}

TEST(Directories, PathHelpersAcceptBothSeparators)
{
    EXPECT_EQ(GetFileDirectory("C:\\Akten\\Fall.kes"), "C:/Akten/");
    EXPECT_EQ(GetFileDirectory("Fall.kes"), "");
    EXPECT_EQ(ChangeFileDirectoryPath("C:\\dxf\\golf.dxf", "/akten/DXF"), "/akten/DXF/golf.dxf");
    EXPECT_EQ(ChangeFileDirectoryPath("golf.dxf", "/akten/DXF/"), "/akten/DXF/golf.dxf");
    EXPECT_EQ(StripExtension("C:\\Zeichen\\stop.png"), "C:\\Zeichen\\stop");
    EXPECT_EQ(StripExtension("zeichen.v2/stop"), "zeichen.v2/stop") << "a dot in a folder is no extension";
    EXPECT_EQ(StripExtension("a.b.png"), "a.b");
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(GetTempDirectory())) << "a folder is not a file";
    SetProgramFolder("/opt/kes/");
    EXPECT_EQ(GetRootDirectory(), "/opt/kes");
    SetProgramFolder("");
    EXPECT_NE(GetRootDirectory(), "/opt/kes");
}

// The settings lie in the user's settings folder, never beside the program (a read-only installation cannot write
// there); a program folder pointed elsewhere (a portable installation) keeps its own.
TEST(Directories, SettingsLieInTheUsersSettingsFolder)
{
    const TestSupport::TemporaryFolder folder("kes-settings-folder");
    const TestSupport::ScopedEnvironment home("HOME", folder.Path("home"));
    const std::string config = folder.Path("config");
    struct Case
    {
        const char* what;
        const char* config; // $XDG_CONFIG_HOME, null when unset
        std::string expected;
    };
    const Case cases[] = {
        {"$XDG_CONFIG_HOME", config.c_str(), config + "/kestrova"},
        {"unset: the home folder's", nullptr, folder.Path("home") + "/.config/kestrova"},
        {"a relative path is ignored", "relative", folder.Path("home") + "/.config/kestrova"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TestSupport::ScopedEnvironment variable("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(CKesCfg::GetConfigPath(), CString((c.expected + "/KesConfig.xml").c_str()));
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "made when missing";
    }
    const TestSupport::ScopedEnvironment variable("XDG_CONFIG_HOME", config);
    CKesCfg cfg;
    cfg.mReaktionsdauer = 1.5;
    EXPECT_TRUE(cfg.WriteConfig());
    EXPECT_TRUE(std::filesystem::exists(config + "/kestrova/KesConfig.xml"));

    SetProgramFolder(folder.Path("portable").c_str());
    EXPECT_EQ(CKesCfg::GetConfigPath(), CString((folder.Path("portable") + "/KesConfig.xml").c_str()));
    SetProgramFolder("");
}
} // namespace
