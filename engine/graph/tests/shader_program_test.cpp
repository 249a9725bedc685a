// Shader nodes and shader programs: the video shaders made per stage, the program linked from them, and the
// fallbacks that stand in for a stage or a program that fails.
#include "engine/graph/shader.h"
#include "engine/graph/shader_program.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "testing/case_table.h"

#include <algorithm>
#include <string>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A vertex shader "vs" and a fragment shader "fs" of their own sources, and the program "program" that links them,
// with the program's further attributes.
std::unique_ptr<DescribedElement> LinkedShaders(const std::vector<const Char*>& more = {})
{
    std::vector<const Char*> program = {"id", "program", "vertexShaderId", "vs", "fragmentShaderId", "fs"};
    program.insert(program.end(), more.begin(), more.end());
    return Describe("Container", {"id", "scene"},
                    Describe("Shader", {"id", "vs", "type", "VERTEX", "source", "void main(){}"}),
                    Describe("Shader", {"id", "fs", "type", "FRAGMENT", "source", "void main(){ }"}),
                    Describe("ShaderProgram", program));
}

TEST(ShaderProgramTest, AProgramLinksTheVideoShadersOfItsStages)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(LinkedShaders({"numberOfLightUnits", "2", "numberOfBoneUnits", "8"})));
    ASSERT_TRUE(scene.Attach());
    auto* program = scene.Get<ShaderProgram>("program");
    auto* video = renderer.Last<RecordedShaderProgram>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(program->GetProgramObject(), video);
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(video->mLightUnits, 2u);
    EXPECT_EQ(video->mBoneUnits, 8u);
    ASSERT_EQ(video->mShaders.size(), 2u);
    auto* vertex = dynamic_cast<RecordedShader*>(video->mShaders[0]);
    auto* fragment = dynamic_cast<RecordedShader*>(video->mShaders[1]);
    ASSERT_NE(vertex, nullptr);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(vertex->mType, IEnums::ShaderType::VERTEX);
    EXPECT_EQ(ToStd(vertex->mSource), "void main(){}");
    EXPECT_EQ(fragment->mType, IEnums::ShaderType::FRAGMENT);
    EXPECT_EQ(ToStd(fragment->mSource), "void main(){ }");
    EXPECT_TRUE(vertex->mInitialized && fragment->mInitialized);
    EXPECT_EQ(program->GetShader(IEnums::ShaderType::VERTEX), scene.Get<IShader>("vs"));

    environment.mRoot->DeInitGraph(scene.mGraph, false);
    EXPECT_EQ(program->GetProgramObject(), nullptr);
    EXPECT_TRUE(renderer.mLive.empty()) << "every video object went back to the renderer";
}

// A shader node set up again (the host re-initialises it) has new video shaders: the program links them into a new
// program object in the same frame, and lets the old one, which held the destroyed shaders, go after that frame.
TEST(ShaderProgramTest, AShaderSetUpAgainIsLinkedIntoANewProgramObject)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(LinkedShaders()));
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(environment.RunFrame());
    auto* program = scene.Get<ShaderProgram>("program");
    const auto programsMade = [&]
    { return std::count(renderer.mCreated.begin(), renderer.mCreated.end(), std::string("ShaderProgram")); };
    const auto programsLive = [&]
    {
        return std::count_if(renderer.mLive.begin(), renderer.mLive.end(),
                             [](Video::IObject* object)
                             { return dynamic_cast<RecordedShaderProgram*>(object) != nullptr; });
    };
    EXPECT_EQ(programsMade(), 1);

    INode* vs = scene.Find("vs");
    ASSERT_TRUE(environment.mRoot->DeInitNode(vs, false));
    ASSERT_TRUE(environment.mRoot->InitNode(vs, false));
    Video::IShader* current = scene.Get<IShader>("vs")->GetShaderObject(IEnums::ShaderType::VERTEX);
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(environment.RunFrame());
    EXPECT_EQ(programsMade(), 2) << "linked again in the same frame";
    auto* video = dynamic_cast<RecordedShaderProgram*>(program->GetProgramObject());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->mInitialized);
    ASSERT_EQ(video->mShaders.size(), 2u);
    EXPECT_EQ(video->mShaders[0], current);
    EXPECT_EQ(video->mShaders[1], scene.Get<IShader>("fs")->GetShaderObject(IEnums::ShaderType::FRAGMENT));

    ASSERT_TRUE(environment.RunFrame());
    EXPECT_EQ(programsLive(), 1) << "the replaced object is gone after the frame that could still draw with it";
    EXPECT_EQ(programsMade(), 2) << "nothing more to link";
    environment.mRoot->DeInitGraph(scene.mGraph, false);
    EXPECT_TRUE(renderer.mLive.empty());
}

// "shaderId" names one node for both stages; a shader of type ALL gives both.
TEST(ShaderProgramTest, OneShaderOfTypeAllGivesBothStages)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "scene"}, Describe("Shader", {"id", "both", "source", "x"}),
                                     Describe("ShaderProgram", {"id", "program", "shaderId", "both"}))));
    ASSERT_TRUE(scene.Attach());
    auto* video = renderer.Last<RecordedShaderProgram>();
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->mShaders.size(), 2u);
    EXPECT_EQ(video->mShaders[0]->GetShaderType(), IEnums::ShaderType::VERTEX);
    EXPECT_EQ(video->mShaders[1]->GetShaderType(), IEnums::ShaderType::FRAGMENT);
    auto* program = scene.Get<ShaderProgram>("program");
    EXPECT_EQ(program->GetShader(IEnums::ShaderType::VERTEX), program->GetShader(IEnums::ShaderType::FRAGMENT));
}

TEST(ShaderProgramTest, FailuresOfShadersAndProgramsAreReported)
{
    struct Case
    {
        const char* what;
        const char* refused;
        const char* failingLink;
        const char* failingCompile;
        const char* vertexType;
        const char* expected;
    };
    const Case cases[] = {
        {"no video shaders", "Shader", nullptr, nullptr, "VERTEX", "Failed to create shader object"},
        {"no video program", "ShaderProgram", nullptr, nullptr, "VERTEX", "Failed to create program object"},
        {"a stage that does not compile", "", nullptr, "0:1 syntax error", "VERTEX",
         "Failed to compile shader: 0:1 syntax error"},
        {"a program that does not link", "", "no main", nullptr, "VERTEX", "Failed to link program: no main"},
        {"the vertex node gives no vertex stage", "", nullptr, nullptr, "FRAGMENT", "No vertex shader object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordingRenderer renderer;
        renderer.mRefused = c.refused;
        renderer.mFailingLink = c.failingLink;
        renderer.mFailingCompile = c.failingCompile;
        GraphEnvironment environment(&renderer);
        DescribedScene scene(environment);
        ASSERT_TRUE(scene.Build(Describe(
            "Container", {"id", "scene"}, Describe("Shader", {"id", "vs", "type", c.vertexType, "source", "v"}),
            Describe("Shader", {"id", "fs", "type", "FRAGMENT", "source", "f"}),
            Describe("ShaderProgram", {"id", "program", "vertexShaderId", "vs", "fragmentShaderId", "fs"}))));
        EXPECT_TRUE(scene.AttachFailsWith(c.expected));
    }
}

// A shader stage that does not compile and a program that does not link give way to their fallbacks.
TEST(ShaderProgramTest, FallbacksStandInForStagesAndProgramsThatFail)
{
    RecordingRenderer renderer;
    renderer.mFailingCompile = "bad";
    renderer.mFailingCompileAt = 2; // the main vertex stage; shaders 0 and 1 are the fallback's
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(
        scene.Build(Describe("Container", {"id", "scene"}, Describe("Shader", {"id", "simple", "source", "simple"}),
                             Describe("Shader", {"id", "fancy", "source", "fancy", "fallbackShaderId", "simple"}),
                             Describe("ShaderProgram", {"id", "program", "shaderId", "fancy"}))));
    PrintedToStderr([&] { ASSERT_TRUE(scene.Attach()); });
    auto* fancy = scene.Get<Shader>("fancy");
    auto* simple = scene.Get<Shader>("simple");
    EXPECT_EQ(fancy->GetShaderObject(IEnums::ShaderType::VERTEX), simple->GetShaderObject(IEnums::ShaderType::VERTEX));
    EXPECT_NE(fancy->GetShaderObject(IEnums::ShaderType::FRAGMENT),
              simple->GetShaderObject(IEnums::ShaderType::FRAGMENT));
    EXPECT_EQ(ToStd(fancy->GetShaderObject(IEnums::ShaderType::FRAGMENT)->GetSource()), "fancy");

    RecordingRenderer linking;
    linking.mFailingLink = "too many uniforms";
    GraphEnvironment second(&linking);
    DescribedScene programs(second);
    ASSERT_TRUE(programs.Build(
        Describe("Container", {"id", "scene"}, Describe("Shader", {"id", "s", "source", "s"}),
                 Describe("FixedProgram", {"id", "fixed"}),
                 Describe("ShaderProgram", {"id", "program", "shaderId", "s", "fallbackProgramId", "fixed"}))));
    PrintedToStderr([&] { ASSERT_TRUE(programs.Attach()); });
    EXPECT_EQ(programs.Get<ShaderProgram>("program")->GetProgramObject(),
              programs.Get<IProgram>("fixed")->GetProgramObject());
}
// Makes each of the two nodes the other's only fallback; false when a target refuses.
template <class T> Bool MakeFallbackRing(T& one, T& other)
{
    return one.GetFallbackNodeTarget()->SetNumberOfNodes(1) && other.GetFallbackNodeTarget()->SetNumberOfNodes(1) &&
           one.GetFallbackNodeTarget()->SetNode(&other, 0) && other.GetFallbackNodeTarget()->SetNode(&one, 0);
}

// Fallbacks can be set straight on the targets while the graph runs; one that closes a ring ends the search.
TEST(ShaderProgramTest, ARingOfFallbacksEndsInNone)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    Shader first(environment.mFactory);
    Shader second(environment.mFactory);
    ASSERT_TRUE(MakeFallbackRing(first, second));
    EXPECT_EQ(first.GetShaderObject(IEnums::ShaderType::VERTEX), nullptr);

    ShaderProgram one(environment.mFactory);
    ShaderProgram other(environment.mFactory);
    ASSERT_TRUE(MakeFallbackRing(one, other));
    EXPECT_EQ(one.GetProgramObject(), nullptr);
}
} // namespace
} // namespace Vesk::Graph
