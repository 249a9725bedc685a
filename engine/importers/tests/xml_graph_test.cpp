#include "engine/importers/tests/importer_calls.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_graph.h"
#include "engine/resource/graph.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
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
std::unique_ptr<IObject> CreateGraph(const std::string& xml, Result& result,
                                     IEnums::ResourceType type = IEnums::ResourceType::DEFAULT)
{
    return CreateFromText(&XmlGraph::Create, xml, type, nullptr, "graph", "scene.xml", result);
}

// The tree as text: class(name=value,...)[children] in document order.
std::string Describe(const IGraphNode* node)
{
    std::string text = node->GetClassName().Begin();
    const IAttributes* attributes = node->GetAttributes();
    text += "(";
    for (UInt32 i = 0; attributes != nullptr && i < attributes->GetNumberOfAttributes(); ++i)
    {
        const Char* value = attributes->GetFullAttributeValue(i);
        text += std::string(i == 0 ? "" : ",") + attributes->GetFullAttributeName(i).Begin() + "=" +
                (value == nullptr ? "-" : value);
    }
    text += ")";
    if (node->GetNumberOfChildren() > 0)
    {
        text += "[";
        for (UInt32 i = 0; i < node->GetNumberOfChildren(); ++i)
        {
            text += (i == 0 ? "" : " ") + Describe(node->GetChild(i));
        }
        text += "]";
    }
    return text;
}

// The chunk data of one tag of a chunk file.
std::vector<UInt8> ChunkData(const Data& file, const char (&tag)[5])
{
    Util::IffStream stream(ConstData(file.GetData(), file.GetByteSize()), Util::IffTag("GRPH"));
    EXPECT_TRUE(stream.Open());
    for (; !stream.IsAtEnd(); stream.NextChunk())
    {
        const Util::IffChunk chunk = stream.GetChunkView(Util::IffTag(tag));
        if (chunk.IsValid())
        {
            return std::vector<UInt8>(chunk.GetData(), chunk.GetData() + chunk.GetSize());
        }
    }
    ADD_FAILURE() << "no chunk " << tag;
    return std::vector<UInt8>(64);
}

UInt32 Word(const std::vector<UInt8>& data, size_t at)
{
    return static_cast<UInt32>(data.at(at) | data.at(at + 1) << 8 | data.at(at + 2) << 16 | data.at(at + 3) << 24);
}
} // namespace

TEST(XmlGraph, ElementsBecomeNodesBelowTheContainerRoot)
{
    Result result;
    const auto graph = CreateGraph(R"(<?xml version="1.0"?>
<Graph name="scene" xmlns:v="urn:x">
  <Transform id="t" pos.x="1" pos.y="2">text is ignored
    <Mesh id="m"><Material/></Mesh>
  </Transform>
  <Camera id="c"/>
</Graph>)",
                                   result);
    ASSERT_NE(graph, nullptr) << result.GetString().Begin();
    EXPECT_TRUE(result.IsClean());
    const IGraph* tree = dynamic_cast<const IGraph*>(graph.get());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Describe(tree->GetRootNode()),
              "Container(name=scene)[Transform(id=t,pos=-,pos.x=1,pos.y=2)[Mesh(id=m)[Material()]] Camera(id=c)]");
    EXPECT_EQ(tree->GetRootAttributes(), tree->GetRootNode()->GetAttributes());
    EXPECT_EQ(tree->GetRootNode()->GetChild(1)->GetGraph(), tree);
    EXPECT_EQ(tree->GetRootNode()->GetChild(2), nullptr);
    EXPECT_EQ(graph->GetType(), IEnums::ResourceType::GRAPH);
    EXPECT_EQ(graph->GetFileType(), IEnums::FileType::XML);
}

TEST(XmlGraph, DocumentsOfOtherKindsAndOtherRequestedTypesGiveNothingSilently)
{
    struct Case
    {
        const char* what;
        std::string xml;
        IEnums::ResourceType type;
    };
    const Case cases[] = {{"another root element", "<Atlas/>", IEnums::ResourceType::DEFAULT},
                          {"no XML at all", "GRPH", IEnums::ResourceType::DEFAULT},
                          {"a graph requested as an image", "<Graph/>", IEnums::ResourceType::IMAGE}};
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Result result;
            EXPECT_EQ(CreateGraph(c.xml, result, c.type), nullptr);
            EXPECT_TRUE(result.IsClean());
            IEnums::ResourceType type = IEnums::ResourceType::UNKNOWN;
            IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
            Bool valid = false;
            EXPECT_FALSE(XmlGraph::Identify(Bytes(c.xml), c.type, String(), &type, &fileType, &valid, nullptr));
            EXPECT_EQ(type, IEnums::ResourceType::UNKNOWN);
            EXPECT_EQ(fileType, IEnums::FileType::UNKNOWN);
            EXPECT_FALSE(valid);
        });
}

TEST(XmlGraph, ABrokenGraphIsReportedWithTheParsersLineAndStillIdentified)
{
    const std::string xml = "<Graph>\n<Node>\n";
    Result result;
    EXPECT_EQ(CreateGraph(xml, result), nullptr);
    ASSERT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
    EXPECT_EQ(std::string(result.GetErrorText(0).Begin()).rfind("Failed, XML parse error line 3: ", 0), 0u)
        << result.GetErrorText(0).Begin();

    IEnums::ResourceType type = IEnums::ResourceType::UNKNOWN;
    IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
    Bool valid = false;
    Bool supported = false;
    EXPECT_FALSE(
        XmlGraph::Identify(Bytes(xml), IEnums::ResourceType::DEFAULT, String(), &type, &fileType, &valid, &supported));
    EXPECT_EQ(type, IEnums::ResourceType::GRAPH);
    EXPECT_EQ(fileType, IEnums::FileType::XML);
    EXPECT_FALSE(valid || supported);
    EXPECT_TRUE(XmlGraph::Identify(Bytes("<Graph><a/></Graph>"), IEnums::ResourceType::GRAPH, String(), nullptr,
                                   nullptr, &valid, &supported));
    EXPECT_TRUE(valid && supported);
}

TEST(XmlGraph, AnEmptyGraphWritesTheSmallestFile)
{
    Result result;
    const auto graph = CreateGraph("<Graph/>", result);
    ASSERT_NE(graph, nullptr);
    Data file;
    ASSERT_TRUE(graph->CreateBinary(file));
    EXPECT_EQ(ChunkData(file, "HEAD"), (std::vector<UInt8>{'1', '.', '0', '0', 1, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<UInt8> strings = ChunkData(file, "STRG");
    EXPECT_EQ(strings.size(), 8u + 4u + 12u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(strings.data() + 12)), "Container");
    EXPECT_EQ(ChunkData(file, "ATTR"), (std::vector<UInt8>{4, 0, 0, 0}));
    const std::vector<UInt8> nodes = ChunkData(file, "NODE");
    ASSERT_EQ(nodes.size(), 24u);
    // Class name 0, no attributes starting at 0, no children starting at 1.
    EXPECT_EQ((std::vector<UInt32>{Word(nodes, 4), Word(nodes, 8), Word(nodes, 12), Word(nodes, 16), Word(nodes, 20)}),
              (std::vector<UInt32>{0, 0, 0, 0, 1}));
}

TEST(XmlGraph, TheNativeFileNumbersNodesByLevelAndAttributesAsEachNodeIsFilled)
{
    // R with children A (children A1, A2) and B: nodes R, A, B, A1, A2; attributes of R, A, A1, A2, B.
    Result result;
    const auto graph =
        CreateGraph(R"(<Graph r="v"><A a="v"><A1 x="1"/><A2 y="Transform"/></A><B b="v"/></Graph>)", result);
    ASSERT_NE(graph, nullptr);
    Data file;
    ASSERT_TRUE(graph->CreateBinary(file));
    const std::vector<UInt8> nodes = ChunkData(file, "NODE");
    const std::vector<UInt8> attributes = ChunkData(file, "ATTR");
    const std::vector<UInt8> strings = ChunkData(file, "STRG");
    const auto text = [&](UInt32 index)
    {
        return std::string(
            reinterpret_cast<const char*>(strings.data() + Word(strings, 4) + Word(strings, 8 + 4 * index)));
    };
    std::vector<std::string> classes;
    std::vector<std::string> attributeNames;
    for (size_t at = 4; at < nodes.size(); at += 20)
    {
        classes.push_back(text(Word(nodes, at)));
    }
    for (size_t at = 4; at < attributes.size(); at += 20)
    {
        attributeNames.push_back(text(Word(attributes, at + 12)) + "=" + text(Word(attributes, at + 16)));
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"Container", "A", "B", "A1", "A2"}));
    EXPECT_EQ(attributeNames, (std::vector<std::string>{"r=v", "a=v", "x=1", "y=Transform", "b=v"}));
    // Every text once, in the order records name it: the value "v" and the class "Transform"... only once each.
    std::vector<std::string> pool;
    for (UInt32 i = 0; i < (Word(strings, 4) - 8) / 4; ++i)
    {
        pool.push_back(text(i));
    }
    EXPECT_EQ(pool, (std::vector<std::string>{"Container", "r", "v", "A", "B", "a", "A1", "A2", "x", "1", "y",
                                              "Transform", "b"}));
    // B's attributes come last although B's record comes before A1's.
    EXPECT_EQ(Word(nodes, 4 + 2 * 20 + 8), 4u);
}

TEST(XmlGraph, TheNativeFileReadsBackAsTheSameTree)
{
    ImporterEngine engine;
    Result result;
    const auto graph =
        CreateGraph(R"(<Graph a="1"><T id="t" p.x="1" p.y="2"><M/></T><L c="0,0,0,1"/></Graph>)", result);
    ASSERT_NE(graph, nullptr);
    Data file;
    ASSERT_TRUE(graph->CreateBinary(file));
    IObject* native = engine.ReadNative("graph", "graph.vgrp", file, result);
    ASSERT_NE(native, nullptr) << result.GetString().Begin();
    EXPECT_EQ(Describe(dynamic_cast<const IGraph*>(native)->GetRootNode()),
              Describe(dynamic_cast<const IGraph*>(graph.get())->GetRootNode()));
    engine.DestroyNative(native);
}
