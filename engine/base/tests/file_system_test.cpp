#include "engine/base/file_system.h"
#include "engine/base/paths.h"

#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Vesk;
using TestSupport::WriteWholeFile;
using Vesk::Testing::TemporaryFolder;

namespace
{
std::vector<std::string> Sorted(const Array<String>& names)
{
    std::vector<std::string> sorted;
    for (SInt32 i = 0; i < names.GetCount(); ++i)
    {
        sorted.emplace_back(names[i].Begin(), static_cast<size_t>(names[i].GetLength()));
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
} // namespace

TEST(FileSystem, ExistenceTests)
{
    TemporaryFolder folder;
    folder.WriteFile("f", "x");
    std::filesystem::create_directory(folder.Path("d"));
    EXPECT_TRUE(Util::IsFile(folder.Get("f")));
    EXPECT_FALSE(Util::IsDirectory(folder.Get("f")));
    EXPECT_TRUE(Util::IsDirectory(folder.Get("d")));
    EXPECT_FALSE(Util::IsFile(folder.Get("d")));
    EXPECT_TRUE(System::DirectoryExists(Util::SlashesToBackslashes(folder.Get("d"))));
    EXPECT_FALSE(Util::IsFile(folder.Get("missing")));
    EXPECT_FALSE(Util::IsDirectory(String()));
    // A zero byte inside the name must not test a shorter name.
    EXPECT_FALSE(Util::IsDirectory(
        String((folder.Path("d") + std::string("\0x", 2)).c_str(), static_cast<SInt32>(folder.Path("d").size() + 2))));
}

TEST(FileSystem, CreateDirectoryMakesParentsButRefusesExisting)
{
    TemporaryFolder folder;
    EXPECT_TRUE(Util::CreateDirectory(folder.Get("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("a/b/c")));
    EXPECT_FALSE(Util::CreateDirectory(folder.Get("a/b/c")));
    EXPECT_TRUE(System::CreateDirectory(Util::SlashesToBackslashes(folder.Get("x/y"))));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("x/y")));
    folder.WriteFile("file", "x");
    EXPECT_FALSE(Util::CreateDirectory(folder.Get("file")));
    EXPECT_FALSE(Util::CreateDirectory(folder.Get("file/below")));
    EXPECT_FALSE(Util::CreateDirectory(String()));
}

TEST(FileSystem, DeleteFilesAndDirectories)
{
    TemporaryFolder folder;
    folder.WriteFile("f", "x");
    std::filesystem::create_directories(folder.Path("full/inner"));
    folder.WriteFile("full/inner/g", "y");
    std::filesystem::create_directory(folder.Path("empty"));

    EXPECT_FALSE(Util::DeleteFile(folder.Get("empty")));
    EXPECT_FALSE(Util::DeleteFile(folder.Get("missing")));
    EXPECT_TRUE(Util::DeleteFile(folder.Get("f")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("f")));

    EXPECT_FALSE(Util::DeleteDirectory(folder.Get("full"), false));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("full/inner/g")));
    EXPECT_TRUE(Util::DeleteDirectory(folder.Get("empty"), false));
    EXPECT_TRUE(Util::DeleteDirectory(folder.Get("full"), true));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("full")));
    folder.WriteFile("f2", "x");
    EXPECT_FALSE(Util::DeleteDirectory(folder.Get("f2"), true));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("f2")));
}

TEST(FileSystem, MoveFilesAndDirectories)
{
    TemporaryFolder folder;
    folder.WriteFile("a.txt", "A");
    folder.WriteFile("b.txt", "B");
    std::filesystem::create_directories(folder.Path("dir/sub"));

    EXPECT_FALSE(Util::MoveFile(folder.Get("dir"), folder.Get("moved")));
    EXPECT_FALSE(Util::MoveFile(folder.Get("missing"), folder.Get("moved")));
    EXPECT_TRUE(Util::MoveFile(folder.Get("a.txt"), folder.Get("b.txt")));
    EXPECT_EQ(folder.ReadFile("b.txt"), "A");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("a.txt")));

    EXPECT_FALSE(Util::MoveDirectory(folder.Get("b.txt"), folder.Get("moved")));
    EXPECT_TRUE(Util::MoveDirectory(folder.Get("dir"), folder.Get("moved")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("moved/sub")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("dir")));
}

// A folder on the memory file system, apart from the temporary folder's file system, for moves that cannot rename.
class MemoryFileSystemFolder
{
public:
    MemoryFileSystemFolder() : mPath("/dev/shm/vesk-move-" + std::to_string(::getpid()))
    {
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~MemoryFileSystemFolder() { std::filesystem::remove_all(mPath); }
    MemoryFileSystemFolder(const MemoryFileSystemFolder&) = delete;
    MemoryFileSystemFolder& operator=(const MemoryFileSystemFolder&) = delete;

    std::string Path(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

TEST(FileSystem, MovesAcrossFileSystemsNeverLoseWhatTheDestinationHeld)
{
    TemporaryFolder folder;
    struct stat here;
    struct stat memory;
    if (::stat("/dev/shm", &memory) != 0 || ::stat(folder.Path().c_str(), &here) != 0 || here.st_dev == memory.st_dev)
    {
        GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    }
    MemoryFileSystemFolder other;
    std::filesystem::create_directories(other.Path("dir/sub"));
    WriteWholeFile(other.Path("dir/sub/f.txt"), "new");
    const String source(other.Path("dir").c_str());

    // A destination directory with content of its own is neither merged into nor removed.
    folder.MakeFolder("kept/sub");
    folder.WriteFile("kept/mine.txt", "mine");
    folder.WriteFile("kept/sub/f.txt", "old");
    EXPECT_FALSE(Util::MoveDirectory(source, folder.Get("kept")));
    EXPECT_EQ(folder.ReadFile("kept/mine.txt"), "mine");
    EXPECT_EQ(folder.ReadFile("kept/sub/f.txt"), "old");
    EXPECT_TRUE(std::filesystem::exists(other.Path("dir/sub/f.txt")));

    // A missing or empty destination receives the whole tree, and the source goes.
    EXPECT_TRUE(Util::MoveDirectory(source, folder.Get("fresh")));
    EXPECT_EQ(folder.ReadFile("fresh/sub/f.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(other.Path("dir")));
    std::filesystem::create_directory(other.Path("dir"));
    WriteWholeFile(other.Path("dir/g.txt"), "g");
    std::filesystem::create_directory(folder.Path("empty"));
    EXPECT_TRUE(Util::MoveDirectory(source, folder.Get("empty")));
    EXPECT_EQ(folder.ReadFile("empty/g.txt"), "g");

    // A file replaces the destination file only once it is copied whole.
    WriteWholeFile(other.Path("f.txt"), "moved");
    folder.WriteFile("target.txt", "old");
    EXPECT_TRUE(Util::MoveFile(String(other.Path("f.txt").c_str()), folder.Get("target.txt")));
    EXPECT_EQ(folder.ReadFile("target.txt"), "moved");
    EXPECT_FALSE(std::filesystem::exists(other.Path("f.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("target.txt.moving")));
    WriteWholeFile(other.Path("f.txt"), "moved");
    EXPECT_FALSE(Util::MoveFile(String(other.Path("f.txt").c_str()), folder.Get("kept")));
    EXPECT_EQ(folder.ReadFile("kept/mine.txt"), "mine");
    EXPECT_TRUE(std::filesystem::exists(other.Path("f.txt")));
}

TEST(FileSystem, SizesAndListings)
{
    TemporaryFolder folder;
    folder.WriteFile("one", "1");
    folder.WriteFile("three", "333");
    std::filesystem::create_directory(folder.Path("sub"));
    std::filesystem::create_directory_symlink(folder.Path("sub"), folder.Path("link"));

    EXPECT_EQ(Util::GetFileSize(folder.Get("three")), 3u);
    EXPECT_EQ(Util::GetFileSize(folder.Get("missing")), 0u);
    EXPECT_EQ(Util::GetFileSize(folder.Get("sub")), 0u);

    Array<String> names;
    names.Add(String("stale"));
    EXPECT_TRUE(Util::GetFileNames(folder.Get(), names));
    EXPECT_EQ(Sorted(names), (std::vector<std::string>{"one", "three"}));
    EXPECT_TRUE(Util::GetDirectoryNames(folder.Get(), names));
    EXPECT_EQ(Sorted(names), (std::vector<std::string>{".", "..", "link", "sub"}));
    EXPECT_FALSE(Util::GetFileNames(folder.Get("missing"), names));
    EXPECT_EQ(names.GetCount(), 0);
}

TEST(FileSystem, FileTimesAreUnixTime)
{
    TemporaryFolder folder;
    folder.WriteFile("dated", "x");
    // 2019-01-01 00:00:00 UTC.
    const timespec times[2] = {{1546300800, 0}, {1546300800, 250000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.Path("dated").c_str(), times, 0), 0);
    System::Time time;
    ASSERT_TRUE(Util::GetFileModificationTime(folder.Get("dated"), time));
    EXPECT_EQ(time.GetSeconds(), 1546300800u);
    EXPECT_EQ(time.GetNanoSeconds(), 250000000u);
    EXPECT_FALSE(Util::GetFileModificationTime(folder.Get("missing"), time));

    // Not every file system records a creation time; where one does, it lies around now.
    const UInt64 now = static_cast<UInt64>(std::time(nullptr));
    if (Util::GetFileCreationTime(folder.Get("dated"), time))
    {
        EXPECT_LE(time.GetSeconds(), now + 5);
        EXPECT_GE(time.GetSeconds() + 3600, now);
    }
    EXPECT_FALSE(Util::GetFileCreationTime(folder.Get("missing"), time));
}

TEST(FileSystem, ExecutableDirectory)
{
    const String directory = System::GetExecutableDirectory();
    ASSERT_GT(directory.GetLength(), 0);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(std::string(directory.Begin()), std::filesystem::path(self).parent_path().string());
    EXPECT_TRUE(System::GetExecutablePath(directory, String("vesk_base_tests")) == self.c_str());
}
