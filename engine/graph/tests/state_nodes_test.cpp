// State and state-copy nodes and SubState: range checks and sub-state flags at Init, bindings that hold for what
// the traversal visits later, copies between slots, and the scopes that SubState and its preserved kinds set.
#include "engine/graph/state_nodes.h"
#include "engine/graph/sub_state.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::TraversalState;

constexpr UInt32 Bit(TraversalState state)
{
    return static_cast<UInt32>(state);
}

// A camera of the scene as far as state nodes need one.
class FakeCamera : public Node, public ICamera
{
public:
    using Node::Node;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    Bool IsAutoDeactivationEnabled() const override { return true; }
    UInt32 GetNumberOfCameraObjects() const override { return 0; }
    Video::ICamera* GetCameraObject(UInt32) const override { return nullptr; }
    Video::IView* GetCompanionObject(UInt32) const override { return nullptr; }
    IGenericNodeTarget<ICamera>* GetCameraNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICamera>* GetCameraNodeTarget() const override { return nullptr; }
    Bool SetProjectionType(IEnums::ProjectionType) override { return true; }
    IEnums::ProjectionType GetProjectionType() const override { return IEnums::ProjectionType::PERSPECTIVE; }
    Bool SetAspectRatio(Float) override { return true; }
    Float GetAspectRatio() const override { return 1.0f; }
    Bool SetFieldOfViewX(Float) override { return true; }
    Float GetFieldOfViewX() const override { return 0.0f; }
    Bool SetFieldOfViewY(Float) override { return true; }
    Float GetFieldOfViewY() const override { return 0.0f; }
    Bool SetUnitSizeX(Float) override { return true; }
    Float GetUnitSizeX() const override { return 0.0f; }
    Bool SetUnitSizeY(Float) override { return true; }
    Float GetUnitSizeY() const override { return 0.0f; }
    Bool SetNearPlane(Float) override { return true; }
    Float GetNearPlane() const override { return 1.0f; }
    Bool SetFarPlane(Float) override { return true; }
    Float GetFarPlane() const override { return 1000.0f; }
};

using StateNodesTest = GraphTest<>;

TEST_F(StateNodesTest, IndicesAreCheckedAndKindsMarkedAtInit)
{
    struct Case
    {
        const char* what;
        const char* className;
        std::vector<const Char*> attributes;
        std::string message;
        UInt32 flags;
    };
    const Case cases[] = {
        {"anchor slot 15", "AnchorState", {"slot", "15"}, "", Bit(TraversalState::ANCHOR)},
        {"anchor slot 16", "AnchorState", {"slot", "16"}, "Slot index 16 out of range (max. 15)", 0},
        {"a single audio culler slot", "AudioCullerState", {"slot", "1"}, "Slot index 1 out of range (max. 0)", 0},
        {"a single island slot", "IslandStateCopy", {"slot", "1"}, "Slot index 1 out of range (max. 0)", 0},
        {"a single listener slot", "ListenerState", {"slot", "1"}, "Slot index 1 out of range (max. 0)", 0},
        {"a negative slot passes", "MaterialState", {"slot", "-1"}, "", Bit(TraversalState::MATERIAL)},
        {"texture slot first",
         "TextureState",
         {"slot", "300", "unit", "9"},
         "Slot index 300 out of range (max. 255)",
         0},
        {"texture unit", "TextureState", {"slot", "3", "unit", "9"}, "Unit index 9 out of range (max. 7)", 0},
        {"texture unit 5", "TextureState", {"unit", "5"}, "", Bit(TraversalState::TEXTURE_5)},
        {"texture copy: the destination slot first",
         "TextureStateCopy",
         {"sourceSlot", "999", "sourceUnit", "99", "slot", "300", "unit", "9"},
         "Slot index 300 out of range (max. 255)",
         0},
        {"texture copy: the destination unit's flag",
         "TextureStateCopy",
         {"sourceUnit", "1", "unit", "6"},
         "",
         Bit(TraversalState::TEXTURE_6)},
        {"camera copy source",
         "CameraStateCopy",
         {"sourceSlot", "8", "slot", "2"},
         "Source slot index 8 out of range (max. 7)",
         0},
        {"bone unit", "BoneState", {"unit", "64"}, "Unit index 64 out of range (max. 63)", 0},
        {"light unit 2", "LightState", {"unit", "2"}, "", Bit(TraversalState::LIGHT_2)},
        {"light copy unit 3", "LightStateCopy", {"sourceUnit", "0", "unit", "3"}, "", Bit(TraversalState::LIGHT_3)},
        {"timeline unit", "TimelineStateCopy", {"sourceUnit", "16"}, "Source unit index 16 out of range (max. 15)", 0},
        {"layer index", "LayerState", {"index", "256"}, "Layer index 256 out of range (max. 255)", 0},
        {"layer", "LayerState", {"index", "255"}, "", Bit(TraversalState::LAYER)},
        {"video culler", "VideoCullerState", {"slot", "7"}, "", Bit(TraversalState::VIDEO_CULLER)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe(c.className, WithId("state", c.attributes))));
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.message.empty()); });
        if (c.message.empty())
        {
            EXPECT_EQ(scene.mGraph->GetSubStateFlags(), c.flags);
            continue;
        }
        ASSERT_FALSE(scene.mInitResults.empty());
        EXPECT_EQ(scene.mInitResults.front(), c.message);
        EXPECT_EQ(scene.mGraph->GetSubStateFlags(), 0u) << "no flag for a node that failed";
    }
}

TEST_F(StateNodesTest, SettersRefuseIndicesAboveTheKindsRange)
{
    AnchorState anchor(nullptr);
    EXPECT_TRUE(anchor.SetSlot(15));
    EXPECT_FALSE(anchor.SetSlot(16));
    EXPECT_EQ(anchor.GetSlot(), 15);
    EXPECT_TRUE(anchor.SetSlot(-3)) << "negative slots are stored";
    LightStateCopy light(nullptr);
    EXPECT_FALSE(light.SetSourceUnit(4));
    EXPECT_TRUE(light.SetUnit(3));
    TextureState texture(nullptr);
    EXPECT_FALSE(texture.SetUnit(8));
    EXPECT_FALSE(texture.SetSlot(256));
    LayerState layer(nullptr);
    EXPECT_TRUE(layer.SetIndex(1000)) << "only Init tests the layer index";
}

TEST_F(StateNodesTest, BindingsHoldForWhatFollowsUntilASubStateEnds)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    FakeCamera* near = scene.Add<FakeCamera>("scene", "near");
    FakeCamera* far = scene.Add<FakeCamera>("scene", "far");
    ASSERT_TRUE(scene.Attach());

    DescribedScene views(mEnvironment);
    ASSERT_TRUE(views.Build(Describe(
        "Container", {"id", "views"}, Describe("CameraState", {"id", "first", "cameraId", "/scene/near"}),
        Describe("Container", {"id", "between"}),
        Describe("SubState", {"id", "scope"}, Describe("CameraState", {"id", "inner", "cameraId", "/scene/far"}),
                 Describe("CameraStateCopy", {"id", "copy", "sourceSlot", "0", "slot", "3"}),
                 Describe("Container", {"id", "inside"})),
        Describe("Container", {"id", "after"}), Describe("CameraState", {"id", "empty"}),
        Describe("Container", {"id", "last"}))));
    std::vector<ICamera*> seen;
    auto record = [&seen](IProcessOutputTracker* tracker)
    {
        seen.push_back(tracker->GetCamera(0));
        seen.push_back(tracker->GetCamera(3));
    };
    for (const char* place : {"between", "inside", "after", "last"})
    {
        views.AddProbe(place, (std::string(place) + "-probe").c_str())->mOnOutput = record;
    }
    ASSERT_TRUE(views.Attach()) << testing::PrintToString(views.mInitResults);
    EXPECT_EQ(views.Get<ISubState>("scope")->GetIncludePreservedStates(), Bit(TraversalState::CAMERA));
    EXPECT_EQ(views.mGraph->GetSubStateFlags(), Bit(TraversalState::CAMERA)) << "the bindings outside the scope";

    ASSERT_TRUE(mEnvironment.RunFrame());
    const std::vector<ICamera*> expected = {near, nullptr, far, far, near, nullptr, nullptr, nullptr};
    EXPECT_EQ(seen, expected);
}

TEST_F(StateNodesTest, HiddenParametersLeaveTheirSlotAlone)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    FakeParameters* shown = scene.Add<FakeParameters>("scene", "shown");
    FakeParameters* hidden = scene.Add<FakeParameters>("scene", "hidden");
    hidden->SetVisible(false);
    ASSERT_TRUE(scene.Attach());
    DescribedScene states(mEnvironment);
    ASSERT_TRUE(states.Build(Describe("Container", {"id", "states"},
                                      Describe("ParametersState", {"id", "a", "parametersId", "/scene/shown"}),
                                      Describe("ParametersState", {"id", "b", "parametersId", "/scene/hidden"}))));
    IParameters* bound = nullptr;
    states.AddProbe("", "probe")->mOnOutput = [&bound](IProcessOutputTracker* tracker)
    { bound = tracker->GetParameters(0); };
    ASSERT_TRUE(states.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(bound, shown);
}

TEST_F(StateNodesTest, SubStatesResolveWhatTheyPreserve)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        UInt32 preserved;
        UInt32 escaping;
    };
    const UInt32 below = Bit(TraversalState::TEXTURE_2) | Bit(TraversalState::CAMERA);
    const Case cases[] = {
        {"automatic", {}, below, 0},
        {"everything excluded", {"excludePreservedStates", "ALL"}, 0, below},
        {"textures and what is changed below", {"includePreservedStates", "TEXTURES"}, 0xFF | below, 0},
        {"an unknown name adds nothing", {"includePreservedStates", "CAMERA, SKY"}, below, 0},
    };
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        std::string errors;
        errors = PrintedToStderr(
            [&]
            {
                ASSERT_TRUE(scene.Build(Describe("Container", {"id", "top"},
                                                 Describe("SubState", WithId("scope", c.attributes),
                                                          Describe("TextureState", {"id", "t", "unit", "2"}),
                                                          Describe("CameraState", {"id", "c"})))));
            });
        ASSERT_TRUE(scene.Attach());
        EXPECT_EQ(scene.Get<ISubState>("scope")->GetIncludePreservedStates(), c.preserved);
        EXPECT_EQ(scene.mGraph->GetSubStateFlags(), c.escaping);
        EXPECT_FALSE(scene.Get<ISubState>("scope")->SetExcludePreservedStates(0)) << "refused while initialised";
        if (std::string(c.what) == "an unknown name adds nothing")
        {
            EXPECT_NE(errors.find("Failed to get enum value for name 'SKY'"), std::string::npos) << errors;
        }
    }
}

TEST_F(StateNodesTest, NestedSubStatesAndReinitialisation)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Container", {"id", "top"},
                 Describe("SubState", {"id", "outer"}, Describe("MaterialState", {"id", "m"}),
                          Describe("SubState", {"id", "inner"}, Describe("LightState", {"id", "l", "unit", "1"}))))));
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(scene.Get<ISubState>("inner")->GetIncludePreservedStates(), Bit(TraversalState::LIGHT_1));
    EXPECT_EQ(scene.Get<ISubState>("outer")->GetIncludePreservedStates(), Bit(TraversalState::MATERIAL));
    EXPECT_EQ(scene.mGraph->GetSubStateFlags(), 0u);

    // A state added below while detached is preserved after the next initialisation too.
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
    INode* bone = mEnvironment.mFactory->CreateNode(String("BoneState"));
    scene.Find("inner")->AddChild(bone);
    ASSERT_TRUE(mEnvironment.mRoot->InitGraph(scene.mGraph, mEnvironment.mRoot->GetRootNode(), -1, false));
    EXPECT_EQ(scene.Get<ISubState>("inner")->GetIncludePreservedStates(),
              Bit(TraversalState::LIGHT_1) | Bit(TraversalState::BONE));
    EXPECT_EQ(scene.mGraph->GetSubStateFlags(), 0u);
}
} // namespace
} // namespace Vesk::Graph
