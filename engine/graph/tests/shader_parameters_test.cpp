// Shader parameters, groups and parameters nodes: the uniform types and constant buffers they take from the shader
// they reach by material, program, shader node or shader resource.
#include "engine/graph/shader.h"
#include "engine/graph/shader_parameters.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/resource/shader.h"
#include "engine/video/i_shader.h"

#include <cstring>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A vertex shader resource with a custom constant buffer "cbTint" {vec4 uTint; float uGain}, a predefined camera
// buffer, and a custom uniform outside any buffer (vec2 uScale).
class TintShader final : public Resource::Shader
{
public:
    TintShader()
        : Resource::Shader(nullptr, String("pkg:tint"), ConstData(), IEnums::FileType::GLSL,
                           IEnums::FileCategory::DEFAULT, String("tint.glsl"))
    {
        mShaderType = static_cast<SInt32>(IEnums::ShaderType::VERTEX);
        AddBuffer("cbTint", IEnums::ConstantBufferItem::CUSTOM);
        AddBuffer("cbCamera", IEnums::ConstantBufferItem::CAMERA);
        AddUniform("uTint", IEnums::UniformType::FLOAT_VECTOR_4, 0);
        AddUniform("uGain", IEnums::UniformType::FLOAT, 0);
        AddUniform("uScale", IEnums::UniformType::FLOAT_VECTOR_2, -1);
        BuildIndices();
    }
    Bool CreateBinary(Data&) const override { return false; }

private:
    void AddBuffer(const char* name, IEnums::ConstantBufferItem item)
    {
        ConstantBuffer& buffer = mConstantBuffers.Append(static_cast<SInt32>(mConstantBuffers.GetCount()));
        buffer.item = static_cast<SInt32>(item);
        buffer.names.push_back(String(name));
    }
    void AddUniform(const char* name, IEnums::UniformType type, SInt32 buffer)
    {
        Uniform& uniform = mUniforms.Append(static_cast<SInt32>(mUniforms.GetCount()));
        uniform.type = static_cast<SInt32>(type);
        uniform.constantBuffer = buffer;
        uniform.names.push_back(String(name));
    }
};

template <class Target> void Give(Target* target, const Resource::IShader* resource)
{
    target->SetNumberOfResources(1);
    target->SetResource(resource, 0);
}

// A vertex shader node "shader" to be given the tint resource, a fragment shader from source, a program "program"
// of both and a material "material" of the program, then the node under test.
std::unique_ptr<DescribedElement> ShaderScene(std::unique_ptr<DescribedElement> tested)
{
    return Describe("Container", {"id", "scene"}, Describe("Shader", {"id", "shader", "type", "VERTEX"}),
                    Describe("Shader", {"id", "fs", "type", "FRAGMENT", "source", "void main(){}"}),
                    Describe("ShaderProgram", {"id", "program", "vertexShaderId", "shader", "fragmentShaderId", "fs"}),
                    Describe("Material", {"id", "material", "programId", "program"}), std::move(tested));
}

// The shader scene with the node under test on a recording renderer of its own, its vertex shader node given the
// tint resource.
struct TintScene
{
    Bool Build(std::unique_ptr<DescribedElement> tested)
    {
        if (!mScene.Build(ShaderScene(std::move(tested))))
        {
            return false;
        }
        Give(mScene.Get<Shader>("shader")->GetResourceTarget(), &mResource);
        return true;
    }

    TintShader mResource;
    RecordingRenderer mRenderer;
    GraphEnvironment mEnvironment{&mRenderer};
    DescribedScene mScene{mEnvironment};
};

class ShaderParametersTest : public ::testing::Test, protected TintScene
{
};

TEST_F(ShaderParametersTest, AParameterTakesItsTypeFromTheShaderItReaches)
{
    struct Case
    {
        const char* what;
        const char* attribute;
        const char* value;
    };
    const Case cases[] = {
        {"by shader node", "shaderId", "shader"},
        {"by program", "programId", "program"},
        {"by material", "materialId", "material"},
        {"by shader resource", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TintScene run;
        std::vector<const Char*> pairs = {"id", "gain", "name", "uGain", "value", "0.5"};
        if (*c.attribute != 0)
        {
            pairs.insert(pairs.end(), {c.attribute, c.value});
        }
        ASSERT_TRUE(run.Build(Describe("ShaderParameter", pairs)));
        auto* parameter = run.mScene.Get<ShaderParameter>("gain");
        if (*c.attribute == 0)
        {
            Give(parameter->GetShaderBinding().GetShaderResourceTarget(), &run.mResource);
        }
        ASSERT_TRUE(run.mScene.Attach()) << ::testing::PrintToString(run.mScene.mInitResults);
        EXPECT_EQ(parameter->GetType(), IEnums::UniformType::FLOAT);
        EXPECT_FLOAT_EQ(parameter->GetFloatComponent(0), 0.5f);
    }
}

TEST_F(ShaderParametersTest, AParameterWithoutANameOrAKnownUniformFails)
{
    struct Case
    {
        const char* what;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"no name", "", "No uniform name given"},
        {"a name the shader does not declare", "uMissing", "No type specified for parameter 'uMissing'."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TintScene run;
        ASSERT_TRUE(run.Build(Describe("ShaderParameter", {"id", "p", "name", c.name, "shaderId", "shader"})));
        EXPECT_TRUE(run.mScene.AttachFailsWith(c.expected));
    }
}

// The parameters node builds a group per custom buffer and one for the loose uniforms; its text's pieces go to the
// group of the uniform they name, a piece naming no uniform of the shader to the loose group.
TEST_F(ShaderParametersTest, AParametersNodeBuildsAGroupPerCustomBuffer)
{
    ASSERT_TRUE(Build(Describe("ShaderParameters", {"id", "parameters", "shaderId", "shader", "uniforms",
                                                    "vec4 uTint(1, 0.5, 0, 1); float uExtra(2)"})));
    ASSERT_TRUE(mScene.Attach()) << ::testing::PrintToString(mScene.mInitResults);
    auto* parameters = mScene.Get<ShaderParameters>("parameters");
    ASSERT_EQ(parameters->GetNumberOfGroups(), 2u);
    ShaderParameterGroup* tint = parameters->GetGroup(0);
    ShaderParameterGroup* loose = parameters->GetGroup(1);
    EXPECT_EQ(ToStd(tint->GetName()), "cbTint");
    ASSERT_EQ(tint->GetNumberOfUniforms(), 2);
    EXPECT_EQ(ToStd(tint->GetUniformName(1)), "uGain");
    EXPECT_EQ(tint->GetByteSize(), 20);
    Float tintValue[4] = {};
    std::memcpy(tintValue, tint->GetData(), sizeof(tintValue));
    EXPECT_EQ(std::vector<Float>(tintValue, tintValue + 4), (std::vector<Float>{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(ToStd(loose->GetName()), "cbDefault");
    ASSERT_EQ(loose->GetNumberOfUniforms(), 2);
    EXPECT_EQ(ToStd(loose->GetUniformName(0)), "uScale");
    EXPECT_EQ(ToStd(loose->GetUniformName(1)), "uExtra");
    EXPECT_EQ(loose->GetUniformType(1), IEnums::UniformType::FLOAT);

    // The shader node handed the resource's descriptions to its video shader.
    const Video::IShader* video = mScene.Get<Shader>("shader")->GetShaderObject(IEnums::ShaderType::VERTEX);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetNumberOfConstantBuffers(), 2u);
    ASSERT_EQ(video->GetNumberOfUniforms(), 3u);
    EXPECT_EQ(ToStd(video->GetUniformName(2)), "uScale");
    EXPECT_EQ(video->GetUniformType(2), IEnums::UniformType::FLOAT_VECTOR_2);

    auto* constants = dynamic_cast<RecordedConstants*>(parameters->GetVideoConstants());
    ASSERT_NE(constants, nullptr);
    ASSERT_EQ(constants->mBuffers.size(), 2u);
    EXPECT_EQ(constants->mBuffers[0].first, "cbTint");
    EXPECT_EQ(constants->mBuffers[0].second, tint->GetVideoConstantBuffer());
    EXPECT_EQ(constants->mBuffers[1].first, "cbDefault");

    // The node runs its groups' output steps: a changed group queues its buffer for an update.
    ASSERT_TRUE(mEnvironment.RunFrame());
    mRenderer.mUpdates.clear();
    tint->SetChanged();
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_NE(std::find(mRenderer.mUpdates.begin(), mRenderer.mUpdates.end(),
                        dynamic_cast<Video::IObject*>(tint->GetVideoConstantBuffer())),
              mRenderer.mUpdates.end());

    mEnvironment.mRoot->DeInitGraph(mScene.mGraph, false);
    EXPECT_EQ(parameters->GetNumberOfGroups(), 0u);
    EXPECT_TRUE(mRenderer.mLive.empty()) << "the groups' buffers went back to the renderer";
    ASSERT_TRUE(mScene.Attach()) << "a second Init builds the groups again";
    EXPECT_EQ(parameters->GetNumberOfGroups(), 2u);
}

TEST_F(ShaderParametersTest, AGroupHoldsTheUniformsOfTheBufferOfItsName)
{
    ASSERT_TRUE(
        Build(Describe("Container", {"id", "groups"},
                       Describe("ShaderParameterGroup", {"id", "tint", "name", "cbTint", "materialId", "material"}),
                       Describe("ShaderParameterGroup", {"id", "none", "name", "cbNone", "shaderId", "shader"}))));
    PrintedToStderr([&] { EXPECT_FALSE(mScene.Attach()); });
    auto* tint = mScene.Get<ShaderParameterGroup>("tint");
    ASSERT_EQ(tint->GetNumberOfUniforms(), 2);
    EXPECT_EQ(ToStd(tint->GetUniformName(0)), "uTint");
    EXPECT_EQ(tint->GetUniformType(0), IEnums::UniformType::FLOAT_VECTOR_4);
    const std::vector<std::string>& results = mScene.mInitResults;
    EXPECT_NE(std::find(results.begin(), results.end(), "Shader has no constant buffer 'cbNone'"), results.end())
        << ::testing::PrintToString(results);
}
// A shader reference that cannot be given back (someone gave it back already) fails the de-initialisation, but the
// node still leaves its namespace and gives its buffers back to the renderer.
TEST(ShaderParametersTakeDownTest, ANodeWhoseShaderTargetFailsToLetGoIsStillTakenDown)
{
    const struct
    {
        const char* what;
        const char* holderClass;
        std::vector<const Char*> attributes;
    } cases[] = {
        {"a parameter", "ShaderParameter", {"id", "holder", "name", "uGain", "shaderId", "shader"}},
        {"a group", "ShaderParameterGroup", {"id", "holder", "name", "cbTint", "shaderId", "shader"}},
        {"a parameters node", "ShaderParameters", {"id", "holder", "shaderId", "shader"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TintShader resource;
        RecordingRenderer renderer;
        GraphEnvironment environment(&renderer);
        DescribedScene scene(environment);
        ASSERT_TRUE(
            scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Shader", {"id", "shader", "type", "VERTEX"}),
                                 Describe(c.holderClass, c.attributes))));
        Give(scene.Get<Shader>("shader")->GetResourceTarget(), &resource);
        ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
        INamespace* space = scene.Find("holder")->GetNamespace();
        ASSERT_NE(space, nullptr);
        ASSERT_EQ(space->FindNode(String("holder")), scene.Find("holder"));
        ASSERT_TRUE(scene.Find("shader")->RemoveReference());

        PrintedToStderr([&] { EXPECT_FALSE(environment.mRoot->DeInitGraph(scene.mGraph, false)) << "reported"; });
        EXPECT_EQ(space->FindNode(String("holder")), nullptr) << "the holder left its namespace";
        EXPECT_TRUE(renderer.mLive.empty()) << "every video object is destroyed";
    }
}
} // namespace
} // namespace Vesk::Graph
