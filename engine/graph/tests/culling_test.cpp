// Cullers and bounding boxes: the culler's references to its subject and parent, the video culler slots and their
// verdicts, the bounding box that declares the extent of its subtree and skips it when no culler accepts it, and the
// geometries whose boxes follow their run-time changes, so that a culled geometry grown into the view is drawn.
#include "engine/graph/bounding_box.h"
#include "engine/graph/bounding_volume.h"
#include "engine/graph/culler.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_text_geometry.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/resource/i_font.h"

#include <functional>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Vector = Math::Vector<Float>;

class FakeSubject : public Node, public ISubject
{
public:
    using Node::Node;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    const Math::Matrix<Float>& GetTransform() const override { return mTransform; }
    Bool SetTransform(const Math::Matrix<Float>& transform) override
    {
        mTransform = transform;
        return true;
    }
    Math::Matrix<Float> mTransform;
};

// A culler that accepts volumes whose world box reaches into positive x.
class HalfSpaceCuller : public Culler
{
public:
    using Culler::Culler;
    UInt32 Cull(const IBoundingVolume* volume, UInt32 cullerMask) override
    {
        ++mAsked;
        return volume->GetWorldBox().GetMaximum().x > 0.0f ? 1 : 0;
    }
    UInt32 mAsked = 0;
};

// Builds and attaches the namespace "scene" with an eye and a half-space culler that looks through it
// ("/scene/culler"); null when the scene does not attach.
HalfSpaceCuller* BuildCullerScene(DescribedScene& scene)
{
    if (!scene.Build(Describe("Namespace", {"id", "scene"})))
    {
        return nullptr;
    }
    scene.Add<FakeSubject>("scene", "eye");
    HalfSpaceCuller* culler = scene.Add<HalfSpaceCuller>("scene", "culler");
    culler->GetSubjectNodeTarget()->SetNumberOfNodes(1);
    culler->GetSubjectNodeTarget()->SetNodeId(String("eye"), 0);
    return scene.Attach() ? culler : nullptr;
}

using CullingTest = GraphTest<>;

// A bitmap font on 10-pixel lines whose glyphs are 10-pixel squares advancing 10 pixels; the space has none.
class SquareGlyphFont : public Resource::IFont
{
public:
    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    // Line height, baseline, letter spacing, line gap, space width, digit width, and five the text does not read.
    Float GetFontValue1() const override { return 10.0f; }
    Float GetFontValue2() const override { return 8.0f; }
    Float GetFontValue3() const override { return 0.0f; }
    Float GetFontValue4() const override { return 0.0f; }
    Float GetFontValue5() const override { return 5.0f; }
    Float GetFontValue6() const override { return 10.0f; }
    Float GetFontValue7() const override { return 0.0f; }
    Float GetFontValue8() const override { return 0.0f; }
    Float GetFontValue9() const override { return 0.0f; }
    Float GetFontValue10() const override { return 0.0f; }
    Float GetFontValue11() const override { return 0.0f; }
    Bool HasGlyphs() const override { return true; }
    UInt32 GetNumberOfGlyphs() const override { return 1; }
    const Resource::IRectangle* GetGlyph(UInt32 index) const override { return index == 0 ? &mSquare : nullptr; }
    const Resource::IRectangle* FindGlyph(UInt32 code) const override { return code == ' ' ? nullptr : &mSquare; }
    Bool HasOutlines() const override { return false; }
    UInt32 GetNumberOfOutlines() const override { return 0; }
    const Resource::IOutline* GetOutline(UInt32) const override { return nullptr; }
    const Resource::IOutline* FindOutline(UInt32) const override { return nullptr; }
    Bool HasKerning() const override { return false; }
    Float GetKerning(UInt32, UInt32) const override { return 0.0f; }

private:
    class Square : public Resource::IRectangle
    {
    public:
        UInt32 GetIndex() const override { return 'a'; }
        Float GetTexCoordX1() const override { return 0.0f; }
        Float GetTexCoordY1() const override { return 0.0f; }
        Float GetTexCoordX2() const override { return 1.0f; }
        Float GetTexCoordY2() const override { return 1.0f; }
        Float GetCoordX1() const override { return 0.0f; }
        Float GetCoordY1() const override { return 0.0f; }
        Float GetCoordX2() const override { return 10.0f; }
        Float GetCoordY2() const override { return 10.0f; }
        Float GetCoordSizeX() const override { return 10.0f; }
        Float GetCoordSizeY() const override { return 10.0f; }
    } mSquare;
};

// A collection whose one font is the square-glyph font, as "fonts:square".
class SquareFontCollection : public GraphCollection
{
public:
    Resource::IFont* GetFont(const String& resourceId) const override
    {
        return resourceId == String("fonts:square") ? &mFont : nullptr;
    }
    mutable SquareGlyphFont mFont;
};

TEST_F(CullingTest, ACullerHoldsItsSubjectWhileInitialised)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    FakeSubject* subject = scene.Add<FakeSubject>("scene", "eye");
    HalfSpaceCuller* culler = scene.Add<HalfSpaceCuller>("scene", "culler");
    HalfSpaceCuller* lonely = scene.Add<HalfSpaceCuller>("scene", "lonely");
    ASSERT_TRUE(culler->GetSubjectNodeTarget()->SetNumberOfNodes(1));
    culler->GetSubjectNodeTarget()->SetNodeId(String("eye"), 0);
    EXPECT_TRUE(scene.AttachFailsWith("Failed to init subject target")) << "the culler without a subject";
    EXPECT_TRUE(culler->IsInitialized());
    EXPECT_FALSE(lonely->IsInitialized());
    EXPECT_EQ(subject->GetReferenceCount(), 1);
    EXPECT_EQ(culler->GetParentCullerNodeTarget()->GetNode(0), nullptr);
    EXPECT_EQ(culler->GetNumberOfSubCullers(), 1u);
    EXPECT_EQ(culler->GetSubCuller(0), culler);
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
    EXPECT_EQ(subject->GetReferenceCount(), 0);
}

TEST_F(CullingTest, BoundingBoxesDeclareTheirExtent)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::string message;
        Vector minimum;
        Vector maximum;
    };
    const Vector none(0, 0, 0, 0);
    const Case cases[] = {
        {"nothing", {}, "Must either specify min/max or size/offset.", none, none},
        {"one size", {"sizeX", "2"}, "", Vector(-1, 0, 0, 1), Vector(1, 0, 0, 1)},
        {"size and offset",
         {"sizeX", "2", "sizeY", "4", "sizeZ", "6", "offsetY", "10"},
         "",
         Vector(-1, 8, -3, 1),
         Vector(1, 12, 3, 1)},
        {"corners", {"minX", "-1", "maxX", "1", "maxZ", "2"}, "", Vector(-1, 0, 0, 1), Vector(1, 0, 2, 1)},
        {"min with size", {"minX", "1", "sizeX", "2"}, "Cannot specify min without max.", none, none},
        {"corners with offset",
         {"minX", "1", "maxX", "2", "offsetX", "3"},
         "Cannot specify min/max together with offset or size.",
         none,
         none},
        {"max alone", {"maxY", "1"}, "Cannot specify max without min.", none, none},
        {"offset alone", {"offsetZ", "1"}, "Cannot specify offset without size.", none, none},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("BoundingBox", WithId("box", c.attributes))));
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.message.empty()); });
        auto* box = scene.Get<BoundingBox>("box");
        if (!c.message.empty())
        {
            EXPECT_EQ(scene.mInitResults.front(), c.message);
            EXPECT_EQ(box->GetBoundingVolume(), nullptr);
            continue;
        }
        const Math::Box<Float>& local = box->GetBoundingVolume()->GetLocalBox();
        for (const auto& [actual, expected] : {std::pair{box->GetMin(), c.minimum},
                                               {box->GetMax(), c.maximum},
                                               {local.GetMinimum(), c.minimum},
                                               {local.GetMaximum(), c.maximum}})
        {
            EXPECT_EQ(actual.x, expected.x);
            EXPECT_EQ(actual.y, expected.y);
            EXPECT_EQ(actual.z, expected.z);
            EXPECT_EQ(actual.w, 1.0f);
        }
        // Initialised again after a de-initialisation, from the corners it normalised to.
        ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
        EXPECT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    }
}

TEST_F(CullingTest, AVideoCullerDecidesWhetherABoxedSubtreeIsDrawn)
{
    DescribedScene scene(mEnvironment);
    HalfSpaceCuller* culler = BuildCullerScene(scene);
    ASSERT_NE(culler, nullptr);

    DescribedScene view(mEnvironment);
    ASSERT_TRUE(view.Build(
        Describe("Container", {"id", "view"}, Describe("VideoCullerState", {"id", "cull", "cullerId", "/scene/culler"}),
                 Describe("BoundingBox", {"id", "left", "sizeX", "1", "posX", "-5", "enableViewCulling", "true"}),
                 Describe("BoundingBox", {"id", "right", "sizeX", "1", "posX", "5", "enableViewCulling", "true"}),
                 Describe("BoundingBox", {"id", "always", "sizeX", "1", "posX", "-5"}))));
    Probe* left = view.AddProbe("left", "l");
    Probe* right = view.AddProbe("right", "r");
    Probe* always = view.AddProbe("always", "a");
    Probe* after = view.AddProbe("", "z");
    ASSERT_TRUE(view.Attach()) << testing::PrintToString(view.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(left->mOutput.size(), 0u) << "culled";
    EXPECT_EQ(right->mOutput.size(), 1u);
    EXPECT_EQ(always->mOutput.size(), 1u) << "view culling off";
    EXPECT_EQ(culler->mAsked, 2u);
    ASSERT_EQ(after->mOutput.size(), 1u);
    EXPECT_EQ(after->mOutput[0].mWorld.Get(0, 3), 0.0f) << "a skipped subtree's transform is popped all the same";
    EXPECT_EQ(left->mLogic.size(), 1u) << "the logic pass does not cull";
}

// A geometry is culled by its box before the output step that would rebuild changed vertices is reached, so a change
// that moves the geometry's extent must move its box at once: else a geometry culled by its old extent and grown
// into the view would never be drawn.
TEST(GeometryCullingTest, AGeometryChangedToReachIntoTheViewIsDrawnInTheNextFrame)
{
    const auto scaleBy = [](Float factor)
    { return [factor](INode* node) { dynamic_cast<IScalable*>(node)->SetScaleFactor(factor); }; };
    const auto giveText = [](const Char* text)
    { return [text](INode* node) { dynamic_cast<ITextGeometry*>(node)->SetText(String(text)); }; };
    // Each geometry stands at x = -12, left of the view (positive x), and reaches x = 8 after the change: its local
    // box then ends at x = 20. The texts are centred, 10 units a character.
    const struct
    {
        const char* what;
        const char* className;
        std::vector<const Char*> attributes;
        std::function<void(INode*)> change;
    } cases[] = {
        {"a cube scaled up", "CubeGeometry", {}, scaleBy(40.0f)},
        {"a plane scaled up", "PlaneGeometry", {}, scaleBy(40.0f)},
        {"a plane sequence scaled up", "PlaneSequenceGeometry", {}, scaleBy(40.0f)},
        {"a nine-patch plane scaled up", "NinePatchPlaneGeometry", {}, scaleBy(40.0f)},
        {"a nine-patch plane sequence scaled up", "NinePatchPlaneSequenceGeometry", {}, scaleBy(40.0f)},
        {"an empty text given a text",
         "TextGeometry",
         {"fontType", "BITMAP", "fontResourceId", "fonts:square", "text", ""},
         giveText("abcd")},
        {"a short text given a longer one",
         "TextGeometry",
         {"fontType", "BITMAP", "fontResourceId", "fonts:square", "text", "ab"},
         giveText("abcd")},
        {"a short text scaled up",
         "TextGeometry",
         {"fontType", "BITMAP", "fontResourceId", "fonts:square", "text", "ab"},
         scaleBy(2.0f)},
    };
    RecordingRenderer renderer;
    SquareFontCollection fonts;
    GraphEnvironment environment(&renderer, nullptr, nullptr, &fonts);
    DescribedScene scene(environment);
    HalfSpaceCuller* culler = BuildCullerScene(scene);
    ASSERT_NE(culler, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<const Char*> attributes = {"id", "geometry", "posX", "-12"};
        attributes.insert(attributes.end(), c.attributes.begin(), c.attributes.end());
        DescribedScene view(environment);
        ASSERT_TRUE(view.Build(Describe("Container", {"id", "view"},
                                        Describe("VideoCullerState", {"cullerId", "/scene/culler"}),
                                        Describe("FixedProgram", {"id", "program"}),
                                        Describe("Camera", {"id", "camera"},
                                                 Describe("Material", {"id", "material", "programId", "program"},
                                                          Describe(c.className, attributes))))));
        ASSERT_TRUE(view.Attach()) << testing::PrintToString(view.mInitResults);
        INode* geometry = view.Find("geometry");
        const size_t draws = renderer.mDraws.size();
        ASSERT_TRUE(environment.RunFrame());
        ASSERT_EQ(renderer.mDraws.size(), draws) << "culled before the change";

        c.change(geometry);
        EXPECT_EQ(geometry->GetBoundingVolume()->GetLocalBox().GetMaximum().x, 20.0f) << "the box follows at once";
        ASSERT_TRUE(environment.RunFrame());
        EXPECT_EQ(renderer.mDraws.size(), draws + 1) << "drawn in the next frame";
    }
}

// Collects the volumes reported below it in the logic pass, asking for the layout step as a layout node does.
class Collector : public Node
{
public:
    using Node::Node;
    BoundingVolume mVolume;
    UInt32 mPreviousMask = 0;

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override
    {
        tracker->UpdateBoundingVolume(&mVolume);
        tracker->PushBoundingVolume(&mVolume);
        mPreviousMask = tracker->AddMask(0x8);
        return true;
    }
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override
    {
        const Bool processed = Node::ProcessLogicChildren(tracker);
        tracker->SetMask(mPreviousMask);
        tracker->PopBoundingVolume();
        return processed;
    }
};

TEST_F(CullingTest, ClampingKeepsTheDescendantsOutOfEnclosingVolumes)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "top"})));
    Collector* clamped = scene.Add<Collector>("top", "clamped");
    Collector* open = scene.Add<Collector>("top", "open");
    for (auto [collector, clamping] : {std::pair{clamped, "true"}, std::pair{open, "false"}})
    {
        const DescribedGraph boxes(Describe("BoundingBox", {"sizeX", "1", "enableClamping", clamping},
                                            Describe("BoundingBox", {"sizeX", "100"})));
        collector->AddChild(mEnvironment.mFactory->CreateGraph(&boxes, nullptr));
    }
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(clamped->mVolume.GetLocalBox().GetMaximum().x, 0.5f) << "the declared box stands for the subtree";
    EXPECT_EQ(open->mVolume.GetLocalBox().GetMaximum().x, 50.0f);
}

TEST_F(CullingTest, SettingACornerMarksOnlyAChange)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("BoundingBox", {"id", "box", "minX", "0", "maxX", "1"})));
    ASSERT_TRUE(scene.Attach());
    auto* box = scene.Get<BoundingBox>("box");
    box->ClearPendingFlags(NodeFlag::kPending);
    box->SetMinX(0.0f);
    EXPECT_FALSE(box->IsChanged());
    box->SetMinX(-2.0f);
    EXPECT_TRUE(box->IsChanged());
    EXPECT_EQ(box->GetBoundingVolume()->GetLocalBox().GetMinimum().x, -2.0f);
}
} // namespace
} // namespace Vesk::Graph
