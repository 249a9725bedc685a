// Reading nodes from descriptions: the Node's attributes, the controller forms, the include and exclude
// conditions, the attribute tracker's readers and id resolution.
#include "engine/base/i_feature_set.h"
#include "engine/graph/container.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/resource/graph.h"
#include "engine/resource/package.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Code = IEnums::ResultCode;
using Action = IEnums::ResultAction;

class AttributeReadingTest : public testing::Test
{
protected:
    // The node tree of a description, destroyed by the fixture.
    INode* Build(std::unique_ptr<DescribedElement> description)
    {
        mDescriptions.push_back(std::move(description));
        INode* node = mEnvironment.mFactory->CreateGraphFromResourceNode(mDescriptions.back().get(), nullptr);
        if (node != nullptr)
        {
            mBuilt.push_back(node);
        }
        return node;
    }
    void TearDown() override
    {
        for (INode* node : mBuilt)
        {
            mEnvironment.mFactory->DestroyGraph(node);
        }
    }
    static std::string Ids(const INode* node)
    {
        std::string text = ToStd(node->GetId());
        for (const INode* child : node->GetChildren())
        {
            text += " " + Ids(child);
        }
        return text;
    }

    GraphEnvironment mEnvironment;
    std::vector<std::unique_ptr<DescribedElement>> mDescriptions;
    std::vector<INode*> mBuilt;
};

TEST_F(AttributeReadingTest, TheNodesAttributesSetItsIdAndFlags)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> pairs;
        const char* id;
        UInt32 flags;
    };
    const std::vector<Case> cases = {
        {"defaults", {}, "", 0x1A},
        {"an id without a value leaves it empty", {"id", nullptr}, "", 0x1A},
        {"id and switches", {"id", "door", "active", "false", "swapped", "true"}, "door", 0x92},
        {"both switches at once", {"activeAndVisible", "false"}, "", 0x2},
        {"swapping", {"enableAutomaticSwapping", "true", "enableManualSwapping", "true"}, "", 0x31A},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        INode* node = Build(Describe("Node", c.pairs));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(ToStd(node->GetId()), c.id);
        EXPECT_EQ(node->GetFlags() & ~NodeFlag::kPending, c.flags);
    }
}

TEST_F(AttributeReadingTest, ConditionsDropNodesWithTheirChildren)
{
    mEnvironment.mPlatform->GetEngineConfiguration()->GetFeatureSet()->SetFeatureSupported(
        IEnums::Feature::SEPARATE_BLEND_FUNCTION, true);
    struct Case
    {
        const char* what;
        std::vector<const Char*> pairs;
        Bool kept;
    };
    const std::vector<Case> cases = {
        {"the current language", {"includeForLanguages", "GERMAN, ENGLISH"}, true},
        {"another language", {"includeForLanguages", "GERMAN"}, false},
        {"an empty language list", {"includeForLanguages", ""}, false},
        {"excluded for another language", {"excludeForLanguages", "FRENCH"}, true},
        {"an available feature", {"includeForFeatures", "SEPARATE_BLEND_FUNCTION"}, true},
        {"features must all be available",
         {"includeForFeatures", "SEPARATE_BLEND_FUNCTION,SEPARATE_BLEND_EQUATION"},
         false},
        {"excluded for an available feature", {"excludeForFeatures", "SEPARATE_BLEND_FUNCTION"}, false},
        {"a plain condition", {"includeForCondition", "false"}, false},
        {"every include must hold", {"includeForCondition", "true", "includeForLanguages", "KOREAN"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        INode* top = Build(Describe("Container", {"id", "top"},
                                    Describe("Node", c.pairs, Describe("Node", {"id", "grandchild"})),
                                    Describe("Node", {"id", "sibling"})));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(Ids(top), c.kept ? "top  grandchild sibling" : "top sibling");
    }
}

TEST_F(AttributeReadingTest, ControllerAttributesFillTheControllerSlots)
{
    INode* node = Build(Describe("Node", {"id", "n", "controller.3.speed", "fast", "controller.speed", "slow"}));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->GetNumberOfControllers(), 4u);
    EXPECT_EQ(node->GetController(1), nullptr);
    EXPECT_EQ(node->GetController(2), nullptr);
    auto* third = static_cast<RecordingController*>(node->GetController(3));
    auto* first = static_cast<RecordingController*>(node->GetController(0));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(third->mSpeed, "fast");
    EXPECT_EQ(first->mSpeed, "slow");
    EXPECT_EQ(third->GetNode(), node);
}

TEST_F(AttributeReadingTest, ControllerProblemsAreReportedAndJudgedByTheFactory)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> pairs;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a second controller at one index",
         {"id", "n", "controller", "AnimationTimeController", "controller.0", "AnimationTimeController"},
         "Node 'n': Controller at index 0 already present."},
        {"an unknown class",
         {"id", "n", "controller.2", "NoSuchController"},
         "Node 'n': Failed to create controller 'NoSuchController' at index 2."},
        {"an index beyond any description's need",
         {"id", "n", "controller.70000", "AnimationTimeController"},
         "Node 'n': Controller index 70000 out of range (max. 65535)."},
        {"an attribute the controller does not know",
         {"id", "n", "controller.1.colour", "red"},
         "Failed to deserialize controller #1 attribute for node 'n'."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        INode* node = nullptr;
        // Parsing errors have no configurable action: the node is not built.
        const std::string printed = PrintedToStderr([&] { node = Build(Describe("Node", c.pairs)); });
        EXPECT_EQ(node, nullptr);
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    }
}

TEST_F(AttributeReadingTest, OnlyContainersAcceptUnknownNames)
{
    mEnvironment.SetAction(Code::ATTRIBUTE_UNKNOWN_ERROR, Action::WARN);
    std::string printed = PrintedToStderr([&] { Build(Describe("Node", {"shiny", "yes", "foo.bar", "1"})); });
    EXPECT_NE(printed.find("Unknown attribute 'shiny'"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Unknown attribute 'foo.bar'"), std::string::npos) << printed;
    printed = PrintedToStderr([&] { EXPECT_NE(Build(Describe("Container", {"shiny", "yes", "id", "box"})), nullptr); });
    EXPECT_EQ(printed, "");
    EXPECT_EQ(ToStd(mBuilt.back()->GetId()), "box");
}

TEST_F(AttributeReadingTest, ABadBoolLeavesAConversionErrorThatAbortsByDefault)
{
    std::string printed;
    printed = PrintedToStderr([&] { EXPECT_EQ(Build(Describe("Node", {"active", "maybe"})), nullptr); });
    EXPECT_NE(printed.find("Failed to convert value \"maybe\" for attribute \"active\" to Bool"), std::string::npos)
        << printed;
}

TEST_F(AttributeReadingTest, TheTrackerReadsBitsListsAndLevels)
{
    const auto attributes =
        MakeAttributes({"on", "true", "off", "false", "list", "1,2,3", "none", "", "controller.2.speed", "fast"});
    const String base("/ui");
    DeserializeAttributeTracker tracker(mEnvironment.mFactory, mEnvironment.mPlatform->GetAppConfiguration(), base,
                                        attributes.get(), nullptr);
    UInt32 bits = 0x8;
    tracker.SetCurrentIndex(1);
    EXPECT_TRUE(tracker.GetBitValue(0x8, bits, true));
    EXPECT_EQ(bits, 0u);
    EXPECT_TRUE(tracker.GetInverseBitValue(0x8, bits, true));
    EXPECT_EQ(bits, 0x8u);
    tracker.SetCurrentIndex(0);
    EXPECT_TRUE(tracker.GetInverseBitValue(0x8, bits, true));
    EXPECT_EQ(bits, 0u);

    tracker.SetCurrentIndex(2);
    Array<UInt32> values;
    values.Add(9);
    EXPECT_TRUE(tracker.GetValues(values, false, true));
    EXPECT_EQ(values.GetCount(), 4);
    EXPECT_EQ(values[0], 9u);
    EXPECT_EQ(values[3], 3u);

    tracker.SetCurrentIndex(3);
    EXPECT_TRUE(tracker.MatchesFeatures(true));
    EXPECT_FALSE(tracker.MatchesLanguages(true));

    tracker.SetCurrentIndex(static_cast<UInt32>(attributes->GetAttributeIndex("controller.2.speed")));
    EXPECT_EQ(tracker.GetAttributeLevel(), 2u);
    EXPECT_EQ(ToStd(tracker.GetAttributeName()), "controller");
    tracker.PushLevel();
    tracker.PushLevel();
    EXPECT_EQ(ToStd(tracker.GetAttributeName()), "speed");
    EXPECT_EQ(ToStd(tracker.GetGrandParentAttributeName()), "controller");
    EXPECT_EQ(tracker.GetGrandParentAttributeId(ClassRecord<ClassId::Node>::GetAttributeInfoTable()), 4u);
    EXPECT_EQ(tracker.GetAttributeId(nullptr), 0xFFFFFFFFu);
}

// A package known by its id alone, a graph resource in it that has no nodes of its own, and an element of it.
class PackagedGraph : public Resource::Graph
{
public:
    PackagedGraph()
        : Graph(nullptr, String("graph"), ConstData(), IEnums::FileType::VESK, IEnums::FileCategory::RESOURCE, String())
    {
    }
    Bool CreateBinary(Data&) const override { return false; }
    const Resource::IGraphNode* GetRootNode() const override { return nullptr; }
    const IAttributes* GetRootAttributes() const override { return nullptr; }
};
class NamedPackage : public Resource::Package
{
public:
    explicit NamedPackage(const char* id) : Package(nullptr, nullptr, IEnums::FileCategory::RESOURCE, String(id))
    {
        SetId(String(id));
    }
    IEnums::PackageType GetPackageType() const override { return IEnums::PackageType::NATIVE; }
    IEnums::FileType GetFileType() const override { return IEnums::FileType::VESK; }
};
class PackagedElement : public DescribedElement
{
public:
    explicit PackagedElement(const Resource::IGraph* graph) : DescribedElement("Node", {}), mGraph(graph) {}
    const Resource::IGraph* GetGraph() const override { return mGraph; }
    const Resource::IGraph* mGraph;
};

TEST_F(AttributeReadingTest, ResolveNodeIdPrefixesTheGraphsPackagesOutwards)
{
    NamedPackage scene("scene");
    NamedPackage car("car");
    car.SetParentPackage(&scene);
    PackagedGraph graph;
    graph.SetPackage(&car);
    const PackagedElement element(&graph);
    DeserializeAttributeTracker tracker(mEnvironment.mFactory, nullptr, &element, nullptr);
    struct Case
    {
        const char* what;
        const char* id;
        const char* resolved;
    };
    const std::vector<Case> cases = {
        {"relative", "lamp", "/scene/car/lamp"},
        {"in a sub-namespace", "front/lamp", "/scene/car/front/lamp"},
        {"upwards", "../lamp", "/scene/lamp"},
        {"absolute", "/other/lamp", "/other/lamp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        String id(c.id);
        EXPECT_TRUE(tracker.ResolveNodeId(id));
        EXPECT_EQ(ToStd(id), c.resolved);
    }
}

TEST_F(AttributeReadingTest, ResolveNodeIdMakesRelativeIdsAbsolute)
{
    const auto attributes = MakeAttributes({});
    const String base("/ui");
    DeserializeAttributeTracker tracker(mEnvironment.mFactory, nullptr, base, attributes.get(), nullptr);
    struct Case
    {
        const char* what;
        const char* id;
        const char* resolved;
    };
    const std::vector<Case> cases = {
        {"relative", "lamp", "/ui/lamp"},         {"nested", "car/lamp", "/ui/car/lamp"},
        {"upwards", "../lamp", "/lamp"},          {"absolute", "/scene/lamp", "/scene/lamp"},
        {"with a colon", "pkg:lamp", "pkg:lamp"}, {"empty", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        String id(c.id);
        EXPECT_TRUE(tracker.ResolveNodeId(id));
        EXPECT_EQ(ToStd(id), c.resolved);
    }
    // An element of a description that belongs to no graph has no package to resolve against.
    const auto element = Describe("Node", {});
    DeserializeAttributeTracker elementTracker(mEnvironment.mFactory, nullptr, element.get(), nullptr);
    String id("lamp");
    EXPECT_FALSE(elementTracker.ResolveNodeId(id));
}
} // namespace
} // namespace Vesk::Graph
