#include "engine/base/attributes.h"
#include "engine/importers/csv_dictionary.h"
#include "engine/importers/tests/importer_calls.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_dictionary.h"
#include "engine/resource/dictionary.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;

namespace
{
using Texts = std::vector<std::pair<std::string, std::string>>;

Texts TextsOf(const IDictionary& dictionary)
{
    Texts texts;
    for (UInt32 i = 0; i < dictionary.GetNumberOfTexts(); ++i)
    {
        texts.emplace_back(dictionary.GetText(i)->GetId().Begin(), dictionary.GetText(i)->GetValue().Begin());
    }
    return texts;
}

std::unique_ptr<IObject> Import(ObjectCreateFunction create, const std::string& text, const char* fileName,
                                Result& result, std::vector<const char*> parameters = {})
{
    parameters.push_back(nullptr);
    Util::Attributes attributes(parameters.data());
    return CreateFromText(create, text, IEnums::ResourceType::DEFAULT, parameters.size() > 1 ? &attributes : nullptr,
                          "dictionary", fileName, result);
}

Texts Csv(const std::string& text, std::vector<const char*> parameters = {})
{
    Result result;
    const auto dictionary = Import(&CsvDictionary::Create, text, "texts.csv", result, parameters);
    EXPECT_FALSE(result.HasErrors()) << result.GetString().Begin();
    return dictionary == nullptr ? Texts{{"<none>", ""}} : TextsOf(*dynamic_cast<const IDictionary*>(dictionary.get()));
}
} // namespace

TEST(CsvDictionary, RowsAndCellsFollowTheDelimitersAndQuotes)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<const char*> parameters;
        Texts expected;
    };
    const Case cases[] = {
        {"line feeds", "a;1\nb;2\n", {}, {{"a", "1"}, {"b", "2"}}},
        {"carriage return and line feed, last row open", "a;1\r\nb;2", {}, {{"a", "1"}, {"b", "2"}}},
        {"carriage returns alone", "a;1\rb;2\r", {}, {{"a", "1"}, {"b", "2"}}},
        {"a quoted delimiter", "\"x;y\";v", {}, {{"x;y", "v"}}},
        {"a doubled quote", "\"a\"\"b\";v", {}, {{"a\"b", "v"}}},
        {"text after a closing quote", "\"ab\"cd;v", {}, {{"\"ab\"cd", "v"}}},
        {"an apostrophe as quote", "'ab'cd;v", {"quote", "'"}, {{"\"ab\"cd", "v"}}},
        {"a quote inside an unquoted cell", "ab\"c;v", {}, {{"ab\"c", "v"}}},
        {"an unclosed quote", "k;\"abc", {}, {{"k", "abc"}}},
        {"a comma", "a,1", {"columnDelimiter", ","}, {{"a", "1"}}},
        {"a two-character delimiter never matches", "a,,1\nb", {"columnDelimiter", ",,"}, {{"a,,1", ""}, {"b", ""}}},
        {"a bar between rows", "a;1|b;2\nc", {"rowDelimiter", "|"}, {{"a", "1"}, {"b", "2\nc"}}},
        {"a header row", "id;text\na;1", {"firstRow", "2"}, {{"a", "1"}}},
        {"only row 1", "a;1\nb;2", {"lastRow", "1"}, {{"a", "1"}}},
        {"last row 0 still reads row 1", "a;1\nb;2", {"lastRow", "0"}, {{"a", "1"}}},
        {"first row 0 uses every row", "a;1\nb;2", {"firstRow", "0"}, {{"a", "1"}, {"b", "2"}}},
        {"a last row beyond the signed range", "a;1\nb;2", {"lastRow", "2147483648"}, {{"a", "1"}}},
        {"swapped columns", "1;a\n2;b", {"idColumn", "2", "valueColumn", "1"}, {{"a", "1"}, {"b", "2"}}},
        {"a short row and an empty line", "a\n\nb;2", {}, {{"a", ""}, {"b", "2"}}},
        {"multi-byte characters", "\xC3\xA4;\xE2\x82\xAC", {}, {{"\xC3\xA4", "\xE2\x82\xAC"}}},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(Csv(c.text, c.parameters), c.expected); });
}

TEST(CsvDictionary, ARepeatedIdKeepsTheFirstTextWithAWarning)
{
    Result result;
    const auto dictionary = Import(&CsvDictionary::Create, "a;1\na;2\n", "t.CSV", result);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(TextsOf(*dynamic_cast<const IDictionary*>(dictionary.get())), (Texts{{"a", "1"}}));
    ASSERT_EQ(result.GetNumberOfWarnings(), 1u);
    EXPECT_EQ(result.GetWarningText(0), "Duplicate ID 'a'.");
}

TEST(CsvDictionary, OnlyCsvFilesAreTakenAndBadParametersFailTheImport)
{
    Result result;
    EXPECT_EQ(Import(&CsvDictionary::Create, "a;1", "texts.txt", result), nullptr);
    EXPECT_TRUE(result.IsClean());
    Bool valid = false;
    IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
    EXPECT_TRUE(CsvDictionary::Identify(ConstData(), IEnums::ResourceType::DEFAULT, String("a/B.Csv"), nullptr,
                                        &fileType, &valid, nullptr));
    EXPECT_EQ(fileType, IEnums::FileType::CSV);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(CsvDictionary::Identify(ConstData(), IEnums::ResourceType::IMAGE, String("a.csv"), nullptr, nullptr,
                                         nullptr, nullptr));

    const auto dictionary = Import(&CsvDictionary::Create, "a;1", "texts.csv", result, {"firstRow", "first"});
    EXPECT_NE(dictionary, nullptr);
    ASSERT_TRUE(result.HasErrors());
    EXPECT_EQ(result.GetErrorText(result.GetNumberOfErrors() - 1), "Failed to process parameters");
}

TEST(CsvDictionary, ItsParametersAreTheSevenOfItsTable)
{
    Result result;
    const auto object = Import(&CsvDictionary::Create, "", "t.csv", result,
                               {"lastRow", "9", "quote", "'", "registerGlobally", "false"});
    ASSERT_NE(object, nullptr);
    Util::Attributes parameters;
    ASSERT_TRUE(object->GetParameters(&parameters));
    std::string listed;
    for (UInt32 i = 0; i < parameters.GetNumberOfAttributes(); ++i)
    {
        listed +=
            std::string(parameters.GetFullAttributeName(i).Begin()) + "=" + parameters.GetFullAttributeValue(i) + " ";
    }
    EXPECT_EQ(listed, "firstRow=1 lastRow=9 idColumn=1 valueColumn=2 rowDelimiter= columnDelimiter= quote=' ");
    EXPECT_TRUE(dynamic_cast<const IDictionary*>(object.get())->IsRegisteredGlobally());
}

TEST(XmlDictionary, TextsAreReadInDocumentOrder)
{
    Result result;
    const auto dictionary = Import(&XmlDictionary::Create,
                                   R"(<Dictionary registerGlobally="false"><Text id="a" value="x"/><Text id="bc"/>
</Dictionary>)",
                                   "t.xml", result);
    ASSERT_NE(dictionary, nullptr) << result.GetString().Begin();
    const IDictionary& texts = *dynamic_cast<const IDictionary*>(dictionary.get());
    EXPECT_EQ(TextsOf(texts), (Texts{{"a", "x"}, {"bc", ""}}));
    EXPECT_FALSE(texts.IsRegisteredGlobally());
    EXPECT_EQ(dictionary->GetFileType(), IEnums::FileType::XML);

    // TEXT: number 2, string data size 8 (a, 0, x, 0, b, c, 0, 0), chunk data 20 bytes.
    Data file;
    ASSERT_TRUE(dictionary->CreateBinary(file));
    const std::string bytes(reinterpret_cast<const char*>(file.GetData()), file.GetByteSize());
    const size_t text = bytes.find("TEXT");
    ASSERT_NE(text, std::string::npos);
    EXPECT_EQ(bytes.substr(text + 4, 4), std::string("\x14\0\0\0", 4));
    EXPECT_EQ(bytes.substr(text + 8, 20), std::string("\x02\0\0\0\x0c\0\0\0\x08\0\0\0a\0x\0bc\0\0", 20));
    EXPECT_EQ(bytes.substr(bytes.find("HEAD") + 8, 8), std::string("1.00\0\0\0\0", 8));

    const auto overridden = Import(&XmlDictionary::Create, R"(<Dictionary registerGlobally="false"/>)", "t.xml", result,
                                   {"registerGlobally", "true"});
    ASSERT_NE(overridden, nullptr);
    EXPECT_TRUE(dynamic_cast<const IDictionary*>(overridden.get())->IsRegisteredGlobally());
}

TEST(XmlDictionary, BadTextsFailTheImport)
{
    struct Case
    {
        const char* what;
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"no id", R"(<Dictionary><Text value="x"/></Dictionary>)", "ID is empty."},
        {"a repeated id", R"(<Dictionary><Text id="a"/><Text id="a"/></Dictionary>)", "Duplicate ID 'a'."},
        {"another element", R"(<Dictionary><Entry id="a"/></Dictionary>)", nullptr},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Result result;
            EXPECT_EQ(Import(&XmlDictionary::Create, c.xml, "t.xml", result), nullptr);
            const std::string errors = result.GetErrorsString().Begin();
            EXPECT_EQ(errors.rfind(c.message == nullptr ? std::string("Failed, XML parse error line 1: parsing tag <")
                                                        : std::string(c.message) + "\nFailed, ",
                                   0),
                      0u)
                << errors;
        });
}

TEST(XmlDictionary, BothFormsLoadThroughAPackageAsTheNativeDictionary)
{
    ImporterEngine engine;
    engine.Add("p.veskres/package.xml", R"(<Package id="p">
  <Resource id="xml" fileName="texts.xml"/>
  <Resource id="csv" fileName="texts.csv" firstRow="2"/>
</Package>)");
    engine.Add("p.veskres/texts.xml", R"(<Dictionary><Text id="title" value="Junction"/><Text id="n" value="2"/>
</Dictionary>)");
    engine.Add("p.veskres/texts.csv", "id;text\ntitle;Junction\nn;2\n");
    Result result;
    IPackage* package = engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                         IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(package, nullptr) << result.GetString().Begin();
    const IDictionary* xml = package->GetDictionary(String("xml"));
    const IDictionary* csv = package->GetDictionary(String("csv"));
    ASSERT_TRUE(xml != nullptr && csv != nullptr);
    EXPECT_EQ(TextsOf(*xml), (Texts{{"title", "Junction"}, {"n", "2"}}));
    EXPECT_EQ(TextsOf(*csv), TextsOf(*xml));
    Data xmlFile;
    Data csvFile;
    ASSERT_TRUE(package->GetObject(String("xml"))->CreateBinary(xmlFile));
    ASSERT_TRUE(package->GetObject(String("csv"))->CreateBinary(csvFile));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlFile.GetData()), xmlFile.GetByteSize()),
              std::string(reinterpret_cast<const char*>(csvFile.GetData()), csvFile.GetByteSize()));
    IObject* native = engine.ReadNative("n", "texts.vdic", xmlFile, result);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(TextsOf(*dynamic_cast<const IDictionary*>(native)), TextsOf(*xml));
    engine.DestroyNative(native);
}
