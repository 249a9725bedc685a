// Native graph files: trees written by the graph writer and read back, compared with the attribute lists they were
// filled from; and files built chunk by chunk, so that each structural and damaged case states its bytes.
#include "engine/base/attributes.h"
#include "engine/resource/factory.h"
#include "engine/resource/graph.h"
#include "engine/resource/graph_writer.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package.h"
#include "engine/resource/tests/kind_reader.h"
#include "engine/resource/tests/test_configuration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using Util::IffTag;

namespace
{
// Named as the result codes they stand for.
// NOLINTBEGIN(readability-identifier-naming)
constexpr SInt32 PARSING_ERROR = static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR);
constexpr SInt32 VERSION_ERROR = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);
// NOLINTEND(readability-identifier-naming)

// Reads its own copy of the file, which the graph reads in place.
struct Read
{
    explicit Read(const Data& bytes, IEnums::ResourceType type = IEnums::ResourceType::DEFAULT) : file(bytes)
    {
        object.reset(NativeGraph::Create(nullptr, nullptr, type, nullptr, String("id"), String("g.grph"),
                                         IEnums::FileCategory::ROOT, file, releasable, result));
        graph = dynamic_cast<NativeGraph*>(object.get());
    }
    Data file;
    std::unique_ptr<IObject> object;
    NativeGraph* graph = nullptr;
    Result result;
    Bool releasable = false;
};

// A source element: the attribute list the XML reader would make of its attributes, and its children.
struct Element
{
    Element(const char* className, std::vector<const Char*> pairs, std::vector<Element> children = {})
        : className(className), children(std::move(children))
    {
        pairs.push_back(nullptr);
        attributes = std::make_shared<Util::Attributes>(pairs.data());
    }
    void Fill(GraphWriter::Node& node) const
    {
        node.AddAttributes(*attributes);
        for (const Element& child : children)
        {
            child.Fill(*node.AddChild(String(child.className)));
        }
    }
    const char* className;
    std::shared_ptr<Util::Attributes> attributes;
    std::vector<Element> children;
};

Data Write(const Element& root)
{
    GraphWriter::Node node{String(root.className)};
    root.Fill(node);
    Data file;
    EXPECT_TRUE(GraphWriter::Write(node, file));
    return file;
}

std::string Text(const Char* text)
{
    return text == nullptr ? std::string("<null>") : std::string(text);
}

// Both lists answer the attribute-list interface alike: structure, names, hashes and values at every level.
void ExpectSameAttributes(const IAttributes& expected, const IAttributes& actual)
{
    ASSERT_EQ(actual.GetNumberOfAttributes(), expected.GetNumberOfAttributes());
    for (UInt32 i = 0; i < expected.GetNumberOfAttributes(); ++i)
    {
        SCOPED_TRACE(expected.GetFullAttributeName(i).Begin());
        EXPECT_EQ(actual.GetAttributeLevel(i), expected.GetAttributeLevel(i));
        EXPECT_EQ(actual.GetAttributeParent(i), expected.GetAttributeParent(i));
        EXPECT_EQ(actual.HasAttributeValue(i), expected.HasAttributeValue(i));
        EXPECT_EQ(actual.GetFullAttributeName(i), expected.GetFullAttributeName(i));
        EXPECT_EQ(Text(actual.GetFullAttributeValue(i)), Text(expected.GetFullAttributeValue(i)));
        for (UInt32 level = 0; level <= expected.GetAttributeLevel(i); ++level)
        {
            EXPECT_EQ(Text(actual.GetAttributeName(i, level)), Text(expected.GetAttributeName(i, level)));
            EXPECT_EQ(Text(actual.GetAttributeValue(i, level)), Text(expected.GetAttributeValue(i, level)));
            EXPECT_EQ(actual.GetAttributeHash(i, level), expected.GetAttributeHash(i, level));
        }
        String expectedValue;
        String actualValue;
        Result result;
        EXPECT_EQ(actual.GetValueByIndex(i, nullptr, actualValue, result),
                  expected.GetValueByIndex(i, nullptr, expectedValue, result));
        EXPECT_EQ(actualValue, expectedValue);
        const Char* name = expected.GetAttributeName(i, expected.GetAttributeLevel(i));
        EXPECT_EQ(actual.FindAttribute(name), expected.FindAttribute(name)) << name;
    }
}

void ExpectSameTree(const Element& expected, const IGraphNode& actual, const IGraph& graph)
{
    SCOPED_TRACE(expected.className);
    EXPECT_EQ(actual.GetClassName(), expected.className);
    EXPECT_EQ(actual.GetGraph(), &graph);
    ASSERT_NE(actual.GetAttributes(), nullptr);
    ExpectSameAttributes(*expected.attributes, *actual.GetAttributes());
    ASSERT_EQ(actual.GetNumberOfChildren(), expected.children.size());
    EXPECT_EQ(actual.GetChild(actual.GetNumberOfChildren()), nullptr);
    for (UInt32 i = 0; i < expected.children.size(); ++i)
    {
        ASSERT_NE(actual.GetChild(i), nullptr);
        ExpectSameTree(expected.children[i], *actual.GetChild(i), graph);
    }
}

// The position of a node in the graph's record order.
ptrdiff_t IndexOf(const NativeGraph& graph, const IGraphNode* node)
{
    return static_cast<const NativeGraph::NativeNode*>(node) -
           static_cast<const NativeGraph::NativeNode*>(graph.GetRootNode());
}

size_t Occurrences(const Data& file, const std::string& text)
{
    const std::string bytes(reinterpret_cast<const char*>(file.GetData()), file.GetByteSize());
    size_t count = 0;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
    {
        ++count;
    }
    return count;
}

const Element& Scene()
{
    static const Element scene(
        "Scene",
        {"name", "main", "light.color", "ff0000h", "light.color.alpha", "0.5f", "light.intensity", "0.5", "empty", ""},
        {Element("Transform", {"position", "1,2,3"},
                 {Element("Mesh", {"file", "box.mesh"}), Element("Mesh", {"file", "ball.mesh"})}),
         Element("Camera", {}), Element("Mesh", {"file", "box.mesh"})});
    return scene;
}

// Chunk files built by hand: each chunk's data is a list of little-endian words and raw bytes.
struct Chunk
{
    const char* tag;
    std::vector<UInt32> words;
    std::string bytes = {};
};

UInt32 Tag(const char* text)
{
    return Util::LoadBigEndian32(reinterpret_cast<const UInt8*>(text));
}

Data MakeFile(const std::vector<Chunk>& chunks, const char* type = "GRPH")
{
    Util::IffData writer(Tag(type));
    for (const Chunk& chunk : chunks)
    {
        const UInt32 size = static_cast<UInt32>(4 * chunk.words.size() + chunk.bytes.size());
        UInt8* block = writer.CreateChunk(Tag(chunk.tag), 8, size);
        for (size_t i = 0; i < chunk.words.size(); ++i)
        {
            Util::IffData::WriteUInt32(block, static_cast<UInt32>(4 * i), chunk.words[i]);
        }
        std::memcpy(block + 8 + 4 * chunk.words.size(), chunk.bytes.data(), chunk.bytes.size());
        writer.AddChunk(block);
    }
    Data out;
    writer.Create(out);
    return out;
}

UInt32 Version(const char* text)
{
    UInt32 word = 0;
    std::memcpy(&word, text, 4);
    return word;
}

// A valid two-node graph: Root (attribute size="4") with one child Leaf.
struct GraphParts
{
    Chunk head{"HEAD", {Version("1.00"), 2, 0}};
    Chunk strings{"STRG",
                  {8, 24, 0, 5, 10, 15},
                  std::string("Root\0Leaf\0size\0"
                              "4\0",
                              17)};
    Chunk attributes{"ATTR", {4, 0, String("size").GetHashValue(), 0xFFFFFFFFu, 2, 3}};
    Chunk nodes{"NODE", {4, 0, 1, 0, 1, 1, /* Leaf */ 1, 0, 0, 0, 0}};

    Data File() const { return MakeFile({head, strings, attributes, nodes}); }
};

std::vector<std::string> ChunkTags(const Data& file)
{
    Util::IffStream stream(file, IffTag("GRPH"));
    std::vector<std::string> tags;
    EXPECT_TRUE(stream.Open());
    for (; !stream.IsAtEnd(); stream.NextChunk())
    {
        const UInt32 tag = stream.GetChunkTag();
        tags.push_back({static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                        static_cast<char>(tag)});
    }
    return tags;
}
} // namespace

TEST(NativeGraph, WrittenTreeReadsBackNodeByNodeAndAttributeByAttribute)
{
    const Data file = Write(Scene());
    Read read(file);
    ASSERT_NE(read.graph, nullptr) << read.result.GetString().Begin();
    EXPECT_TRUE(read.result.IsClean());
    EXPECT_FALSE(read.releasable) << "the graph reads its records in place";
    EXPECT_EQ(read.graph->GetType(), IEnums::ResourceType::GRAPH);
    EXPECT_EQ(read.graph->GetFileType(), IEnums::FileType::VESK);
    ASSERT_NE(read.graph->GetRootNode(), nullptr);
    EXPECT_EQ(read.graph->GetRootAttributes(), read.graph->GetRootNode()->GetAttributes());
    ExpectSameTree(Scene(), *read.graph->GetRootNode(), *read.graph);

    // The root's children are numbered together, then each child's subtree.
    const IGraphNode* root = read.graph->GetRootNode();
    EXPECT_EQ(IndexOf(*read.graph, root->GetChild(0)), 1);
    EXPECT_EQ(IndexOf(*read.graph, root->GetChild(2)), 3);
    EXPECT_EQ(IndexOf(*read.graph, root->GetChild(0)->GetChild(0)), 4);
    EXPECT_EQ(IndexOf(*read.graph, root->GetChild(0)->GetChild(1)), 5);

    EXPECT_EQ(ChunkTags(file), (std::vector<std::string>{"HEAD", "STRG", "ATTR", "NODE"}));
    for (const char* pooled : {"Mesh", "file", "box.mesh", "light"})
    {
        EXPECT_EQ(Occurrences(file, std::string(pooled) + '\0'), 1u) << pooled << " is stored once";
    }
}

TEST(NativeGraph, TreeFilledByHandWritesItsLevelsAndParents)
{
    GraphWriter::Node root{String("Group")};
    root.AddAttribute({0, -1, String("light"), false, String()});
    root.AddAttribute({1, 0, String("color"), true, String("1f,0f,0f")});
    Data file;
    ASSERT_TRUE(GraphWriter::Write(root, file));
    Read read(file);
    ASSERT_NE(read.graph, nullptr);
    const IAttributes& attributes = *read.graph->GetRootAttributes();
    EXPECT_EQ(attributes.GetFullAttributeName(1), "light.color");
    EXPECT_EQ(attributes.GetAttributeHash(1, 0), String("light").GetHashValue());
    EXPECT_EQ(attributes.FindAttribute("color"), -1) << "a sub-attribute is not found by its own name";
    Color color(0.0f, 0.0f, 0.0f, 0.0f);
    Result result;
    EXPECT_TRUE(attributes.GetValueByIndex(1, nullptr, color, result));
    EXPECT_FLOAT_EQ(color.red, 1.0f);

    // A parent that is not an earlier attribute of the node cannot be written.
    for (SInt32 parent : {1, 2, -2})
    {
        GraphWriter::Node bad{String("Group")};
        bad.AddAttribute({0, -1, String("a"), true, String("1")});
        bad.AddAttribute({1, parent, String("b"), true, String("2")});
        Data untouched(file);
        EXPECT_FALSE(GraphWriter::Write(bad, untouched)) << parent;
        EXPECT_EQ(untouched.GetByteSize(), file.GetByteSize());
    }
}

TEST(NativeGraph, GraphWithoutAttributesKeepsAnEmptyAttributesChunk)
{
    const Element plain("Scene", {}, {Element("Camera", {}), Element("Light", {})});
    const Data file = Write(plain);
    EXPECT_EQ(ChunkTags(file), (std::vector<std::string>{"HEAD", "STRG", "ATTR", "NODE"}));
    Read read(file);
    ASSERT_NE(read.graph, nullptr) << read.result.GetString().Begin();
    const IGraphNode* root = read.graph->GetRootNode();
    for (const IGraphNode* node : {root, root->GetChild(0), root->GetChild(1)})
    {
        const IAttributes& attributes = *node->GetAttributes();
        EXPECT_EQ(attributes.GetNumberOfAttributes(), 0u);
        EXPECT_EQ(attributes.FindAttribute("anything"), -1);
        SInt32 value = 7;
        Result result;
        EXPECT_FALSE(attributes.GetValueByIndex(0, nullptr, value, result));
        EXPECT_TRUE(result.IsClean());
    }
    // A leaf answers null for every child index.
    for (UInt32 index : {0u, 1u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(root->GetChild(0)->GetChild(index), nullptr);
    }
}

TEST(NativeGraph, ChunkLayoutsThatRead)
{
    const GraphParts base;
    const Chunk emptyAttributes{"ATTR", {4}};
    const Chunk other{"XTRA", {1, 2, 3}};
    struct Case
    {
        const char* name;
        std::vector<Chunk> chunks;
        UInt32 rootAttributes;
    };
    const Case cases[] = {
        {"writer order", {base.head, base.strings, base.attributes, base.nodes}, 1},
        {"any order after the header", {base.head, base.nodes, other, base.attributes, base.strings}, 1},
        {"no attributes chunk", {base.head, base.strings, base.nodes}, 0},
        {"two attributes chunks without records",
         {base.head, emptyAttributes, base.strings, emptyAttributes, base.nodes},
         0},
        {"records after an empty attributes chunk",
         {base.head, emptyAttributes, base.strings, base.attributes, base.nodes},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Chunk> chunks = c.chunks;
        if (c.rootAttributes == 0)
        {
            // Without records the root claims none.
            for (Chunk& chunk : chunks)
            {
                if (std::strcmp(chunk.tag, "NODE") == 0)
                {
                    chunk.words[2] = 0;
                }
            }
        }
        Read read(MakeFile(chunks));
        ASSERT_NE(read.graph, nullptr) << read.result.GetString().Begin();
        EXPECT_TRUE(read.result.IsClean());
        const IGraphNode* root = read.graph->GetRootNode();
        EXPECT_EQ(root->GetClassName(), "Root");
        EXPECT_EQ(root->GetChild(0)->GetClassName(), "Leaf");
        EXPECT_EQ(root->GetAttributes()->GetNumberOfAttributes(), c.rootAttributes);
        SInt32 size = 0;
        Result result;
        EXPECT_EQ(root->GetAttributes()->GetValue("size", nullptr, size, result), c.rootAttributes == 1);
        EXPECT_EQ(size, c.rootAttributes == 1 ? 4 : 0);
    }
}

TEST(NativeGraph, GraphWithoutNodesHasNoRoot)
{
    GraphParts parts;
    parts.head.words[1] = 0;
    parts.nodes.words = {4};
    parts.attributes.words = {4};
    Read read(parts.File());
    ASSERT_NE(read.graph, nullptr) << read.result.GetString().Begin();
    EXPECT_EQ(read.graph->GetRootNode(), nullptr);
    EXPECT_EQ(read.graph->GetRootAttributes(), nullptr);
}

TEST(NativeGraph, CreateBinaryGivesTheBytesRead)
{
    for (const Data& file : {Write(Scene()), GraphParts().File()})
    {
        Read read(file);
        ASSERT_NE(read.graph, nullptr);
        Data out;
        ASSERT_TRUE(read.graph->CreateBinary(out));
        ASSERT_EQ(out.GetByteSize(), file.GetByteSize());
        EXPECT_EQ(std::memcmp(out.GetData(), file.GetData(), file.GetByteSize()), 0);
    }
}

TEST(NativeGraph, FilesOfOtherKindsAreLeftSilently)
{
    const GraphParts parts;
    const Data graph = parts.File();
    const Data dictionary = MakeFile({parts.head, parts.strings, parts.nodes}, "DICT");
    const UInt8 garbage[] = {1, 2, 3};
    struct Case
    {
        const char* name;
        ConstData data;
        IEnums::ResourceType type;
    };
    const Case cases[] = {
        {"another requested kind", graph, IEnums::ResourceType::IMAGE},
        {"another chunk file type", dictionary, IEnums::ResourceType::GRAPH},
        {"no chunk file", ConstData(garbage, sizeof garbage), IEnums::ResourceType::DEFAULT},
    };
    for (const Case& c : cases)
    {
        Data bytes(c.data.GetData(), c.data.GetByteSize());
        Read read(bytes, c.type);
        EXPECT_EQ(read.object, nullptr) << c.name;
        EXPECT_TRUE(read.result.IsClean()) << c.name;
        EXPECT_TRUE(read.releasable) << c.name;
    }
}

TEST(NativeGraph, StructuralFaultsAreReportedWithTheirOwnText)
{
    const GraphParts base;
    const Chunk attributesWithRecords = base.attributes;
    const Chunk emptyAttributes{"ATTR", {4}};
    Chunk badVersion = base.head;
    badVersion.words[0] = Version("1.01");
    struct Case
    {
        std::vector<Chunk> chunks;
        SInt32 code;
        const char* text;
    };
    const Case cases[] = {
        {{base.strings, base.head, base.attributes, base.nodes}, PARSING_ERROR, "Missing header chunk."},
        {{base.nodes, base.head, base.strings}, PARSING_ERROR, "Missing header chunk."},
        {{badVersion, base.strings, base.attributes, base.nodes}, VERSION_ERROR, "Unsupported resource version."},
        {{base.head, base.strings, base.strings, base.nodes},
         PARSING_ERROR,
         "File cannot contain more than one strings chunk"},
        {{base.head, base.strings, attributesWithRecords, emptyAttributes, base.nodes, attributesWithRecords},
         PARSING_ERROR,
         "File cannot contain more than one attributes chunk"},
        {{base.head, base.strings, base.nodes, base.nodes},
         PARSING_ERROR,
         "File cannot contain more than one nodes chunk"},
        {{base.head, base.attributes}, PARSING_ERROR, "File does not contain any strings"},
        {{base.head, base.nodes}, PARSING_ERROR, "File does not contain any strings"},
        {{base.head, base.strings, base.attributes}, PARSING_ERROR, "File does not contain any nodes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Read read(MakeFile(c.chunks));
        EXPECT_EQ(read.object, nullptr);
        EXPECT_TRUE(read.releasable);
        ASSERT_EQ(read.result.GetNumberOfErrors(), 1u);
        EXPECT_EQ(read.result.GetErrorCode(0), c.code);
        EXPECT_EQ(read.result.GetErrorText(0), c.text);
    }
}

TEST(NativeGraph, CountsIndicesAndOffsetsOutsideTheirTablesAreRejected)
{
    struct Case
    {
        const char* name;
        std::function<void(GraphParts&)> damage;
        const char* text;
    };
    const Case cases[] = {
        {"header without node count", [](GraphParts& p) { p.head.words = {Version("1.00")}; },
         "Header chunk is too small"},
        {"more nodes than records", [](GraphParts& p) { p.head.words[1] = 3; }, "Node records exceed the nodes chunk"},
        {"node records offset past the chunk", [](GraphParts& p) { p.nodes.words[0] = 8; },
         "Node records exceed the nodes chunk"},
        {"nodes chunk without offset", [](GraphParts& p) { p.nodes.words = {}; },
         "Node records exceed the nodes chunk"},
        {"string bytes past the chunk", [](GraphParts& p) { p.strings.words[1] = 200; },
         "String table exceeds the strings chunk"},
        {"offset table after the string bytes", [](GraphParts& p) { p.strings.words[0] = 28; },
         "String table exceeds the strings chunk"},
        {"string offset past the bytes", [](GraphParts& p) { p.strings.words[5] = 40; },
         "String lies outside the string bytes"},
        {"string not terminated",
         [](GraphParts& p)
         {
             p.strings.bytes = std::string("Root\0Leaf\0size\0"
                                           "45678",
                                           20);
         },
         "String lies outside the string bytes"},
        {"class name index past the table", [](GraphParts& p) { p.nodes.words[6] = 4; },
         "String index exceeds the string table"},
        {"attribute name index negative", [](GraphParts& p) { p.attributes.words[4] = 0xFFFFFFFFu; },
         "String index exceeds the string table"},
        {"attribute value index past the table", [](GraphParts& p) { p.attributes.words[5] = 4; },
         "String index exceeds the string table"},
        {"attribute value index below -1", [](GraphParts& p) { p.attributes.words[5] = 0xFFFFFFFEu; },
         "String index exceeds the string table"},
        {"attribute range past the records", [](GraphParts& p) { p.nodes.words[2] = 2; },
         "Attribute records exceed the attributes chunk"},
        {"attribute range far past the records", [](GraphParts& p) { p.nodes.words[3] = 0xFFFFFFFFu; },
         "Attribute records exceed the attributes chunk"},
        {"attributes without records", [](GraphParts& p) { p.attributes.words = {4}; },
         "Attribute records exceed the attributes chunk"},
        {"attribute records offset past the chunk", [](GraphParts& p) { p.attributes.words[0] = 100; },
         "Attribute records exceed the attributes chunk"},
        {"child range past the nodes", [](GraphParts& p) { p.nodes.words[4] = 2; },
         "Child nodes exceed the node count"},
        {"child index wrapping around", [](GraphParts& p) { p.nodes.words[5] = 0xFFFFFFFFu; },
         "Child nodes exceed the node count"},
        {"root as its own child", [](GraphParts& p) { p.nodes.words[5] = 0; }, "Child nodes do not form a tree"},
        {"node as its own child",
         [](GraphParts& p)
         {
             p.nodes.words[9] = 1;
             p.nodes.words[10] = 1;
         },
         "Child nodes do not form a tree"},
        {"node with two parents",
         [](GraphParts& p)
         {
             p.head.words[1] = 3;
             p.nodes.words[4] = 2; // Root: children 1 and 2
             p.nodes.words[9] = 1; // Leaf: child 2 again
             p.nodes.words[10] = 2;
             p.nodes.words.insert(p.nodes.words.end(), {1, 0, 0, 0, 0});
         },
         "Child nodes do not form a tree"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GraphParts parts;
        c.damage(parts);
        Read read(parts.File());
        EXPECT_EQ(read.object, nullptr);
        EXPECT_TRUE(read.releasable);
        ASSERT_EQ(read.result.GetNumberOfErrors(), 1u);
        EXPECT_EQ(read.result.GetErrorCode(0), PARSING_ERROR);
        EXPECT_EQ(read.result.GetErrorText(0), c.text);
    }
}

TEST(NativeGraph, ProbeReportsKindHeaderAndVersion)
{
    GraphParts parts;
    Chunk oldVersion = parts.head;
    oldVersion.words[0] = Version("0.90");
    struct Case
    {
        const char* name;
        Data file;
        IEnums::ResourceType requested;
        Bool accepted;
        Bool reported;
        Bool headerFound;
        Bool versionSupported;
    };
    const Case cases[] = {
        {"graph", parts.File(), IEnums::ResourceType::DEFAULT, true, true, true, true},
        {"graph as graph", parts.File(), IEnums::ResourceType::GRAPH, true, true, true, true},
        {"other version", MakeFile({oldVersion, parts.strings, parts.nodes}), IEnums::ResourceType::GRAPH, false, true,
         true, false},
        {"no header first", MakeFile({parts.strings, parts.head}), IEnums::ResourceType::GRAPH, false, true, false,
         false},
        {"other kind requested", parts.File(), IEnums::ResourceType::MESH, false, false, false, false},
        {"other chunk file", MakeFile({parts.head}, "MESH"), IEnums::ResourceType::DEFAULT, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IEnums::ResourceType resourceType = IEnums::ResourceType::UNKNOWN;
        IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
        Bool headerFound = false;
        Bool versionSupported = false;
        EXPECT_EQ(NativeGraph::GetObjectInfo(c.file, c.requested, String(), &resourceType, &fileType, &headerFound,
                                             &versionSupported),
                  c.accepted);
        EXPECT_EQ(resourceType, c.reported ? IEnums::ResourceType::GRAPH : IEnums::ResourceType::UNKNOWN);
        EXPECT_EQ(fileType, c.reported ? IEnums::FileType::VESK : IEnums::FileType::UNKNOWN);
        EXPECT_EQ(headerFound, c.headerFound);
        EXPECT_EQ(versionSupported, c.versionSupported);
        // Every output is optional.
        EXPECT_EQ(NativeGraph::GetObjectInfo(c.file, c.requested, String(), nullptr, nullptr, nullptr, nullptr),
                  c.accepted);
    }
}

TEST(NativeGraph, RecordsAndTheNativeFactoryCreateGraphs)
{
    ExpectNativeKindRecords<NativeGraph, Graph>("Vesk::Resource::NativeGraph", "Vesk::Resource::Graph");

    IFactory* factory = Factory::Create(nullptr, nullptr);
    ASSERT_TRUE(factory->Init());
    const Data file = Write(Scene());
    for (IObjectFactory* objects :
         {factory->GetNativeObjectFactory(), factory->GetObjectFactory(String("XmlObjectFactory"))})
    {
        Bool releasable = true;
        Result result;
        IObject* object = objects->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("scene"), String(),
                                                IEnums::FileCategory::ROOT, file, releasable, result);
        ASSERT_NE(object, nullptr) << result.GetString().Begin();
        EXPECT_EQ(object->GetClassInfo().GetClassName(), "Vesk::Resource::NativeGraph");
        const IGraph* asGraph = dynamic_cast<const IGraph*>(object);
        ASSERT_NE(asGraph, nullptr);
        EXPECT_EQ(asGraph->GetObjectInterface(), object);
        EXPECT_EQ(asGraph->GetRootNode()->GetClassName(), "Scene");
        EXPECT_TRUE(objects->DestroyObject(object));
    }
    factory->DeInit();
    Factory::Destroy(factory);
}

TEST(NativeGraph, PackagesKeepGraphsAmongTheirGraphs)
{
    TestConfiguration configuration;
    IFactory* factory = Factory::Create(configuration.Get(), nullptr);
    ASSERT_TRUE(factory->Init());
    ICollection* collection = factory->CreateCollection();
    ASSERT_TRUE(collection->Init());
    const Data graph = Write(Scene());
    Data file;
    {
        NativePackage source(factory->GetNativePackageFactory(), factory->GetNativeObjectFactory(),
                             IEnums::FileCategory::ROOT, String(), ConstData());
        ASSERT_TRUE(source.Init());
        source.SetId(String("main"));
        Result result;
        Bool releasable = true;
        ASSERT_NE(source.CreateObject(IEnums::ResourceType::GRAPH, nullptr, String("scene"), nullptr, String(),
                                      IEnums::FileCategory::ROOT, graph, releasable, result),
                  nullptr);
        ASSERT_TRUE(source.CreateBinary(file, false, false, true));
        source.DeInit();
    }
    Result result;
    Bool releasable = true;
    IPackage* package = collection->CreatePackage(String(), nullptr, String("main.veskpkg"), IEnums::FileCategory::ROOT,
                                                  file, releasable, result);
    ASSERT_NE(package, nullptr) << result.GetString().Begin();
    EXPECT_EQ(package->GetNumberOfGraphs(), 1u);
    const IGraph* found = collection->GetGraph(String("main:scene"));
    ASSERT_NE(found, nullptr);
    ExpectSameTree(Scene(), *found->GetRootNode(), *found);
    collection->DestroyPackage(package);
    collection->DeInit();
    factory->DestroyCollection(collection);
    factory->DeInit();
    Factory::Destroy(factory);
}
