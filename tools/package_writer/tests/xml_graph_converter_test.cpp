// The XML source form of graph resources, converted and read back through the native graph reader.
#include "tools/package_writer/xml_graph_converter.h"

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
        converted = XmlGraphConverter::Convert(ConstData(xml.data(), xml.size()), String("scene.xml"), file, error);
        if (converted)
        {
            Bool releasable = true;
            object.reset(NativeGraph::Create(nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr, String("scene"),
                                             String(), IEnums::FileCategory::ROOT, file, releasable, result));
            graph = dynamic_cast<NativeGraph*>(object.get());
        }
    }
    Bool converted = false;
    std::string error;
    Data file;
    Result result;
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

TEST(XmlGraphConverter, ElementsBecomeNodesWithTheirAttributesInDocumentOrder)
{
    const Converted c(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment -->
<Scene xmlns:k="urn:k" name="main" light.color="ff0000h" light.intensity="{scale} * 2" empty="" ümlaut="ä">
  text between elements carries nothing
  <Transform position="1,2,3"><Mesh file="box.mesh"/><Mesh file="ball.mesh"/></Transform>
  <Camera/>
</Scene>)");
    ASSERT_TRUE(c.converted) << c.error;
    ASSERT_NE(c.graph, nullptr) << c.result.GetString().Begin();
    const IGraphNode& root = *c.graph->GetRootNode();
    EXPECT_EQ(root.GetClassName(), "Scene");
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

TEST(XmlGraphConverter, DocumentsThatAreNotWellFormedAreRefusedWithTheirLine)
{
    const char* documents[] = {
        "",
        "<Scene><Camera></Scene>",
        "<Scene a=\"1\" a=\"2\"/>",
        "<Scene/>\n<Second/>",
    };
    for (const char* document : documents)
    {
        const Converted c(document);
        EXPECT_FALSE(c.converted) << document;
        EXPECT_NE(c.error.find("line"), std::string::npos) << c.error;
        EXPECT_EQ(c.file.GetByteSize(), 0u);
    }
}
