// Native packages, archives and dictionaries built chunk by chunk, so that each test states the exact bytes of the
// case it checks: versions, checksums, reference chunks, older instance headers, skipped chunks and damaged fields.
#include "engine/base/attributes.h"
#include "engine/resource/archive.h"
#include "engine/resource/binary.h"
#include "engine/resource/collection.h"
#include "engine/resource/dictionary.h"
#include "engine/resource/factory.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package.h"
#include "engine/resource/tests/chunk_words.h"
#include "engine/resource/tests/kind_reader.h"
#include "engine/resource/tests/resource_engine.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using Util::IffTag;

namespace
{
struct Engine : ResourceEngine
{
    IPackage* Read(const Data& file, Result& result)
    {
        Bool releasable = true;
        return collection->CreatePackage(String(), nullptr, String("test.veskpkg"), IEnums::FileCategory::ROOT, file,
                                         releasable, result);
    }
    IObjectFactory* native = factory->GetNativeObjectFactory();
    IObjectFactory* xml = factory->GetObjectFactory(String("XmlObjectFactory"));
};

// Chunk data as a list of little-endian words and zero-terminated texts padded to 4.
class PackageWords : public ChunkWords<PackageWords>
{
public:
    PackageWords& Text(const char* text)
    {
        mBytes.insert(mBytes.end(), text, text + std::strlen(text) + 1);
        mBytes.resize((mBytes.size() + 3) & ~size_t(3), 0);
        return *this;
    }
    PackageWords& Raw(const char* bytes, size_t size)
    {
        mBytes.insert(mBytes.end(), bytes, bytes + size);
        mBytes.resize((mBytes.size() + 3) & ~size_t(3), 0);
        return *this;
    }
};

struct Chunk
{
    UInt32 tag;
    PackageWords data;
};

Data MakeFile(UInt32 type, std::initializer_list<Chunk> chunks)
{
    Util::IffData writer(type);
    for (const Chunk& chunk : chunks)
    {
        UInt8* block = writer.CreateChunk(chunk.tag, 8, chunk.data.Size());
        std::memcpy(block + 8, chunk.data.Bytes().data(), chunk.data.Size());
        writer.AddChunk(block);
    }
    Data out;
    writer.Create(out);
    return out;
}

PackageWords PackageHead(const char* version, UInt32 flags, const char* id)
{
    PackageWords head;
    head.Raw(version, 4) << 0u << 0u << flags << 40u << static_cast<UInt32>(std::strlen(id) + 1) << 0u << 0u << 0u
                         << 0u;
    head.Text(id);
    return head;
}

PackageWords TextChunk(const char* id, const char* value)
{
    const UInt32 idLength = static_cast<UInt32>(std::strlen(id) + 1);
    const UInt32 valueAt = 24 + ((idLength + 3) & ~3u);
    PackageWords text;
    text << 24u << idLength << valueAt << static_cast<UInt32>(std::strlen(value) + 1) << 0u << 0u;
    return text.Text(id).Text(value);
}

constexpr UInt32 kGerman = Condition::MakeTag(Condition::kInclude, Condition::LANGUAGES, 2);
} // namespace

TEST(NativePackage, HandBuiltFilesAndTheirMessages)
{
    Engine engine;
    const UInt32 kPkg = IffTag("RPKG");
    PackageWords spkr;
    spkr << 0u << 24u << 4u << 0u << 0u << 0u;
    spkr.Text("sub");
    PackageWords farSub; // the sub-package's 500 bytes would run past its chunk
    farSub << 24u << 4u << 24u << 500u << 0u << 0u;
    farSub.Text("sub");
    PackageWords farResource; // the resource's bytes start past its chunk
    farResource << 1u << 40u << 4u << 4096u << 8u << 0u << 0u << 0u << 0u << 0u;
    farResource.Text("res");
    PackageWords olderInst; // the graph resource ID at offset 20: no room for the tag fields
    olderInst << 2u << 20u << 6u << 28u << 1u;
    olderInst.Text("scene").Text("");
    struct Case
    {
        const char* what;
        Data file;
        std::vector<std::string> errors; // empty: the package is read
    };
    const Case cases[] = {
        {"another version",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.01", 0, "p")}}),
         {"Unsupported package version."}},
        {"no header", MakeFile(kPkg, {{IffTag("TEXT"), TextChunk("t", "v")}}), {"Missing header chunk."}},
        {"reference before any sub-package",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "p")}, {IffTag("SPKR"), spkr}}),
         {"Referenced index out of range for sub-package reference 'sub' from chunk #0 "}},
        {"sub-package bytes outside the chunk",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "p")}, {IffTag("SPKG"), farSub}}),
         {"Data of sub-package 'sub' in chunk #0 lie outside the chunk"}},
        {"resource bytes outside the chunk",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "p")}, {IffTag("RSRC"), farResource}}),
         {"Data of resource 'res' in chunk #0 lie outside the chunk"}},
        {"empty text ID",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "p")}, {IffTag("TEXT"), TextChunk("", "v")}}),
         {"Text ID in chunk #0 is empty"}},
        {"unknown chunks and an empty value",
         MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "p")},
                         {IffTag("JUNK"), PackageWords() << 1u << 2u},
                         {IffTag("TEXT"), TextChunk("t", "")},
                         {IffTag("INST"), olderInst}}),
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        IPackage* package = engine.Read(c.file, result);
        EXPECT_EQ(ErrorTexts(result), c.errors);
        EXPECT_EQ(package != nullptr, c.errors.empty());
        if (package != nullptr)
        {
            ASSERT_NE(package->GetText(String("t")), nullptr);
            EXPECT_EQ(package->GetText(String("t"))->GetValue(), "");
            ASSERT_EQ(package->GetNumberOfGraphInstances(), 1u);
            EXPECT_EQ(package->GetGraphInstance(0u)->GetResourceId(), "scene");
            EXPECT_EQ(package->GetGraphInstance(0u)->GetNumberOfReplications(), 2u);
            EXPECT_EQ(package->GetGraphInstanceCondition(0u)->GetNumberOfTags(), 0u);
            EXPECT_EQ(package->GetGraphInstance(1u), nullptr);
            engine.collection->DestroyPackage(package);
        }
    }
}

TEST(NativePackage, ChecksumOnlyCountsWithItsFlag)
{
    Engine engine;
    NativePackage source(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT, String(),
                         ConstData());
    ASSERT_TRUE(source.Init());
    source.SetId(String("main"));
    source.AddText(String("t"), nullptr, String("v"));
    for (UInt32 flags : {0u, 1u})
    {
        SCOPED_TRACE(flags);
        source.SetFlags(flags);
        Data file;
        ASSERT_TRUE(source.CreateBinary(file, false, false, false));
        file.GetData()[24] ^= 0xFF; // the stored checksum
        String id("untouched");
        UInt32 revision = 5;
        Bool header = false, version = false, checksum = false;
        ASSERT_TRUE(engine.collection->GetPackageInfo(file, &id, &revision, &header, &version, &checksum));
        EXPECT_TRUE(header);
        EXPECT_TRUE(version);
        EXPECT_EQ(checksum, flags == 0);
        EXPECT_EQ(id, flags == 0 ? "main" : "");
        EXPECT_EQ(revision, 0u);
        Result result;
        IPackage* package = engine.Read(file, result);
        EXPECT_EQ(package != nullptr, flags == 0);
        engine.collection->DestroyPackage(package);
    }
    source.DeInit();
}

TEST(NativePackage, SharedDataAndFilteredUniqueEntries)
{
    Engine engine;
    NativePackage source(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT, String(),
                         ConstData());
    ASSERT_TRUE(source.Init());
    source.SetId(String("main"));
    const char bytes[] = "same bytes";
    const Condition german(&kGerman, 1, nullptr, 0);
    Result result;
    Bool releasable = true;
    for (const char* id : {"one", "two"})
    {
        ASSERT_NE(source.CreateObject(IEnums::ResourceType::BINARY, nullptr, String(id), nullptr, String(),
                                      IEnums::FileCategory::ROOT, ConstData(bytes, sizeof bytes), releasable, result),
                  nullptr);
    }
    source.AddText(String("t"), &german, String("Deutsch"));
    source.AddText(String("t"), nullptr, String("any"));

    // Shared: the second object becomes a reference chunk, and reads back as one object under both IDs.
    Data shared;
    ASSERT_TRUE(source.CreateBinary(shared, false, false, true));
    Data separate;
    ASSERT_TRUE(source.CreateBinary(separate, false, false, false));
    EXPECT_LT(shared.GetByteSize(), separate.GetByteSize());
    IPackage* package = engine.Read(shared, result);
    ASSERT_NE(package, nullptr) << result.GetString().Begin();
    EXPECT_EQ(package->GetNumberOfBinaries(), 2u);
    EXPECT_EQ(package->GetBinary(String("one")), package->GetBinary(String("two")));
    EXPECT_EQ(package->GetNumberOfTexts(), 2u);
    engine.collection->DestroyPackage(package);

    // Filtered by the running configuration (language 1) with unique IDs: one text per ID, no condition tags.
    Data filtered;
    ASSERT_TRUE(source.CreateBinary(filtered, true, true, false));
    package = engine.Read(filtered, result);
    ASSERT_NE(package, nullptr);
    ASSERT_EQ(package->GetNumberOfTexts(), 1u);
    EXPECT_EQ(package->GetText(0u)->GetValue(), "any");
    EXPECT_EQ(package->GetTextCondition(0u)->GetNumberOfTags(), 0u);
    engine.collection->DestroyPackage(package);
    source.DeInit();
}

namespace
{
// An SPKG chunk that embeds a whole package file under the given ID, without condition tags.
PackageWords SubPackageChunk(const char* id, const Data& bytes)
{
    const UInt32 size = static_cast<UInt32>(bytes.GetByteSize());
    PackageWords chunk;
    chunk << 24u + ((size + 3) & ~3u) << static_cast<UInt32>(std::strlen(id) + 1) << 24u << size << 0u << 0u;
    chunk.Raw(reinterpret_cast<const char*>(bytes.GetData()), size).Text(id);
    return chunk;
}

// A package "n" with the text t, wrapped `levels` times as the only sub-package of a further package "n".
Data NestedPackages(int levels)
{
    const UInt32 kPkg = IffTag("RPKG");
    Data file = MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "n")}, {IffTag("TEXT"), TextChunk("t", "v")}});
    for (int i = 0; i < levels; ++i)
    {
        file = MakeFile(kPkg,
                        {{IffTag("HEAD"), PackageHead("1.00", 0, "n")}, {IffTag("SPKG"), SubPackageChunk("n", file)}});
    }
    return file;
}
} // namespace

TEST(NativePackage, SubPackagesTheirReferencesAndTheirDepth)
{
    Engine engine;
    NativePackage inner(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT, String(),
                        ConstData());
    ASSERT_TRUE(inner.Init());
    inner.SetId(String("inner"));
    inner.AddText(String("res"), nullptr, String("value"));
    const char bytes[] = "blob bytes";
    Result result;
    Bool releasable = true;
    ASSERT_NE(inner.CreateObject(IEnums::ResourceType::BINARY, nullptr, String("blob"), nullptr, String(),
                                 IEnums::FileCategory::ROOT, ConstData(bytes, sizeof bytes), releasable, result),
              nullptr);
    Data innerFile;
    ASSERT_TRUE(inner.CreateBinary(innerFile, false, false, false));
    inner.DeInit();

    // The sub-package, once more under a second ID, found through package paths of both forms.
    PackageWords alias;
    alias << 0u << 24u << 6u << 0u << 0u << 0u;
    alias.Text("alias");
    const UInt32 kPkg = IffTag("RPKG");
    const Data file = MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "outer")},
                                      {IffTag("SPKG"), SubPackageChunk("inner", innerFile)},
                                      {IffTag("SPKR"), alias}});
    Bool fileReleasable = true;
    IPackage* outer = engine.collection->CreatePackage(String(), nullptr, String("outer.veskpkg"),
                                                       IEnums::FileCategory::ROOT, file, fileReleasable, result);
    ASSERT_NE(outer, nullptr) << result.GetString().Begin();
    EXPECT_FALSE(fileReleasable) << "the sub-package's binary reads from the outer file's bytes";
    ASSERT_EQ(outer->GetNumberOfSubPackages(), 2u);
    EXPECT_EQ(outer->GetSubPackage(String("alias")), outer->GetSubPackage(String("inner")));
    EXPECT_EQ(outer->GetSubPackage(String("inner"))->GetParentPackage(), outer);
    ASSERT_NE(engine.collection->GetText(String("outer/inner:res")), nullptr);
    EXPECT_EQ(engine.collection->GetText(String("/outer/alias/res"))->GetValue(), "value");
    ASSERT_NE(engine.collection->GetBinary(String("outer/alias:blob")), nullptr);
    EXPECT_EQ(
        std::memcmp(engine.collection->GetBinary(String("outer/alias:blob"))->GetData().GetData(), bytes, sizeof bytes),
        0);
    EXPECT_EQ(engine.collection->GetText(String("outer/other:res")), nullptr);
    // Destroying the outer package takes its sub-packages with it (the leak checker of the test build sees them
    // otherwise).
    EXPECT_TRUE(engine.collection->DestroyPackage(outer));

    // A sub-package whose own ID is not the one its chunk names is refused, and so is the package holding it.
    Result mismatch;
    EXPECT_EQ(engine.Read(MakeFile(kPkg, {{IffTag("HEAD"), PackageHead("1.00", 0, "outer")},
                                          {IffTag("SPKG"), SubPackageChunk("menu", innerFile)}}),
                          mismatch),
              nullptr);
    EXPECT_EQ(ErrorTexts(mismatch),
              (std::vector<std::string>{"Package ID 'menu' and sub-package ID 'inner' do not match",
                                        "Failed to create sub-package 'menu' from chunk #0"}));
    EXPECT_EQ(engine.collection->GetNumberOfPackages(), 0u);

    // Packages nest 64 deep (the outermost counted), not deeper.
    Result deep;
    IPackage* package = engine.Read(NestedPackages(63), deep);
    ASSERT_NE(package, nullptr) << deep.GetString().Begin();
    String path("n");
    for (int i = 0; i < 63; ++i)
    {
        path = path + "/n";
    }
    EXPECT_EQ(engine.collection->GetText(path + ":t")->GetValue(), "v");
    EXPECT_TRUE(engine.collection->DestroyPackage(package));
    Result tooDeep;
    EXPECT_EQ(engine.Read(NestedPackages(64), tooDeep), nullptr);
    ASSERT_EQ(tooDeep.GetNumberOfErrors(), 65u);
    EXPECT_NE(std::string(tooDeep.GetErrorText(0).Begin()).find("nest deeper than 64 levels"), std::string::npos)
        << tooDeep.GetErrorText(0).Begin();
    EXPECT_EQ(engine.collection->GetNumberOfPackages(), 0u);
}

TEST(Collection, ConditionsPathsAndIndexAccess)
{
    Engine engine;
    // Two packages under one ID, one for German and one for English (language 3), each with a text "t".
    std::vector<Data> files;
    for (const char* value : {"de", "en"})
    {
        files.push_back(MakeFile(
            IffTag("RPKG"), {{IffTag("HEAD"), PackageHead("1.00", 0, "p")}, {IffTag("TEXT"), TextChunk("t", value)}}));
    }
    const UInt32 english = Condition::MakeTag(Condition::kInclude, Condition::LANGUAGES, 3);
    const Condition conditions[] = {Condition(&kGerman, 1, nullptr, 0), Condition(&english, 1, nullptr, 0)};
    for (int i = 0; i < 2; ++i)
    {
        Result result;
        Bool releasable = true;
        ASSERT_NE(engine.collection->CreatePackage(String(), &conditions[i], String("p"), IEnums::FileCategory::ROOT,
                                                   files[i], releasable, result),
                  nullptr);
    }
    const struct
    {
        UInt32 language;
        const char* value; // null: not found
    } cases[] = {{2, "de"}, {3, "en"}, {1, nullptr}};
    for (const auto& c : cases)
    {
        engine.configuration.SetLanguage(c.language);
        const IText* text = engine.collection->GetText(String("p:t"));
        EXPECT_EQ(text == nullptr ? std::string("none") : std::string(text->GetValue().Begin()),
                  c.value == nullptr ? "none" : c.value)
            << c.language;
        const IText* out = reinterpret_cast<const IText*>(&engine);
        Collection* collection = static_cast<Collection*>(engine.collection);
        EXPECT_EQ(collection->GetText(String("p:t"), out), c.value != nullptr);
        EXPECT_EQ(out == reinterpret_cast<const IText*>(&engine), c.value == nullptr) << "untouched when not found";
    }
    engine.configuration.SetLanguage(2);

    // "/p/" names the package with an empty resource ID; a missing sub-package path is not found.
    IPackage* package = nullptr;
    String id("x");
    ASSERT_TRUE(engine.collection->GetPackageAndResourceId(String("/p/"), package, id));
    EXPECT_EQ(package, engine.collection->GetPackage(0u));
    EXPECT_EQ(id, "");
    EXPECT_EQ(engine.collection->GetPackage(String("p/sub")), nullptr);

    EXPECT_EQ(engine.collection->GetNumberOfPackages(), 2u);
    EXPECT_EQ(engine.collection->GetPackage(2u), nullptr);
    EXPECT_EQ(engine.collection->GetPackageCondition(2u), nullptr);
    ASSERT_NE(engine.collection->GetPackageCondition(1u), nullptr);
    EXPECT_EQ(engine.collection->GetPackageCondition(1u)->GetTags()[0], english);
}

TEST(Package, ReferencesToForeignObjectsAndLeftovers)
{
    Engine engine;
    NativePackage first(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT, String(),
                        ConstData());
    NativePackage second(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT, String(),
                         ConstData());
    ASSERT_TRUE(first.Init());
    ASSERT_TRUE(second.Init());
    const char bytes[] = "b";
    Result result;
    Bool releasable = true;
    IObject* object = first.CreateObject(IEnums::ResourceType::BINARY, nullptr, String("b"), nullptr, String(),
                                         IEnums::FileCategory::ROOT, ConstData(bytes, 1), releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(first.GetObject(first.GetNumberOfObjects()), nullptr);
    result.Add(static_cast<SInt32>(IEnums::ResultCode::FILE_ERROR), "earlier");
    EXPECT_EQ(second.AddObjectReference(object, String("alias"), nullptr, result), nullptr);
    EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{"Object reference \"alias\" refers to non-existant object"});
    EXPECT_EQ(second.GetNumberOfObjects(), 0u);
    second.DeInit();
    first.DeInit();

    // A package never initialised reports nothing; one left holding objects reports them when it goes.
    EXPECT_EQ(TestSupport::PrintedToStderr(
                  [&]
                  {
                      NativePackage idle(engine.factory->GetNativePackageFactory(), engine.native,
                                         IEnums::FileCategory::ROOT, String(), ConstData());
                  }),
              "");

    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            NativePackage holding(engine.factory->GetNativePackageFactory(), engine.native, IEnums::FileCategory::ROOT,
                                  String(), ConstData());
            ASSERT_NE(holding.CreateObject(IEnums::ResourceType::BINARY, nullptr, String("b"), nullptr, String(),
                                           IEnums::FileCategory::ROOT, ConstData(bytes, 1), releasable, result),
                      nullptr);
            holding.AddText(String("t"), nullptr, String("v"));
        });
    EXPECT_NE(printed.find("Not all objects destroyed"), std::string::npos);
    EXPECT_NE(printed.find("Not all texts destroyed"), std::string::npos);
    // The objects were destroyed all the same (the leak checker of the test build would see them otherwise).
}

TEST(Archive, DamagedPayloadsSizesAndRequests)
{
    Engine engine;
    // A file archive of 10 bytes: its payload starts with the uncompressed size.
    const char ten[] = "0123456789";
    FileArchive source(engine.xml, String("a"), ConstData(ten, 10), IEnums::FileType::UNKNOWN,
                       IEnums::FileCategory::ROOT, String());
    Data file;
    ASSERT_TRUE(source.CreateBinary(file));
    EXPECT_EQ(Util::LoadLittleEndian32(file.GetData() + 20 + 16), 10u);
    Result result;
    Bool releasable = true;
    EXPECT_EQ(engine.xml->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("a"), String(),
                                       IEnums::FileCategory::ROOT, file, releasable, result),
              nullptr)
        << "archives need exactly their type";

    // The payload offset moved past the HEAD data: an archive all the same, whose bytes cannot be inflated.
    Data damaged = file;
    Util::StoreLittleEndian32(damaged.GetData() + 20 + 8, 0x1000);
    IObject* object = engine.xml->CreateObject(IEnums::ResourceType::ARCHIVE, nullptr, String("a"), String(),
                                               IEnums::FileCategory::ROOT, damaged, releasable, result);
    ASSERT_NE(object, nullptr);
    IArchive* archive = dynamic_cast<IArchive*>(object);
    EXPECT_NE(TestSupport::PrintedToStderr([&] { EXPECT_EQ(archive->GetData().GetByteSize(), 0u); })
                  .find("Failed to uncompress archive."),
              std::string::npos);
    EXPECT_FALSE(archive->ReleaseData()) << "a failed inflation counts no use";
    engine.xml->DestroyObject(object);

    // An archive destroyed while in use says so.
    object = engine.xml->CreateObject(IEnums::ResourceType::ARCHIVE, nullptr, String("a"), String(),
                                      IEnums::FileCategory::ROOT, file, releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dynamic_cast<IArchive*>(object)->GetData().GetByteSize(), 10u);
    EXPECT_NE(TestSupport::PrintedToStderr([&] { engine.xml->DestroyObject(object); }).find("Use count is not zero."),
              std::string::npos);
}

// A size prefix is believed only as far as deflate can go (1032 bytes out per byte in): the most compressible data
// still inflates, and a prefix beyond that is refused with a message before anything is allocated for it.
TEST(Archive, ASizePrefixIsBoundedByWhatDeflateCanProduce)
{
    const std::vector<UInt8> zeros(4u << 20, 0);
    Data packed;
    ASSERT_TRUE(Util::CompressData(ConstData(zeros.data(), zeros.size()), packed, 9));
    Data inflated;
    ASSERT_TRUE(Util::UncompressData(packed, inflated)) << "zeros at the best level stay within the ratio";
    EXPECT_EQ(inflated.GetByteSize(), zeros.size());

    const UInt64 compressed = packed.GetByteSize() - 4;
    const struct
    {
        const char* what;
        UInt64 prefix;
    } cases[] = {
        {"one byte beyond the ratio", compressed * 1032 + 1},
        {"a gigabyte from a few kilobytes", 1u << 30},
        {"the largest prefix", 0xFFFFFFFFu},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        Data lying = packed;
        Util::StoreLittleEndian32(lying.GetData(), static_cast<UInt32>(row.prefix));
        Data out;
        const std::string printed =
            TestSupport::PrintedToStderr([&] { EXPECT_FALSE(Util::UncompressData(lying, out)); });
        EXPECT_NE(printed.find("cannot hold the " + std::to_string(row.prefix) + " bytes its size prefix gives"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(out.GetByteSize(), 0u);
    }
}

TEST(Dictionary, HandBuiltTextChunks)
{
    Engine engine;
    const UInt32 kDict = IffTag("DICT");
    auto head = [](UInt32 flag) { return PackageWords().Raw("1.00", 4) << flag; };
    struct Case
    {
        const char* what;
        Data file;
        std::vector<std::string> errors;
        UInt32 texts;
    };
    const Case cases[] = {
        {"no texts",
         MakeFile(kDict, {{IffTag("HEAD"), head(1)}, {IffTag("TEXT"), PackageWords() << 0u << 12u << 0u}}),
         {},
         0},
        {"no texts in four bytes",
         MakeFile(kDict, {{IffTag("HEAD"), head(1)}, {IffTag("TEXT"), PackageWords() << 0u << 12u << 4u << 0u}}),
         {"Illegal data size"},
         0},
        {"empty ID",
         MakeFile(kDict,
                  {{IffTag("HEAD"), head(1)}, {IffTag("TEXT"), (PackageWords() << 1u << 12u << 4u).Raw("\0v\0", 3)}}),
         {"Empty text ID"},
         0},
        {"two text chunks",
         MakeFile(kDict, {{IffTag("HEAD"), head(1)},
                          {IffTag("TEXT"), PackageWords() << 0u << 12u << 0u},
                          {IffTag("TEXT"), PackageWords() << 0u << 12u << 0u}}),
         {"Dictionary cannot contain more than one text chunk"},
         0},
        {"flag 2",
         MakeFile(kDict,
                  {{IffTag("HEAD"), head(2)}, {IffTag("TEXT"), (PackageWords() << 1u << 12u << 4u).Raw("a\0b\0", 4)}}),
         {},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        Bool releasable = true;
        IObject* object = engine.native->CreateObject(IEnums::ResourceType::DICTIONARY, nullptr, String("d"), String(),
                                                      IEnums::FileCategory::ROOT, c.file, releasable, result);
        EXPECT_EQ(ErrorTexts(result), c.errors);
        ASSERT_EQ(object != nullptr, c.errors.empty());
        if (object != nullptr)
        {
            IDictionary* dictionary = dynamic_cast<IDictionary*>(object);
            EXPECT_EQ(dictionary->GetNumberOfTexts(), c.texts);
            EXPECT_TRUE(dictionary->IsRegisteredGlobally());
            engine.native->DestroyObject(object);
        }
    }

    // The creation attribute overrides the header's flag.
    const Data flagged = cases[4].file;
    const Char* pairs[] = {"registerGlobally", "false", nullptr};
    Util::Attributes attributes(pairs);
    Result result;
    Bool releasable = true;
    IObject* object = engine.native->CreateObject(IEnums::ResourceType::DICTIONARY, &attributes, String("d"), String(),
                                                  IEnums::FileCategory::ROOT, flagged, releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(dynamic_cast<IDictionary*>(object)->IsRegisteredGlobally());
    engine.native->DestroyObject(object);
}
