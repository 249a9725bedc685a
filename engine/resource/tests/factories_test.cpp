// The object and package factories over files: which names they map, which mappings they keep for their objects
// and packages, what they answer about a file without creating anything, and the messages of refused files.
#include "engine/base/attributes.h"
#include "engine/resource/archive.h"
#include "engine/resource/binary.h"
#include "engine/resource/collection.h"
#include "engine/resource/dictionary.h"
#include "engine/resource/factory.h"
#include "engine/resource/native_package.h"
#include "engine/resource/tests/memory_files.h"
#include "engine/resource/tests/resource_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// The memory files come first so that they exist before the factory that reads them.
struct WithMemoryFiles
{
    MemoryFiles files;
};

struct Engine : WithMemoryFiles, ResourceEngine
{
    Engine() : ResourceEngine(&files) {}
    // A package with one text, and a dictionary when asked: the dictionary reads from the package's bytes.
    Data MakePackage(const char* id, Bool withDictionary)
    {
        NativePackage source(factory->GetNativePackageFactory(), native, IEnums::FileCategory::ROOT, String(),
                             ConstData());
        source.Init();
        source.SetId(String(id));
        source.AddText(String("title"), nullptr, String("Titel"));
        Result result;
        Bool releasable = true;
        // The dictionary object reads from these bytes until the package is written.
        const Data dictionary = MakeDictionary();
        if (withDictionary)
        {
            source.CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("texts"), nullptr, String(),
                                IEnums::FileCategory::ROOT, dictionary, releasable, result);
        }
        Data out;
        source.CreateBinary(out, false, false, false);
        source.DeInit();
        return out;
    }
    static Data MakeDictionary()
    {
        NativeDictionary dictionary(nullptr, String(), ConstData(), IEnums::FileType::VESK,
                                    IEnums::FileCategory::DEFAULT, String());
        dictionary.AddText(String("a"), String("1"));
        Data out;
        dictionary.WriteNative(out);
        return out;
    }

    IObjectFactory* native = factory->GetNativeObjectFactory();
    IObjectFactory* xml = factory->GetObjectFactory(String("XmlObjectFactory"));
};

std::vector<std::string> Texts(const Result& result, Bool errors)
{
    std::vector<std::string> texts;
    const UInt32 count = errors ? result.GetNumberOfErrors() : result.GetNumberOfWarnings();
    for (UInt32 i = 0; i < count; ++i)
    {
        texts.push_back((errors ? result.GetErrorText(i) : result.GetWarningText(i)).Begin());
    }
    return texts;
}
} // namespace

TEST(ObjectFactory, FilesStayMappedWhileTheirObjectReadsFromThem)
{
    Engine engine;
    engine.files.Add("dict.bin", Engine::MakeDictionary());
    Result result;
    IObject* object = engine.native->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("d"),
                                                  String("dict.bin"), IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(result.IsClean());
    ASSERT_EQ(engine.files.categories.size(), 1u);
    EXPECT_EQ(engine.files.categories[0], IEnums::FileCategory::RESOURCE) << "the configured default category";
    EXPECT_EQ(engine.files.open, 1) << "the native dictionary reads its texts in place";

    IObject* copy = object;
    EXPECT_FALSE(engine.xml->DestroyObject(copy));
    EXPECT_EQ(copy, object);
    EXPECT_EQ(engine.files.open, 1) << "refused by the other factory: the mapping stays";
    IObject* none = nullptr;
    EXPECT_FALSE(engine.native->DestroyObject(none));
    EXPECT_TRUE(engine.native->DestroyObject(object));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(engine.files.open, 0);

    // A file that cannot be mapped: no creator runs, one error.
    Result missing;
    EXPECT_EQ(engine.native->CreateObject(IEnums::ResourceType::BINARY, nullptr, String("m"), String("missing"),
                                          IEnums::FileCategory::ROOT, missing),
              nullptr);
    EXPECT_EQ(Texts(missing, true), std::vector<std::string>{"Failed to map file \"missing\" for resource ID \"m\""});
    EXPECT_EQ(missing.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::FILE_ERROR));

    // The resource factory's short forms go through the same factories.
    IObject* binary = engine.factory->CreateObject(IEnums::ResourceType::BINARY, String("dict.bin"));
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->GetType(), IEnums::ResourceType::BINARY);
    EXPECT_TRUE(engine.factory->DestroyObject(binary));
    EXPECT_EQ(engine.files.open, 0);
}

TEST(ObjectFactory, ProbesTellKindAndVersionWithoutCreating)
{
    Engine engine;
    const Data good = Engine::MakeDictionary();
    Data other = good;
    std::memcpy(other.GetData() + 20, "1.01", 4);
    engine.files.Add("good", good);
    engine.files.Add("other", other);
    struct Case
    {
        const char* file;
        Bool answer;
        Bool versionSupported;
    };
    for (const Case& c : {Case{"good", true, true}, Case{"other", false, false}})
    {
        SCOPED_TRACE(c.file);
        IEnums::ResourceType type = IEnums::ResourceType::DEFAULT;
        IEnums::FileType fileType = IEnums::FileType::DEFAULT;
        Bool header = false, version = false;
        EXPECT_EQ(engine.native->GetObjectInfo(String(c.file), IEnums::FileCategory::ROOT, &type, &fileType, &header,
                                               &version),
                  c.answer);
        EXPECT_EQ(type, IEnums::ResourceType::DICTIONARY);
        EXPECT_EQ(fileType, IEnums::FileType::VESK);
        EXPECT_TRUE(header);
        EXPECT_EQ(version, c.versionSupported);

        Bool shortHeader = false, shortVersion = false;
        EXPECT_EQ(engine.xml->GetObjectInfo(String(c.file), IEnums::FileCategory::ROOT, &shortHeader, &shortVersion),
                  c.answer);
        EXPECT_TRUE(shortHeader);
        EXPECT_EQ(shortVersion, c.versionSupported);
        const Data& bytes = std::string(c.file) == "good" ? good : other;
        EXPECT_EQ(engine.native->GetObjectInfo(bytes, String(), nullptr, nullptr), c.answer);
    }
    EXPECT_FALSE(engine.native->GetObjectInfo(String("missing"), IEnums::FileCategory::ROOT, nullptr, nullptr));
    EXPECT_FALSE(engine.native->GetObjectInfo(ConstData(), String(), nullptr, nullptr));
    EXPECT_EQ(engine.files.open, 0);
}

TEST(ObjectFactory, UnusedCreationAttributesWarnAndTheObjectStays)
{
    Engine engine;
    const Data dictionary = Engine::MakeDictionary();
    const Char* pairs[] = {"registerGlobally", "false", "colour", "red", nullptr};
    struct Case
    {
        IEnums::ResourceType type;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {IEnums::ResourceType::DICTIONARY,
         {"Warning, unknown parameter \"colour\" for resource \"d\" from file \"f\"",
          "Warning, resource \"d\" from file \"f\" has issues."}},
        {IEnums::ResourceType::BINARY,
         {"Warning, unknown parameter \"registerGlobally\" for resource \"d\" from file \"f\"",
          "Warning, unknown parameter \"colour\" for resource \"d\" from file \"f\"",
          "Warning, resource \"d\" from file \"f\" has issues."}},
    };
    for (const Case& c : cases)
    {
        Util::Attributes attributes(pairs);
        Result result;
        Bool releasable = true;
        IObject* object = engine.native->CreateObject(c.type, &attributes, String("d"), String("f"),
                                                      IEnums::FileCategory::ROOT, dictionary, releasable, result);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(result.HasErrors());
        EXPECT_EQ(Texts(result, false), c.warnings);
        if (IDictionary* read = dynamic_cast<IDictionary*>(object))
        {
            EXPECT_FALSE(read->IsRegisteredGlobally());
        }
        engine.native->DestroyObject(object);
    }
}

TEST(Binary, TakesAnyBytesOfExactlyItsTypeAndWritesThemBack)
{
    Engine engine;
    Result result;
    Bool releasable = true;
    const char empty[1] = {0};
    IObject* object = engine.native->CreateObject(IEnums::ResourceType::BINARY, nullptr, String("e"), String(),
                                                  IEnums::FileCategory::ROOT, ConstData(empty, 0), releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dynamic_cast<IBinary*>(object)->GetData().GetByteSize(), 0u);
    engine.native->DestroyObject(object);

    const char bytes[] = "\x01\x02\x00\xff any";
    object =
        engine.native->CreateObject(IEnums::ResourceType::BINARY, nullptr, String("b"), String(),
                                    IEnums::FileCategory::ROOT, ConstData(bytes, sizeof bytes), releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(releasable);
    Data back;
    ASSERT_TRUE(object->CreateBinary(back));
    ASSERT_EQ(back.GetByteSize(), sizeof bytes);
    EXPECT_EQ(std::memcmp(back.GetData(), bytes, sizeof bytes), 0);
    engine.native->DestroyObject(object);
    EXPECT_EQ(engine.native->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("b"), String(),
                                          IEnums::FileCategory::ROOT, ConstData(bytes, sizeof bytes), releasable,
                                          result),
              nullptr);
    EXPECT_TRUE(result.IsClean());
}

TEST(PackageFactory, FindsTheFileUnderItsSuffixAndKeepsOnlyDataInUse)
{
    Engine engine;
    engine.files.Add("level.veskpkg", engine.MakePackage("level", false));
    engine.files.Add("texts.veskpkg", engine.MakePackage("texts", true));
    struct Case
    {
        const char* name;
        std::vector<std::string> asked;
        int keptOpen;
    };
    const Case cases[] = {
        {"level", {"level.veskpkg"}, 0}, {"level.veskpkg", {"level.veskpkg"}, 0}, {"texts", {"texts.veskpkg"}, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine.files.asked.clear();
        Result result;
        IPackage* package =
            engine.collection->CreatePackage(String(), nullptr, String(c.name), IEnums::FileCategory::ROOT, result);
        ASSERT_NE(package, nullptr) << result.GetString().Begin();
        EXPECT_EQ(engine.files.asked, c.asked);
        EXPECT_EQ(engine.files.open, c.keptOpen);
        EXPECT_EQ(package->GetObjectInterface(), package);
        EXPECT_EQ(package->GetPackageInterface(), package);
        IPackage* copy = package;
        EXPECT_FALSE(engine.factory->GetPackageFactory(String("XmlPackageFactory"))->DestroyPackage(copy));
        EXPECT_EQ(copy, package);
        ASSERT_TRUE(engine.collection->DestroyPackage(package));
        EXPECT_EQ(engine.files.open, 0);
    }

    // The probe of a file, with and without the type outputs.
    IPackageFactory* packages = engine.factory->GetNativePackageFactory();
    String id;
    UInt32 revision = 99;
    Bool header = false, version = false, checksum = false;
    ASSERT_TRUE(packages->GetPackageInfo(String("level"), IEnums::FileCategory::ROOT, &id, &revision, &header, &version,
                                         &checksum));
    EXPECT_EQ(id, "level");
    EXPECT_EQ(revision, 0u);
    EXPECT_TRUE(header && version && checksum);
    IEnums::ResourceType type = IEnums::ResourceType::DEFAULT;
    ASSERT_TRUE(packages->GetPackageInfo(engine.MakePackage("p", false), &type, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr));
    EXPECT_EQ(type, IEnums::ResourceType::PACKAGE);
    EXPECT_FALSE(packages->GetPackageInfo(String("nowhere"), IEnums::FileCategory::ROOT, &id, nullptr, nullptr, nullptr,
                                          nullptr));
    EXPECT_EQ(engine.files.open, 0);
}

TEST(PackageFactory, RefusedFilesLeaveNoDataAndNoPackage)
{
    Engine engine;
    engine.files.Add("menu.veskpkg", engine.MakePackage("menu", true));
    engine.files.Add("junk.veskpkg", ConstData("junk", 4));
    struct Case
    {
        const char* expectedId;
        const char* file;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"main", "menu", {"Package ID 'main' and sub-package ID 'menu' do not match"}},
        {"", "junk", {"Failed creating package from file 'junk.veskpkg'"}},
        {"", "nowhere", {"File not recognized or not found."}},
    };
    for (const Case& c : cases)
    {
        Result result;
        EXPECT_EQ(engine.collection->CreatePackage(String(c.expectedId), nullptr, String(c.file),
                                                   IEnums::FileCategory::ROOT, result),
                  nullptr);
        EXPECT_EQ(Texts(result, true), c.errors) << c.file;
        EXPECT_EQ(engine.files.open, 0) << c.file;
        EXPECT_EQ(engine.collection->GetNumberOfPackages(), 0u);
    }
}
