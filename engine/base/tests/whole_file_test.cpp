#include "engine/base/paths.h"

#include "testing/vesk/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Vesk;
using namespace Vesk::Util;
using Vesk::Testing::TemporaryFolder;

namespace
{
std::string Bytes(const ConstData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetData()), data.GetByteSize());
}
} // namespace

TEST(WholeFile, ReadWithAndWithoutLimit)
{
    TemporaryFolder folder;
    folder.WriteFile("ten.bin", std::string("0123\0"
                                            "56789",
                                            10));
    struct Case
    {
        UInt64 limit;
        UInt64 size;
    };
    const Case cases[] = {{0, 10}, {4, 4}, {10, 10}, {11, 10}, {1, 1}};
    for (const Case& c : cases)
    {
        Data data(static_cast<const void*>("old"), 3);
        ASSERT_TRUE(ReadFileToData(folder.Get("ten.bin"), data, c.limit)) << c.limit;
        EXPECT_EQ(Bytes(data), std::string("0123\0"
                                           "56789",
                                           10)
                                   .substr(0, c.size))
            << c.limit;
    }
}

TEST(WholeFile, FailedReadsLeaveTheDataAlone)
{
    TemporaryFolder folder;
    folder.WriteFile("empty.bin", "");
    std::filesystem::create_directory(folder.Path("dir"));
    const std::string paths[] = {"empty.bin", "missing.bin", "dir"};
    for (const std::string& name : paths)
    {
        Data data(static_cast<const void*>("keep"), 4);
        const UInt8* block = data.GetData();
        EXPECT_FALSE(ReadFileToData(folder.Get(name), data, 0)) << name;
        EXPECT_EQ(data.GetData(), block) << name;
        EXPECT_EQ(Bytes(data), "keep") << name;
    }
}

TEST(WholeFile, WritesCreateOrEmptyTheFile)
{
    TemporaryFolder folder;
    folder.WriteFile("out.txt", "a much longer old content");
    EXPECT_TRUE(WriteStringToFile(folder.Get("out.txt"), String("new")));
    EXPECT_EQ(folder.ReadFile("out.txt"), "new");

    const Data data(static_cast<const void*>("\x01\x00\x02"), 3);
    EXPECT_TRUE(WriteDataToFile(folder.Get("data.bin"), data));
    EXPECT_EQ(folder.ReadFile("data.bin"), std::string("\x01\x00\x02", 3));

    // Nothing to write still leaves an emptied file.
    EXPECT_TRUE(WriteStringToFile(folder.Get("out.txt"), String()));
    EXPECT_EQ(folder.ReadFile("out.txt"), "");
    EXPECT_TRUE(WriteDataToFile(folder.Get("none.bin"), ConstData()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("none.bin")));

    EXPECT_FALSE(WriteStringToFile(folder.Get("missing/out.txt"), String("x")));
    EXPECT_FALSE(WriteStringToFile(folder.Get(), String("x")));
}

TEST(WholeFile, WriteThatStopsShortIsFalse)
{
    if (!std::filesystem::exists("/dev/full"))
    {
        GTEST_SKIP() << "no /dev/full on this machine";
    }
    EXPECT_FALSE(WriteStringToFile(String("/dev/full"), String("bytes that cannot be stored")));
}

TEST(WholeFile, EnsureDirectory)
{
    TemporaryFolder folder;
    EXPECT_TRUE(EnsureDirectory(folder.Get(), false));
    EXPECT_FALSE(EnsureDirectory(folder.Get("a/b"), false));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("a")));
    EXPECT_TRUE(EnsureDirectory(folder.Get("a/b"), true));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("a/b")));
    EXPECT_TRUE(EnsureDirectory(folder.Get("a/b"), true));
    folder.WriteFile("file", "x");
    EXPECT_FALSE(EnsureDirectory(folder.Get("file"), true));
}
