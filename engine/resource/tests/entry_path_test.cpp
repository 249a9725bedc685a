#include "engine/base/file_interface.h"
#include "engine/resource/entry_path.h"
#include "engine/resource/factory.h"
#include "engine/resource/package.h"
#include "engine/resource/tests/test_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

TEST(EntryPath, NamesStayInsideTheirFolder)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* expected; // null: refused
    } cases[] = {
        {"pkg/veskres", "images/logo.png", "pkg/veskres/images/logo.png"},
        {"pkg", "./a//b.png", "pkg/a/b.png"},
        {"pkg", "a\\b.png", "pkg/a/b.png"},
        {"", "a.png", "a.png"},
        {"/abs/pkg", "a.png", "/abs/pkg/a.png"},
        {"pkg", "../secret", nullptr},
        {"pkg", "a/../../b", nullptr},
        {"pkg", "a/..", nullptr},
        {"pkg", "..\\b", nullptr},
        {"pkg", "/etc/passwd", nullptr},
        {"pkg", "\\server\\share", nullptr},
        {"pkg", "C:/Windows/x", nullptr},
        {"pkg", "file:x", nullptr},
        {"pkg", "", nullptr},
        {"pkg", "./", nullptr},
    };
    for (const Case& c : cases)
    {
        String path("untouched");
        EXPECT_EQ(ResolveEntryPath(c.folder, c.name, path), c.expected != nullptr) << c.name;
        EXPECT_EQ(std::string(path.Begin()), c.expected == nullptr ? "untouched" : c.expected) << c.name;
    }
    String path;
    EXPECT_FALSE(ResolveEntryPath("pkg", String("a\0/../../x", 10), path));
}

namespace
{

// Serves every name with the same bytes and remembers the names asked for.
class Files : public Util::FileInterface
{
public:
    Bool FileExists(const String&, IEnums::FileCategory) override { return true; }
    Bool DirectoryExists(const String&, IEnums::FileCategory) override { return true; }
    Bool ReadFileData(const String&, IEnums::FileCategory, UInt8*&, UInt64&) override { return false; }
    Bool FreeFileData(const void*) override { return false; }
    Bool CreateDirectory(const String&) override { return false; }
    Bool GetAbsolutePath(IEnums::FileCategory, String&) override { return false; }
    Bool MapFileData(const String& name, IEnums::FileCategory, ConstData& data) override
    {
        mapped.push_back(name.Begin());
        data.Assign(bytes, sizeof(bytes));
        return true;
    }
    Bool UnmapFileData(ConstData& data) override
    {
        data.Assign(nullptr, 0);
        return true;
    }
    std::vector<std::string> mapped;
    const UInt8 bytes[4] = {1, 2, 3, 4};
};

class FolderPackage : public Package
{
public:
    using Package::Package;
    const PackageClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    IEnums::PackageType GetPackageType() const override { return IEnums::PackageType::CUSTOM; }
    IEnums::FileType GetFileType() const override { return IEnums::FileType::XML; }
};
} // namespace

TEST(EntryPath, PackageEntriesResolveInsideThePackageFolder)
{
    TestConfiguration configuration;
    Files files;
    IFactory* factory = Factory::Create(configuration.Get(), &files);
    ASSERT_TRUE(factory->Init());
    {
        FolderPackage package(nullptr, factory->GetNativeObjectFactory(), IEnums::FileCategory::RESOURCE,
                              "scenes/town.veskres/package.xml");
        ASSERT_TRUE(package.Init());
        Result result;
        EXPECT_NE(package.CreateObject(IEnums::ResourceType::BINARY, nullptr, "map", nullptr, "data/map.bin",
                                       IEnums::FileCategory::RESOURCE, result),
                  nullptr);
        EXPECT_TRUE(result.IsClean());

        Result refused;
        EXPECT_EQ(package.CreateObject(IEnums::ResourceType::BINARY, nullptr, "key", nullptr, "../../../.ssh/id_rsa",
                                       IEnums::FileCategory::RESOURCE, refused),
                  nullptr);
        ASSERT_EQ(refused.GetNumberOfErrors(), 1u);
        EXPECT_EQ(refused.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::FILE_ERROR));
        EXPECT_EQ(std::string(refused.GetErrorText(0).Begin()),
                  "Resource file name \"../../../.ssh/id_rsa\" for resource ID \"key\" lies outside its package");

        const std::vector<std::string> expected = {"scenes/town.veskres/data/map.bin"};
        EXPECT_EQ(files.mapped, expected);
        EXPECT_EQ(package.GetNumberOfBinaries(), 1u);
        package.DeInit();
    }
    factory->DeInit();
    Factory::Destroy(factory);
}
