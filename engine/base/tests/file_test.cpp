#include "engine/base/file.h"
#include "engine/base/paths.h"

#include "testing/vesk/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vesk;
using Vesk::Testing::TemporaryFolder;

TEST(SystemFile, ModesCreateKeepOrEmptyTheFile)
{
    TemporaryFolder folder;
    struct Case
    {
        SInt32 mode;
        bool existingFileKept;
        const char* afterWritingXY; // the file's bytes after writing "XY" to "abc"
    };
    const Case cases[] = {
        {System::File::kModeWriteOnly, false, "XY"},
        {System::File::kModeReadAndWrite, false, "XY"},
        {System::File::kModeAppendOnly, true, "abcXY"},
        {System::File::kModeReadAndAppend, true, "abcXY"},
    };
    for (const Case& c : cases)
    {
        folder.WriteFile("f.bin", "abc");
        System::File file;
        ASSERT_TRUE(file.Open(folder.Get("f.bin"), c.mode)) << c.mode;
        EXPECT_EQ(file.GetAccessMode(), c.mode);
        EXPECT_EQ(file.GetSize(), c.existingFileKept ? 3u : 0u) << c.mode;
        EXPECT_EQ(file.Write("XY", 2), 2u);
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(file.GetAccessMode(), System::File::kModeClosed);
        EXPECT_EQ(folder.ReadFile("f.bin"), c.afterWritingXY) << c.mode;
    }
}

TEST(SystemFile, ReadsAndSeeks)
{
    TemporaryFolder folder;
    folder.WriteFile("data.bin", "0123456789");
    System::File file;
    // Any mode outside the table reads.
    ASSERT_TRUE(file.Open(folder.Get("data.bin"), 77));
    EXPECT_EQ(file.GetAccessMode(), System::File::kModeReadOnly);
    EXPECT_EQ(file.Write("x", 1), 0u);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_EQ(file.GetSize(), 10u);
    EXPECT_EQ(file.GetPosition(), 4u); // measuring keeps the position
    EXPECT_TRUE(file.SetPosition(8));
    EXPECT_EQ(file.Read(buffer, 8), 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    // A second open on an open object fails and keeps the stream.
    EXPECT_FALSE(file.Open(folder.Get("data.bin"), System::File::kModeReadOnly));
    EXPECT_TRUE(file.IsOpen());
}

TEST(SystemFile, ClosedAndRefusedFiles)
{
    TemporaryFolder folder;
    System::File file;
    char buffer[4];
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_FALSE(file.SetPosition(1));
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.Write("ab", 2), 0u);
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.GetAccessMode(), System::File::kModeClosed);

    EXPECT_FALSE(file.Open(folder.Get("missing.bin"), System::File::kModeReadOnly));
    EXPECT_FALSE(file.Open(folder.Get(), System::File::kModeReadOnly)); // a directory
    EXPECT_FALSE(file.Open(folder.Get("no/such/folder/x"), System::File::kModeWriteOnly));
    EXPECT_FALSE(file.Open(String("a\0b", 3), System::File::kModeWriteOnly));
    EXPECT_FALSE(std::filesystem::exists("a"));
}

TEST(SystemFile, BackslashesOpenTheSameFile)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path("sub"));
    folder.WriteFile("sub/x.txt", "hello");
    System::File file;
    ASSERT_TRUE(file.Open(Util::SlashesToBackslashes(folder.Get("sub/x.txt")), System::File::kModeReadOnly));
    EXPECT_EQ(file.GetSize(), 5u);
}

TEST(SystemFile, DestructionFlushesAndCloses)
{
    TemporaryFolder folder;
    {
        System::File file;
        ASSERT_TRUE(file.Open(folder.Get("out.txt"), System::File::kModeWriteOnly));
        file.Write("buffered", 8);
    }
    EXPECT_EQ(folder.ReadFile("out.txt"), "buffered");
}
