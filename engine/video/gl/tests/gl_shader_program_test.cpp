#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/video/gl/gl_camera.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_program.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using GlPlatform::EntryPoint;
using UI = IEnums::UniformItem;

// A skinned, lit, textured vertex stage and a fragment stage that samples texture unit 3, in GLSL ES 1.00.
const char* kVertexSource = R"(#version 100
attribute vec4 aPosition;
attribute vec4 aBoneIndices;
attribute vec2 aTexCoord0;
uniform mat4 uModelMatrix;
uniform vec4 uLightPosition0;
uniform mat4 uBoneMatrix[24];
uniform vec2 uViewportSize;
uniform float uTimeSeconds;
varying vec2 vTexCoord;
varying float vLight;
void main()
{
    vec4 p = uBoneMatrix[int(aBoneIndices.x)] * aPosition;
    gl_Position = uModelMatrix * p + vec4(uViewportSize * uTimeSeconds, 0.0, 0.0);
    vLight = dot(uLightPosition0, p);
    vTexCoord = aTexCoord0;
}
)";

const char* kFragmentSource = R"(#version 100
precision mediump float;
uniform sampler2D uTexture3;
uniform vec4 uTint;
varying vec2 vTexCoord;
varying float vLight;
void main()
{
    gl_FragColor = texture2D(uTexture3, vTexCoord) * vLight * uTint;
}
)";

class GlShaderProgramTest : public GlTest::GlRendererTest
{
protected:
    void TearDown() override
    {
        if (mProgram)
        {
            mProgram->DeInit();
        }
        for (auto& shader : mShaders)
        {
            if (shader)
            {
                shader->DeInit();
            }
        }
        GlTest::GlContextTest::TearDown();
    }

    // A program and its two shaders with their sources, not yet initialised: the test may declare items first.
    void MakeShaders(const char* vertex, const char* fragment)
    {
        const char* sources[2] = {vertex, fragment};
        const IEnums::ShaderType types[2] = {IEnums::ShaderType::VERTEX, IEnums::ShaderType::FRAGMENT};
        mProgram = std::make_unique<GlEs20::ShaderProgram>(&mRenderer);
        for (int i = 0; i < 2; ++i)
        {
            mShaders[i] = std::make_unique<GlEs20::Shader>(&mRenderer);
            mShaders[i]->SetShaderType(types[i]);
            mShaders[i]->SetSource(String(sources[i]));
        }
    }

    // Compiles the shaders and links the program.
    GlEs20::ShaderProgram& Link()
    {
        for (auto& shader : mShaders)
        {
            EXPECT_TRUE(shader->Init());
            EXPECT_TRUE(mProgram->AddShader(shader.get()));
        }
        EXPECT_TRUE(mProgram->Init());
        return *mProgram;
    }

    GlEs20::ShaderProgram& Build(const char* vertex, const char* fragment)
    {
        MakeShaders(vertex, fragment);
        return Link();
    }

    GLint DriverLocation(const char* name) const
    {
        return GlPlatform::glGetUniformLocation(mProgram->GetGlProgram(), name);
    }
    // The texture unit the driver holds for a sampler uniform.
    GLint SamplerUnit(const char* name) const
    {
        GLint unit = -1;
        GlPlatform::glGetUniformiv(mProgram->GetGlProgram(), DriverLocation(name), &unit);
        return unit;
    }

    std::unique_ptr<GlEs20::Shader> mShaders[2];
    std::unique_ptr<GlEs20::ShaderProgram> mProgram;
};

// Every predefined uniform of the shaders is bound at the location the driver gives its name; the unit counts
// follow from the items.
TEST_F(GlShaderProgramTest, PredefinedUniformsBindAtTheDriversLocations)
{
    GlEs20::ShaderProgram& program = Build(kVertexSource, kFragmentSource);
    ASSERT_TRUE(program.IsValid()) << program.GetErrorLog().Begin();
    EXPECT_EQ(program.GetPredefinedUniformIndex(UI::MODEL_MATRIX), DriverLocation("uModelMatrix"));
    EXPECT_EQ(program.GetPredefinedUniformIndex(UI::LIGHT_POSITION_0), DriverLocation("uLightPosition0"));
    EXPECT_EQ(program.GetPredefinedUniformIndex(UI::SAMPLER_3), DriverLocation("uTexture3"));
    for (UInt32 bone = 0; bone < 24; ++bone)
    {
        const std::string name = "uBoneMatrix[" + std::to_string(bone) + "]";
        const auto item = static_cast<UI>(static_cast<UInt32>(UI::BONE_MATRIX_0) + bone);
        EXPECT_EQ(program.GetPredefinedUniformIndex(item), DriverLocation(name.c_str())) << name;
        EXPECT_TRUE(program.HasUniform(mRenderer.GetUniformNameId(String(name.c_str())))) << name;
    }
    EXPECT_FALSE(program.HasPredefinedUniform(UI::LIGHT_POSITION_1));
    EXPECT_EQ(program.GetNumberOfLights(), 1u);
    EXPECT_EQ(program.GetNumberOfBones(), 24u);
    EXPECT_EQ(program.GetNumberOfTextureUnits(), 4u);
    // The light's array name reaches the same record; a custom uniform is known by its own name only.
    EXPECT_EQ(program.GetUniformIndex(mRenderer.GetUniformNameId(String("uLightPosition[0]"))),
              DriverLocation("uLightPosition0"));
    EXPECT_EQ(program.GetUniformIndex(mRenderer.GetUniformNameId(String("uTint"))), DriverLocation("uTint"));
    EXPECT_EQ(program.GetPredefinedAttributeIndex(IEnums::AttributeItem::COORD),
              GlPlatform::glGetAttribLocation(program.GetGlProgram(), "aPosition"));
    EXPECT_EQ(program.GetPredefinedAttributeIndex(IEnums::AttributeItem::TEXCOORD_0),
              GlPlatform::glGetAttribLocation(program.GetGlProgram(), "aTexCoord0"));
    EXPECT_EQ(program.GetAttributeIndex(mRenderer.GetAttributeNameId(String("aTexCoord[0]"))),
              GlPlatform::glGetAttribLocation(program.GetGlProgram(), "aTexCoord0"))
        << "a texture coordinate's array name reaches the same record";
    // The sampler was set to its unit after linking.
    EXPECT_EQ(SamplerUnit("uTexture3"), 3);
    EXPECT_EQ(program.GetAttributeItem(IEnums::ShaderType::FRAGMENT, 0), IEnums::AttributeItem::CUSTOM);
    EXPECT_FALSE(program.AddShader(mShaders[0].get()));
}

TEST_F(GlShaderProgramTest, SettersCheckTypeAndUploadOnlyChanges)
{
    GlEs20::ShaderProgram& program = Build(kVertexSource, kFragmentSource);
    ASSERT_TRUE(program.IsValid()) << program.GetErrorLog().Begin();
    GlPlatform::glUseProgram(program.GetGlProgram());
    const Float light[4] = {1, 2, 3, 4};
    EXPECT_FALSE(program.SetPredefinedFloatVector3Uniform(IEnums::ShaderType::ALL, UI::LIGHT_POSITION_0, 0, light));
    GlPlatform::ResetCallCounts();
    EXPECT_TRUE(program.SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, UI::LIGHT_POSITION_0, 0, light));
    EXPECT_TRUE(program.SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, UI::LIGHT_POSITION_0, 0, light));
    EXPECT_EQ(GlPlatform::GetCallCount(EntryPoint::Uniform4fv), 1u);
    Float stored[4] = {};
    GlPlatform::glGetUniformfv(program.GetGlProgram(), DriverLocation("uLightPosition0"), stored);
    EXPECT_EQ(stored[2], 3.0f);
    EXPECT_FALSE(program.SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, UI::LIGHT_POSITION_5, 0, light));
}

// The second Enable with nothing changed reaches no GL function; a reset of the state cache makes the next one
// upload the per-frame values again even though they are the same.
TEST_F(GlShaderProgramTest, EnableAppliesOnlyWhatChanged)
{
    GlEs20::ShaderProgram& program = Build(kVertexSource, kFragmentSource);
    ASSERT_TRUE(program.IsValid()) << program.GetErrorLog().Begin();
    GlEs20::State& state = mRenderer.mState;
    state.SetViewportSize(16, 16);
    Math::Matrix<Float> model;
    state.mCurrentModelTransform = &model;
    ASSERT_TRUE(program.Enable());
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(program.Enable());
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), 0u);

    state.Reset();
    state.SetViewportSize(16, 16);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(program.Enable());
    EXPECT_EQ(GlPlatform::GetCallCount(EntryPoint::UseProgram), 1u);
    // The viewport size and the time seconds are active; their records upload again although nothing changed.
    EXPECT_EQ(GlPlatform::GetCallCount(EntryPoint::Uniform2fv), 1u);
    EXPECT_EQ(GlPlatform::GetCallCount(EntryPoint::Uniform1f), 1u);
}

// A model matrix, camera, light, bone, viewport size or frame time that differs from the one the current program
// was last drawn with reaches it at the next Enable in the same frame, with no other call: the program draws item
// after item, view after view and light stage after light stage without a reset in between.
struct HandOverCase
{
    const char* what;
    std::function<void(GlEs20::State&)> change;
    const char* uniform;
    std::function<std::vector<Float>()> expected;
};

TEST_F(GlShaderProgramTest, EnableHandsOverWhatChangedSinceTheLastDraw)
{
    const char* vertex = R"(#version 100
attribute vec4 aPosition;
uniform mat4 uModelMatrix;
uniform mat4 uCameraViewProjectionMatrix;
uniform vec4 uLightPosition0;
uniform mat4 uBoneMatrix[1];
uniform vec2 uViewportSizeInverted;
uniform float uTimeFraction;
varying vec4 vColor;
void main()
{
    gl_Position = uCameraViewProjectionMatrix * uModelMatrix * uBoneMatrix[0] * aPosition;
    vColor = uLightPosition0 + vec4(uViewportSizeInverted, uTimeFraction, 0.0);
}
)";
    const char* fragment = R"(#version 100
precision mediump float;
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";
    GlEs20::ShaderProgram& program = Build(vertex, fragment);
    ASSERT_TRUE(program.IsValid()) << program.GetErrorLog().Begin();
    auto translation = [](Float x, Float y, Float z)
    {
        Math::Matrix<Float> matrix;
        matrix.Set(0, 3, x);
        matrix.Set(1, 3, y);
        matrix.Set(2, 3, z);
        return matrix;
    };
    auto values = [](const Float* first, UInt32 count) { return std::vector<Float>(first, first + count); };
    const Math::Matrix<Float> models[2] = {translation(1, 0, 0), translation(0, 2, 0)};
    GlEs20::Camera cameras[2] = {GlEs20::Camera(&mRenderer), GlEs20::Camera(&mRenderer)};
    GlEs20::Light lights[2] = {GlEs20::Light(&mRenderer), GlEs20::Light(&mRenderer)};
    GlEs20::Bone bones[2] = {GlEs20::Bone(&mRenderer), GlEs20::Bone(&mRenderer)};
    for (UInt32 i = 0; i < 2; ++i)
    {
        cameras[i].SetTransform(translation(0, 0, 5.0f + static_cast<Float>(i)));
        lights[i].SetType(IEnums::LightType::POINT);
        lights[i].SetTransform(translation(3.0f + static_cast<Float>(i), 4, 5));
        bones[i].SetTransform(translation(0, 0, 1.0f + static_cast<Float>(i)));
    }
    ASSERT_NE(values(cameras[0].GetViewProjectionMatrix().GetValues(), 16),
              values(cameras[1].GetViewProjectionMatrix().GetValues(), 16));
    ASSERT_NE(values(bones[0].GetBoneMatrix().GetValues(), 16), values(bones[1].GetBoneMatrix().GetValues(), 16));

    GlEs20::State& state = mRenderer.mState;
    state.mCurrentModelTransform = &models[0];
    state.mCurrentCamera = &cameras[0];
    state.mCurrentLights[0] = &lights[0];
    state.mCurrentBones[0] = &bones[0];
    state.SetViewportSize(64, 32);
    state.mFrameTimeFraction = 0.5f;
    ASSERT_TRUE(program.Enable());

    const HandOverCase cases[] = {
        {"another model matrix", [&](GlEs20::State& s) { s.mCurrentModelTransform = &models[1]; }, "uModelMatrix",
         [&] { return values(models[1].GetValues(), 16); }},
        {"another camera", [&](GlEs20::State& s) { s.mCurrentCamera = &cameras[1]; }, "uCameraViewProjectionMatrix",
         [&] { return values(cameras[1].GetViewProjectionMatrix().GetValues(), 16); }},
        {"another light at unit 0", [&](GlEs20::State& s) { s.mCurrentLights[0] = &lights[1]; }, "uLightPosition0",
         [&]
         {
             const Math::Vector<Float>& p = lights[1].GetPosition();
             return std::vector<Float>{p.x, p.y, p.z, p.w};
         }},
        {"another bone at unit 0", [&](GlEs20::State& s) { s.mCurrentBones[0] = &bones[1]; }, "uBoneMatrix[0]",
         [&] { return values(bones[1].GetBoneMatrix().GetValues(), 16); }},
        {"another viewport size", [&](GlEs20::State& s) { s.SetViewportSize(16, 8); }, "uViewportSizeInverted",
         [] {
             return std::vector<Float>{1.0f / 16.0f, 1.0f / 8.0f};
         }},
        {"another frame time", [&](GlEs20::State& s) { s.mFrameTimeFraction = 0.25f; }, "uTimeFraction",
         [] { return std::vector<Float>{0.25f}; }},
    };
    TestSupport::ForEachCase(cases,
                             [&](const HandOverCase& c)
                             {
                                 c.change(state);
                                 GlPlatform::ResetCallCounts();
                                 ASSERT_TRUE(program.Enable());
                                 EXPECT_EQ(GlPlatform::GetTotalCallCount(), 1u) << "one uniform upload";
                                 const std::vector<Float> expected = c.expected();
                                 std::vector<Float> stored(expected.size(), -1.0f);
                                 GlPlatform::glGetUniformfv(program.GetGlProgram(), DriverLocation(c.uniform),
                                                            stored.data());
                                 EXPECT_EQ(stored, expected);
                             });
    state.Reset();
}

// Declarations bind names of the shaders' own: a uniform declared as the model matrix, a texture declared at unit 2
// whose red channel holds light 1's shadow. Spot parameters do not count as light uniforms.
TEST_F(GlShaderProgramTest, DeclaredNamesBindAsPredefinedItems)
{
    const char* vertex = R"(#version 100
attribute vec4 aPosition;
uniform mat4 myModel;
uniform vec4 uLightPosition2;
uniform vec4 uLightSpot5;
varying vec4 vColor;
void main() { gl_Position = myModel * aPosition; vColor = uLightPosition2 + uLightSpot5; }
)";
    const char* fragment = R"(#version 100
precision mediump float;
uniform sampler2D shadowMap;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(shadowMap, vColor.xy); }
)";
    MakeShaders(vertex, fragment);
    mShaders[0]->AddUniform(String("myModel"), 0, UI::MODEL_MATRIX, IEnums::UniformType::FLOAT_MATRIX_4);
    using TS = IEnums::TextureSemantic;
    mShaders[1]->AddTexture(String("shadowMap"), 2, IEnums::TextureType::FLAT, TS::LIGHT_RED, TS::UNKNOWN, TS::UNKNOWN,
                            TS::UNKNOWN, 1, 0, 0, 0);
    ASSERT_TRUE(Link().IsValid()) << mProgram->GetErrorLog().Begin();
    EXPECT_EQ(mProgram->GetPredefinedUniformIndex(UI::MODEL_MATRIX), DriverLocation("myModel"));
    EXPECT_EQ(mProgram->GetPredefinedUniformIndex(UI::SAMPLER_2), DriverLocation("shadowMap"));
    EXPECT_EQ(mProgram->GetNumberOfLights(), 3u);
    EXPECT_EQ(mProgram->GetNumberOfTextureUnits(), 3u);
    EXPECT_EQ(mProgram->GetLightUnitIndex(1), 2);
    EXPECT_EQ(mProgram->GetLightUnitIndex(0), -1);
    EXPECT_EQ(SamplerUnit("shadowMap"), 2);
}

// A declaration whose own name is not in the source binds through its aliases, the first alias included: a
// uniform, an attribute and a texture each declared under another name with the source's name as their only alias.
TEST_F(GlShaderProgramTest, DeclarationsBindThroughTheirAliases)
{
    const char* vertex = R"(#version 100
attribute vec4 inPos;
uniform mat4 myModel;
varying vec2 vCoord;
void main() { gl_Position = myModel * inPos; vCoord = inPos.xy; }
)";
    const char* fragment = R"(#version 100
precision mediump float;
uniform sampler2D sDiffuse;
varying vec2 vCoord;
void main() { gl_FragColor = texture2D(sDiffuse, vCoord); }
)";
    MakeShaders(vertex, fragment);
    const SInt32 model =
        mShaders[0]->AddUniform(String("modelTransform"), 0, UI::MODEL_MATRIX, IEnums::UniformType::FLOAT_MATRIX_4);
    mShaders[0]->AddUniformName(static_cast<UInt32>(model), String("myModel"));
    const SInt32 position = mShaders[0]->AddAttribute(String("vertexPosition"), 0, IEnums::AttributeItem::COORD,
                                                      IEnums::AttributeType::FLOAT_VECTOR_4);
    mShaders[0]->AddAttributeName(static_cast<UInt32>(position), String("inPos"));
    using TS = IEnums::TextureSemantic;
    const SInt32 texture = mShaders[1]->AddTexture(String("diffuseMap"), 1, IEnums::TextureType::FLAT, TS::UNKNOWN,
                                                   TS::UNKNOWN, TS::UNKNOWN, TS::UNKNOWN, 0, 0, 0, 0);
    mShaders[1]->AddTextureName(static_cast<UInt32>(texture), String("sDiffuse"));
    ASSERT_TRUE(Link().IsValid()) << mProgram->GetErrorLog().Begin();
    EXPECT_EQ(mProgram->GetPredefinedUniformIndex(UI::MODEL_MATRIX), DriverLocation("myModel"));
    EXPECT_EQ(mProgram->GetPredefinedAttributeIndex(IEnums::AttributeItem::COORD),
              GlPlatform::glGetAttribLocation(mProgram->GetGlProgram(), "inPos"));
    EXPECT_EQ(mProgram->GetPredefinedUniformIndex(UI::SAMPLER_1), DriverLocation("sDiffuse"));
    EXPECT_EQ(mProgram->GetNumberOfTextureUnits(), 2u);
    EXPECT_EQ(SamplerUnit("sDiffuse"), 1);
}

// A predefined name declared with another type than the engine's stays a custom uniform of its own type: the
// engine's camera position (a 4-vector) never reaches a 3-vector under that name.
TEST_F(GlShaderProgramTest, PredefinedNameOfAnotherTypeStaysCustom)
{
    const char* vertex = R"(#version 100
attribute vec4 aPosition;
uniform vec3 uCameraPosition;
void main() { gl_Position = aPosition + vec4(uCameraPosition, 0.0); }
)";
    GlEs20::ShaderProgram& program =
        Build(vertex, "#version 100\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    ASSERT_TRUE(program.IsValid()) << program.GetErrorLog().Begin();
    EXPECT_FALSE(program.HasPredefinedUniform(UI::CAMERA_POSITION));
    const UInt32 nameId = mRenderer.GetUniformNameId(String("uCameraPosition"));
    EXPECT_EQ(program.GetUniformIndex(nameId), DriverLocation("uCameraPosition"));
    GlPlatform::glUseProgram(program.GetGlProgram());
    const Float position[4] = {1, 2, 3, 4};
    EXPECT_FALSE(program.SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, UI::CAMERA_POSITION, 0, position));
    EXPECT_FALSE(program.SetFloatVector4Uniform(IEnums::ShaderType::ALL, nameId, 0, position));
    EXPECT_TRUE(program.SetFloatVector3Uniform(IEnums::ShaderType::ALL, nameId, 0, position));
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A stage that does not compile leaves the program unlinked: no records, every setter refused.
TEST_F(GlShaderProgramTest, ProgramOfAFailedShaderHasNoUniforms)
{
    GlEs20::ShaderProgram& program = Build(kVertexSource, "void main() { gl_FragColor = missing; }");
    EXPECT_TRUE(program.IsInitialized());
    EXPECT_FALSE(program.IsValid());
    EXPECT_GT(program.GetErrorLog().GetLength(), 0);
    EXPECT_EQ(program.GetGlProgram(), 0u);
    EXPECT_FALSE(program.HasPredefinedUniform(UI::MODEL_MATRIX));
    const Float matrix[16] = {};
    EXPECT_FALSE(program.SetPredefinedFloatMatrix4Uniform(IEnums::ShaderType::ALL, UI::MODEL_MATRIX, 0, matrix));
    EXPECT_EQ(program.GetNumberOfUniforms(IEnums::ShaderType::ALL), 0u);
}
} // namespace
