// Program nodes: the fixed program's switches, and the video program object it creates with the unit counts and
// those switches.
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

// The back ends build their drawing from these switches: each one the description sets reaches the video object
// before its Init, and the others keep their defaults there.
TEST(ProgramsTest, AFixedProgramHandsItsSwitchesToItsVideoObject)
{
    const struct
    {
        const char* what;
        const char* attribute;
        const char* value;
        Bool coloring, vertexColoring, lighting, unit0, unit1;
        IEnums::LightModel model;
    } cases[] = {
        {"nothing set", "numberOfBoneUnits", "0", false, false, false, false, false, IEnums::LightModel::ONE_SIDED},
        {"material colour", "coloringEnabled", "true", true, false, false, false, false, IEnums::LightModel::ONE_SIDED},
        {"vertex colour", "vertexColoringEnabled", "true", false, true, false, false, false,
         IEnums::LightModel::ONE_SIDED},
        {"lighting", "lightingEnabled", "true", false, false, true, false, false, IEnums::LightModel::ONE_SIDED},
        {"texture unit 0", "textureUnit0Enabled", "true", false, false, false, true, false,
         IEnums::LightModel::ONE_SIDED},
        {"texture unit 1", "textureUnit1Enabled", "true", false, false, false, false, true,
         IEnums::LightModel::ONE_SIDED},
        {"two-sided light model", "lightModel", "TWO_SIDED", false, false, false, false, false,
         IEnums::LightModel::TWO_SIDED},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        RecordingRenderer renderer;
        GraphEnvironment environment(&renderer);
        DescribedScene scene(environment);
        ASSERT_TRUE(scene.Build(Describe("FixedProgram", {"id", "program", row.attribute, row.value})));
        ASSERT_TRUE(scene.Attach());
        auto* video = renderer.Last<RecordedProgram>();
        ASSERT_NE(video, nullptr);
        EXPECT_TRUE(video->mInitialized);
        EXPECT_EQ(video->IsMaterialColorEnabled(), row.coloring);
        EXPECT_EQ(video->IsVertexColorEnabled(), row.vertexColoring);
        EXPECT_EQ(video->IsLightingEnabled(), row.lighting);
        EXPECT_EQ(video->IsTextureEnabled(0), row.unit0);
        EXPECT_EQ(video->IsTextureEnabled(1), row.unit1);
        EXPECT_EQ(video->GetLightModel(), row.model);
    }
}

TEST(ProgramsTest, AProgramWithoutAVideoObjectFailsItsInit)
{
    RecordingRenderer renderer;
    renderer.mRefused = "FixedProgram";
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("FixedProgram", {"id", "program"})));
    EXPECT_TRUE(scene.AttachFailsFirstWith("Failed to create program object"));
}
} // namespace
} // namespace Vesk::Graph
