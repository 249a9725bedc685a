#include "platform/mfc/mem_file.h"
#include "platform/mfc/stdio_file.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace
{
std::string TempPath(const char* name)
{
    return testing::TempDir() + "mfc_" + std::to_string(::getpid()) + "_" + name;
}
} // namespace

TEST(CStdioFile, TextModeWritesCrLfAndReadsLines)
{
    std::string path = TempPath("text.txt");
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        f.WriteString("Fahrzeug 1:\n\nend");
        f.Close();
    }
    EXPECT_EQ(TestSupport::ReadWholeFile(path), "Fahrzeug 1:\r\n\r\nend");
    CStdioFile f(path.c_str(), CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    while (f.ReadString(line))
    {
        lines.push_back(line.Str());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Fahrzeug 1:", "", "end"}));
    f.Close();
    CFile::Remove(path.c_str());
}

TEST(CFile, OpenFailuresReportCause)
{
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(TempPath("missing/x.bin").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(f.Open(testing::TempDir().c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    try
    {
        CFile::Remove(TempPath("missing.bin").c_str());
        ADD_FAILURE();
    }
    catch (CFileException* ex)
    {
        EXPECT_EQ(ex->m_cause, CFileException::fileNotFound);
        ex->Delete();
    }
}

TEST(CFile, BackslashPathsAndPositions)
{
    std::string path = TempPath("bin.dat");
    std::string windowsStyle = path;
    for (char& c : windowsStyle)
    {
        c = c == '/' ? '\\' : c;
    }
    CFile f;
    ASSERT_TRUE(f.Open(windowsStyle.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    f.Write("abcdef", 6);
    EXPECT_EQ(f.GetLength(), 6u);
    f.Seek(-2, CFile::end);
    char two[3] = {};
    EXPECT_EQ(f.Read(two, 5), 2u);
    EXPECT_STREQ(two, "ef");
    f.SetLength(3);
    EXPECT_EQ(f.GetLength(), 3u);
    EXPECT_EQ(f.GetFileName(), "mfc_" + std::to_string(::getpid()) + "_bin.dat");
    f.Close();
    CFile::Remove(path.c_str());
}

TEST(CMemFile, GrowsInWholeSteps)
{
    CMemFile f(4096);
    f.Write("x", 1);
    EXPECT_EQ(f.GetBufferSize(), 4096u);
    std::string big(5000, 'y');
    f.Write(big.data(), static_cast<UINT>(big.size()));
    EXPECT_EQ(f.GetBufferSize(), 8192u);
    EXPECT_EQ(f.GetLength(), 5001u);
    f.SeekToBegin();
    char c = 0;
    EXPECT_EQ(f.Read(&c, 1), 1u);
    EXPECT_EQ(c, 'x');
}
