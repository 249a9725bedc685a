#include "engine/resource/xml_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
ConstData Bytes(const std::string& text)
{
    return ConstData(text.data(), text.size());
}

// Accepts the root "scene" and every child except those named "bad"; records what it sees.
class Recorder : public XmlParser
{
public:
    Bool IsRootElement(const String& name, Attributes*) override { return name == "scene"; }
    Bool OnRootElement(const String& name, Attributes* attributes) override
    {
        events.push_back("root " + std::string(name.Begin()) + " depth " + std::to_string(GetDepth()));
        if (attributes->GetNumberOfAttributes() > 0)
        {
            String value;
            Bool failed = false;
            attributes->GetValue("id", nullptr, value, failed);
        }
        seenFileName = GetFileName().Begin();
        return !failRoot;
    }
    Bool OnElement(const String& name, Attributes* attributes) override
    {
        events.push_back("element " + std::string(name.Begin()) + " depth " + std::to_string(GetDepth()) +
                         " attributes " + std::to_string(attributes->GetNumberOfAttributes()));
        return !(name == "bad");
    }
    Bool OnEndElement(const String& name, Attributes*) override
    {
        events.push_back("end " + std::string(name.Begin()));
        return true;
    }
    Bool OnCharacterData(const String& elementName, const String& text) override
    {
        if (text.Trim().GetLength() > 0)
        {
            events.push_back("text " + std::string(elementName.Begin()) + " " + text.Begin());
        }
        return !refuseText;
    }
    Bool OnStartCdata() override { return !refuseText; }

    std::vector<std::string> events;
    std::string seenFileName;
    Bool failRoot = false;
    Bool refuseText = false;
};

// The recorder without character data, for documents whose text would only be counted.
class QuietRecorder : public Recorder
{
public:
    QuietRecorder() { IgnoreCharacterData(); }
};

std::string Nested(int levels)
{
    std::string text = "<scene>";
    for (int i = 1; i < levels; ++i)
    {
        text += "<n>";
    }
    for (int i = 1; i < levels; ++i)
    {
        text += "</n>";
    }
    return text + "</scene>";
}
} // namespace

TEST(XmlParser, WellFormedDocumentRunsHandlersWithDepthAndNames)
{
    Recorder parser;
    ASSERT_TRUE(parser.Parse(Bytes("<scene id='a'>\n <child x='1' y='2'/>\n <other><leaf/>tail</other>\n</scene>"),
                             "scene.xml"));
    const std::vector<std::string> expected = {"root scene depth 0",
                                               "element child depth 1 attributes 2",
                                               "end child",
                                               "element other depth 1 attributes 0",
                                               "element leaf depth 2 attributes 0",
                                               "end leaf",
                                               "text leaf tail",
                                               "end other",
                                               "end scene"};
    EXPECT_EQ(parser.events, expected);
    EXPECT_EQ(parser.GetDepth(), -1);
    EXPECT_EQ(parser.seenFileName, "scene.xml");
    EXPECT_EQ(std::string(parser.GetFileName().Begin()), "");
    EXPECT_EQ(parser.GetErrorMessage().GetLength(), 0);
    EXPECT_FALSE(parser.HasErrorAfterRoot());
}

TEST(XmlParser, FailuresTellWhetherTheRootWasAccepted)
{
    struct Case
    {
        const char* document;
        Bool afterRoot;
        const char* message;
    };
    const Case cases[] = {
        {"", false, "XML parse error line 1: no element found"},
        {"<other/>", false, "XML parse error line 1: parsing tag <other>, line 1: parsing aborted"},
        {"<scene>\n<a>\n<bad/>\n</a></scene>", true,
         "XML parse error line 3: parsing tag <bad>, line 3: parsing aborted"},
        {"<scene>\n<a></b></scene>", true, "XML parse error line 2: mismatched tag"},
    };
    for (const Case& c : cases)
    {
        Recorder parser;
        EXPECT_FALSE(parser.Parse(Bytes(c.document))) << c.document;
        EXPECT_EQ(parser.HasErrorAfterRoot(), c.afterRoot) << c.document;
        EXPECT_EQ(std::string(parser.GetErrorMessage().Begin()), c.message) << c.document;
        EXPECT_EQ(parser.GetCurrentLineNumber(), 0u);
    }
}

TEST(XmlParser, RefusedRootHandlerAndRefusedEmptyTagBelowRoot)
{
    Recorder failing;
    failing.failRoot = true;
    EXPECT_FALSE(failing.Parse(Bytes("<scene/>")));
    EXPECT_TRUE(failing.HasErrorAfterRoot());

    // The end event of a refused empty-element tag is swallowed: no "end bad".
    Recorder parser;
    EXPECT_FALSE(parser.Parse(Bytes("<scene><bad/></scene>")));
    EXPECT_EQ(parser.events.back(), "element bad depth 1 attributes 0");
}

TEST(XmlParser, NamespaceDeclarationsAreNotAttributes)
{
    class Counter : public Recorder
    {
    public:
        Bool OnRootElement(const String&, Attributes* attributes) override
        {
            count = attributes->GetNumberOfAttributes();
            return true;
        }
        UInt32 count = 99;
    };
    Counter parser;
    parser.SetTraceUnusedAttributes(true);
    ASSERT_TRUE(parser.Parse(Bytes("<scene xmlns='urn:a' xmlns:v='urn:b' v:x='1' id='2'/>")));
    EXPECT_EQ(parser.count, 2u);
}

TEST(XmlParser, RefusedCharacterDataAndCdataAddTextButDoNotFail)
{
    Recorder parser;
    parser.refuseText = true;
    EXPECT_TRUE(parser.Parse(Bytes("<scene>\nword<![CDATA[x]]></scene>")));
    EXPECT_EQ(std::string(parser.GetErrorMessage().Begin()),
              "XML parse error line 1: parsing character data, line 2: parsing character data, line 2: start cdata, "
              "line 2: parsing character data");
}

TEST(XmlParser, ReportErrorOutsideAParseChangesNothing)
{
    Recorder parser;
    EXPECT_FALSE(parser.ReportError("late"));
    EXPECT_EQ(parser.GetErrorMessage().GetLength(), 0);
}

TEST(XmlParser, SecondParseStartsClean)
{
    Recorder parser;
    EXPECT_FALSE(parser.Parse(Bytes("<scene><a><bad/></a></scene>")));
    parser.events.clear();
    EXPECT_TRUE(parser.Parse(Bytes("<scene/>")));
    EXPECT_EQ(parser.GetErrorMessage().GetLength(), 0);
    EXPECT_EQ(parser.GetDepth(), -1);
    EXPECT_FALSE(parser.HasErrorAfterRoot());
    EXPECT_EQ(parser.events.size(), 2u);
}

TEST(XmlParser, NestingIsLimited)
{
    Recorder parser;
    EXPECT_TRUE(parser.Parse(Bytes(Nested(XmlParser::kMaxDepth))));
    EXPECT_FALSE(parser.Parse(Bytes(Nested(XmlParser::kMaxDepth + 1))));
    EXPECT_TRUE(parser.HasErrorAfterRoot());
    EXPECT_NE(std::string(parser.GetErrorMessage().Begin()).find("nest deeper than 64"), std::string::npos);
}

TEST(XmlParser, EntitiesNeverReachOutside)
{
    // An external entity names a local file; the parse must neither read it nor succeed with its content.
    Recorder external;
    external.Parse(Bytes("<!DOCTYPE scene [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><scene>&e;</scene>"));
    for (const std::string& event : external.events)
    {
        EXPECT_EQ(event.find("text"), std::string::npos) << event;
    }

    // Parameter entities from an external DTD subset are not fetched either.
    Recorder parameter;
    EXPECT_TRUE(parameter.Parse(Bytes("<!DOCTYPE scene SYSTEM 'file:///nonexistent.dtd'><scene/>")));
}

TEST(XmlParser, NestedEntityExpansionStopsEarly)
{
    // Ten levels of ten references each would expand to 3 * 10^10 bytes: the parse must fail, not try.
    std::string document = "<!DOCTYPE scene [<!ENTITY e0 \"lol\">";
    for (int level = 1; level <= 10; ++level)
    {
        document += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
        {
            document += "&e" + std::to_string(level - 1) + ";";
        }
        document += "\">";
    }
    for (const std::string& body : {std::string("<scene id='&e10;'/>"), std::string("<scene>&e10;</scene>")})
    {
        SCOPED_TRACE(body);
        QuietRecorder parser;
        EXPECT_FALSE(parser.Parse(Bytes(document + "]>" + body)));
        EXPECT_NE(std::string(parser.GetErrorMessage().Begin()).find("amplification"), std::string::npos)
            << parser.GetErrorMessage().Begin();
    }
}

namespace
{
// Keeps the attribute set of every element it takes; refuses the element named "bad" after taking its set.
class Keeper : public XmlParser
{
public:
    Keeper() { IgnoreCharacterData(); }
    Bool IsRootElement(const String& name, Attributes*) override { return name == "scene"; }
    Bool OnRootElement(const String&, Attributes* attributes) override { return Keep(attributes); }
    Bool OnElement(const String& name, Attributes* attributes) override
    {
        EXPECT_EQ(TakeAttributes(kept.empty() ? nullptr : kept.front().get()), nullptr) << "not this element's set";
        return Keep(attributes) && !(name == "bad");
    }
    Bool OnEndElement(const String& name, Attributes* attributes) override
    {
        ended.push_back(std::string(name.Begin()) + " " + std::to_string(attributes->GetNumberOfAttributes()));
        return true;
    }
    Bool OnCharacterData(const String&, const String&) override
    {
        ++texts;
        return true;
    }

    std::vector<std::unique_ptr<Attributes>> kept;
    std::vector<std::string> ended;
    int texts = 0;

private:
    Bool Keep(Attributes* attributes)
    {
        kept.push_back(TakeAttributes(attributes));
        EXPECT_EQ(TakeAttributes(attributes), nullptr) << "a set is taken once";
        return kept.back() != nullptr;
    }
};
} // namespace

TEST(XmlParser, TakenAttributeSetsOutliveTheParseAndAreReadUntilTheirEndTag)
{
    Keeper parser;
    ASSERT_TRUE(parser.Parse(Bytes("<scene id='s'>\n  <a x='1' y.z='2'>text</a>\n  <b/>\n</scene>")))
        << parser.GetErrorMessage().Begin();
    ASSERT_EQ(parser.kept.size(), 3u);
    EXPECT_EQ(parser.kept[1]->GetNumberOfAttributes(), 3u) << "x, y and y.z";
    EXPECT_STREQ(parser.kept[1]->GetFullAttributeValue(2), "2");
    EXPECT_EQ(parser.ended, (std::vector<std::string>{"a 3", "b 0", "scene 1"}));
    EXPECT_EQ(parser.texts, 0) << "character data is ignored";

    Keeper refusing;
    EXPECT_FALSE(refusing.Parse(Bytes("<scene><bad q='1'/><late/></scene>")));
    ASSERT_EQ(refusing.kept.size(), 2u) << "the refused element's set was taken before it refused";
    EXPECT_STREQ(refusing.kept[1]->GetFullAttributeValue(0), "1");
}
