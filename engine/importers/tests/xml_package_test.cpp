#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_package.h"
#include "engine/resource/condition.h"
#include "engine/resource/i_graph_node.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;

namespace
{
constexpr UInt32 kInclude = Condition::kInclude;
constexpr UInt32 kExclude = Condition::kExclude;
constexpr UInt32 kCombine = Condition::kCombine;

std::vector<UInt32> Words(const Array<UInt32>& words)
{
    return std::vector<UInt32>(words.begin(), words.end());
}

std::string Errors(const Result& result)
{
    return result.GetErrorsString().Begin();
}

const char* const kGraph = R"(<Graph><Transform id="t"><Mesh id="m"/></Transform></Graph>)";
} // namespace

TEST(XmlPackage, EntriesThatCannotBeReadAreRefusedWithTheirMessage)
{
    struct Case
    {
        const char* what;
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {"sub-package without id", R"(<Package fileName="a"/>)", "No valid package ID specified"},
        {"sub-package id no identifier", R"(<Package id="1a" fileName="a"/>)", "No valid package ID specified"},
        {"sub-package without file", R"(<Package id="s"/>)", "No package file name specified"},
        {"resource without id", R"(<Resource fileName="a"/>)", "No valid resource ID specified"},
        {"resource without file", R"(<Resource id="r"/>)", "No resource file name specified"},
        {"resource of unknown type", R"(<Resource id="r" fileName="a" type="PICTURE"/>)",
         "Failed to get enum value for name 'PICTURE'"},
        {"text without value", R"(<Text id="t"/>)", "No value attribute specified"},
        {"text with a bad id", R"(<Text id="a b" value=""/>)", "No valid resource ID specified"},
        {"instance of both", R"(<Instance graphResourceId="g" scriptResourceId="s"/>)",
         "Cannot specify both graphResourceId and scriptResourceId"},
        {"instance of neither", R"(<Instance parentNodeId="n"/>)",
         "Must either specify graphResourceId or scriptResourceId"},
        {"instance graph id no identifier", R"(<Instance graphResourceId="9"/>)", "Invalid graphResourceId specified"},
        {"instance script id no identifier", R"(<Instance scriptResourceId="-"/>)",
         "Invalid scriptResourceId specified"},
        {"no replications", R"(<Instance graphResourceId="g" replications="0"/>)",
         "Number of replications must be greater than 0"},
        {"more replications than a description may ask for",
         R"(<Instance scriptResourceId="s" replications="4000000000"/>)",
         "Number of replications must not be greater than 65536"},
        {"unknown language", R"(<Text id="t" value="" includeForLanguages="KLINGON"/>)",
         "Failed to get enum value for name 'KLINGON'"},
        {"unknown feature in an exclude list", R"(<Text id="t" value="" excludeForFeatures="FLYING"/>)",
         "Failed to get enum value for name 'FLYING'"},
        {"a prescale factor beyond the 24 value bits of a condition word",
         R"(<Text id="t" value="" includeForPrescaleFactors="2,16777217"/>)",
         "Prescale factor 16777217 is too large for a condition"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ImporterEngine engine;
                                 const std::string xml =
                                     std::string("<Package id=\"p\">\n") + c.element + "\n</Package>";
                                 engine.Add("p.veskres/package.xml", xml);
                                 Result result;
                                 EXPECT_EQ(engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                                            IEnums::FileCategory::DEFAULT, result),
                                           nullptr);
                                 const std::string expected =
                                     std::string(c.message) + "\nFailed, XML parse error line 2: parsing tag <" +
                                     std::string(c.element + 1, std::string(c.element + 1).find(' ')) + ">";
                                 EXPECT_EQ(Errors(result).rfind(expected, 0), 0u) << Errors(result);
                             });
}

TEST(XmlPackage, OnlyTheFourEntriesDirectlyBelowTheRootAreAccepted)
{
    struct Case
    {
        const char* what;
        const char* xml;
    };
    const Case cases[] = {
        {"an element nested in a resource",
         R"(<Package id="p"><Resource id="r" fileName="r.xml"><Resource id="s" fileName="s"/></Resource></Package>)"},
        {"an unknown entry", R"(<Package id="p"><Script id="s"/></Package>)"},
        {"a root without an identifier", R"(<Package id="my package"/>)"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Result result;
                                 XmlPackage::Parser parser(result);
                                 EXPECT_FALSE(parser.Parse(Bytes(c.xml)));
                                 EXPECT_TRUE(parser.HasErrorAfterRoot());
                                 EXPECT_TRUE(result.IsClean());
                                 EXPECT_NE(std::string(parser.GetErrorMessage().Begin()).find("parsing tag <"),
                                           std::string::npos);
                             });
}

TEST(XmlPackage, TheRootGivesIdRevisionAndChecksumFlag)
{
    struct Case
    {
        const char* what;
        const char* xml;
        UInt32 revision;
        UInt32 flags;
    };
    const Case cases[] = {{"only an id", R"(<Package id="plain"/>)", 0, 0},
                          {"revision and checksum", R"(<Package id="plain" revision="7" useChecksum="true"/>)", 7, 1}};
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            ImporterEngine engine;
            engine.Add("plain.veskres/package.xml", c.xml);
            Result result;
            IPackage* package = engine.collection->CreatePackage(String("plain"), nullptr, String("plain.veskres"),
                                                                 IEnums::FileCategory::DEFAULT, result);
            ASSERT_NE(package, nullptr) << Errors(result);
            EXPECT_EQ(package->GetId(), "plain");
            EXPECT_EQ(package->GetRevision(), c.revision);
            EXPECT_EQ(dynamic_cast<XmlPackage*>(package)->GetFlags(), c.flags);
            EXPECT_EQ(package->GetPackageType(), IEnums::PackageType::XML);
            EXPECT_EQ(package->GetFileType(), IEnums::FileType::XML);
            EXPECT_EQ(package->GetNumberOfObjects() + package->GetNumberOfTexts() + package->GetNumberOfSubPackages(),
                      0u);

            String id;
            UInt32 revision = 99;
            Bool recognised = false;
            IEnums::ResourceType type = IEnums::ResourceType::DEFAULT;
            EXPECT_TRUE(
                XmlPackage::Identify(Bytes(c.xml), &type, nullptr, &id, &revision, &recognised, nullptr, nullptr));
            EXPECT_EQ(type, IEnums::ResourceType::PACKAGE);
            EXPECT_EQ(id, "plain");
            EXPECT_EQ(revision, c.revision);
            EXPECT_TRUE(recognised);
        });
    EXPECT_FALSE(
        XmlPackage::Identify(Bytes("<Graph/>"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(XmlPackage, ConditionsBecomeWordsInKindOrderWithOneNameTable)
{
    Result result;
    XmlPackage::Parser parser(result);
    ASSERT_TRUE(parser.Parse(Bytes(R"(<Package id="p">
  <Text id="one" value="1" includeForUserConfigurations="a, b" includeForLanguages="ENGLISH"/>
  <Text id="two" value="2" excludeForUserConfigurations="b,c" includeForPrescaleFactors="2"
        includeForFeatures="STREAM_FORMAT_YUV,FLAT_COLOR_TEXTURES,FRAMEBUFFER_MIP_MAPS"
        excludeForFeatures="CLIENT_SIDE_ARRAYS"/>
</Package>)")))
        << parser.GetErrorMessage().Begin() << Errors(result);
    ASSERT_EQ(parser.GetTexts().size(), 2u);
    const UInt32 english = static_cast<UInt32>(IEnums::GetEnum<IEnums::Language>().GetValue(String("ENGLISH")));
    EXPECT_EQ(Words(parser.GetTexts()[0].words),
              (std::vector<UInt32>{kInclude | 9u << 24 | 0, kInclude | 9u << 24 | 1, kInclude | 0u << 24 | english}));
    const auto feature = [](const char* name)
    { return static_cast<UInt32>(IEnums::GetEnum<IEnums::Feature>().GetValue(String(name))); };
    EXPECT_EQ(Words(parser.GetTexts()[1].words),
              (std::vector<UInt32>{kExclude | 9u << 24 | 1, kExclude | 9u << 24 | 2, kInclude | 5u << 24 | 2,
                                   kInclude | kCombine | 8u << 24 | feature("STREAM_FORMAT_YUV"),
                                   kInclude | kCombine | 8u << 24 | feature("FLAT_COLOR_TEXTURES"),
                                   kInclude | 8u << 24 | feature("FRAMEBUFFER_MIP_MAPS"),
                                   kExclude | 8u << 24 | feature("CLIENT_SIDE_ARRAYS")}));
    const auto names = parser.TakeNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::string(names[0].get()) + names[1].get() + names[2].get(), "abc");
}

TEST(XmlPackage, FurtherResourceAttributesAreItsCreationParametersOthersAreTraced)
{
    Result result;
    XmlPackage::Parser parser(result);
    parser.SetTraceUnusedAttributes(true);
    parser.SetLogPrefix(String("Resource::XmlPackage: Package 'p.xml'"));
    std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_TRUE(parser.Parse(Bytes(R"(<Package id="p">
<Resource id="r" fileName="r.png" outputSizeX="64" flipY="true"/>
<Resource id="s" fileName="s.png" includeForLanguages="ENGLISH"/>
<Package id="sub" fileName="sub.veskres" colour="red"/>
</Package>)")));
        });
    ASSERT_EQ(parser.GetObjects().size(), 2u);
    const Util::Attributes* parameters = parser.GetObjects()[0].parameters.get();
    ASSERT_NE(parameters, nullptr);
    ASSERT_EQ(parameters->GetNumberOfAttributes(), 2u);
    EXPECT_EQ(std::string(parameters->GetFullAttributeName(0).Begin()) + "=" + parameters->GetFullAttributeValue(0),
              "outputSizeX=64");
    EXPECT_EQ(std::string(parameters->GetFullAttributeName(1).Begin()) + "=" + parameters->GetFullAttributeValue(1),
              "flipY=true");
    EXPECT_EQ(parser.GetObjects()[1].parameters, nullptr);
    EXPECT_EQ(printed.find("outputSizeX"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Resource::XmlPackage: Package 'p.xml': Line 4, unknown attribute \"colour\""),
              std::string::npos)
        << printed;
}

TEST(XmlPackage, AHandWrittenPackageLoadsItsEntriesFromItsOwnFolder)
{
    ImporterEngine engine;
    engine.Add("data/main.veskres/package.xml", R"(<Package id="main" revision="3">
  <Package id="extra" fileName="more/extra.veskres"/>
  <Resource id="scene" fileName="graphs/scene.xml" type="GRAPH"/>
  <Text id="title" value="Junction" includeForUserConfigurations="pro"/>
  <Text id="hidden" value="no" excludeForUserConfigurations="pro"/>
  <Instance graphResourceId="scene" parentNodeId="root" replications="2"/>
  <Instance scriptResourceId="logic"/>
</Package>)");
    engine.Add("data/main.veskres/graphs/scene.xml", kGraph);
    engine.Add("data/main.veskres/more/extra.veskres/package.xml",
               R"(<Package id="extra"><Text id="note" value="inner"/></Package>)");
    Result result;
    IPackage* package = engine.collection->CreatePackage(String("main"), nullptr, String("data/main.veskres"),
                                                         IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(package, nullptr) << Errors(result);
    EXPECT_TRUE(result.IsClean()) << result.GetString().Begin();
    EXPECT_NE(std::find(engine.files.asked.begin(), engine.files.asked.end(), "data/main.veskres/graphs/scene.xml"),
              engine.files.asked.end());
    ASSERT_NE(package->GetGraph(String("scene")), nullptr);
    EXPECT_EQ(package->GetGraph(String("scene"))->GetRootNode()->GetChild(0)->GetClassName(), "Transform");
    ASSERT_NE(package->GetText(String("title")), nullptr);
    EXPECT_EQ(package->GetText(String("title"))->GetValue(), "Junction");
    EXPECT_EQ(package->GetText(String("hidden")), nullptr) << "excluded for the active configuration";
    ASSERT_EQ(package->GetNumberOfSubPackages(), 1u);
    EXPECT_EQ(package->GetSubPackage(0u)->GetText(String("note"))->GetValue(), "inner");
    ASSERT_EQ(package->GetNumberOfGraphInstances(), 1u);
    EXPECT_EQ(package->GetGraphInstance(0u)->GetParentNodeId(), "root");
    EXPECT_EQ(package->GetGraphInstance(0u)->GetNumberOfReplications(), 2u);
    ASSERT_EQ(package->GetNumberOfScriptInstances(), 1u);
    EXPECT_EQ(package->GetScriptInstance(0u)->GetResourceId(), "logic");
}

TEST(XmlPackage, EntryFilesOutsideThePackageFolderAreRefused)
{
    struct Case
    {
        const char* what;
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {"a resource that climbs out", R"(<Resource id="r" fileName="../secret.xml"/>)",
         "Failed to create object 'r' from file '../secret.xml' in package 'p.veskres/package.xml'"},
        {"an absolute resource", R"(<Resource id="r" fileName="/etc/passwd"/>)",
         "Failed to create object 'r' from file '/etc/passwd' in package 'p.veskres/package.xml'"},
        {"a sub-package that climbs out", R"(<Package id="s" fileName="../../other.veskres"/>)",
         "Failed to create sub-package 's' from file '../../other.veskres' in package 'p.veskres/package.xml'"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            ImporterEngine engine;
            engine.Add("p.veskres/package.xml", std::string("<Package id=\"p\">") + c.element + "</Package>");
            engine.Add("secret.xml", kGraph);
            Result result;
            EXPECT_EQ(engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                       IEnums::FileCategory::DEFAULT, result),
                      nullptr);
            EXPECT_NE(Errors(result).find(c.message), std::string::npos) << Errors(result);
            EXPECT_EQ(std::count(engine.files.asked.begin(), engine.files.asked.end(), "secret.xml"), 0);
            EXPECT_EQ(engine.files.open, 0);
        });
}

#if defined(__SANITIZE_THREAD__)
#define XML_PACKAGE_TEST_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define XML_PACKAGE_TEST_UNDER_TSAN 1
#endif
#endif

TEST(XmlPackage, SubPackagesNestAtMost64Deep)
{
#ifdef XML_PACKAGE_TEST_UNDER_TSAN
    // Each level of the chain loads inside the one above it and holds one more lock while it does: ThreadSanitizer's
    // deadlock detector keeps at most 64 held locks per thread and stops the test at the 64th level.
    GTEST_SKIP() << "more locks held at once than ThreadSanitizer tracks";
#endif
    // A chain of packages, each the only sub-package of the one above it; the last has none.
    const auto chain = [](ImporterEngine& engine, UInt32 levels)
    {
        std::string folder = "p.veskres";
        for (UInt32 level = 0; level < levels; ++level)
        {
            const std::string id = level == 0 ? "p" : "s";
            const Bool last = level + 1 == levels;
            engine.Add(folder + "/package.xml", "<Package id=\"" + id + "\">" +
                                                    (last ? "" : R"(<Package id="s" fileName="s.veskres"/>)") +
                                                    "</Package>");
            folder += "/s.veskres";
        }
    };
    {
        ImporterEngine engine;
        chain(engine, 64);
        Result result;
        IPackage* package = engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                             IEnums::FileCategory::DEFAULT, result);
        ASSERT_NE(package, nullptr) << Errors(result);
        UInt32 depth = 1;
        for (const IPackage* inner = package; inner->GetNumberOfSubPackages() == 1; inner = inner->GetSubPackage(0u))
        {
            ++depth;
        }
        EXPECT_EQ(depth, 64u);
    }
    {
        ImporterEngine engine;
        chain(engine, 65);
        Result result;
        EXPECT_EQ(engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                   IEnums::FileCategory::DEFAULT, result),
                  nullptr);
        EXPECT_NE(Errors(result).find("nest deeper than 64 levels"), std::string::npos) << Errors(result);
        EXPECT_EQ(engine.files.open, 0);
    }
}

TEST(XmlPackage, ItsNativeFormLoadsAsTheSamePackage)
{
    ImporterEngine engine;
    engine.Add("p.veskres/package.xml", R"(<Package id="p" revision="5">
  <Resource id="scene" fileName="scene.xml"/>
  <Text id="title" value="Junction" includeForLanguages="ENGLISH"/>
  <Instance graphResourceId="scene"/>
</Package>)");
    engine.Add("p.veskres/scene.xml", kGraph);
    Result result;
    IPackage* xml = engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                     IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(xml, nullptr) << Errors(result);
    Data native;
    ASSERT_TRUE(xml->CreateBinary(native, false, false, false));
    engine.files.Add("p.veskpkg", ConstData(native.GetData(), native.GetByteSize()));
    IPackage* copy = engine.collection->CreatePackage(String("p"), nullptr, String("p.veskpkg"),
                                                      IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(copy, nullptr) << Errors(result);
    EXPECT_EQ(copy->GetPackageType(), IEnums::PackageType::NATIVE);
    EXPECT_EQ(copy->GetRevision(), 5u);
    ASSERT_EQ(copy->GetNumberOfTexts(), 1u);
    EXPECT_EQ(std::vector<UInt32>(copy->GetTextCondition(0)->GetTags(),
                                  copy->GetTextCondition(0)->GetTags() + copy->GetTextCondition(0)->GetNumberOfTags()),
              std::vector<UInt32>(xml->GetTextCondition(0)->GetTags(),
                                  xml->GetTextCondition(0)->GetTags() + xml->GetTextCondition(0)->GetNumberOfTags()));
    const IGraph* graph = copy->GetGraph(String("scene"));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetRootNode()->GetChild(0)->GetChild(0)->GetClassName(), "Mesh");
    EXPECT_EQ(copy->GetGraphInstance(0u)->GetResourceId(), "scene");
}
