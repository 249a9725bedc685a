// Aligner: children laid out in a row or stacked from the extents they report, the container box with its padding,
// size limits and alignment, inactive children, instance children and the snap to a grid.
#include "engine/graph/aligner.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class AlignerTest : public testing::Test
{
protected:
    // An aligner with the attributes over unit boxes (1 x 1 x 1, the second one 2 high) with probes inside.
    Aligner* Build(DescribedScene& scene, const std::vector<const Char*>& attributes, std::vector<Probe*>& probes,
                   UInt32 boxes = 3)
    {
        auto row = Describe("Aligner", WithId("row", attributes));
        for (UInt32 i = 0; i < boxes; ++i)
        {
            row->Add(Describe("BoundingBox", {"sizeX", "1", "sizeY", i == 1 ? "2" : "1", "sizeZ", "1"}));
        }
        if (!scene.Build(std::move(row)))
        {
            return nullptr;
        }
        for (UInt32 i = 0; i < boxes; ++i)
        {
            auto* probe = new Probe(mEnvironment.mFactory);
            scene.mGraph->GetChild(i)->AddChild(probe);
            probes.push_back(probe);
        }
        return scene.Get<Aligner>("row");
    }

    GraphEnvironment mEnvironment;
};

TEST_F(AlignerTest, RowsAndStacks)
{
    // An order name the registry lacks is only warned about; the layout then takes the fallback order.
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::vector<Float> x;
        Float outerMinimumX;
        Float outerMaximumX;
    };
    const Case cases[] = {
        {"ascending with spacing", {"axis", "X", "spacing", "0.1"}, {-1.1f, 0.0f, 1.1f}, -1.6f, 1.6f},
        {"descending", {"axis", "X", "spacing", "0.1", "order", "DESCENDING"}, {1.1f, 0.0f, -1.1f}, -1.6f, 1.6f},
        {"an order the registry lacks lays out descending",
         {"axis", "X", "spacing", "0.1", "order", "SIDEWAYS"},
         {1.1f, 0.0f, -1.1f},
         -1.6f,
         1.6f},
        {"stacked and centred",
         {"objectAlignmentX", "CENTER", "objectAlignmentY", "CENTER", "objectAlignmentZ", "CENTER"},
         {0.0f, 0.0f, 0.0f},
         -0.5f,
         0.5f},
        {"a minimum size grows to the right",
         {"axis", "X", "minContainerSizeX", "5", "objectAlignmentX", "LEFT"},
         {-2.0f, -1.0f, 0.0f},
         -2.5f,
         2.5f},
        {"padding and the left edge at the origin",
         {"axis", "X", "paddingX", "0.5", "containerAlignmentX", "LEFT"},
         {1.0f, 2.0f, 3.0f},
         0.0f,
         4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        std::vector<Probe*> probes;
        Aligner* aligner = Build(scene, c.attributes, probes);
        ASSERT_NE(aligner, nullptr);
        ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
        ASSERT_TRUE(mEnvironment.RunFrame());
        for (size_t i = 0; i < probes.size(); ++i)
        {
            ASSERT_EQ(probes[i]->mOutput.size(), 1u);
            EXPECT_NEAR(probes[i]->mOutput[0].mWorld.Get(0, 3), c.x[i], 1e-6f) << i;
            EXPECT_EQ(probes[i]->mLogic[0].mWorld.Get(0, 3), 0.0f) << "the logic pass sees no offset";
        }
        const Math::Box<Float>& outer = aligner->GetBoundingVolume()->GetLocalOuterBox();
        EXPECT_NEAR(outer.GetMinimum().x, c.outerMinimumX, 1e-6f);
        EXPECT_NEAR(outer.GetMaximum().x, c.outerMaximumX, 1e-6f);
    }
}

TEST_F(AlignerTest, InactiveChildrenTakeNoRoomAndAnEmptyRowIsItsPadding)
{
    DescribedScene scene(mEnvironment);
    std::vector<Probe*> probes;
    Aligner* aligner = Build(scene, {"axis", "X"}, probes);
    ASSERT_NE(aligner, nullptr);
    dynamic_cast<ITraversable*>(scene.mGraph->GetChild(1))->SetActive(false);
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_NEAR(probes[0]->mOutput[0].mWorld.Get(0, 3), -0.5f, 1e-6f);
    EXPECT_NEAR(probes[2]->mOutput[0].mWorld.Get(0, 3), 0.5f, 1e-6f);
    EXPECT_NEAR(aligner->GetBoundingVolume()->GetLocalOuterBox().GetMaximum().x, 1.0f, 1e-6f);

    DescribedScene empty(mEnvironment);
    ASSERT_TRUE(empty.Build(Describe("Aligner", {"id", "none", "paddingX", "0.25", "paddingY", "1"})));
    ASSERT_TRUE(empty.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    const Math::Box<Float>& outer = empty.Get<Aligner>("none")->GetBoundingVolume()->GetLocalOuterBox();
    EXPECT_FALSE(outer.IsEmpty());
    EXPECT_FLOAT_EQ(outer.GetMinimum().x, -0.25f);
    EXPECT_FLOAT_EQ(outer.GetMaximum().y, 1.0f);
}

TEST_F(AlignerTest, InstanceChildrenAreLaidOutOneByOne)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("Template", {"id", "body"}, Describe("BoundingBox", {"sizeX", "1", "sizeY", "1", "sizeZ", "1"})),
        Describe("Aligner", {"id", "row", "axis", "X"},
                 Describe("BoundingBox", {"sizeX", "1", "sizeY", "1", "sizeZ", "1"}),
                 Describe("Instance", {"id", "copies", "templateId", "body", "replications", "2"})))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    const Aligner* aligner = scene.Get<Aligner>("row");
    const auto& entries = aligner->GetChildEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[1].isInstance);
    ASSERT_EQ(entries[1].entries.size(), 2u) << "one place per copy";
    EXPECT_NEAR(aligner->GetBoundingVolume()->GetLocalOuterBox().GetMaximum().x, 1.5f, 1e-6f) << "three wide";
}

TEST_F(AlignerTest, TheGridSnapTruncatesTowardZero)
{
    for (const auto& [position, shift] : {std::pair{"1.3", -0.3f}, std::pair{"-1.3", 0.3f}})
    {
        SCOPED_TRACE(position);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Aligner", {"id", "grid", "posX", position, "alignmentUnit", "0.5"})));
        Probe* probe = scene.AddProbe("grid", "p");
        ASSERT_TRUE(scene.Attach());
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_NEAR(probe->mOutput[0].mWorld.Get(0, 3), std::stof(position) + shift, 1e-6f);
    }
}
} // namespace
} // namespace Vesk::Graph
