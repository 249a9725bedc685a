// XML graph descriptions written in native form and read back through the native graph reader: the attribute
// levels and parents of dotted names survive the round trip.
#include "engine/importers/xml_graph.h"

#include "engine/base/i_attributes.h"
#include "engine/resource/graph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
struct Converted
{
    explicit Converted(const std::string& xml)
    {
        Bool releaseData = true;
        std::unique_ptr<IObject> xmlGraph(XmlGraph::Create(
            nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr, String("scene"), String("scene.xml"),
            IEnums::FileCategory::ROOT, ConstData(xml.data(), xml.size()), releaseData, result));
        converted = xmlGraph != nullptr && xmlGraph->CreateBinary(file);
        error = result.GetErrorsString().Begin();
        if (converted)
        {
            Bool releasable = true;
            object.reset(NativeGraph::Create(nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr, String("scene"),
                                             String(), IEnums::FileCategory::ROOT, file, releasable, result));
            graph = dynamic_cast<NativeGraph*>(object.get());
        }
    }
    Result result;
    Bool converted = false;
    std::string error;
    Data file;
    std::unique_ptr<IObject> object;
    NativeGraph* graph = nullptr;
};

struct ExpectedAttribute
{
    const char* fullName;
    const char* value; // null: the entry only groups sub-attributes
    UInt32 level;
    SInt32 parent;
};

void ExpectAttributes(const IGraphNode& node, const std::vector<ExpectedAttribute>& expected)
{
    SCOPED_TRACE(node.GetClassName().Begin());
    const IAttributes& attributes = *node.GetAttributes();
    ASSERT_EQ(attributes.GetNumberOfAttributes(), expected.size());
    for (UInt32 i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(attributes.GetFullAttributeName(i), expected[i].fullName);
        const Char* value = attributes.GetFullAttributeValue(i);
        EXPECT_EQ(std::string(value == nullptr ? "<none>" : value),
                  std::string(expected[i].value == nullptr ? "<none>" : expected[i].value));
        EXPECT_EQ(attributes.GetAttributeLevel(i), expected[i].level);
        EXPECT_EQ(attributes.GetAttributeParent(i), expected[i].parent);
    }
}
} // namespace

TEST(XmlGraphNativeForm, ElementsBecomeNodesWithTheirAttributesInDocumentOrder)
{
    const Converted c(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment -->
<Graph xmlns:k="urn:k" name="main" light.color="ff0000h" light.intensity="{scale} * 2" empty="" ümlaut="ä">
  text between elements carries nothing
  <Transform position="1,2,3"><Mesh file="box.mesh"/><Mesh file="ball.mesh"/></Transform>
  <Camera/>
</Graph>)");
    ASSERT_TRUE(c.converted) << c.error;
    ASSERT_NE(c.graph, nullptr) << c.result.GetString().Begin();
    const IGraphNode& root = *c.graph->GetRootNode();
    EXPECT_EQ(root.GetClassName(), "Container");
    ExpectAttributes(root, {{"name", "main", 0, -1},
                            {"light", nullptr, 0, -1},
                            {"light.color", "ff0000h", 1, 1},
                            {"light.intensity", "{scale} * 2", 1, 1},
                            {"empty", "", 0, -1},
                            {"ümlaut", "ä", 0, -1}});
    ASSERT_EQ(root.GetNumberOfChildren(), 2u);
    const IGraphNode& transform = *root.GetChild(0);
    EXPECT_EQ(transform.GetClassName(), "Transform");
    ExpectAttributes(transform, {{"position", "1,2,3", 0, -1}});
    ASSERT_EQ(transform.GetNumberOfChildren(), 2u);
    EXPECT_EQ(transform.GetChild(0)->GetClassName(), "Mesh");
    ExpectAttributes(*transform.GetChild(1), {{"file", "ball.mesh", 0, -1}});
    EXPECT_EQ(transform.GetChild(1)->GetNumberOfChildren(), 0u);
    EXPECT_EQ(root.GetChild(1)->GetClassName(), "Camera");
    ExpectAttributes(*root.GetChild(1), {});
}

TEST(XmlGraphNativeForm, DocumentsThatAreNotWellFormedAreRefusedWithTheirLine)
{
    const char* documents[] = {
        "<Graph><Camera></Graph>",
        "<Graph/>\n<Second/>",
    };
    for (const char* document : documents)
    {
        const Converted c(document);
        EXPECT_FALSE(c.converted) << document;
        EXPECT_NE(c.error.find("line"), std::string::npos) << c.error;
        EXPECT_EQ(c.file.GetByteSize(), 0u);
    }
}
