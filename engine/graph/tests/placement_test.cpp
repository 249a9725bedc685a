// The nodes that change the placement their subtree sees: scales, references with and without their own transform,
// reset and clone transforms, and the anchors that clone transforms copy.
#include "engine/graph/i_anchor.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/i_reset_transform.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/scale.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Matrix = Math::Matrix<Float>;

Float Element(const Seen& seen, UInt32 row, UInt32 column)
{
    return seen.mWorld.Get(row, column);
}

using PlacementTest = GraphTest<>;

TEST_F(PlacementTest, AnInvertedScaleDividesAndReportsWhatItDoes)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "top"},
                                     Describe("Scale", {"id", "halve", "scaleFactor", "2", "inverted", "true"}),
                                     Describe("ScaleTransform", {"id", "unit", "posY", "1", "scaleFactorX", "1"}))));
    Probe* halved = scene.AddProbe("halve", "a");
    Probe* moved = scene.AddProbe("unit", "b");
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());

    const IScale* scale = scene.Get<IScale>("halve");
    EXPECT_EQ(scale->GetScaleFactor().x, 2.0f) << "the factor as set";
    EXPECT_EQ(scale->GetScaleFactor().w, 0.0f);
    ASSERT_EQ(halved->mOutput.size(), 1u);
    EXPECT_EQ(Element(halved->mOutput[0], 0, 0), 0.5f);
    EXPECT_EQ(Element(halved->mOutput[0], 2, 2), 0.5f);
    EXPECT_EQ(halved->mOutput[0].mScale.y, 0.5f) << "the scale stack holds the factor the subtree is scaled by";

    ASSERT_EQ(moved->mLogic.size(), 1u);
    EXPECT_EQ(Element(moved->mLogic[0], 1, 3), 1.0f);
    EXPECT_EQ(moved->mLogic[0].mScale.x, 1.0f) << "a factor of exactly 1 pushes nothing";

    IScale* writable = scene.Get<IScale>("unit");
    writable->SetScaleFactor(Math::Vector<Float>(3.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(writable->GetScaleFactor().w, 1.0f) << "the vector form stores all four";
    writable->SetScaleFactor(2.0f);
    EXPECT_EQ(writable->GetScaleFactor().w, 0.0f) << "the uniform form writes w 0";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(Element(moved->mLogic[1], 1, 1), 2.0f);
    EXPECT_EQ(Element(moved->mLogic[1], 1, 3), 1.0f) << "the transform applies before the scale";
}

TEST_F(PlacementTest, AReferenceShowsItsTargetASecondTime)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Transform", {"id", "shown", "posX", "1"}),
                                     Describe("ReferenceTransform", {"id", "second", "targetId", "shown", "posZ", "7"}),
                                     Describe("Reference", {"id", "third", "targetId", "shown"}))));
    Probe* probe = scene.AddProbe("shown", "p");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    INode* shown = scene.Find("shown");
    EXPECT_EQ(shown->GetNumberOfParents(), 3u);
    EXPECT_EQ(static_cast<Node*>(shown)->GetReferenceCount(), 2) << "one for each reference's target";

    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_EQ(probe->mOutput.size(), 3u);
    EXPECT_EQ(probe->mOutput[0].mReference, nullptr);
    EXPECT_EQ(Element(probe->mOutput[1], 0, 3), 1.0f);
    EXPECT_EQ(Element(probe->mOutput[1], 2, 3), 7.0f) << "under the reference's own transform";
    EXPECT_EQ(probe->mOutput[1].mReference, static_cast<const void*>(scene.Get<IReference>("second")));
    EXPECT_EQ(probe->mOutput[2].mReference, static_cast<const void*>(scene.Get<IReference>("third")));
    EXPECT_EQ(probe->mLogic.size(), 3u);

    IReference* reference = scene.Get<IReference>("third");
    EXPECT_EQ(reference->GetTransformInterface(), nullptr);
    EXPECT_NE(scene.Get<IReference>("second")->GetTransformInterface(), nullptr);
    EXPECT_FALSE(scene.Find("third")->AddChild(scene.Find("second")));
    EXPECT_EQ(scene.Find("third")->RemoveChild(0u), nullptr);
    EXPECT_EQ(scene.Find("third")->GetNumberOfChildren(), 1u);

    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
    EXPECT_EQ(shown->GetNumberOfParents(), 1u);
    EXPECT_EQ(static_cast<Node*>(shown)->GetReferenceCount(), 0);
    EXPECT_EQ(scene.Find("third")->GetNumberOfChildren(), 0u);
}

TEST_F(PlacementTest, ReferencesThatCannotWork)
{
    const InitFailureCase cases[] = {
        {"no target", "ReferenceScale", {}, "Failed to init node target"},
        {"its own parent", "Reference", {"targetId", "/scene"}, "Cannot reference itself or an ancestor"},
        {"itself", "ReferenceScaleTransform", {"targetId", "ref"}, "Cannot reference itself or an ancestor"},
    };
    for (const InitFailureCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(
            Describe("Namespace", {"id", "scene"}, Describe("Node", {"id", "other"}), DescribeCase(c, "ref"))));
        EXPECT_TRUE(scene.AttachFailsWith(c.message));
    }

    // A reference takes no children, so a description that gives it one cannot be built.
    DescribedScene scene(mEnvironment);
    PrintedToStderr([&] { EXPECT_FALSE(scene.Build(Describe("Reference", {"id", "r"}, Describe("Node", {})))); });
}

TEST_F(PlacementTest, ResetAndCloneTransformsReplaceTheWorldTransform)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("Transform", {"id", "placed", "posX", "4", "angleZ", "90d", "depthOrder", "3"},
                 Describe("ResetTransform", {"id", "reset"}),
                 Describe("ResetTransform", {"id", "keep", "affectTranslation", "false", "affectDepthOrder", "false"})),
        Describe("Transform", {"id", "marker", "posY", "2", "depthOrder", "5"}, Describe("Anchor", {"id", "anchor"})),
        Describe("Transform", {"id", "mover", "posZ", "9", "depthOrder", "1"},
                 Describe("CloneTransform", {"id", "clone", "anchorId", "anchor", "affectRotation", "false"}),
                 Describe("CloneTransform", {"id", "empty", "anchorSlot", "16"})))));
    Probe* reset = scene.AddProbe("reset", "a");
    Probe* keep = scene.AddProbe("keep", "b");
    Probe* cloned = scene.AddProbe("clone", "c");
    Probe* untouched = scene.AddProbe("empty", "d");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());

    const Seen& r = reset->mOutput.at(0);
    EXPECT_EQ(Element(r, 0, 3), 0.0f);
    EXPECT_EQ(Element(r, 0, 0), 1.0f) << "rotation reset";
    EXPECT_EQ(r.mDepthOrder, 0);
    const Seen& k = keep->mOutput.at(0);
    EXPECT_EQ(Element(k, 0, 3), 4.0f) << "the world translation stays";
    EXPECT_EQ(Element(k, 0, 0), 1.0f) << "the rotation does not";
    EXPECT_EQ(k.mDepthOrder, 3);

    const Seen& c = cloned->mOutput.at(0);
    EXPECT_EQ(Element(c, 1, 3), 2.0f) << "the anchor's translation";
    EXPECT_EQ(Element(c, 2, 3), 0.0f);
    EXPECT_EQ(c.mDepthOrder, 6) << "the anchor's depth order on top of the current one";
    const Seen& u = untouched->mOutput.at(0);
    EXPECT_EQ(Element(u, 2, 3), 9.0f) << "no anchor: nothing pushed";
    EXPECT_EQ(u.mDepthOrder, 1);

    auto* keeper = scene.Get<IResetTransform>("keep");
    keeper->SetTranslationAffected(true);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(Element(keep->mOutput.at(1), 0, 3), 0.0f) << "switched back on, the translation is reset again";
}

TEST_F(PlacementTest, AnAnchorBelowTwoReferencesKeepsItsFirstVisit)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Transform", {"id", "first", "posX", "1"}),
                             Describe("ReferenceTransform", {"id", "twice", "targetId", "first", "posX", "10"}))));
    scene.AddProbe("first", "probe");
    auto* anchor = mEnvironment.mFactory->CreateNode(String("Anchor"));
    anchor->SetId(String("anchor"));
    scene.Find("first")->AddChild(anchor);
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    const IAnchor* recorded = dynamic_cast<const IAnchor*>(anchor);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->GetTransform().Get(0, 3), 1.0f);
    EXPECT_EQ(recorded->GetPosition().x, 1.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(recorded->GetTransform().Get(0, 3), 1.0f) << "in the next frame too";
}
} // namespace
} // namespace Vesk::Graph
