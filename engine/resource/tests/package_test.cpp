#include "engine/base/attributes.h"
#include "engine/core/i_app_configuration.h"
#include "engine/resource/archive.h"
#include "engine/resource/binary.h"
#include "engine/resource/collection.h"
#include "engine/resource/condition.h"
#include "engine/resource/dictionary.h"
#include "engine/resource/factory.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package.h"
#include "engine/resource/object_factory.h"
#include "engine/resource/tests/resource_engine.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Configuration = TestConfiguration;

// A real resource factory over the given configuration, with no file interface (everything is built from bytes).
using Engine = ResourceEngine;

Data MakeDictionary(Engine& engine, Bool global, std::vector<std::pair<const char*, const char*>> texts)
{
    NativeDictionary dictionary(nullptr, String(), ConstData(), IEnums::FileType::VESK, IEnums::FileCategory::DEFAULT,
                                String());
    dictionary.SetRegisteredGlobally(global);
    for (auto& [id, value] : texts)
    {
        dictionary.AddText(String(id), String(value));
    }
    Data out;
    dictionary.WriteNative(out);
    return out;
}

constexpr UInt32 LANG(UInt32 flags, UInt32 value)
{
    return Condition::MakeTag(flags, Condition::LANGUAGES, value);
}

// The file of a native package "pkg" that holds one text, "res"; empty when the package could not be written.
Data OneTextPackageFile(Engine& engine)
{
    NativePackage source(engine.factory->GetNativePackageFactory(), engine.factory->GetNativeObjectFactory(),
                         IEnums::FileCategory::ROOT, String(), ConstData());
    Data file;
    if (source.Init())
    {
        source.SetId(String("pkg"));
        source.AddText(String("res"), nullptr, String("value"));
        if (!source.CreateBinary(file, false, false, false))
        {
            file = Data();
        }
        source.DeInit();
    }
    return file;
}
} // namespace

TEST(Condition, IncludeExcludeAndCombinationCases)
{
    Configuration configuration;
    configuration.SetLanguage(2);
    const Char* names[] = {"pro", "lite"};
    struct Case
    {
        std::vector<UInt32> tags;
        Bool expected;
        const char* printed = ""; // the error line the test prints, if any
    };
    const Case cases[] = {
        {{}, true},
        {{LANG(Condition::kInclude, 1), LANG(Condition::kInclude, 2)}, true},
        {{LANG(Condition::kInclude, 1), LANG(Condition::kInclude, 3)}, false},
        {{LANG(Condition::kInclude, 2), LANG(Condition::kExclude, 2)}, false},
        {{Condition::MakeTag(Condition::kInclude, Condition::USER_CONFIGURATIONS, 0)}, true},
        {{Condition::MakeTag(Condition::kInclude, Condition::USER_CONFIGURATIONS, 1)}, false},
        {{Condition::MakeTag(Condition::kInclude, Condition::USER_CONFIGURATIONS, 5)}, false},
        {{LANG(Condition::kInclude | Condition::kCombine, 2)}, false, "Unexpected end of tag combination"},
        {{LANG(Condition::kInclude | Condition::kCombine, 2),
          Condition::MakeTag(Condition::kInclude, Condition::GPUS, 2)},
         false,
         "Tag combination mismatch"},
        {{LANG(Condition::kInclude | Condition::kCombine, 2), LANG(Condition::kInclude, 2)}, true},
        {{LANG(Condition::kInclude | Condition::kCombine, 2), LANG(Condition::kInclude, 1)}, false},
        // A failing combination is one alternative; the walk goes on behind its last tag.
        {{LANG(Condition::kInclude | Condition::kCombine, 1), LANG(Condition::kInclude, 3),
          LANG(Condition::kInclude, 2)},
         true},
        {{Condition::MakeTag(Condition::kInclude, static_cast<Condition::Kind>(20), 0)}, false},
        {{LANG(0, 3)}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.tags));
        const Condition condition(c.tags.data(), static_cast<UInt32>(c.tags.size()), names, 2);
        const std::string printed = TestSupport::PrintedToStderr(
            [&] { EXPECT_EQ(condition.IsValidForConfiguration(configuration.Get()), c.expected); });
        if (*c.printed == '\0')
        {
            EXPECT_EQ(printed, "");
        }
        else
        {
            EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        }
        const Condition copy(static_cast<const ICondition*>(&condition));
        EXPECT_EQ(copy.GetNumberOfTags(), condition.GetNumberOfTags());
    }
    EXPECT_FALSE(Condition(cases[1].tags.data(), 2, nullptr, 0).IsValidForConfiguration(nullptr));
}

TEST(Registries, FactoriesUnderEveryNameForm)
{
    Engine engine;
    EXPECT_EQ(engine.factory->GetNumberOfObjectFactories(), 6u);
    IObjectFactory* native = engine.factory->GetNativeObjectFactory();
    ASSERT_NE(native, nullptr);
    for (const char* name :
         {"NativeObjectFactory", "Resource::NativeObjectFactory", "Vesk::Resource::NativeObjectFactory"})
    {
        EXPECT_EQ(engine.factory->GetObjectFactory(String(name)), native) << name;
    }
    EXPECT_EQ(engine.factory->GetObjectFactory(2u), native);
    EXPECT_NE(engine.factory->GetObjectFactory(3u), native);
    EXPECT_EQ(engine.factory->GetObjectFactory(6u), nullptr);
    EXPECT_FALSE(engine.factory->RegisterObjectFactoryClass(NativeObjectFactory::GetStaticClassInfo()));
    EXPECT_EQ(engine.factory->GetNumberOfObjectFactories(), 6u);
    // The default preferred package format (0) puts the native package factory first.
    ICollectionFactory* collections = engine.factory->GetDefaultCollectionFactory();
    ASSERT_EQ(collections->GetNumberOfPackageFactories(), 2u);
    EXPECT_EQ(collections->GetPackageFactory(0u), engine.factory->GetNativePackageFactory());
    EXPECT_EQ(collections->CreateCollection(String("NoSuchCollection")), nullptr);
    ICollection* none = nullptr;
    EXPECT_FALSE(engine.factory->DestroyCollection(none));
}

TEST(ObjectFactory, CreatorOrderAndTypes)
{
    Engine engine;
    Data dictionary = MakeDictionary(engine, true, {{"a", "1"}});
    IObjectFactory* native = engine.factory->GetNativeObjectFactory();
    IObjectFactory* xml = engine.factory->GetObjectFactory(String("XmlObjectFactory"));
    struct Case
    {
        IObjectFactory* factory;
        IEnums::ResourceType type;
        const char* expectedClass; // null: no object
    };
    const Case cases[] = {
        {native, IEnums::ResourceType::DEFAULT, "Vesk::Resource::NativeDictionary"},
        {xml, IEnums::ResourceType::DICTIONARY, "Vesk::Resource::NativeDictionary"},
        {native, IEnums::ResourceType::FONT, nullptr},
        {native, IEnums::ResourceType::BINARY, "Vesk::Resource::Binary"},
        {native, IEnums::ResourceType::ARCHIVE, nullptr},
        {xml, IEnums::ResourceType::ARCHIVE, "Vesk::Resource::FileArchive"},
    };
    for (const Case& c : cases)
    {
        Result result;
        Bool releasable = true;
        IObject* object = c.factory->CreateObject(c.type, nullptr, String("id"), String(), IEnums::FileCategory::ROOT,
                                                  dictionary, releasable, result);
        EXPECT_TRUE(result.IsClean());
        if (c.expectedClass == nullptr)
        {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr) << c.expectedClass;
        EXPECT_EQ(object->GetClassInfo().GetClassName(), c.expectedClass);
        EXPECT_FALSE(releasable);
        IObject* copy = object;
        IObjectFactory* other = c.factory == native ? xml : native;
        EXPECT_FALSE(other->DestroyObject(copy));
        EXPECT_TRUE(c.factory->DestroyObject(object));
        EXPECT_EQ(object, nullptr);
    }
    // A dictionary of another version stops the search with a version error.
    Data changed = dictionary;
    std::memcpy(changed.GetData() + 20, "1.01", 4);
    Result result;
    Bool releasable = true;
    EXPECT_EQ(native->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("id"), String(),
                                   IEnums::FileCategory::ROOT, changed, releasable, result),
              nullptr);
    ASSERT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_EQ(result.GetErrorText(0), "Unsupported resource version.");
}

TEST(Dictionary, ReadsAndRefusesDamagedTextBlocks)
{
    Engine engine;
    Data good = MakeDictionary(engine, false, {{"hello", "Hallo"}, {"empty", ""}});
    IObjectFactory* native = engine.factory->GetNativeObjectFactory();
    Result result;
    Bool releasable = true;
    IObject* object = native->CreateObject(IEnums::ResourceType::DICTIONARY, nullptr, String("d"), String(),
                                           IEnums::FileCategory::ROOT, good, releasable, result);
    ASSERT_NE(object, nullptr);
    IDictionary* dictionary = dynamic_cast<IDictionary*>(object);
    EXPECT_FALSE(dictionary->IsRegisteredGlobally());
    ASSERT_EQ(dictionary->GetNumberOfTexts(), 2u);
    EXPECT_EQ(dictionary->GetText(String("hello"))->GetValue(), "Hallo");
    EXPECT_EQ(dictionary->GetText(1u)->GetId(), "empty");
    EXPECT_EQ(dictionary->GetText(2u), nullptr);
    Data back;
    ASSERT_TRUE(object->CreateBinary(back));
    EXPECT_EQ(back.GetByteSize(), good.GetByteSize());
    EXPECT_EQ(std::memcmp(back.GetData(), good.GetData(), good.GetByteSize()), 0);
    native->DestroyObject(object);

    // TEXT chunk data starts at 12 (header) + 16 (HEAD chunk) + 8.
    struct Case
    {
        const char* what;
        UInt32 fieldOffset;
        UInt32 value;
        const char* message;
    };
    const Case cases[] = {{"count beyond the block", 0, 3, "Unterminated string"},
                          {"count short of the block", 0, 1, "Illegal data size"},
                          {"block offset outside", 4, 0x7FFFFFF0, "Illegal data size"},
                          {"block size past chunk", 8, 1000, "Illegal data size"}};
    for (const Case& c : cases)
    {
        Data bad = good;
        Util::StoreLittleEndian32(bad.GetData() + 36 + c.fieldOffset, c.value);
        Result failed;
        EXPECT_EQ(native->CreateObject(IEnums::ResourceType::DICTIONARY, nullptr, String("d"), String(),
                                       IEnums::FileCategory::ROOT, bad, releasable, failed),
                  nullptr)
            << c.what;
        ASSERT_EQ(failed.GetNumberOfErrors(), 1u) << c.what;
        EXPECT_EQ(failed.GetErrorText(0), c.message) << c.what;
    }
    Data duplicate = MakeDictionary(engine, true, {{"a", "1"}, {"b", "2"}});
    std::memcpy(duplicate.GetData() + 48 + 4, "a", 1);
    Result failed;
    native->CreateObject(IEnums::ResourceType::DICTIONARY, nullptr, String("d"), String(), IEnums::FileCategory::ROOT,
                         duplicate, releasable, failed);
    ASSERT_EQ(failed.GetNumberOfErrors(), 1u);
    EXPECT_EQ(failed.GetErrorText(0), "Duplicate text ID 'a'");
}

namespace
{
// The payload of an archive file as written: the bytes behind the HEAD chunk's 16-byte fixed part.
std::vector<UInt8> StoredPayload(const Data& file)
{
    const UInt8* head = file.GetData() + 20;
    return std::vector<UInt8>(head + 16, head + 16 + Util::LoadLittleEndian32(head + 12));
}
} // namespace

TEST(Archive, RoundTripsPlainAndScrambledAndCountsUses)
{
    Engine engine;
    IObjectFactory* xml = engine.factory->GetObjectFactory(String("XmlObjectFactory"));
    const char payload[] = "archive payload archive payload archive payload";
    // Writes the payload as a native archive, scrambled by "enableEncryption" when asked.
    auto write = [&](const char* scramble)
    {
        FileArchive source(xml, String("a"), ConstData(payload, sizeof payload), IEnums::FileType::UNKNOWN,
                           IEnums::FileCategory::ROOT, String());
        const Char* pairs[] = {"enableEncryption", scramble, nullptr};
        Util::Attributes attributes(pairs);
        Result result;
        EXPECT_TRUE(source.ProcessParameters(&attributes, result));
        Data file;
        EXPECT_TRUE(source.CreateBinary(file));
        return file;
    };
    // Reads it back and hands out the bytes twice; an empty vector when they cannot be inflated.
    auto read = [&](const Data& file)
    {
        Result result;
        Bool releasable = true;
        IObject* object = xml->CreateObject(IEnums::ResourceType::ARCHIVE, nullptr, String("a"), String(),
                                            IEnums::FileCategory::ROOT, file, releasable, result);
        EXPECT_NE(object, nullptr);
        IArchive* archive = dynamic_cast<IArchive*>(object);
        std::vector<UInt8> bytes;
        if (archive != nullptr && archive->GetData().GetByteSize() != 0)
        {
            const ConstData& data = archive->GetData();
            bytes.assign(data.GetData(), data.GetData() + data.GetByteSize());
            EXPECT_TRUE(archive->ReleaseData());
            EXPECT_TRUE(archive->ReleaseData());
            EXPECT_FALSE(archive->ReleaseData());
        }
        xml->DestroyObject(object);
        return bytes;
    };
    const std::vector<UInt8> expected(payload, payload + sizeof payload);

    const Data plain = write("false");
    const Data scrambled = write("true");
    EXPECT_EQ(Util::LoadLittleEndian32(plain.GetData() + 24), 0u) << "scrambled flag";
    EXPECT_EQ(Util::LoadLittleEndian32(scrambled.GetData() + 24), 1u);
    EXPECT_EQ(Util::LoadLittleEndian32(plain.GetData() + 20 + 16), sizeof payload) << "size prefix of the payload";
    EXPECT_NE(StoredPayload(scrambled), StoredPayload(plain));
    EXPECT_EQ(read(plain), expected);
    EXPECT_EQ(read(scrambled), expected);

    // The scrambler's constants are a setting: files written under other constants read back under them and differ
    // from those of the built-in constants, which cannot read them.
    const ScramblerSettings builtIn = Archive::GetScramblerSettings();
    Archive::SetScramblerSettings(ScramblerSettings{1, 3, 0x11, 0x07});
    const Data other = write("true");
    EXPECT_EQ(read(other), expected);
    Archive::SetScramblerSettings(builtIn);
    EXPECT_NE(StoredPayload(other), StoredPayload(scrambled));
    EXPECT_TRUE(
        TestSupport::PrintedToStderr([&] { EXPECT_TRUE(read(other).empty()); }).find("Failed to uncompress archive.") !=
        std::string::npos);

    Data buffer(payload, sizeof payload);
    FileArchive scrambler(xml, String(), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::ROOT, String());
    scrambler.Scramble(buffer);
    EXPECT_NE(std::memcmp(buffer.GetData(), payload, sizeof payload), 0);
    scrambler.Scramble(buffer);
    EXPECT_EQ(std::memcmp(buffer.GetData(), payload, sizeof payload), 0);
}

TEST(NativePackage, RoundTripFieldByFieldAndChecksum)
{
    Engine engine;
    IPackageFactory* packages = engine.factory->GetNativePackageFactory();
    IObjectFactory* objects = engine.factory->GetNativeObjectFactory();
    NativePackage source(packages, objects, IEnums::FileCategory::ROOT, String(), ConstData());
    ASSERT_TRUE(source.Init());
    source.SetId(String("main"));
    source.SetRevision(7);
    source.SetFlags(1);
    source.AddString("pro");
    const Data dictionary = MakeDictionary(engine, true, {{"greeting", "Hallo"}});
    const char bytes[] = "raw bytes";
    const UInt32 german[] = {LANG(Condition::kInclude, 2)};
    const Condition germanOnly(german, 1, source.GetStrings(), source.GetNumberOfStrings());
    Result result;
    Bool releasable = true;
    IObject* binary =
        source.CreateObject(IEnums::ResourceType::BINARY, nullptr, String("raw"), nullptr, String(),
                            IEnums::FileCategory::ROOT, ConstData(bytes, sizeof bytes), releasable, result);
    ASSERT_NE(binary, nullptr);
    ASSERT_NE(source.CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("texts"), &germanOnly, String(),
                                  IEnums::FileCategory::ROOT, dictionary, releasable, result),
              nullptr);
    ASSERT_NE(source.AddObjectReference(binary, String("raw2"), nullptr, result), nullptr);
    source.AddText(String("title"), nullptr, String("Titel"));
    source.AddGraphInstance(new Instance(String("scene"), String("root"), 3), nullptr);
    source.AddScriptInstance(new Instance(String("logic"), String(), 1), nullptr);
    ASSERT_TRUE(result.IsClean()) << result.GetString().Begin();

    Data file;
    ASSERT_TRUE(source.CreateBinary(file, false, false, true));
    EXPECT_EQ(file.GetByteSize() % 16, 0u) << "chunks start at multiples of 16";
    String id;
    UInt32 revision = 0;
    Bool header = false, version = false, checksum = false;
    ASSERT_TRUE(engine.collection->GetPackageInfo(file, &id, &revision, &header, &version, &checksum));
    EXPECT_EQ(id, "main");
    EXPECT_EQ(revision, 7u);
    EXPECT_TRUE(checksum);

    Bool fileReleasable = true;
    IPackage* read = engine.collection->CreatePackage(String(), nullptr, String("main.veskpkg"),
                                                      IEnums::FileCategory::ROOT, file, fileReleasable, result);
    ASSERT_NE(read, nullptr) << result.GetString().Begin();
    EXPECT_FALSE(fileReleasable);
    EXPECT_EQ(read->GetId(), "main");
    EXPECT_EQ(read->GetRevision(), 7u);
    EXPECT_EQ(read->GetNumberOfObjects(), 3u);
    EXPECT_EQ(read->GetNumberOfBinaries(), 2u);
    EXPECT_EQ(read->GetBinary(String("raw")), read->GetBinary(String("raw2"))) << "one object under two IDs";
    EXPECT_EQ(read->GetBinary(String("raw"))->GetData().GetByteSize(), sizeof bytes);
    EXPECT_EQ(read->GetDictionary(String("texts")), nullptr) << "German only, configured language is 1";
    engine.configuration.SetLanguage(2);
    ASSERT_NE(read->GetDictionary(String("texts")), nullptr);
    EXPECT_EQ(read->GetText(String("greeting"))->GetValue(), "Hallo") << "answered by the global dictionary";
    EXPECT_EQ(read->GetText(String("title"))->GetValue(), "Titel");
    ASSERT_EQ(read->GetNumberOfGraphInstances(), 1u);
    EXPECT_EQ(read->GetGraphInstance(0u)->GetParentNodeId(), "root");
    EXPECT_EQ(read->GetGraphInstance(0u)->GetNumberOfReplications(), 3u);
    EXPECT_EQ(read->GetScriptInstance(0u)->GetResourceId(), "logic");
    EXPECT_EQ(engine.collection->GetText(String("main:title"))->GetValue(), "Titel");
    EXPECT_EQ(engine.collection->GetBinary(String("/main/raw")), read->GetBinary(String("raw")));

    // Written back, the package gives the same bytes.
    Data again;
    ASSERT_TRUE(read->CreateBinary(again, false, false, true));
    ASSERT_EQ(again.GetByteSize(), file.GetByteSize());
    EXPECT_EQ(std::memcmp(again.GetData(), file.GetData(), file.GetByteSize()), 0);

    // One changed byte: refused by the checksum, reported as such and not as a missing file.
    Data damaged = file;
    damaged.GetData()[damaged.GetByteSize() - 20] ^= 1;
    Result failed;
    EXPECT_EQ(engine.collection->CreatePackage(String(), nullptr, String("damaged"), IEnums::FileCategory::ROOT,
                                               damaged, fileReleasable, failed),
              nullptr);
    ASSERT_EQ(failed.GetNumberOfErrors(), 1u);
    EXPECT_NE(failed.GetErrorText(0).Find(String("CRC32 mismatch")), -1);
    EXPECT_TRUE(engine.collection->GetPackageInfo(damaged, &id, &revision, &header, &version, &checksum));
    EXPECT_TRUE(version);

    source.DeInit();
}

TEST(Collection, IdentifiersReferencesAndDestruction)
{
    Engine engine;
    Data file = OneTextPackageFile(engine);
    ASSERT_GT(file.GetByteSize(), 0u);

    Result result;
    Bool releasable = true;
    IPackage* package = engine.collection->CreatePackage(String(), nullptr, String("pkg.veskpkg"),
                                                         IEnums::FileCategory::ROOT, file, releasable, result);
    ASSERT_NE(package, nullptr);
    struct Case
    {
        const char* id;
        Bool found;
    };
    const Case cases[] = {{"pkg:res", true}, {"pkg::res", true},  {"/pkg/res", true}, {"pkg:", false},
                          {":res", false},   {"res", false},      {"a:b:c", false},   {"/res", false},
                          {"//res", false},  {"other:res", false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(engine.collection->GetText(String(c.id)) != nullptr, c.found) << c.id;
    }
    ASSERT_EQ(engine.collection->AddPackageReference(package, String("alias"), nullptr), package);
    EXPECT_EQ(engine.collection->GetNumberOfPackages(), 2u);
    EXPECT_NE(engine.collection->GetText(String("alias:res")), nullptr);
    EXPECT_EQ(engine.collection->GetPackage(2u), nullptr);
    IPackage* again = package;
    ASSERT_TRUE(engine.collection->DestroyPackage(package));
    EXPECT_EQ(package, nullptr);
    EXPECT_EQ(engine.collection->GetNumberOfPackages(), 0u) << "the reference entry goes with the package";
    EXPECT_EQ(engine.collection->GetText(String("alias:res")), nullptr);
    EXPECT_EQ(engine.collection->GetTotalDataSize(), 0u);
    (void)again;

    EXPECT_TRUE(engine.collection->RegisterPackageData(String("builtin"), file));
    EXPECT_FALSE(engine.collection->RegisterPackageData(String("builtin"), file));
    IPackage* registered =
        engine.collection->CreatePackage(String(), nullptr, String("builtin"), IEnums::FileCategory::ROOT, result);
    ASSERT_NE(registered, nullptr);
    EXPECT_TRUE(engine.collection->UnregisterPackageData(String("builtin")));
    EXPECT_FALSE(engine.collection->UnregisterPackageData(String("builtin")));

    Result missing;
    EXPECT_EQ(
        engine.collection->CreatePackage(String(), nullptr, String("nowhere"), IEnums::FileCategory::ROOT, missing),
        nullptr);
    ASSERT_EQ(missing.GetNumberOfErrors(), 1u);
    EXPECT_EQ(missing.GetErrorText(0), "File not recognized or not found.");
}

// The render thread shows the collection's total data size in its statistics while the loader thread creates and
// destroys packages: the total read on one thread while another changes it is always a whole count (and, built with
// ThreadSanitizer, no data race).
TEST(Collection, TheTotalDataSizeIsReadWhilePackagesComeAndGoOnAnotherThread)
{
    Engine engine;
    Data file = OneTextPackageFile(engine);
    ASSERT_GT(file.GetByteSize(), 0u);
    const auto create = [&engine, &file]
    {
        Result result;
        Bool releasable = false;
        return engine.collection->CreatePackage(String(), nullptr, String("pkg.veskpkg"), IEnums::FileCategory::ROOT,
                                                file, releasable, result);
    };
    IPackage* first = create();
    ASSERT_NE(first, nullptr);
    const UInt32 size = engine.collection->GetTotalDataSize();
    ASSERT_GT(size, 0u);
    ASSERT_TRUE(engine.collection->DestroyPackage(first));

    std::atomic<Bool> done{false};
    std::atomic<UInt32> failed{0};
    std::thread loader(
        [&]
        {
            for (int round = 0; round < 200; ++round)
            {
                IPackage* package = create();
                if (package == nullptr || !engine.collection->DestroyPackage(package))
                {
                    failed.fetch_add(1);
                }
            }
            done.store(true);
        });
    while (!done.load())
    {
        const UInt32 total = engine.collection->GetTotalDataSize();
        EXPECT_TRUE(total == 0 || total == size) << total;
    }
    loader.join();
    EXPECT_EQ(failed.load(), 0u);
    EXPECT_EQ(engine.collection->GetTotalDataSize(), 0u);
}
