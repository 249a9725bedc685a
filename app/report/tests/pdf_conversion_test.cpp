// The conversion's fallback, with a stand-in converter program that writes a PDF wherever it may.
#include "app/report/pdf_generator.h"
#include "platform/wkhtmltox/wkhtmltox.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{
class PdfConversionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The stand-in refuses outputs in folders whose name holds "locked", and records every output path.
        mFolder.WriteFile("convert.sh", "#!/bin/sh\n"
                                        "for last; do :; done\n"
                                        "echo \"$last\" >> " +
                                            mFolder.Path("calls.txt") +
                                            "\n"
                                            "case \"$last\" in *locked*) exit 1;; esac\n"
                                            "printf '%%PDF-1.4 stand-in' > \"$last\"\n");
        ::chmod(mFolder.Path("convert.sh").c_str(), 0755);
        Wkhtmltox::SetProgram(mFolder.Path("convert.sh"));
        mFolder.MakeFolder("out");
        mFolder.MakeFolder("temp");
    }
    void TearDown() override
    {
        Wkhtmltox::SetProgram("/usr/bin/wkhtmltopdf");
        ReportConversion::SetFallbackFolders({});
    }

    bool Convert(const std::string& pdf)
    {
        CPDFGenerator writer(pdf, mFolder.Path("result.html"));
        writer.WriteHead();
        writer.WriteEnd();
        return writer.CreatePDF();
    }
    std::vector<std::string> Calls() const
    {
        return std::filesystem::exists(mFolder.Path("calls.txt")) ? TestSupport::ReadLines(mFolder.Path("calls.txt"))
                                                                  : std::vector<std::string>();
    }
    static bool IsEmptyFolder(const std::string& folder) { return std::filesystem::is_empty(folder); }

    TestSupport::TemporaryFolder mFolder{"kes-report-conv"};
};

TEST_F(PdfConversionTest, AWritablePathIsConvertedOnce)
{
    ReportConversion::SetFallbackFolders({mFolder.Path("temp")});
    EXPECT_TRUE(Convert(mFolder.Path("out/Bericht.pdf")));
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_EQ(TestSupport::ReadWholeFile(mFolder.Path("out/Bericht.pdf")), "%PDF-1.4 stand-in");
    EXPECT_TRUE(IsEmptyFolder(mFolder.Path("temp")));
}

TEST_F(PdfConversionTest, APathTheConverterCannotWriteIsConvertedInAPrivateFolderCopiedAndCleanedUp)
{
    mFolder.MakeFolder("locked");
    ReportConversion::SetFallbackFolders({mFolder.Path("temp")});
    EXPECT_TRUE(Convert(mFolder.Path("locked/Bericht.pdf")));
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].rfind(mFolder.Path("temp") + "/KestrovaReport.", 0), 0u) << calls[1];
    EXPECT_EQ(TestSupport::ReadWholeFile(mFolder.Path("locked/Bericht.pdf")), "%PDF-1.4 stand-in");
    EXPECT_TRUE(IsEmptyFolder(mFolder.Path("temp")));
}

TEST_F(PdfConversionTest, FallbackFoldersAreTriedInOrderUntilOneConverts)
{
    mFolder.MakeFolder("locked1");
    mFolder.MakeFolder("locked2");
    ReportConversion::SetFallbackFolders({mFolder.Path("locked1"), mFolder.Path("temp")});
    EXPECT_TRUE(Convert(mFolder.Path("locked2/Bericht.pdf")));
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_TRUE(IsEmptyFolder(mFolder.Path("locked1"))) << "the failed attempt leaves nothing behind";
    EXPECT_TRUE(IsEmptyFolder(mFolder.Path("temp")));
}

TEST_F(PdfConversionTest, WhenEveryConversionFailsNothingIsCopiedAndAnOldReportStays)
{
    mFolder.MakeFolder("locked");
    mFolder.WriteFile("locked/Bericht.pdf", "old report");
    ReportConversion::SetFallbackFolders({mFolder.Path("locked")});
    EXPECT_FALSE(Convert(mFolder.Path("locked/Bericht.pdf")));
    EXPECT_EQ(TestSupport::ReadWholeFile(mFolder.Path("locked/Bericht.pdf")), "old report");
}

TEST_F(PdfConversionTest, AFailedCopyIsReportedAsAFailure)
{
    mFolder.MakeFolder("locked");
    ReportConversion::SetFallbackFolders({mFolder.Path("temp")});
    // The target's folder does not exist: the converter fails there, and so does the copy.
    EXPECT_FALSE(Convert(mFolder.Path("locked/missing/Bericht.pdf")));
}

TEST_F(PdfConversionTest, ACopyReplacesAnExistingReport)
{
    mFolder.MakeFolder("locked");
    mFolder.WriteFile("locked/Bericht.pdf", "old report");
    ReportConversion::SetFallbackFolders({mFolder.Path("temp")});
    EXPECT_TRUE(Convert(mFolder.Path("locked/Bericht.pdf")));
    EXPECT_EQ(TestSupport::ReadWholeFile(mFolder.Path("locked/Bericht.pdf")), "%PDF-1.4 stand-in");
}
} // namespace

namespace
{
TEST_F(PdfConversionTest, APageThatCouldNotBeWrittenInFullIsNotConverted)
{
    if (!std::filesystem::exists("/dev/full"))
    {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    // The page's name leads to a device that refuses every write, as a full disk does.
    std::filesystem::create_symlink("/dev/full", mFolder.Path("full.html"));
    mFolder.WriteFile("out/Bericht.pdf", "old report");
    ReportConversion::SetFallbackFolders({mFolder.Path("temp")});
    {
        CPDFGenerator writer(mFolder.Path("out/Bericht.pdf"), mFolder.Path("full.html"));
        writer.WriteHead();
        writer.WriteEnd();
        EXPECT_FALSE(writer.CreatePDF());
    }
    EXPECT_TRUE(Calls().empty()) << "a cut-off page is never converted";
    EXPECT_EQ(TestSupport::ReadWholeFile(mFolder.Path("out/Bericht.pdf")), "old report");
    EXPECT_TRUE(IsEmptyFolder(mFolder.Path("temp")));
}
} // namespace
