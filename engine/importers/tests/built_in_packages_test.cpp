#include "engine/base/built_in_packages.h"
#include "engine/base/i_attributes.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_image.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_package.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package.h"
#include "engine/resource/object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// The IDs of the package's resource entries, in file order.
std::vector<std::string> ResourceIds(const ConstData& data)
{
    std::vector<std::string> ids;
    Util::IffStream stream(data, Util::IffTag("RPKG"));
    if (!stream.Open())
    {
        return ids;
    }
    for (stream.NextChunk(); !stream.IsAtEnd(); stream.NextChunk())
    {
        const Util::IffChunk chunk = stream.GetChunkView(Util::IffTag("RSRC"));
        String id;
        if (chunk.IsValid() && chunk.GetString(chunk.GetUInt32(4), chunk.GetUInt32(8), id))
        {
            ids.push_back(id.Begin());
        }
    }
    return ids;
}

// Whether the graph class or one of its bases has an attribute of that name.
Bool HasAttribute(Graph::ClassId id, const String& name)
{
    for (const Graph::ClassRow* row = Graph::ClassTree::GetClassRow(id); row != nullptr;
         row = Graph::ClassTree::GetClassRow(row->mBase))
    {
        const AttributeInfoTable* table = Graph::ClassTree::GetAttributeInfoTable(row->mId);
        if (table != nullptr && table->FindAttributeInfo(name) != nullptr)
        {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text)
    {
        if (c == separator)
        {
            parts.emplace_back();
        }
        else
        {
            parts.back().push_back(c);
        }
    }
    return parts;
}

// Walks a graph description and collects what a scene built from it would meet: every node whose class the engine
// does not know, every attribute its class does not read, and the node IDs with their class names. The
// "controller.<attribute>" forms address the node's default animation controller.
struct GraphCheck
{
    void Walk(const IGraphNode* node, const ICollection& collection)
    {
        const std::string className = node->GetClassName().Begin();
        const Graph::NodeClassInfo* info = Graph::ClassTree::FindNodeClassInfo(node->GetClassName());
        const Graph::ClassId id = Graph::ClassTree::FindClassId(node->GetClassName());
        if (info == nullptr || Graph::ClassTree::GetClassRow(id)->mAbstract)
        {
            problems.push_back("class " + className);
        }
        const IAttributes* attributes = node->GetAttributes();
        for (UInt32 i = 0; attributes != nullptr && i < attributes->GetNumberOfAttributes(); ++i)
        {
            if (!attributes->HasAttributeValue(i))
            {
                continue;
            }
            const std::string name = attributes->GetFullAttributeName(i).Begin();
            const std::string value = attributes->GetFullAttributeValue(i);
            const std::vector<std::string> levels = Split(name, '.');
            const Bool known = levels.size() == 2 && levels[0] == "controller"
                                   ? HasAttribute(controllerClass, String(levels[1].c_str()))
                                   : levels.size() == 1 && HasAttribute(id, String(name.c_str()));
            if (!known)
            {
                problems.push_back(className + "." + name);
            }
            if (name == "id")
            {
                classById[value] = className;
            }
            // Every resource the description names must be in the packages, of the kind the attribute asks for.
            if (name.size() > 10 && name.compare(name.size() - 10, 10, "ResourceId") == 0)
            {
                const String resource(value.c_str());
                const Bool found = name.find("font") != std::string::npos    ? collection.GetFont(resource) != nullptr
                                   : name.find("image") != std::string::npos ? collection.GetImage(resource) != nullptr
                                   : name.find("animation") != std::string::npos
                                       ? collection.GetAnimation(resource) != nullptr
                                       : false;
                if (!found)
                {
                    problems.push_back("resource " + name + "=" + value);
                }
            }
        }
        for (UInt32 i = 0; i < node->GetNumberOfChildren(); ++i)
        {
            Walk(node->GetChild(i), collection);
        }
    }

    const Graph::ClassId controllerClass = Graph::ClassTree::FindClassId(String("AnimationTimeController"));
    std::vector<std::string> problems;
    std::map<std::string, std::string> classById;
};
} // namespace

TEST(BuiltInPackages, RowsHoldCheckedPackagesWithTheirIds)
{
    using Core::BuiltInPackages;
    struct Row
    {
        const char* id;
        std::vector<std::string> resources;
    } rows[] = {{"__spl__", {"startup", "picture_fade", "picture_zoom", "splash_picture"}},
                {"vesk_debug", {"debug_graph", "font", "font_map", "pointer"}}};
    for (SInt32 i = 0; i < BuiltInPackages::GetCount(); ++i)
    {
        const ConstData& data = BuiltInPackages::GetData(i);
        ASSERT_GT(data.GetByteSize(), 0u) << i;
        String id;
        UInt32 revision = 0;
        Bool header = false, version = false, checksum = false;
        ASSERT_TRUE(
            NativePackage::GetPackageInfo(data, nullptr, nullptr, &id, &revision, &header, &version, &checksum));
        EXPECT_TRUE(header && version && checksum) << i;
        EXPECT_EQ(std::string(id.Begin()), rows[i].id);
        EXPECT_EQ(revision, 1u);
        EXPECT_EQ(ResourceIds(data), rows[i].resources);
    }
    // Rows are filled once; a second registration or an unknown row is refused.
    EXPECT_FALSE(BuiltInPackages::RegisterData("2.f", ConstData("x", 1)));
    EXPECT_FALSE(BuiltInPackages::RegisterData("other", ConstData("x", 1)));
}

TEST(BuiltInPackages, LoadWholeAndDescribeScenesTheEngineCanBuild)
{
    Resource::Testing::BuiltInCollection loaded;
    ASSERT_EQ(loaded.errors, "");
    struct Case
    {
        const char* graph;
        const char* rootId;
    } cases[] = {{"__spl__:startup", "__spl__"}, {"vesk_debug:debug_graph", "vesk_debug"}};
    for (SInt32 i = 0; i < 2; ++i)
    {
        IPackage* package = loaded.packages[i];
        ASSERT_NE(package, nullptr);
        // Loading the package attaches its one graph under the root.
        ASSERT_EQ(package->GetNumberOfGraphInstances(), 1u);
        EXPECT_EQ(std::string(cases[i].graph).substr(std::strlen(cases[i].rootId) + 1),
                  package->GetGraphInstance(0u)->GetResourceId().Begin());
        EXPECT_EQ(package->GetGraphInstance(0u)->GetParentNodeId(), "");

        const IGraph* graph = loaded.collection->GetGraph(String(cases[i].graph));
        ASSERT_NE(graph, nullptr) << cases[i].graph;
        GraphCheck check;
        check.Walk(graph->GetRootNode(), *loaded.collection);
        EXPECT_EQ(check.problems, std::vector<std::string>()) << cases[i].graph;
        // The description's "Graph" element is the container that holds the package's namespace.
        EXPECT_EQ(graph->GetRootNode()->GetClassName(), "Container");
        ASSERT_EQ(graph->GetRootNode()->GetNumberOfChildren(), 1u);
        EXPECT_EQ(graph->GetRootNode()->GetChild(0)->GetClassName(), "Namespace");
        EXPECT_EQ(check.classById[cases[i].rootId], "Namespace");
    }
}

TEST(BuiltInPackages, DebugGraphHoldsTheOverlayLayers)
{
    Resource::Testing::BuiltInCollection loaded;
    const IGraph* graph = loaded.collection->GetGraph(String("vesk_debug:debug_graph"));
    ASSERT_NE(graph, nullptr);
    // The overlay finds each layer's nodes by ID inside the layer's namespace.
    std::map<std::string, std::map<std::string, std::string>> layers;
    struct Walker
    {
        void operator()(const IGraphNode* node, const std::string& layer)
        {
            const IAttributes* attributes = node->GetAttributes();
            const SInt32 index = attributes->FindAttribute("id");
            std::string inner = layer;
            if (index >= 0)
            {
                const std::string id = attributes->GetFullAttributeValue(static_cast<UInt32>(index));
                const std::string className = node->GetClassName().Begin();
                if (className == "Namespace")
                {
                    inner = id;
                }
                (*layers)[layer][id] = className;
            }
            for (UInt32 i = 0; i < node->GetNumberOfChildren(); ++i)
            {
                (*this)(node->GetChild(i), inner);
            }
        }
        std::map<std::string, std::map<std::string, std::string>>* layers;
    } walk{&layers};
    walk(graph->GetRootNode(), "");
    EXPECT_EQ(layers[""]["vesk_debug"], "Namespace");
    for (const char* layer : {"system", "user", "mouse"})
    {
        EXPECT_EQ(layers["vesk_debug"][layer], "Namespace") << layer;
        EXPECT_EQ(layers[layer]["scale"], "Scale") << layer;
    }
    EXPECT_EQ(layers["system"]["message"], "TextGeometry");
    EXPECT_EQ(layers["user"]["message"], "TextGeometry");
    EXPECT_EQ(layers["mouse"]["plane"], "Transform");

    // The texts use the package's bitmap font: the printable ASCII characters.
    const Resource::IFont* font = loaded.collection->GetFont(String("vesk_debug:font"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetNumberOfGlyphs(), 95u);
    EXPECT_NE(font->FindGlyph('A'), nullptr);
    EXPECT_EQ(font->FindGlyph(127), nullptr);
}

TEST(BuiltInPackages, StartUpAnimationsFadeAndGrowThePicture)
{
    Resource::Testing::BuiltInCollection loaded;
    struct Case
    {
        const char* id;
        UInt32 keys;
    } cases[] = {{"__spl__:picture_fade", static_cast<UInt32>(IEnums::AnimationKey::DIFFUSE_COLOR)},
                 {"__spl__:picture_zoom", static_cast<UInt32>(IEnums::AnimationKey::SCALE)}};
    for (const Case& c : cases)
    {
        const IAnimation* animation = loaded.collection->GetAnimation(String(c.id));
        ASSERT_NE(animation, nullptr) << c.id;
        EXPECT_EQ(animation->GetAnimationKeys(), c.keys) << c.id;
        ASSERT_EQ(animation->GetNumberOfClips(), 1u);
        EXPECT_FLOAT_EQ(animation->GetClipDuration(0), 3.0f) << c.id;
    }
}

TEST(BuiltInPackages, SplashPictureIsAPngImageThatDecodes)
{
    Resource::Testing::BuiltInCollection loaded;
    const IImage* image = loaded.collection->GetImage(String("__spl__:splash_picture"));
    ASSERT_NE(image, nullptr);
    const IObject* object = dynamic_cast<const IObject*>(image);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClassInfo().GetClassName(), "Vesk::Resource::PngImage");
    EXPECT_EQ(image->GetPixelSizeX(0), 256u);
    EXPECT_EQ(image->GetPixelSizeY(0), 128u);
    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->CreateDecodedData());
    const IVideoSurface* surface = stream->GetSurface(0, 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetPixelFormat(), IEnums::PixelFormat::R8_G8_B8_A8);
    EXPECT_EQ(surface->GetSizeX(), 256u);
    // Not a blank picture.
    const ConstData& pixels = surface->GetPixels();
    Bool varied = false;
    for (UInt64 i = 4; i < pixels.GetByteSize() && !varied; ++i)
    {
        varied = pixels.GetData()[i] != pixels.GetData()[i % 4];
    }
    EXPECT_TRUE(varied);
    stream->DestroyDecodedData();
}
