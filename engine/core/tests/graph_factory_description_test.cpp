// Building nodes and controllers from attribute lists and graph descriptions through the graph factory, with the
// stand-in node, controller and attribute tracker of fake_graph_objects.h.
#include "engine/core/attribute_tracker_slot.h"
#include "engine/core/graph_factory.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/tests/fake_graph_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Code = IEnums::ResultCode;
using Action = IEnums::ResultAction;

class GraphFactoryDescriptionTest : public FakeGraphFactoryTest
{
protected:
    // The fake attribute tracker is bound before the factory starts.
    void SetUp() override
    {
        ASSERT_TRUE(Factory::AttributeTrackerClass().Bind<FakeTracker>());
        FakeGraphFactoryTest::SetUp();
    }

    void SetAction(Code code, Action action) { mPlatform->GetEngineConfiguration()->SetResultAction(code, action); }
    void Destroy(INode* node) { EXPECT_TRUE(mFactory->DestroyGraph(node)); }
};

// The lines of a printed output after each signature, in order.
std::vector<std::string> Lines(const std::string& printed)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = printed.find('\n'); end != std::string::npos; end = printed.find('\n', start))
    {
        const std::string line = printed.substr(start, end - start);
        const std::size_t text = line.find(": ");
        lines.push_back(text == std::string::npos ? line : line.substr(text + 2));
        start = end + 1;
    }
    return lines;
}

TEST_F(GraphFactoryDescriptionTest, AttributeProblemsAreJudgedByTheConfiguredActions)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Code code;
        Action action;
        Bool created;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"known attributes", {"id", "lamp", "number", "3"}, Code::ATTRIBUTE_UNKNOWN_ERROR, Action::WARN, true, {}},
        {"unknown attribute warns by default",
         {"id", "lamp", "shiny", "yes"},
         Code::ATTRIBUTE_UNKNOWN_ERROR,
         Action::WARN,
         true,
         {"Warning: Node 'lamp', Unknown attribute 'shiny'"}},
        {"unknown attribute aborts",
         {"id", "lamp", "shiny", "yes"},
         Code::ATTRIBUTE_UNKNOWN_ERROR,
         Action::ABORT,
         false,
         {"Error: Node 'lamp', Unknown attribute 'shiny'"}},
        {"unknown attribute ignored", {"shiny", "yes"}, Code::ATTRIBUTE_UNKNOWN_ERROR, Action::IGNORE, true, {}},
        {"conversion error aborts by default",
         {"id", "lamp", "number", "x1"},
         Code::ATTRIBUTE_NUMBER_CONVERSION_ERROR,
         Action::ABORT,
         false,
         {"Error: Node 'lamp', Failed to convert value \"x1\" for attribute \"number\" to UInt32"}},
        {"conversion error downgraded",
         {"id", "lamp", "number", "x1"},
         Code::ATTRIBUTE_NUMBER_CONVERSION_ERROR,
         Action::WARN,
         true,
         {"Warning: Node 'lamp', Failed to convert value \"x1\" for attribute \"number\" to UInt32"}},
        {"reader warnings never abort",
         {"hint", "late", "id", "lamp"},
         Code::ATTRIBUTE_UNKNOWN_ERROR,
         Action::ABORT,
         true,
         {"Warning: Node 'lamp', hint late"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetAction(c.code, c.action);
        const auto attributes = MakeAttributes(c.attributes);
        INode* node = nullptr;
        const std::string printed =
            PrintedToStderr([&] { node = mFactory->CreateNode(String("Transform"), attributes.get(), nullptr); });
        EXPECT_EQ(Lines(printed), c.lines) << printed;
        EXPECT_EQ(node != nullptr, c.created);
        if (node == nullptr)
        {
            // The half-made node is not leaked.
            EXPECT_EQ(gDeleted, std::vector<std::string>{"lamp"});
        }
        else
        {
            Destroy(node);
        }
        gDeleted.clear();
        SetAction(c.code, c.code == Code::ATTRIBUTE_UNKNOWN_ERROR ? Action::WARN : Action::ABORT);
    }
}

TEST_F(GraphFactoryDescriptionTest, TheTrackerCarriesThePathTheParametersAndTheConfiguration)
{
    const auto attributes = MakeAttributes({"id", "lamp", "param", "colour"});
    const auto parameters = MakeAttributes({"colour", "red"});
    INode* node = mFactory->CreateNode(String("Vesk::Graph::Transform"), String("/scene/car"), attributes.get(),
                                       parameters.get());
    ASSERT_NE(node, nullptr);
    auto* fake = static_cast<FakeNode*>(node);
    EXPECT_EQ(fake->mSeenPath, "/scene/car");
    EXPECT_EQ(fake->mSeenConfiguration, mPlatform->GetAppConfiguration());
    EXPECT_EQ(fake->mSeenElement, nullptr);
    EXPECT_EQ(fake->mParameter, "red");
    // The node's include condition is not consulted outside a description.
    const auto excluded = MakeAttributes({"include", "false"});
    INode* kept = mFactory->CreateNode(String("Transform"), excluded.get(), nullptr);
    EXPECT_NE(kept, nullptr);
    Destroy(kept);
    Destroy(node);

    // Unknown and abstract classes give null without a message.
    EXPECT_EQ(PrintedToStderr(
                  [&]
                  {
                      EXPECT_EQ(mFactory->CreateNode(String("Lamp"), attributes.get(), nullptr), nullptr);
                      EXPECT_EQ(mFactory->CreateNode(String("Texture"), attributes.get(), nullptr), nullptr);
                  }),
              "");
}

TEST_F(GraphFactoryDescriptionTest, ARefusedPreparationEndsTheCreation)
{
    gRefusePreparation = true;
    const auto attributes = MakeAttributes({"id", "lamp"});
    std::string printed = PrintedToStderr(
        [&] { EXPECT_EQ(mFactory->CreateNode(String("Transform"), attributes.get(), nullptr), nullptr); });
    EXPECT_EQ(Lines(printed), std::vector<std::string>{"Failed to deserialize node"});
    EXPECT_EQ(gDeleted, std::vector<std::string>{""});

    // An existing node is told the same but stays.
    gRefusePreparation = false;
    INode* node = mFactory->CreateNode(String("Transform"));
    gRefusePreparation = true;
    printed =
        PrintedToStderr([&] { EXPECT_FALSE(mFactory->DeserializeNodeAttributes(node, attributes.get(), nullptr)); });
    EXPECT_EQ(Lines(printed), std::vector<std::string>{"Failed to deserialize node"});
    gRefusePreparation = false;

    const auto bad = MakeAttributes({"id", "lamp", "number", "x"});
    printed = PrintedToStderr([&] { EXPECT_FALSE(mFactory->DeserializeNodeAttributes(node, bad.get(), nullptr)); });
    EXPECT_EQ(Lines(printed).size(), 1u) << printed;
    EXPECT_EQ(static_cast<FakeNode*>(node)->GetId(), "lamp");
    EXPECT_TRUE(mFactory->DeserializeNodeAttributes(node, String("/ui"), attributes.get(), nullptr));
    EXPECT_EQ(static_cast<FakeNode*>(node)->mSeenPath, "/ui");
    EXPECT_FALSE(mFactory->DeserializeNodeAttributes(nullptr, attributes.get(), nullptr));
    Destroy(node);
}

TEST_F(GraphFactoryDescriptionTest, ControllersReadTheirAttributes)
{
    INode* owner = mFactory->CreateNode(String("Transform"));
    static_cast<FakeNode*>(owner)->mId = "car";
    const auto attributes = MakeAttributes({"speed", "3"});
    IController* controller =
        mFactory->CreateController(String("AnimationTimeController"), owner, attributes.get(), nullptr);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(static_cast<FakeController*>(controller)->mSpeed, "3");
    EXPECT_TRUE(mFactory->DestroyController(controller));

    SetAction(Code::ATTRIBUTE_UNKNOWN_ERROR, Action::ABORT);
    const auto unknown = MakeAttributes({"speed", "3", "colour", "red"});
    gDeleted.clear();
    const std::string printed = PrintedToStderr(
        [&]
        {
            EXPECT_EQ(mFactory->CreateController(String("AnimationTimeController"), owner, String("/x"), unknown.get(),
                                                 nullptr),
                      nullptr);
            // Abstract controller classes give null without a message.
            EXPECT_EQ(mFactory->CreateController(String("TimeController"), owner, attributes.get(), nullptr), nullptr);
        });
    EXPECT_EQ(Lines(printed), std::vector<std::string>{"Error: Controller at node 'car', Unknown attribute 'colour'"});
    EXPECT_EQ(gDeleted, std::vector<std::string>{"controller"});
    Destroy(owner);
}

TEST_F(GraphFactoryDescriptionTest, DescriptionsBuildTheirTrees)
{
    using P = std::unique_ptr<DescribedElement>;
    struct Case
    {
        const char* what;
        P description;
        std::string tree;
    };
    Case cases[] = {
        {"children in order",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a"}),
                  Describe("Namespace", {"id", "b"}, Describe("Transform", {"id", "b1"}))),
         "r(a b(b1))"},
        {"a dropped child leaves no gap and no message",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a", "include", "false"}),
                  Describe("Transform", {"id", "c"})),
         "r(c)"},
        {"a node that builds its children itself gets none",
         Describe("Transform", {"id", "t", "template", "1"}, Describe("Transform", {"id", "a"})), "t"},
        {"a controller named in an attribute",
         Describe("Transform", {"id", "r", "controller", "AnimationTimeController"}), "r"},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        INode* node = nullptr;
        EXPECT_EQ(PrintedToStderr([&] { node = mFactory->CreateGraphFromResourceNode(c.description.get(), nullptr); }),
                  "");
        ASSERT_NE(node, nullptr);
        auto* fake = static_cast<FakeNode*>(node);
        EXPECT_EQ(fake->Tree(), c.tree);
        EXPECT_EQ(fake->mSeenElement, c.description.get());
        EXPECT_EQ(fake->mSeenPath, "");
        Destroy(node);
    }
    // A description whose root is dropped gives null without failing.
    const P dropped = Describe("Transform", {"include", "false"});
    EXPECT_EQ(
        PrintedToStderr([&] { EXPECT_EQ(mFactory->CreateGraphFromResourceNode(dropped.get(), nullptr), nullptr); }),
        "");
}

TEST_F(GraphFactoryDescriptionTest, AFailureAnywhereUnwindsTheWholeDescription)
{
    using P = std::unique_ptr<DescribedElement>;
    struct Case
    {
        const char* what;
        P description;
        std::vector<std::string> lines;
    };
    Case cases[] = {
        {"unknown class",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a"}), Describe("Lamp", {"id", "b"})),
         {"Failed creating node for class 'Lamp'", "Failed creating child #1"}},
        {"deep failure shows the path",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a"}, Describe("Texture", {}))),
         {"Failed creating node for class 'Texture'", "Failed creating child #0", "Failed creating child #0"}},
        {"unreadable element",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a"}), P()),
         {"Failed getting child #1"}},
        {"refused attribute",
         Describe("Transform", {"id", "r"}, Describe("Transform", {"id", "a", "number", "many"})),
         {"Error: Node 'a', Failed to convert value \"many\" for attribute \"number\" to UInt32",
          "Failed deserializing resource node for class 'Transform'", "Failed creating child #0"}},
        {"refused child",
         Describe("Transform", {"id", "r", "closed", "1"}, Describe("Transform", {"id", "a"})),
         {"Failed adding child #0"}},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        gDeleted.clear();
        Bool failed = false;
        const std::string printed = PrintedToStderr(
            [&] { EXPECT_EQ(mFactory->CreateGraphFromResourceNode(c.description.get(), nullptr, failed), nullptr); });
        EXPECT_TRUE(failed);
        EXPECT_EQ(Lines(printed), c.lines) << printed;
        // Every node made on the way is destroyed, the children already added included.
        for (const char* id : {"r", "a"})
        {
            EXPECT_EQ(std::count(gDeleted.begin(), gDeleted.end(), id), 1) << id;
        }
    }
}

TEST_F(GraphFactoryDescriptionTest, DescriptionsNestAtMostSixtyFourLevels)
{
    // A chain of the given number of levels, innermost first.
    const auto chain = [](int levels)
    {
        auto element = Describe("Transform", {"id", "leaf"});
        for (int i = 1; i < levels; ++i)
        {
            element = Describe("Transform", {}, std::move(element));
        }
        return element;
    };
    const auto deepest = chain(64);
    INode* node = mFactory->CreateGraphFromResourceNode(deepest.get(), nullptr);
    ASSERT_NE(node, nullptr);
    Destroy(node);

    const auto tooDeep = chain(65);
    gDeleted.clear();
    const std::string printed =
        PrintedToStderr([&] { EXPECT_EQ(mFactory->CreateGraphFromResourceNode(tooDeep.get(), nullptr), nullptr); });
    const std::vector<std::string> lines = Lines(printed);
    ASSERT_EQ(lines.size(), 65u) << printed;
    EXPECT_EQ(lines.front(), "Graph description nested deeper than 64 levels");
    EXPECT_EQ(lines.back(), "Failed creating child #0");
    EXPECT_EQ(gDeleted.size(), 64u);
}

TEST_F(GraphFactoryDescriptionTest, GraphParametersJoinTheCallersWithTheCallerWinning)
{
    const auto callers = MakeAttributes({"colour", "red"});
    const auto empty = MakeAttributes({});
    const std::vector<const Char*> own = {"colour", "blue", "size", "2"};
    struct Case
    {
        const char* what;
        const char* lookedUp;
        std::vector<const Char*> graphParameters;
        const IAttributes* callerParameters;
        std::string seen;
    };
    const Case cases[] = {
        {"the caller's value wins", "colour", own, callers.get(), "red"},
        {"the graph's value stays for names the caller lacks", "size", own, callers.get(), "2"},
        {"the graph's own when the caller has none", "colour", own, nullptr, "blue"},
        {"the graph's own when the caller's list is empty", "colour", own, empty.get(), "blue"},
        {"the caller's alone when the graph has none", "colour", {}, callers.get(), "red"},
        {"nothing at all", "colour", {}, nullptr, "<none>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedGraph graph(
            Describe("Transform", {"id", "r", "param", c.lookedUp}, Describe("Transform", {"param", "colour"})),
            MakeAttributes(c.graphParameters));
        INode* node = mFactory->CreateGraph(&graph, c.callerParameters);
        ASSERT_NE(node, nullptr);
        const auto* fake = static_cast<FakeNode*>(node);
        EXPECT_EQ(fake->mParameter, c.seen);
        // Children are read against the same parameters.
        EXPECT_EQ(fake->mChildren.at(0)->mParameter, c.lookedUp == std::string("colour") ? c.seen : "red");
        Destroy(node);
    }
    DescribedGraph none(nullptr, MakeAttributes(own));
    EXPECT_EQ(mFactory->CreateGraph(&none, callers.get()), nullptr);
    EXPECT_EQ(mFactory->CreateGraph(nullptr, callers.get()), nullptr);
}

// A touchable that records nothing: the factory tests need only its class and its target.
class IdleTouchable : public IMultiTouchable
{
public:
    using Vector = Math::Vector<Float>;
    Bool ResetEvents() override { return true; }
    Bool ProcessEvents() override { return true; }
    Bool SetPressed(SInt32, SInt32, Bool, const Vector&, const Vector&, Bool) override { return true; }
    Bool SetHeld(SInt32, SInt32, Bool, const Vector&, const Vector&, Bool) override { return true; }
    Bool SetReleased(SInt32, SInt32, Bool, const Vector&, const Vector&, Bool) override { return true; }
    Bool SetHovered(SInt32, SInt32, Bool, const Vector&, const Vector&, Bool) override { return true; }
    Bool SetCancelled(SInt32, SInt32, const Vector&, const Vector&) override { return true; }
    Bool SetMaxNumberOfActiveTouches(SInt32) override { return true; }
    SInt32 GetMaxNumberOfActiveTouches() const override { return -1; }
    Bool Reset() override { return true; }
    SInt32 GetTouchId(SInt32) const override { return 0; }
    SInt32 GetTouchIndex(SInt32) const override { return -1; }
    SInt32 GetNumberOfTouches() const override { return 0; }
    SInt32 GetActiveTouchId(SInt32) const override { return 0; }
    SInt32 GetActiveTouchIndex(SInt32) const override { return -1; }
    SInt32 GetNumberOfActiveTouches() const override { return 0; }
    Bool IsTouchInside(SInt32) const override { return false; }
    Bool IsTouchDown(SInt32) const override { return false; }
    Bool IsTouchActive(SInt32) const override { return false; }
    Bool GetTouchEventFlag(SInt32) const override { return false; }
    SInt32 GetTouchSource(SInt32) const override { return 0; }
    Vector GetTouchSecondaryPosition(SInt32) const override { return Vector(0.0f, 0.0f, 0.0f, 1.0f); }
    Vector GetTouchPosition(SInt32) const override { return Vector(0.0f, 0.0f, 0.0f, 1.0f); }
    Vector GetTouchDelta(SInt32) const override { return Vector(0.0f, 0.0f, 0.0f, 0.0f); }
};

class FakeTouchable : public IdleTouchable
{
public:
    explicit FakeTouchable(ITouchableTarget* target) : mTarget(target) {}
    ITouchableTarget* mTarget;
};

class IdleTouchableTarget : public ITouchableTarget
{
public:
    Bool SetPressed(const Math::Vector<Float>&) override { return true; }
    Bool SetReleased(const Math::Vector<Float>&) override { return true; }
    Bool SetCancelled(const Math::Vector<Float>&) override { return true; }
    Bool SetButtonState(IEnums::ButtonState) override { return true; }
};

TEST_F(GraphFactoryDescriptionTest, MultiTouchablesOfTheBoundClass)
{
    ASSERT_TRUE(Factory::MultiTouchableClass().Bind<FakeTouchable>());
    IdleTouchableTarget target;
    IMultiTouchable* touchable = mFactory->CreateMultiTouchable(&target);
    ASSERT_NE(touchable, nullptr);
    EXPECT_EQ(static_cast<FakeTouchable*>(touchable)->mTarget, &target);
    EXPECT_TRUE(mFactory->DestroyMultiTouchable(touchable));
    EXPECT_EQ(touchable, nullptr);

    class Other : public IdleTouchable
    {
    };
    Other other;
    IMultiTouchable* foreign = &other;
    EXPECT_EQ(PrintedToStderr([&] { EXPECT_FALSE(mFactory->DestroyMultiTouchable(foreign)); }), "");
    EXPECT_EQ(foreign, &other);
    EXPECT_FALSE(mFactory->DestroyMultiTouchable(touchable));
}

class OtherTracker : public FakeTracker
{
public:
    using FakeTracker::FakeTracker;
};

TEST(AttributeTrackerSlotTest, EmptyUntilATrackerClassLands)
{
    AttributeTrackerSlot slot;
    const auto attributes = MakeAttributes({"id", "a"});
    EXPECT_FALSE(slot.IsBound());
    EXPECT_EQ(slot.Create(nullptr, nullptr, String("/p"), attributes.get(), nullptr), nullptr);
    const auto element = Describe("Transform", {});
    EXPECT_EQ(slot.Create(nullptr, nullptr, element.get(), nullptr), nullptr);

    EXPECT_TRUE(slot.Bind<FakeTracker>());
    EXPECT_TRUE(slot.Bind<FakeTracker>());
    EXPECT_FALSE(slot.Bind<OtherTracker>());
    const AttributeTrackerSlot::Tracker fromList =
        slot.Create(nullptr, nullptr, String("/p"), attributes.get(), nullptr);
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(dynamic_cast<OtherTracker*>(fromList.get()), nullptr);
    slot.SetCurrentIndex(*fromList, 1);
    EXPECT_EQ(fromList->GetCurrentIndex(), 1u);
    const AttributeTrackerSlot::Tracker fromElement = slot.Create(nullptr, nullptr, element.get(), nullptr);
    ASSERT_NE(fromElement, nullptr);
    EXPECT_EQ(fromElement->GetResourceNode(), element.get());
    EXPECT_EQ(fromElement->GetAttributes(), element->GetAttributes());
}
} // namespace
} // namespace Vesk::Graph
