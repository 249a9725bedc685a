#include "engine/base/enum.h"
#include "engine/base/paths.h"
#include "engine/base/tools_file_interface.h"
#include "engine/base/util_file.h"

#include "testing/captured_output.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace Vesk;
using Category = Vesk::IEnums::FileCategory;
using Mode = Vesk::IEnums::FileAccessMode;
using Vesk::Testing::TemporaryFolder;

namespace
{
using Vesk::Testing::Std;

class OtherFile : public IFile
{
public:
    UInt64 GetPosition() const override { return 0; }
    Bool SetPosition(UInt64) override { return false; }
    UInt64 GetSize() const override { return 0; }
    UInt64 ReadData(Data&) override { return 0; }
    UInt64 ReadBytes(void*, UInt64) override { return 0; }
    UInt64 WriteData(const ConstData&) override { return 0; }
    UInt64 WriteBytes(const void*, UInt64) override { return 0; }
};
} // namespace

TEST(ToolsFileInterface, ResolvesNamesByCategory)
{
    Util::ToolsFileInterface files;
    struct Case
    {
        const char* name;
        Category category;
        const char* path;
    };
    const Case cases[] = {
        {"data/a.png", Category::DEFAULT, "data/a.png"}, {"data/a.png", Category::CURRENT, "data/a.png"},
        {"data/a.png", Category::ROOT, "/data/a.png"},   {"", Category::ROOT, "/"},
        {"C:/x.txt", Category::RESOURCE, "C:/x.txt"},    {"c:\\x.txt", Category::CACHE, "c:\\x.txt"},
        {"/x.txt", Category::LIBRARY, "/x.txt"},         {"/x.txt", Category::ROOT, "/x.txt"},
    };
    for (const Case& c : cases)
    {
        String path("unchanged");
        EXPECT_TRUE(files.GetFullPath(String(c.name), c.category, path)) << c.name;
        EXPECT_EQ(Std(path), c.path) << c.name;
    }
}

TEST(ToolsFileInterface, UnsupportedCategoriesFailWithALine)
{
    Util::ToolsFileInterface files;
    const Category unsupported[] = {Category::APPLICATION, Category::RESOURCE,  Category::SHARED, Category::PRIVATE,
                                    Category::CACHE,       Category::TEMPORARY, Category::LIBRARY};
    for (Category category : unsupported)
    {
        String path("unchanged");
        const std::string printed =
            TestSupport::PrintedToStderr([&] { EXPECT_FALSE(files.GetFullPath(String("a.png"), category, path)); });
        EXPECT_EQ(Std(path), "unchanged");
        const std::string name = Std(IEnums::GetEnum<Category>().GetName(category));
        EXPECT_NE(printed.find(": Category '" + name + "' is not supported."), std::string::npos) << printed;
    }
    EXPECT_NE(TestSupport::PrintedToStderr(
                  [&]
                  {
                      EXPECT_FALSE(files.FileExists(String("a.png"), Category::RESOURCE));
                      EXPECT_EQ(files.OpenFile(String("a.png"), Category::RESOURCE, Mode::READ_ONLY, false), nullptr);
                      Array<String> names;
                      EXPECT_FALSE(files.GetFileNames(String(), Category::RESOURCE, names));
                  })
                  .find("Category 'RESOURCE' is not supported."),
              std::string::npos);
}

TEST(ToolsFileInterface, ExistenceAndListings)
{
    TemporaryFolder folder;
    Util::ToolsFileInterface files;
    folder.WriteFile("f.txt", "x");
    std::filesystem::create_directory(folder.Path("d"));
    EXPECT_TRUE(files.FileExists(folder.Get("f.txt"), Category::DEFAULT));
    EXPECT_FALSE(files.FileExists(folder.Get("d"), Category::DEFAULT));
    EXPECT_TRUE(files.DirectoryExists(folder.Get("d"), Category::ROOT));
    EXPECT_FALSE(files.DirectoryExists(folder.Get("f.txt"), Category::ROOT));

    Array<String> names;
    EXPECT_TRUE(files.GetFileNames(folder.Get(), Category::DEFAULT, names));
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(Std(names[0]), "f.txt");
    EXPECT_TRUE(files.GetDirectoryNames(folder.Get(), Category::DEFAULT, names));
    EXPECT_EQ(names.GetCount(), 3); // ".", ".." and "d"
    // A directory that does not exist still resolves: an empty list and true.
    EXPECT_TRUE(files.GetFileNames(folder.Get("missing"), Category::DEFAULT, names));
    EXPECT_EQ(names.GetCount(), 0);
}

TEST(ToolsFileInterface, OpenReadWriteAndClose)
{
    TemporaryFolder folder;
    Util::ToolsFileInterface files;
    IFile* file = files.OpenFile(folder.Get("new.bin"), Category::DEFAULT, Mode::WRITE_ONLY, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->WriteBytes("abc", 3), 3u);
    EXPECT_EQ(file->WriteData(ConstData("defg", 4)), 4u);
    EXPECT_TRUE(files.CloseFile(file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(folder.ReadFile("new.bin"), "abcdefg");

    file = files.OpenFile(folder.Get("new.bin"), Category::DEFAULT, Mode::READ_ONLY, false);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->SetPosition(2));
    EXPECT_EQ(file->GetSize(), 7u);
    EXPECT_EQ(file->GetPosition(), 2u);
    Data rest; // no block yet: sized to the whole file, then read from the position
    EXPECT_EQ(file->ReadData(rest), 5u);
    EXPECT_EQ(rest.GetByteSize(), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rest.GetData()), 5), "cdefg");
    EXPECT_TRUE(file->SetPosition(0));
    Data two(static_cast<const void*>("zz"), 2); // a block already: only its size is read
    EXPECT_EQ(file->ReadData(two), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(two.GetData()), 2), "ab");
    char buffer[4];
    EXPECT_EQ(file->ReadBytes(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "cdef");
    EXPECT_TRUE(files.CloseFile(file));

    EXPECT_EQ(files.OpenFile(folder.Get("missing.bin"), Category::DEFAULT, Mode::READ_ONLY, false), nullptr);
}

TEST(ToolsFileInterface, ReadAndWriteEmptiesAnExistingFile)
{
    TemporaryFolder folder;
    Util::ToolsFileInterface files;
    folder.WriteFile("keep.bin", "old content");
    IFile* file = files.OpenFile(folder.Get("keep.bin"), Category::DEFAULT, Mode::READ_AND_WRITE, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSize(), 0u);
    files.CloseFile(file);
    EXPECT_EQ(folder.ReadFile("keep.bin"), "");

    folder.WriteFile("log.txt", "a");
    file = files.OpenFile(folder.Get("log.txt"), Category::DEFAULT, Mode::APPEND_ONLY, false);
    ASSERT_NE(file, nullptr);
    file->WriteBytes("b", 1);
    files.CloseFile(file);
    EXPECT_EQ(folder.ReadFile("log.txt"), "ab");
}

TEST(ToolsFileInterface, CreatePathMakesMissingFoldersAndAcceptsExistingOnes)
{
    TemporaryFolder folder;
    Util::ToolsFileInterface files;
    IFile* file = files.OpenFile(folder.Get("a/b/c.txt"), Category::DEFAULT, Mode::WRITE_ONLY, true);
    ASSERT_NE(file, nullptr);
    files.CloseFile(file);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path("a/b/c.txt")));

    // The folder exists now: opening with create path must still succeed.
    file = files.OpenFile(folder.Get("a/b/d.txt"), Category::DEFAULT, Mode::WRITE_ONLY, true);
    ASSERT_NE(file, nullptr);
    files.CloseFile(file);

    // Backslashes name the same folders.
    file =
        files.OpenFile(Util::SlashesToBackslashes(folder.Get("a/x/e.txt")), Category::DEFAULT, Mode::APPEND_ONLY, true);
    ASSERT_NE(file, nullptr);
    files.CloseFile(file);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path("a/x/e.txt")));

    // Reading creates nothing, and a file in the way of a folder fails.
    EXPECT_EQ(files.OpenFile(folder.Get("r/f.txt"), Category::DEFAULT, Mode::READ_ONLY, true), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("r")));
    EXPECT_EQ(files.OpenFile(folder.Get("a/b/c.txt/f.txt"), Category::DEFAULT, Mode::WRITE_ONLY, true), nullptr);
    EXPECT_TRUE(files.CreateDirectory(folder.Get("made/here")));
    EXPECT_FALSE(files.CreateDirectory(folder.Get("made/here")));
}

TEST(ToolsFileInterface, CloseFileOnlyTakesItsOwnFiles)
{
    Util::ToolsFileInterface files;
    IFile* none = nullptr;
    EXPECT_FALSE(files.CloseFile(none));
    OtherFile other;
    IFile* foreign = &other;
    EXPECT_FALSE(files.CloseFile(foreign));
    EXPECT_EQ(foreign, &other);
    // A file object that was never opened is destroyed, and reports that it was not open.
    IFile* closed = new Util::File(String("never-opened"), Mode::READ_ONLY);
    EXPECT_FALSE(files.CloseFile(closed));
    EXPECT_EQ(closed, nullptr);
}

TEST(ToolsFileInterface, ReadFileDataAndFreeFileData)
{
    TemporaryFolder folder;
    folder.WriteFile("five.bin", "12345");
    folder.WriteFile("empty.bin", "");
    Util::ToolsFileInterface files;
    UInt8* block = nullptr;
    UInt64 size = 0;
    ASSERT_TRUE(files.ReadFileData(folder.Get("five.bin"), Category::DEFAULT, block, size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block), 5), "12345");
    EXPECT_TRUE(files.FreeFileData(block));
    EXPECT_FALSE(files.FreeFileData(block));
    EXPECT_FALSE(files.FreeFileData(nullptr));
    const UInt8 foreign[1] = {0};
    EXPECT_FALSE(files.FreeFileData(foreign));

    UInt8* untouched = nullptr;
    size = 99;
    EXPECT_FALSE(files.ReadFileData(folder.Get("empty.bin"), Category::DEFAULT, untouched, size));
    EXPECT_FALSE(files.ReadFileData(folder.Get("missing.bin"), Category::DEFAULT, untouched, size));
    EXPECT_FALSE(files.ReadFileData(folder.Get(), Category::DEFAULT, untouched, size));
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(size, 99u);

    // A block that is never freed is released with the interface (the leak checker would report it).
    ASSERT_TRUE(files.ReadFileData(folder.Get("five.bin"), Category::DEFAULT, block, size));
}

TEST(ToolsFileInterface, MapAndUnmap)
{
    TemporaryFolder folder;
    folder.WriteFile("map.bin", "mapped");
    Util::ToolsFileInterface files;
    ConstData view;
    ASSERT_TRUE(files.MapFileData(folder.Get("map.bin"), Category::DEFAULT, view));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.GetData()), view.GetByteSize()), "mapped");
    EXPECT_TRUE(files.UnmapFileData(view));
    EXPECT_EQ(view.GetData(), nullptr);
    EXPECT_EQ(view.GetByteSize(), 0u);
    EXPECT_FALSE(files.UnmapFileData(view));

    ConstData outside("abc", 3);
    EXPECT_FALSE(files.UnmapFileData(outside));
    EXPECT_EQ(outside.GetByteSize(), 3u);

    EXPECT_FALSE(files.MapFileData(folder.Get("missing.bin"), Category::DEFAULT, view));
}

TEST(ToolsFileInterface, MapNeedsExactlyAConstData)
{
    TemporaryFolder folder;
    folder.WriteFile("map.bin", "mapped");
    Util::ToolsFileInterface files;
    Data owned;
    MutableData writable;
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_FALSE(files.MapFileData(folder.Get("map.bin"), Category::DEFAULT, owned));
            EXPECT_FALSE(files.MapFileData(String("name.bin"), Category::DEFAULT, writable));
        });
    EXPECT_EQ(owned.GetData(), nullptr);
    EXPECT_EQ(writable.GetData(), nullptr);
    EXPECT_NE(printed.find("IFileInterface::MapFileData(\"" + folder.Path("map.bin") + "\") ConstData required"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("IFileInterface::MapFileData(\"name.bin\") ConstData required"), std::string::npos);
}
