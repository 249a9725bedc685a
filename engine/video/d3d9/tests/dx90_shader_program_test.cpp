// Direct3D 9 shader programs on a recording device: the device shaders made from compiled code, the registers the
// uniforms land in, the counts taken from the uniforms, and the per-item protocol of Enable.
#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_constant_buffer.h"
#include "engine/video/d3d9/dx90_shader_program.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_light.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace Vesk::Video::Dx90
{
namespace
{
using Testing::Dx90Context;
using U = IEnums::UniformItem;
using UT = IEnums::UniformType;
using TS = IEnums::TextureSemantic;

std::vector<UInt8> CompileStage(const char* source, const char* target)
{
    return D3dLayer::Testing::CompileMain(source, target);
}

class Dx90ShaderProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.mStarted);
        // Compiled once for all tests: the front end takes a good part of a second per stage.
        static const std::vector<UInt8> vertex =
            CompileStage("float4 main(float4 p : POSITION) : POSITION { return p; }", "vs_3_0");
        static const std::vector<UInt8> pixel =
            CompileStage("float4 main() : COLOR { return float4(1, 0, 0, 1); }", "ps_3_0");
        vertexCode = vertex;
        pixelCode = pixel;
        ASSERT_FALSE(vertexCode.empty());
        ASSERT_FALSE(pixelCode.empty());
    }
    Shader* MakeShader(IEnums::ShaderType type)
    {
        auto* shader = context.Create<Shader>("Shader");
        shader->SetShaderType(type);
        const std::vector<UInt8>& code = type == IEnums::ShaderType::VERTEX ? vertexCode : pixelCode;
        shader->SetBinary(ConstData(code.data(), code.size()));
        return shader;
    }
    void AddSampler(Shader* shader, UInt32 unit)
    {
        shader->AddTexture(String("uTexture"), unit, IEnums::TextureType::FLAT, TS::UNKNOWN, TS::UNKNOWN, TS::UNKNOWN,
                           TS::UNKNOWN, 0, 0, 0, 0);
    }
    ShaderProgram* MakeProgram(Shader* vertex, Shader* fragment)
    {
        return context.MakeShaderProgram<ShaderProgram>(vertex, fragment);
    }
    std::vector<float> VertexRegisters(UInt32 first, UInt32 count) const
    {
        const std::vector<float>& floats = context.mDevice->GetState().vertexFloats;
        return std::vector<float>(floats.begin() + first * 4, floats.begin() + (first + count) * 4);
    }

    Dx90Context context;
    std::vector<UInt8> vertexCode;
    std::vector<UInt8> pixelCode;
};

TEST_F(Dx90ShaderProgramTest, ProgramsNeedBothStagesWithCode)
{
    ShaderProgram* vertexOnly = MakeProgram(MakeShader(IEnums::ShaderType::VERTEX), nullptr);
    EXPECT_FALSE(vertexOnly->Init()) << "Missing fragment shader";
    EXPECT_FALSE(vertexOnly->IsInitialized());

    Shader* empty = context.Create<Shader>("Shader");
    empty->SetShaderType(IEnums::ShaderType::FRAGMENT);
    EXPECT_FALSE(MakeProgram(MakeShader(IEnums::ShaderType::VERTEX), empty)->Init()) << "No shader data";

    Shader* swapped = MakeShader(IEnums::ShaderType::FRAGMENT);
    swapped->SetBinary(ConstData(vertexCode.data(), vertexCode.size()));
    EXPECT_FALSE(MakeProgram(MakeShader(IEnums::ShaderType::VERTEX), swapped)->Init())
        << "vertex code as pixel shader: Failed creating fragment shader";

    ShaderProgram* good = MakeProgram(MakeShader(IEnums::ShaderType::VERTEX), MakeShader(IEnums::ShaderType::FRAGMENT));
    ASSERT_TRUE(good->Init());
    EXPECT_NE(good->GetDxVertexShader(), nullptr);
    EXPECT_NE(good->GetDxPixelShader(), nullptr);
    EXPECT_FALSE(good->AddShader(MakeShader(IEnums::ShaderType::VERTEX))) << "after Init";
    ASSERT_TRUE(good->DeInit());
    EXPECT_EQ(good->GetDxVertexShader(), nullptr);
}

TEST_F(Dx90ShaderProgramTest, CodeThatEndsBeforeItsEndTokenIsRefused)
{
    // Code read from a package may be cut short; the device would walk on past it looking for the end token.
    struct Case
    {
        const char* what;
        size_t bytes;
    };
    const Case cases[] = {{"without the end token", vertexCode.size() - 4},
                          {"cut inside a comment", 12},
                          {"not whole tokens", vertexCode.size() - 1},
                          {"the version token only", 4}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 // A buffer of exactly the given size, so that a walk past it is seen.
                                 auto cut = std::make_unique<UInt8[]>(c.bytes);
                                 std::memcpy(cut.get(), vertexCode.data(), c.bytes);
                                 Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
                                 vertex->SetBinary(ConstData(cut.get(), c.bytes));
                                 ShaderProgram* program = MakeProgram(vertex, MakeShader(IEnums::ShaderType::FRAGMENT));
                                 const std::string printed =
                                     TestSupport::PrintedToStderr([&] { EXPECT_FALSE(program->Init()); });
                                 EXPECT_NE(printed.find("Failed creating vertex shader"), std::string::npos) << printed;
                                 EXPECT_EQ(program->GetDxVertexShader(), nullptr);
                             });
}

TEST_F(Dx90ShaderProgramTest, UniformsAndConstantsLandInTheirRegisters)
{
    Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
    vertex->AddUniform(String("uModelMatrix"), 0, U::MODEL_MATRIX, UT::FLOAT_MATRIX_4);
    vertex->AddUniform(String("uTint"), 4, U::CUSTOM, UT::FLOAT_VECTOR_4);
    vertex->AddUniform(String("uCount"), 2, U::CUSTOM, UT::SINT32);
    vertex->AddUniform(String("uSkew"), 6, U::CUSTOM, UT::FLOAT_MATRIX_2);
    Shader* fragment = MakeShader(IEnums::ShaderType::FRAGMENT);
    fragment->AddUniform(String("uLightPosition[0]"), 3, U::CUSTOM, UT::FLOAT_VECTOR_4);
    ShaderProgram* program = MakeProgram(vertex, fragment);
    ASSERT_TRUE(program->Init());

    auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
    UInt32 offset = 0;
    buffer->AddCustomItem(String("uTint"), UT::FLOAT_VECTOR_4, offset);
    buffer->AddCustomItem(String("uCount"), UT::SINT32, offset);
    struct Data
    {
        Float tint[4];
        SInt32 count;
    } data{{0.1f, 0.2f, 0.3f, 0.4f}, 7};
    buffer->SetData(&data, sizeof(data));
    buffer->SetSize(offset);
    ASSERT_TRUE(buffer->Init());
    auto* constants = context.Create<IConstants>("Constants");
    constants->AddConstantBuffer(buffer);
    ASSERT_TRUE(constants->GetObjectInterface()->Init());

    Math::Matrix<Float> model;
    model.SetTranslationComponent(5.0f, 6.0f, 7.0f);
    State& state = context.GetState();
    state.mCurrentModelTransform = &model;
    state.mCurrentConstants = constants;
    ASSERT_TRUE(program->Enable());
    EXPECT_TRUE(context.AllCallsSucceeded());

    EXPECT_EQ(VertexRegisters(0, 4), std::vector<float>(model.GetValues(), model.GetValues() + 16));
    EXPECT_EQ(VertexRegisters(4, 1), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(context.mDevice->GetState().vertexIntegers[2 * 4], 7) << "integers through the integer registers";

    const Float skew[4] = {1, 2, 3, 4};
    program->SetFloatMatrix2Uniform(IEnums::ShaderType::ALL, context.mRenderer.GetUniformNameId(String("uSkew")), 0,
                                    skew);
    EXPECT_EQ(VertexRegisters(6, 2), (std::vector<float>{1, 2, 0, 0, 3, 4, 0, 0})) << "one row per register";

    const Float before[4] = {9, 9, 9, 9};
    program->SetFloatUniform(IEnums::ShaderType::ALL, context.mRenderer.GetUniformNameId(String("uTint")), 0, before);
    EXPECT_EQ(VertexRegisters(4, 1), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f})) << "a FLOAT into a vector";

    // The fragment uniform declared by its array name is the predefined light position, found by both names.
    const Float position[4] = {1, 2, 3, 1};
    program->SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, U::LIGHT_POSITION_0, 0, position);
    const std::vector<float>& pixel = context.mDevice->GetState().pixelFloats;
    EXPECT_EQ(std::vector<float>(pixel.begin() + 12, pixel.begin() + 16), (std::vector<float>{1, 2, 3, 1}));
    EXPECT_EQ(program->GetUniformRegister(context.mRenderer.GetUniformNameId(String("uLightPosition0")),
                                          IEnums::ShaderType::FRAGMENT),
              3);
    EXPECT_EQ(program->GetPredefinedUniformRegister(U::LIGHT_POSITION_0, IEnums::ShaderType::VERTEX), -1);
    EXPECT_EQ(program->GetNumberOfLights(), 1u);
}

TEST_F(Dx90ShaderProgramTest, CountsComeFromTheUniformsAndSamplers)
{
    struct Case
    {
        const char* what;
        U item;
        UT type;
        UInt32 lights;
        UInt32 bones;
    };
    const Case cases[] = {
        {"the spot item counts no light", U::LIGHT_SPOT_0, UT::FLOAT_VECTOR_4, 0, 0},
        {"light 1 counts two", U::LIGHT_COLOR_DIFFUSE_1, UT::FLOAT_VECTOR_4, 2, 0},
        {"bone 23 counts 24", U::BONE_MATRIX_23, UT::FLOAT_MATRIX_4, 0, 24},
        {"bone 30 is past the named bones", U::BONE_MATRIX_30, UT::FLOAT_MATRIX_4, 0, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
                                 vertex->AddUniform(String("u"), 8, c.item, c.type);
                                 ShaderProgram* program = MakeProgram(vertex, MakeShader(IEnums::ShaderType::FRAGMENT));
                                 ASSERT_TRUE(program->Init());
                                 EXPECT_EQ(program->GetNumberOfLights(), c.lights);
                                 EXPECT_EQ(program->GetNumberOfBones(), c.bones);
                             });

    Shader* fragment = MakeShader(IEnums::ShaderType::FRAGMENT);
    AddSampler(fragment, 0);
    AddSampler(fragment, 3);
    ShaderProgram* program = MakeProgram(MakeShader(IEnums::ShaderType::VERTEX), fragment);
    ASSERT_TRUE(program->Init());
    EXPECT_EQ(program->GetNumberOfTextureUnits(), 4u);
    EXPECT_EQ(program->GetNumberOfTextures(), 2u);
    EXPECT_EQ(program->GetTextureIndex(3), 1);
    EXPECT_EQ(program->GetTextureSlot(1), 3);
    EXPECT_EQ(program->GetTextureIndex(2), -1);
}

TEST_F(Dx90ShaderProgramTest, SecondEnableInAFrameWithTheSameStateCallsNothing)
{
    Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
    vertex->AddUniform(String("uViewportSize"), 0, U::VIEWPORT_SIZE, UT::FLOAT_VECTOR_2);
    ShaderProgram* program = MakeProgram(vertex, MakeShader(IEnums::ShaderType::FRAGMENT));
    ASSERT_TRUE(program->Init());
    State& state = context.GetState();
    state.SetViewportSize(640, 480);
    context.mDevice->ClearCalls();
    ASSERT_TRUE(program->Enable());
    EXPECT_EQ(context.Calls().front(),
              "SetVertexShader(" + std::to_string(D3dLayer::RecordOf(program->GetDxVertexShader())->id) + ")");
    context.mDevice->ClearCalls();
    ASSERT_TRUE(program->Enable());
    EXPECT_EQ(context.Calls(), std::vector<std::string>{});

    state.SetViewportSize(320, 240);
    ASSERT_TRUE(program->Enable());
    EXPECT_EQ(context.Calls(), std::vector<std::string>{"SetVertexShaderConstantF(0, 1)"}) << "only the viewport";
    EXPECT_EQ(std::vector<float>(context.mDevice->GetState().vertexFloats.begin(),
                                 context.mDevice->GetState().vertexFloats.begin() + 2),
              (std::vector<float>{320, 240}));
}
} // namespace
} // namespace Vesk::Video::Dx90

namespace Vesk::Video::Dx90
{
namespace
{
TEST_F(Dx90ShaderProgramTest, LightsAndBonesFeedTheirUniforms)
{
    Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
    vertex->AddUniform(String("uBoneMatrix0"), 10, U::BONE_MATRIX_0, UT::FLOAT_MATRIX_4);
    Shader* fragment = MakeShader(IEnums::ShaderType::FRAGMENT);
    fragment->AddUniform(String("uLightPosition0"), 0, U::LIGHT_POSITION_0, UT::FLOAT_VECTOR_4);
    fragment->AddUniform(String("uLightDirection0"), 1, U::LIGHT_DIRECTION_0, UT::FLOAT_VECTOR_4);
    ShaderProgram* program = MakeProgram(vertex, fragment);
    ASSERT_TRUE(program->Init());
    ASSERT_EQ(program->GetNumberOfLights(), 1u);
    ASSERT_EQ(program->GetNumberOfBones(), 1u);

    // A directional light turned to point down: Direct3D shaders take the direction towards the light as position.
    auto* light = context.Create<ILight>("Light");
    light->SetType(IEnums::LightType::DIRECTIONAL);
    Math::Matrix<Float> down;
    down.SetRotationX(-1.5707963f);
    light->SetTransform(down);
    auto* bone = context.Create<IBone>("Bone");
    Math::Matrix<Float> boneTransform;
    boneTransform.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    bone->SetTransform(boneTransform);

    State& state = context.GetState();
    state.mCurrentLights[0] = light;
    state.mCurrentBones[0] = bone;
    ASSERT_TRUE(program->Enable());
    EXPECT_TRUE(context.AllCallsSucceeded());
    const std::vector<float>& pixel = context.mDevice->GetState().pixelFloats;
    const float expectedPosition[4] = {0, 1, 0, 0};
    const float expectedDirection[4] = {0, -1, 0, 0};
    for (UInt32 i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(pixel[i], expectedPosition[i], 1e-6f) << "position " << i;
        EXPECT_NEAR(pixel[4 + i], expectedDirection[i], 1e-6f) << "direction " << i;
    }
    const Math::Matrix<Float>& matrix = bone->GetBoneMatrix();
    EXPECT_EQ(VertexRegisters(10, 4), std::vector<float>(matrix.GetValues(), matrix.GetValues() + 16));
    EXPECT_FLOAT_EQ(VertexRegisters(10, 4)[13], 2.0f) << "the translation's y";
}
} // namespace
} // namespace Vesk::Video::Dx90

namespace Vesk::Video::Dx90
{
namespace
{
TEST_F(Dx90ShaderProgramTest, CameraUniformsCarryTheAdjustedProjection)
{
    Shader* vertex = MakeShader(IEnums::ShaderType::VERTEX);
    vertex->AddUniform(String("uCameraProjectionMatrix"), 20, U::CAMERA_PROJECTION_MATRIX, UT::FLOAT_MATRIX_4);
    vertex->AddUniform(String("uCameraViewProjectionMatrix"), 24, U::CAMERA_VIEW_PROJECTION_MATRIX, UT::FLOAT_MATRIX_4);
    ShaderProgram* program = MakeProgram(vertex, MakeShader(IEnums::ShaderType::FRAGMENT));
    ASSERT_TRUE(program->Init());
    auto* camera = context.Create<ICamera>("Camera");
    const Math::Matrix<Float> projection = Testing::HandWorkedProjection();
    camera->SetProjection(projection, 1.0f, 10.0f, false);
    Math::Matrix<Float> place;
    place.SetTranslationComponent(0.0f, 0.0f, 5.0f);
    camera->SetTransform(place);
    context.GetState().mFrameBufferTarget = true;
    ASSERT_TRUE(camera->ApplyToProgram(program));
    EXPECT_TRUE(context.AllCallsSucceeded());
    // By hand: rows (2 0 0 0), (0 -3 0 0), (0 0 -1.25 -2), (0 0 -1 0), stored column by column.
    const std::vector<float> adjusted = {2, 0, 0, 0, 0, -3, 0, 0, 0, 0, -1.25f, -1, 0, 0, -2, 0};
    EXPECT_EQ(VertexRegisters(20, 4), adjusted);
    const Math::Matrix<Float> viewProjection = GetDepthRangeAdjustment(true) * projection * camera->GetViewMatrix();
    EXPECT_EQ(VertexRegisters(24, 4), std::vector<float>(viewProjection.GetValues(), viewProjection.GetValues() + 16));
    const D3DMATRIX& world = context.mDevice->GetState().transforms.at(D3DTS_WORLD);
    EXPECT_EQ(world.m[3][2], 0.0f) << "device transforms are identity under shaders";
}
} // namespace
} // namespace Vesk::Video::Dx90
