// Direct3D 11 shader programs on a recording device: the device shaders made from compiled code, the tables filled
// from the shaders' descriptions, the unit counts, the input layouts built for a program and a vertex layout, and
// the per-item protocol of Enable.
#include "engine/base/matrix.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/d3d11/dx111_vertex_buffer.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vesk::Video::Dx111
{
namespace
{
using D3dLayer::InputElement11;
using Testing::Dx111Context;
using A = IEnums::AttributeItem;
using AT = IEnums::AttributeType;
using CB = IEnums::ConstantBufferItem;
using TS = IEnums::TextureSemantic;

// Compiled once for all tests: the front end takes a good part of a second per stage.
const std::vector<UInt8>& VertexCode()
{
    static const std::vector<UInt8> code =
        Testing::Compile("cbuffer cbModel : register(b0) { float4x4 uModelMatrix; };\n"
                         "float4 main(float3 p : aPosition, float3 n : aNormal, float2 t : aTexCoord1) : SV_POSITION\n"
                         "{ return mul(float4(p + n, 1), uModelMatrix) + t.x; }\n",
                         "vs_4_0");
    return code;
}

const std::vector<UInt8>& PixelCode()
{
    static const std::vector<UInt8> code =
        Testing::Compile("float4 main() : SV_TARGET { return float4(1, 0, 0, 1); }", "ps_4_0");
    return code;
}

class Dx111ShaderProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.mStarted);
        ASSERT_FALSE(VertexCode().empty());
        ASSERT_FALSE(PixelCode().empty());
    }
    // The vertex shader as the HLSL shader resource describes it: cbModel in b0, three inputs.
    Shader* MakeVertexShader()
    {
        auto* shader = context.Create<Shader>("Shader");
        shader->SetShaderType(IEnums::ShaderType::VERTEX);
        shader->SetBinary(ConstData(VertexCode().data(), VertexCode().size()));
        shader->AddConstantBuffer(String("cbModel"), 0, CB::CUSTOM);
        shader->AddAttribute(String("aPosition"), 0, A::COORD, AT::FLOAT_VECTOR_3);
        shader->AddAttribute(String("aNormal"), 1, A::NORMAL, AT::FLOAT_VECTOR_3);
        shader->AddAttribute(String("aTexCoord1"), 2, A::TEXCOORD_1, AT::FLOAT_VECTOR_2);
        return shader;
    }
    Shader* MakePixelShader()
    {
        auto* shader = context.Create<Shader>("Shader");
        shader->SetShaderType(IEnums::ShaderType::FRAGMENT);
        shader->SetBinary(ConstData(PixelCode().data(), PixelCode().size()));
        return shader;
    }
    ShaderProgram* MakeProgram(Shader* vertex, Shader* fragment)
    {
        return context.MakeShaderProgram<ShaderProgram>(vertex, fragment);
    }
    UInt32 ConstantBufferId(const char* name) { return context.mRenderer.GetConstantBufferNameId(String(name)); }
    UInt32 AttributeId(const char* name) { return context.mRenderer.GetAttributeNameId(String(name)); }

    Dx111Context context;
};

TEST_F(Dx111ShaderProgramTest, ProgramsNeedOneShaderOfEachStageWithCode)
{
    struct Case
    {
        const char* what;
        Bool vertex;
        Bool fragment;
        Bool emptyFragment;
        const char* message;
    };
    const Case cases[] = {
        {"only a vertex shader", true, false, false, "Missing fragment shader"},
        {"only a fragment shader", false, true, false, "Missing vertex shader"},
        {"a fragment shader without code", true, true, true, "No shader data"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Shader* fragment = c.fragment ? MakePixelShader() : nullptr;
        if (c.emptyFragment)
        {
            fragment->SetBinary(ConstData());
        }
        ShaderProgram* program = MakeProgram(c.vertex ? MakeVertexShader() : nullptr, fragment);
        const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(program->Init()); });
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        EXPECT_FALSE(program->IsInitialized());
    }
    context.mDevice->ClearCalls();
    Shader* empty = MakeVertexShader();
    empty->SetBinary(ConstData());
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(MakeProgram(empty, MakePixelShader())->Init()); });
    EXPECT_TRUE(context.CallsNamed({"CreateVertexShader", "CreatePixelShader"}).empty())
        << "no Direct3D call before the check of the code";

    ShaderProgram* good = MakeProgram(MakeVertexShader(), MakePixelShader());
    ASSERT_TRUE(good->Init());
    EXPECT_NE(good->GetDxVertexShader(), nullptr);
    EXPECT_NE(good->GetDxPixelShader(), nullptr);
    EXPECT_FALSE(good->AddShader(MakePixelShader())) << "after Init";
    EXPECT_FALSE(MakeProgram(nullptr, nullptr)->AddShader(nullptr)) << "Init would read a null shader's code";
    EXPECT_EQ(good->GetNumberOfShaders(), 2u);
    ASSERT_TRUE(good->DeInit());
    EXPECT_EQ(good->GetDxVertexShader(), nullptr);
}

TEST_F(Dx111ShaderProgramTest, ASecondInitAfterAFailedOneStartsFromNothing)
{
    const long before = context.mDevice->LiveObjects();
    ShaderProgram* program = MakeProgram(MakeVertexShader(), nullptr);
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(program->Init()); });
    ASSERT_TRUE(program->AddShader(MakePixelShader()));
    ASSERT_TRUE(program->Init());
    EXPECT_EQ(program->GetNumberOfConstantBuffers(IEnums::ShaderType::VERTEX), 1u) << "cbModel once";
    EXPECT_EQ(program->GetNumberOfAttributes(IEnums::ShaderType::VERTEX), 3u);
    ASSERT_TRUE(program->DeInit());
    EXPECT_EQ(context.mDevice->LiveObjects(), before) << "no shader of the failed Init is left behind";

    ShaderProgram* twice = MakeProgram(MakeVertexShader(), MakePixelShader());
    ASSERT_TRUE(twice->AddShader(MakeVertexShader()));
    ASSERT_TRUE(twice->Init());
    ASSERT_TRUE(twice->DeInit());
    EXPECT_EQ(context.mDevice->LiveObjects(), before) << "the replaced vertex shader is released";
}

TEST_F(Dx111ShaderProgramTest, TablesComeFromTheShadersDescriptions)
{
    Shader* vertex = MakeVertexShader();
    vertex->AddConstantBuffer(String("cbLight1"), 3, CB::CUSTOM);
    vertex->AddConstantBuffer(String("cbBones"), 4, CB::CUSTOM);
    vertex->AddConstantBuffer(String("cbUnbound"), -1, CB::CUSTOM);
    vertex->AddAttribute(String("aWeight12"), 3, A::CUSTOM, AT::FLOAT);
    Shader* pixel = MakePixelShader();
    const SInt32 material = pixel->AddConstantBuffer(String("cbMaterial"), 1, CB::CUSTOM);
    pixel->AddConstantBufferName(static_cast<UInt32>(material), String("cbSurface"));
    pixel->AddTexture(String("tTexture0"), 0, IEnums::TextureType::FLAT, TS::UNKNOWN, TS::UNKNOWN, TS::UNKNOWN,
                      TS::UNKNOWN, 0, 0, 0, 0);
    pixel->AddTexture(String("tTexture3"), 3, IEnums::TextureType::FLAT, TS::UNKNOWN, TS::UNKNOWN, TS::UNKNOWN,
                      TS::UNKNOWN, 0, 0, 0, 0);
    ShaderProgram* program = MakeProgram(vertex, pixel);
    program->SetNumberOfBones(30);
    ASSERT_TRUE(program->Init());

    constexpr auto V = IEnums::ShaderType::VERTEX;
    constexpr auto P = IEnums::ShaderType::FRAGMENT;
    EXPECT_EQ(program->GetNumberOfConstantBuffers(V), 3u) << "the buffer without a register is left out";
    EXPECT_EQ(program->GetConstantBufferRegister(ConstantBufferId("cbLight1"), V), 3);
    EXPECT_EQ(program->GetConstantBufferRegister(ConstantBufferId("cbLight1"), P), -1);
    EXPECT_EQ(program->GetConstantBufferRegister(ConstantBufferId("cbSurface"), P), 1) << "an alias";
    EXPECT_EQ(program->GetConstantBufferName(P, 0), String("cbMaterial"));
    EXPECT_EQ(program->GetConstantBufferItem(V, 9), CB::CUSTOM);
    EXPECT_EQ(program->GetConstantBufferNameId(V, 9), -1);

    EXPECT_EQ(program->GetNumberOfLights(), 2u) << "cbLight1 without cbLight0";
    EXPECT_EQ(program->GetNumberOfBones(), 30u) << "cbBones raises to 24, never lowers";
    EXPECT_EQ(program->GetNumberOfTextureUnits(), 4u) << "units 0 and 3";
    EXPECT_EQ(program->GetTextureIndex(3), 1);
    EXPECT_EQ(program->GetTextureSlot(1), 3);

    const SInt32 weight = program->GetAttributeIndex(AttributeId("aWeight12"));
    ASSERT_GE(weight, 0);
    EXPECT_EQ(program->GetAttributeSemanticName(static_cast<UInt32>(weight)), String("aWeight"));
    EXPECT_EQ(program->GetAttributeSemanticIndex(static_cast<UInt32>(weight)), 12);
    const SInt32 position = program->GetAttributeIndex(AttributeId("aPosition"));
    EXPECT_EQ(program->GetAttributeSemanticName(static_cast<UInt32>(position)), String("aPosition"));
    EXPECT_EQ(program->GetAttributeSemanticIndex(static_cast<UInt32>(position)), 0);
    EXPECT_EQ(program->GetAttributeIndex(AttributeId("aTexCoord1")),
              program->GetAttributeIndex(AttributeId("aTexCoord[1]")))
        << "a predefined texture coordinate under both forms of its name";
    EXPECT_EQ(program->GetAttributeRegister(AttributeId("aTexCoord1"), P), 2) << "any stage answers";
    EXPECT_EQ(program->GetAttributeType(V, 99), AT::UNDEFINED);
    EXPECT_EQ(program->GetAttributeItem(V, 99), A::CUSTOM);
}

class Dx111InputLayoutTest : public Dx111ShaderProgramTest
{
protected:
    void SetUp() override
    {
        Dx111ShaderProgramTest::SetUp();
        program = MakeProgram(MakeVertexShader(), MakePixelShader());
        ASSERT_TRUE(program->Init());
        vertices = context.Create<Vertices>("Vertices");
    }
    VertexBuffer* AddBuffer(const std::vector<std::pair<const char*, AT>>& custom,
                            const std::vector<std::pair<A, AT>>& predefined)
    {
        auto* buffer = context.Create<VertexBuffer>("VertexBuffer");
        UInt32 offset = 0;
        for (const auto& [item, type] : predefined)
        {
            EXPECT_GE(buffer->AddPredefinedAttribute(item, type, offset), 0);
        }
        for (const auto& [name, type] : custom)
        {
            EXPECT_GE(buffer->AddCustomAttribute(String(name), type, offset), 0);
        }
        buffer->SetData(bytes.data(), 4, offset);
        buffer->SetNumberOfVertices(3);
        EXPECT_TRUE(buffer->Init());
        vertices->AddVertexBuffer(buffer);
        return buffer;
    }
    std::vector<InputElement11> LastLayoutElements() const
    {
        return D3dLayer::RecordOf11(context.mDevice->GetState().inputLayout)->elements;
    }

    ShaderProgram* program = nullptr;
    Vertices* vertices = nullptr;
    std::vector<UInt8> bytes = std::vector<UInt8>(256, 0);
};

TEST_F(Dx111InputLayoutTest, ElementsFollowTheBuffersThenTheProgramsUnsuppliedInputs)
{
    AddBuffer({}, {{A::COORD, AT::FLOAT_VECTOR_3}, {A::TEXCOORD_1, AT::FLOAT_VECTOR_2}});
    AddBuffer({{"aWeight", AT::FLOAT}, {"aColor[2]", AT::NORMALIZED_UINT8_VECTOR_4}}, {});
    ASSERT_TRUE(vertices->Init());
    ASSERT_TRUE(context.mRenderer.SetInputLayout(program, vertices));
    const std::vector<InputElement11> expected = {
        {"aPosition", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0},
        {"aTexCoord", 1, DXGI_FORMAT_R32G32_FLOAT, 0, 12},
        {"aWeight", 0, DXGI_FORMAT_R32_FLOAT, 1, 0},
        {"aColor", 2, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 4},
        // The program reads a normal that no buffer has: on the slot after the last buffer.
        {"aNormal", 0, DXGI_FORMAT_R32G32B32_FLOAT, 2, 0},
    };
    EXPECT_EQ(LastLayoutElements(), expected);

    context.mDevice->ClearCalls();
    ASSERT_TRUE(context.mRenderer.SetInputLayout(program, vertices));
    EXPECT_EQ(context.CallsNamed({"CreateInputLayout", "IASetInputLayout"}).size(), 1u)
        << "the layout of the pair is made once";
}

TEST_F(Dx111InputLayoutTest, ALayoutThatCannotBeMadeIsReportedAndAProgramWithoutSignatureRefusedSilently)
{
    AddBuffer({{"aBytes", AT::UINT8_VECTOR_3}}, {{A::COORD, AT::FLOAT_VECTOR_3}});
    ASSERT_TRUE(vertices->Init());
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(context.mRenderer.SetInputLayout(program, vertices)); });
    EXPECT_NE(printed.find("Failed to create input layout"), std::string::npos) << printed;

    auto* other = context.Create<ShaderProgram>("ShaderProgram");
    const std::string silent =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(context.mRenderer.SetInputLayout(other, vertices)); });
    EXPECT_EQ(silent, "");
}

TEST_F(Dx111InputLayoutTest, AProgramThatLetsItsShadersGoTakesItsLayoutsWithIt)
{
    AddBuffer({}, {{A::COORD, AT::FLOAT_VECTOR_3}, {A::TEXCOORD_1, AT::FLOAT_VECTOR_2}});
    ASSERT_TRUE(vertices->Init());
    ASSERT_TRUE(context.mRenderer.SetInputLayout(program, vertices));
    context.DeviceContext()->IASetInputLayout(nullptr);
    const long live = context.mDevice->LiveObjects();
    ASSERT_TRUE(program->DeInit());
    EXPECT_FALSE(context.mRenderer.SetInputLayout(program, vertices)) << "the signature is gone";
    EXPECT_EQ(context.mDevice->LiveObjects(), live - 3) << "the two shaders and the layout";
}

TEST_F(Dx111InputLayoutTest, EnableBindsEverythingOnceAndThenOnlyWhatChanged)
{
    AddBuffer({}, {{A::COORD, AT::FLOAT_VECTOR_3}, {A::TEXCOORD_1, AT::FLOAT_VECTOR_2}});
    ASSERT_TRUE(vertices->Init());
    State& state = context.GetState();
    state.Reset();
    Math::Matrix<Float> model;
    state.mCurrentModelTransform = &model;
    vertices->Enable();
    context.mDevice->ClearCalls();
    ASSERT_TRUE(program->Enable());
    const std::vector<std::string> names = {"VSSetShader",        "PSSetShader",          "IASetInputLayout",
                                            "IASetVertexBuffers", "VSSetConstantBuffers", "PSSetConstantBuffers"};
    const std::vector<std::string> first = context.CallsNamed(names);
    ASSERT_EQ(first.size(), 5u) << ::testing::PrintToString(first);
    EXPECT_EQ(first[0], "VSSetShader(" + Testing::IdText(program->GetDxVertexShader()) + ")");
    EXPECT_EQ(first[4].rfind("VSSetConstantBuffers(0, 1, ", 0), 0u) << "the model matrix in cbModel's register";

    context.mDevice->ClearCalls();
    ASSERT_TRUE(program->Enable());
    EXPECT_TRUE(context.CallsNamed(names).empty()) << "nothing changed";
    Math::Matrix<Float> other;
    state.mCurrentModelTransform = &other;
    ASSERT_TRUE(program->Enable());
    EXPECT_EQ(context.CallsNamed(names).size(), 1u) << "only the new model matrix";

    state.Reset();
    state.mCurrentModelTransform = &other;
    context.mDevice->ClearCalls();
    ASSERT_TRUE(program->Enable());
    EXPECT_EQ(context.CallsNamed({"VSSetShader"}).size(), 1u) << "a reset makes the next Enable a full bind";
}

// Between two draws of one frame the program hands over each object that changed, and only that one: the vertices
// their layout and buffer, the camera, the light and the constants set their buffers, a new viewport size and a new
// model matrix the renderer's buffers, each in the register its shader declared.
struct ChangeCase
{
    const char* what;
    std::function<void(State&)> change;
    std::vector<std::string> calls;
};

TEST_F(Dx111InputLayoutTest, AnIncrementalBindHandsOverEachChangedObjectAlone)
{
    Shader* vertex = MakeVertexShader();
    vertex->AddConstantBuffer(String("cbCamera"), 1, CB::CUSTOM);
    vertex->AddConstantBuffer(String("cbLight0"), 2, CB::CUSTOM);
    vertex->AddConstantBuffer(String("cbViewport"), 3, CB::CUSTOM);
    vertex->AddConstantBuffer(String("cbMaterial"), 4, CB::CUSTOM);
    ShaderProgram* lit = MakeProgram(vertex, MakePixelShader());
    ASSERT_TRUE(lit->Init());
    ASSERT_EQ(lit->GetNumberOfLights(), 1u);

    auto makeVertices = [&]
    {
        vertices = context.Create<Vertices>("Vertices");
        AddBuffer({}, {{A::COORD, AT::FLOAT_VECTOR_3}, {A::TEXCOORD_1, AT::FLOAT_VECTOR_2}});
        EXPECT_TRUE(vertices->Init());
        return vertices;
    };
    Vertices* const verticesSet[2] = {makeVertices(), makeVertices()};
    ICamera* const cameras[2] = {context.MakePerspectiveCamera(nullptr, 64, 64),
                                 context.MakePerspectiveCamera(nullptr, 64, 64)};
    ILight* const lights[2] = {context.MakeSpotAhead(), context.MakeSpotAhead()};
    IConstants* constantsSet[2] = {};
    for (IConstants*& constants : constantsSet)
    {
        auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
        UInt32 offset = 0;
        buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4,
                                  offset);
        buffer->SetData(bytes.data(), offset);
        buffer->SetSize(offset);
        ASSERT_TRUE(buffer->Init());
        constants = context.Create<IConstants>("Constants");
        ASSERT_GE(constants->AddPredefinedConstantBuffer(CB::MATERIAL, buffer), 0);
        ASSERT_TRUE(constants->GetObjectInterface()->Init());
    }
    for (ICamera* camera : cameras)
    {
        ASSERT_TRUE(camera->GetObjectInterface()->Init());
    }
    const Math::Matrix<Float> models[2];

    State& state = context.GetState();
    state.Reset();
    state.SetViewportSize(64, 64);
    state.mCurrentModelTransform = &models[0];
    state.mCurrentVertices = verticesSet[0];
    state.mCurrentCamera = cameras[0];
    state.mCurrentLights[0] = lights[0];
    state.mCurrentConstants = constantsSet[0];
    ASSERT_TRUE(lit->Enable());

    const std::vector<std::string> names = {"VSSetShader",        "PSSetShader",          "IASetInputLayout",
                                            "IASetVertexBuffers", "VSSetConstantBuffers", "PSSetConstantBuffers"};
    const ChangeCase cases[] = {
        {"other vertices",
         [&](State& s) { s.mCurrentVertices = verticesSet[1]; },
         {"IASetInputLayout", "IASetVertexBuffers"}},
        {"another model matrix",
         [&](State& s) { s.mCurrentModelTransform = &models[1]; },
         {"VSSetConstantBuffers(0, 1, "}},
        {"another camera", [&](State& s) { s.mCurrentCamera = cameras[1]; }, {"VSSetConstantBuffers(1, 1, "}},
        {"another light at unit 0",
         [&](State& s) { s.mCurrentLights[0] = lights[1]; },
         {"VSSetConstantBuffers(2, 1, "}},
        {"another viewport size", [&](State& s) { s.SetViewportSize(32, 64); }, {"VSSetConstantBuffers(3, 1, "}},
        {"another constants set",
         [&](State& s) { s.mCurrentConstants = constantsSet[1]; },
         {"VSSetConstantBuffers(4, 1, "}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const ChangeCase& c)
                             {
                                 c.change(state);
                                 context.mDevice->ClearCalls();
                                 ASSERT_TRUE(lit->Enable());
                                 const std::vector<std::string> calls = context.CallsNamed(names);
                                 ASSERT_EQ(calls.size(), c.calls.size()) << ::testing::PrintToString(calls);
                                 for (size_t i = 0; i < calls.size(); ++i)
                                 {
                                     EXPECT_EQ(calls[i].rfind(c.calls[i], 0), 0u) << calls[i];
                                 }
                             });
}
} // namespace
} // namespace Vesk::Video::Dx111
