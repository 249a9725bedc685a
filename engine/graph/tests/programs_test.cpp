// Program nodes: the fixed program's switches, and the video program object it creates with the unit counts.
#include "engine/graph/fixed_program.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

TEST(ProgramsTest, AFixedProgramHandsItsUnitCountsToItsVideoObject)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(
        Describe("FixedProgram", {"id", "program", "textureUnit1Enabled", "true", "lightModel", "TWO_SIDED",
                                  "numberOfTextureUnits", "2", "numberOfLightUnits", "4", "numberOfBoneUnits", "16"})));
    ASSERT_TRUE(scene.Attach());
    auto* program = scene.Get<FixedProgram>("program");
    EXPECT_FALSE(program->IsTextureUnitEnabled(0));
    EXPECT_TRUE(program->IsTextureUnitEnabled(1));
    EXPECT_FALSE(program->IsTextureUnitEnabled(2));
    EXPECT_EQ(program->GetLightModel(), IEnums::LightModel::TWO_SIDED);
    auto* video = renderer.Last<RecordedProgram>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(renderer.mCreated.back(), "FixedProgram");
    EXPECT_EQ(video->mTextureUnits, 2u);
    EXPECT_EQ(video->mLightUnits, 4u);
    EXPECT_EQ(video->mBoneUnits, 16u);
    EXPECT_TRUE(video->mInitialized);

    program->ResetToDefaults();
    EXPECT_EQ(program->GetNumberOfLightUnits(), 0u);
    EXPECT_FALSE(program->IsTextureUnitEnabled(1));
    EXPECT_EQ(program->GetFlags(), 0x1Au);
}

TEST(ProgramsTest, AProgramWithoutAVideoObjectFailsItsInit)
{
    RecordingRenderer renderer;
    renderer.mRefused = "FixedProgram";
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("FixedProgram", {"id", "program"})));
    PrintedToStderr([&] { EXPECT_FALSE(scene.Attach()); });
    ASSERT_FALSE(scene.mInitResults.empty());
    EXPECT_EQ(scene.mInitResults.front(), "Failed to create program object");
}
} // namespace
} // namespace Vesk::Graph
