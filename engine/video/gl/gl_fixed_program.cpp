#include "engine/video/gl/gl_fixed_program.h"

#include "engine/base/error_output.h"
#include "engine/video/core/constant_buffer.h"
#include "engine/video/core/state.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_renderer_services.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_source.h"
#include "engine/video/i_constant_buffer.h"

#include <cstdio>
#include <vector>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
// The vertex main, shared by both language versions. Lighting sums every light unit (LIGHTUNITS is the branch's
// kLightUnits): a unit that the item has no light for holds a light without colour
// (FixedProgramBranch::ApplyMissingLight). A face turned away from a light (n.l <= 0) gets neither its diffuse
// light nor its highlight, and the highlight is attenuated with distance as the diffuse light is.
#define VESK_FIXED_VERTEX_MAIN                                                                                         \
    "void main()\n"                                                                                                    \
    "{\n"                                                                                                              \
    "    gl_Position = uCameraViewProjectionMatrix * (uModelMatrix * aPosition);\n"                                    \
    "#if defined(LIGHT)\n"                                                                                             \
    "    highp vec4 vertexPosition = uCameraViewMatrix * (uModelMatrix * aPosition);\n"                                \
    "    highp vec3 normal = normalize(uCameraViewMatrix * (uModelMatrix * vec4(aNormal, 0.0))).xyz;\n"                \
    "    mediump vec3 ambientLight = vec3(0.0);\n"                                                                     \
    "    mediump vec3 diffuseLight = vec3(0.0);\n"                                                                     \
    "    mediump vec3 specularLight = vec3(0.0);\n"                                                                    \
    "    for (int i = 0; i < LIGHTUNITS; ++i)\n"                                                                       \
    "    {\n"                                                                                                          \
    "        highp vec3 lightDirection;\n"                                                                             \
    "        highp float attenuation;\n"                                                                               \
    "        if (uLightPosition[i].w == 0.0)\n"                                                                        \
    "        {\n"                                                                                                      \
    "            lightDirection = -(uCameraViewMatrix * uLightDirection[i]).xyz;\n"                                    \
    "            attenuation = 1.0;\n"                                                                                 \
    "        }\n"                                                                                                      \
    "        else\n"                                                                                                   \
    "        {\n"                                                                                                      \
    "            highp vec4 lightPosition = uCameraViewMatrix * uLightPosition[i];\n"                                  \
    "            lightDirection = (lightPosition - vertexPosition).xyz;\n"                                             \
    "            highp float lightDist = length(lightDirection);\n"                                                    \
    "            lightDirection /= lightDist;\n"                                                                       \
    "            attenuation = 1.0 / (uLightAttenuation[i].x + uLightAttenuation[i].y * lightDist +\n"                 \
    "                                 uLightAttenuation[i].z * lightDist * lightDist);\n"                              \
    "        }\n"                                                                                                      \
    "        ambientLight += uLightColorAmbient[i].rgb;\n"                                                             \
    "        highp float facing = dot(normal, lightDirection);\n"                                                      \
    "        if (facing > 0.0)\n"                                                                                      \
    "        {\n"                                                                                                      \
    "            diffuseLight += uLightColorDiffuse[i].rgb * (attenuation * min(facing, 1.0));\n"                      \
    "            highp vec3 halfDirection = normalize(lightDirection + vec3(0.0, 0.0, 1.0));\n"                        \
    "            highp float light2Eye = max(dot(normal, halfDirection), 0.0);\n"                                      \
    "            highp float highlight = clamp(pow(light2Eye, uMaterialShininess), 0.0, 1.0);\n"                       \
    "            specularLight += uLightColorSpecular[i].rgb * (attenuation * highlight);\n"                           \
    "        }\n"                                                                                                      \
    "    }\n"                                                                                                          \
    "#if defined(VERTEXCOLOR) && defined(COLOR)\n"                                                                     \
    "    vColor.rgb = uMaterialColorAmbient.rgb * aColor.rgb * ambientLight +\n"                                       \
    "                 uMaterialColorDiffuse.rgb * aColor.rgb * diffuseLight + uMaterialColorEmissive.rgb +\n"          \
    "                 uMaterialColorSpecular.rgb * specularLight;\n"                                                   \
    "    vColor.a = uMaterialColorDiffuse.a * aColor.a * uLightColorDiffuse[0].a;\n"                                   \
    "#elif defined(VERTEXCOLOR)\n"                                                                                     \
    "    vColor.rgb = aColor.rgb * ambientLight + aColor.rgb * diffuseLight + specularLight;\n"                        \
    "    vColor.a = aColor.a * uLightColorDiffuse[0].a;\n"                                                             \
    "#elif defined(COLOR)\n"                                                                                           \
    "    vColor.rgb = uMaterialColorAmbient.rgb * ambientLight + uMaterialColorDiffuse.rgb * diffuseLight +\n"         \
    "                 uMaterialColorEmissive.rgb + uMaterialColorSpecular.rgb * specularLight;\n"                      \
    "    vColor.a = uMaterialColorDiffuse.a * uLightColorDiffuse[0].a;\n"                                              \
    "#else\n"                                                                                                          \
    "    vColor.rgb = ambientLight + diffuseLight + specularLight;\n"                                                  \
    "    vColor.a = uLightColorDiffuse[0].a;\n"                                                                        \
    "#endif\n"                                                                                                         \
    "#elif defined(VERTEXCOLOR)\n"                                                                                     \
    "#if defined(COLOR)\n"                                                                                             \
    "    vColor = uMaterialColorDiffuse * aColor;\n"                                                                   \
    "#else\n"                                                                                                          \
    "    vColor = aColor;\n"                                                                                           \
    "#endif\n"                                                                                                         \
    "#endif\n"                                                                                                         \
    "#if defined(TEXUNIT0)\n"                                                                                          \
    "    vTexCoord0 = aTexCoord0;\n"                                                                                   \
    "#endif\n"                                                                                                         \
    "#if defined(TEXUNIT1)\n"                                                                                          \
    "    vTexCoord1 = aTexCoord1;\n"                                                                                   \
    "#endif\n"                                                                                                         \
    "}\n"

static_assert(FixedProgram::kLightUnits == 4 && FixedProgram::kLightUnits <= Video::State::kMaxLights,
              "the sources declare LIGHTUNITS as 4");

constexpr const Char* kFixedVertexSource100 = "uniform mat4 uModelMatrix;\n"
                                              "uniform mat4 uCameraViewProjectionMatrix;\n"
                                              "attribute vec4 aPosition;\n"
                                              "#if defined(LIGHT)\n"
                                              "uniform mat4 uCameraViewMatrix;\n"
                                              "#define LIGHTUNITS 4\n"
                                              "uniform vec4 uLightPosition[LIGHTUNITS];\n"
                                              "uniform vec4 uLightDirection[LIGHTUNITS];\n"
                                              "uniform vec4 uLightAttenuation[LIGHTUNITS];\n"
                                              "uniform vec4 uLightColorAmbient[LIGHTUNITS];\n"
                                              "uniform vec4 uLightColorDiffuse[LIGHTUNITS];\n"
                                              "uniform vec4 uLightColorSpecular[LIGHTUNITS];\n"
                                              "uniform float uMaterialShininess;\n"
                                              "attribute vec3 aNormal;\n"
                                              "#endif\n"
                                              "#if defined(COLOR)\n"
                                              "uniform lowp vec4 uMaterialColorAmbient;\n"
                                              "uniform lowp vec4 uMaterialColorDiffuse;\n"
                                              "uniform lowp vec4 uMaterialColorSpecular;\n"
                                              "uniform lowp vec4 uMaterialColorEmissive;\n"
                                              "#endif\n"
                                              "#if defined(VARYINGCOLOR)\n"
                                              "varying lowp vec4 vColor;\n"
                                              "#endif\n"
                                              "#if defined(TEXUNIT0)\n"
                                              "attribute vec2 aTexCoord0;\n"
                                              "varying vec2 vTexCoord0;\n"
                                              "#endif\n"
                                              "#if defined(TEXUNIT1)\n"
                                              "attribute vec2 aTexCoord1;\n"
                                              "varying mediump vec2 vTexCoord1;\n"
                                              "#endif\n"
                                              "#if defined(VERTEXCOLOR)\n"
                                              "attribute vec4 aColor;\n"
                                              "#endif\n" VESK_FIXED_VERTEX_MAIN;

constexpr const Char* kFixedVertexSource300 = "uniform highp mat4 uModelMatrix;\n"
                                              "uniform highp mat4 uCameraViewProjectionMatrix;\n"
                                              "in highp vec4 aPosition;\n"
                                              "#if defined(LIGHT)\n"
                                              "uniform highp mat4 uCameraViewMatrix;\n"
                                              "#define LIGHTUNITS 4\n"
                                              "uniform highp vec4 uLightPosition[LIGHTUNITS];\n"
                                              "uniform highp vec4 uLightDirection[LIGHTUNITS];\n"
                                              "uniform highp vec4 uLightAttenuation[LIGHTUNITS];\n"
                                              "uniform lowp vec4 uLightColorAmbient[LIGHTUNITS];\n"
                                              "uniform lowp vec4 uLightColorDiffuse[LIGHTUNITS];\n"
                                              "uniform lowp vec4 uLightColorSpecular[LIGHTUNITS];\n"
                                              "uniform lowp float uMaterialShininess;\n"
                                              "in highp vec3 aNormal;\n"
                                              "#endif\n"
                                              "#if defined(COLOR)\n"
                                              "uniform lowp vec4 uMaterialColorAmbient;\n"
                                              "uniform lowp vec4 uMaterialColorDiffuse;\n"
                                              "uniform lowp vec4 uMaterialColorSpecular;\n"
                                              "uniform lowp vec4 uMaterialColorEmissive;\n"
                                              "#endif\n"
                                              "#if defined(VARYINGCOLOR)\n"
                                              "out lowp vec4 vColor;\n"
                                              "#endif\n"
                                              "#if defined(TEXUNIT0)\n"
                                              "in mediump vec2 aTexCoord0;\n"
                                              "out mediump vec2 vTexCoord0;\n"
                                              "#endif\n"
                                              "#if defined(TEXUNIT1)\n"
                                              "in mediump vec2 aTexCoord1;\n"
                                              "out mediump vec2 vTexCoord1;\n"
                                              "#endif\n"
                                              "#if defined(VERTEXCOLOR)\n"
                                              "in lowp vec4 aColor;\n"
                                              "#endif\n" VESK_FIXED_VERTEX_MAIN;
#undef VESK_FIXED_VERTEX_MAIN

// The fragment source in both versions: declarations, then main, with the version's words.
#define VESK_FIXED_FRAGMENT_SOURCE(In, Out, Sample, Target)                                                            \
    "#if defined(VARYINGCOLOR)\n" In " lowp vec4 vColor;\n"                                                            \
    "#elif defined(COLOR)\n"                                                                                           \
    "uniform lowp vec4 uMaterialColorDiffuse;\n"                                                                       \
    "#endif\n"                                                                                                         \
    "#if defined(TEXUNIT0)\n"                                                                                          \
    "uniform lowp sampler2D uTexture0;\n" In " mediump vec2 vTexCoord0;\n"                                             \
    "#endif\n"                                                                                                         \
    "#if defined(TEXUNIT1)\n"                                                                                          \
    "uniform lowp sampler2D uTexture1;\n" In " mediump vec2 vTexCoord1;\n"                                             \
    "#endif\n" Out "void main()\n"                                                                                     \
    "{\n"                                                                                                              \
    "#if defined(TEXUNIT0) && defined(TEXUNIT1)\n"                                                                     \
    "    lowp vec4 color = " Sample "(uTexture0, vTexCoord0) * " Sample "(uTexture1, vTexCoord1);\n"                   \
    "#elif defined(TEXUNIT0)\n"                                                                                        \
    "    lowp vec4 color = " Sample "(uTexture0, vTexCoord0);\n"                                                       \
    "#elif defined(TEXUNIT1)\n"                                                                                        \
    "    lowp vec4 color = " Sample "(uTexture1, vTexCoord1);\n"                                                       \
    "#else\n"                                                                                                          \
    "    lowp vec4 color = vec4(1.0, 1.0, 1.0, 1.0);\n"                                                                \
    "#endif\n"                                                                                                         \
    "#if defined(VARYINGCOLOR)\n"                                                                                      \
    "    color *= vColor;\n"                                                                                           \
    "#elif defined(COLOR)\n"                                                                                           \
    "    color *= uMaterialColorDiffuse;\n"                                                                            \
    "#endif\n"                                                                                                         \
    "    " Target " = color;\n"                                                                                        \
    "}\n"

constexpr const Char* kFragmentSource100 = VESK_FIXED_FRAGMENT_SOURCE("varying", "", "texture2D", "gl_FragColor");
constexpr const Char* kFragmentSource300 =
    VESK_FIXED_FRAGMENT_SOURCE("in", "out lowp vec4 mFragColor;\n", "texture", "mFragColor");
#undef VESK_FIXED_FRAGMENT_SOURCE

} // namespace

VESK_VIDEO_BACK_END_RECORD(GlEs20, FixedProgram, Program)

const FixedProgram::ClassInfo& FixedProgram::GetClassInfo() const
{
    return GetStaticClassInfo();
}

// ---- settings

// ---- textures and units

UInt32 FixedProgram::GetNumberOfTextureUnits() const
{
    if (mTextureUnitCount != 0)
    {
        return mTextureUnitCount;
    }
    return mTextureEnabled[1] ? 2 : (mTextureEnabled[0] ? 1 : 0);
}

UInt32 FixedProgram::GetNumberOfLights() const
{
    if (mLightUnitCount != 0)
    {
        return mLightUnitCount;
    }
    return mLighting ? kLightUnits : 0;
}

// ---- branches

UInt32 FixedProgram::GetBranchKey(IConstants* constants) const
{
    UInt32 key = (mTextureEnabled[0] ? kKeyTextureUnit0 : 0) | (mTextureEnabled[1] ? kKeyTextureUnit1 : 0) |
                 (mVertexColor ? kKeyVertexColor : 0);
    if (mLighting)
    {
        key |= kKeyLight;
    }
    if (!mMaterialColor || constants == nullptr)
    {
        return key;
    }
    for (UInt32 i = 0; i < constants->GetNumberOfConstantBuffers(); ++i)
    {
        IConstantBuffer* buffer = constants->GetConstantBuffer(i);
        Float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (buffer == nullptr || !ReadDiffuseMaterialColor(buffer, color))
        {
            continue;
        }
        // Lit drawing always multiplies by the material; unlit drawing skips a white colour.
        if (mLighting || color[0] != 1.0f || color[1] != 1.0f || color[2] != 1.0f || color[3] != 1.0f)
        {
            return key | kKeyColor;
        }
    }
    return key;
}

IProgram* FixedProgram::GetProgramInterface(IConstants* constants)
{
    IRendererServices* services = FindRendererServices(GetRenderer());
    if (services == nullptr)
    {
        return nullptr;
    }
    const UInt32 key = GetBranchKey(constants);
    FixedProgramBranch* branch = services->GetFixedProgramBranch(key);
    if (branch == nullptr)
    {
        branch = CreateBranch(key);
        services->SetFixedProgramBranch(key, branch);
    }
    return branch;
}

FixedProgramBranch* FixedProgram::CreateBranch(UInt32 key)
{
    String defines;
    static constexpr const Char* names[5] = {"COLOR", "VERTEXCOLOR", "LIGHT", "TEXUNIT0", "TEXUNIT1"};
    for (UInt32 bit = 0; bit < 5; ++bit)
    {
        if ((key & (1u << bit)) != 0)
        {
            defines.Append(String("#define ")).Append(String(names[bit])).Append(String("\n"));
        }
    }
    if ((key & (kKeyVertexColor | kKeyLight)) != 0)
    {
        defines.Append(String("#define VARYINGCOLOR\n"));
    }
    const UInt32 textureUnits = (key & kKeyTextureUnit1) != 0 ? 2 : ((key & kKeyTextureUnit0) != 0 ? 1 : 0);
    FixedProgramBranch* branch = NewBranch(textureUnits, (key & kKeyLight) != 0);
    branch->SetVertexSource(defines + GetVertexSource());
    branch->SetFragmentSource(defines + GetFragmentSource());
    if (!branch->Init())
    {
        branch->Destroy();
        return nullptr;
    }
    return branch;
}

FixedProgramBranch* FixedProgram::NewBranch(UInt32 textureUnits, Bool lighting)
{
    return new FixedProgramBranch(GetRenderer(), textureUnits, lighting ? kLightUnits : 0);
}

const Char* FixedProgram::GetVertexSource() const
{
    return kFixedVertexSource100;
}

const Char* FixedProgram::GetFragmentSource() const
{
    return kFragmentSource100;
}

// ---- the branch

FixedProgramBranch::FixedProgramBranch(IRenderer* renderer, UInt32 textureUnits, UInt32 lightUnits)
    : ShaderProgram(renderer)
{
    mTextureUnitCount = textureUnits;
    mLightUnitCount = lightUnits;
    mBoneUnitCount = 0;
}

void FixedProgramBranch::Destroy()
{
    delete this;
}

ILight* FixedProgramBranch::GetLightOfUnit(const Video::State& state, UInt32 unit) const
{
    return unit < state.mNumberOfEnabledLights ? state.mCurrentLights[unit] : nullptr;
}

void FixedProgramBranch::ApplyMissingLight(UInt32 unit)
{
    using UI = IEnums::UniformItem;
    const auto item = [unit](UI first) { return static_cast<UI>(static_cast<UInt32>(first) + unit); };
    const auto vertex = IEnums::ShaderType::VERTEX;
    static const Float position[4] = {0, 0, 1, 0};
    static const Float direction[4] = {0, 0, -1, 0};
    static const Float attenuation[4] = {1, 0, 0, 0};
    static const Float none[4] = {0, 0, 0, 0};
    // The diffuse alpha of unit 0 is the alpha of lit drawing: it stays 1.
    static const Float noDiffuse[4] = {0, 0, 0, 1};
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_POSITION_0), 0, position);
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_DIRECTION_0), 0, direction);
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_ATTENUATION_0), 0, attenuation);
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_COLOR_AMBIENT_0), 0, none);
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_COLOR_DIFFUSE_0), 0, noDiffuse);
    SetPredefinedFloatVector4Uniform(vertex, item(UI::LIGHT_COLOR_SPECULAR_0), 0, none);
}

Bool FixedProgramBranch::SetVertexSource(const String& source)
{
    mVertexSource = source;
    return true;
}

Bool FixedProgramBranch::SetFragmentSource(const String& source)
{
    mFragmentSource = source;
    return true;
}

void FixedProgramBranch::TranslateSources(IEnums::ShaderLanguage language, String& vertex, String& fragment) const
{
    vertex = TranslateShaderSource(IEnums::ShaderType::VERTEX, language, mVertexSource);
    fragment = TranslateShaderSource(IEnums::ShaderType::FRAGMENT, language, mFragmentSource);
}

void FixedProgramBranch::GetSources(String& vertex, String& fragment) const
{
    TranslateSources(IEnums::ShaderLanguage::GLSL_ES_120, vertex, fragment);
}

Bool FixedProgramBranch::CompileShader(GLenum type, const String& source, GLuint& name, const Char* stage)
{
    name = glCreateShader(type);
    if (CompileGlShader(name, source))
    {
        return true;
    }
    const String log = ReadInfoLog(name, false);
    std::vector<Char> message(static_cast<size_t>(log.GetLength()) + 128, 0);
    std::snprintf(message.data(), message.size(),
                  "Video::GlEs20::FixedProgramBranch::Init(): Failed compiling %s shader\n%s\n", stage, log.Begin());
    System::PrintErrorMessage(message.data());
    return false;
}

Bool FixedProgramBranch::CreateGlProgram()
{
    String vertex;
    String fragment;
    GetSources(vertex, fragment);
    if (!CompileShader(GL_VERTEX_SHADER, vertex, mVertexShaderName, "vertex") ||
        !CompileShader(GL_FRAGMENT_SHADER, fragment, mFragmentShaderName, "fragment"))
    {
        // The failed branch is destroyed and built again at the next request for its key: it keeps no shader.
        DeleteShaders();
        return false;
    }
    mGlProgram = glCreateProgram();
    glAttachShader(mGlProgram, mVertexShaderName);
    glAttachShader(mGlProgram, mFragmentShaderName);
    return true;
}

Bool FixedProgramBranch::DestroyProgramObject()
{
    ShaderProgram::DestroyProgramObject();
    DeleteShaders();
    return true;
}

void FixedProgramBranch::DeleteShaders()
{
    for (GLuint* name : {&mFragmentShaderName, &mVertexShaderName})
    {
        if (*name != 0)
        {
            glDeleteShader(*name);
            *name = 0;
        }
    }
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
VESK_VIDEO_BACK_END_RECORD(GlEs30, FixedProgram, GlEs20::FixedProgram)

const FixedProgram::ClassInfo& FixedProgram::GetClassInfo() const
{
    return GetStaticClassInfo();
}

const Char* FixedProgram::GetVertexSource() const
{
    return GlEs20::kFixedVertexSource300;
}

const Char* FixedProgram::GetFragmentSource() const
{
    return GlEs20::kFragmentSource300;
}

GlEs20::FixedProgramBranch* FixedProgram::NewBranch(UInt32 textureUnits, Bool lighting)
{
    return new FixedProgramBranch(GetRenderer(), textureUnits, lighting ? kLightUnits : 0);
}

void FixedProgramBranch::Destroy()
{
    delete this;
}

void FixedProgramBranch::GetSources(String& vertex, String& fragment) const
{
    TranslateSources(IEnums::ShaderLanguage::GLSL_ES_300, vertex, fragment);
}
} // namespace Vesk::Video::GlEs30
