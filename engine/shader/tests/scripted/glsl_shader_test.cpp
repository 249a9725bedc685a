#include "engine/shader/glsl_shader.h"
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/scripted/scripted_front_end.h"
#include "engine/shader/tests/shader_folder.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Resource
{
namespace
{
std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

std::string ShaderText(const IShader& shader)
{
    const ConstData& data = shader.GetShaderData();
    return data.GetByteSize() == 0 ? std::string()
                                   : std::string(reinterpret_cast<const char*>(data.GetData()), data.GetByteSize() - 1);
}

// Creates GLSL shaders from "shaders/main.glsl" unless told another name.
struct Folder : ShaderTest::ShaderFolder
{
    std::unique_ptr<GlslShader> Create(const std::string& source, Result& result,
                                       const ShaderTest::Attributes& attributes = {},
                                       const std::string& name = "shaders/main.glsl")
    {
        return ShaderFolder::Create<GlslShader>(source, result, attributes, name);
    }
};

TEST(GlslShader, SourceLinesCommentsAndIncludes)
{
    struct Case
    {
        const char* what;
        const char* source;
        const char* included; // shaders/common.glsl
        const char* text;     // the shader data, "" when creation fails
        const char* error;
        IEnums::ResultCode code;
    };
    const IEnums::ResultCode none = IEnums::ResultCode::NONE;
    const Case cases[] = {
        {"block and line comments go, empty lines are dropped",
         "attribute vec4 aPosition; /* one\n\ntwo */ // note\n\n\nvoid main() {}\n", "",
         "attribute vec4 aPosition;  \nvoid main() {}\n", "", none},
        {"an unterminated block comment removes the rest", "attribute vec4 aPosition;\n/* open\nvoid main() {}\n", "",
         "attribute vec4 aPosition;\n", "", none},
        {"a block opener inside a line comment opens nothing",
         "attribute vec4 aPosition; // see /* below\nvoid main() {} // */\n", "",
         "attribute vec4 aPosition; \nvoid main() {} \n", "", none},
        {"an included file is copied as it stands",
         "attribute vec4 aPosition;\n  #  include \"common.glsl\"\nvoid main() {}\n",
         "// shared\n#include \"other.glsl\"\n#pragma VESK_TEXTURE_SEMANTIC(x)",
         "attribute vec4 aPosition;\n// shared\n#include \"other.glsl\"\n#pragma VESK_TEXTURE_SEMANTIC(x)\nvoid "
         "main() {}\n",
         "", none},
        {"no blank after include", "#include\"common.glsl\"\n", "", "",
         "Malformed #include statement at line 0 in file '", IEnums::ResultCode::PARSING_ERROR},
        {"an empty include name", "attribute vec4 a;\n#include \"\"\n", "", "",
         "Malformed #include statement at line 1 in file '", IEnums::ResultCode::PARSING_ERROR},
        {"a missing include", "#include \"missing.glsl\"\n", "", "", "Failed to include file '",
         IEnums::ResultCode::FILE_ERROR},
        {"an include that climbs out of the shader's folder", "#include \"../main.glsl\"\n", "", "",
         "Failed to include file '", IEnums::ResultCode::FILE_ERROR},
        {"an absolute include", "#include \"/etc/hostname\"\n", "", "", "Failed to include file '",
         IEnums::ResultCode::FILE_ERROR},
        {"other directives stay", "#version 100\n#define X 1\nattribute float a;\n", "",
         "#version 100\n#define X 1\nattribute float a;\n", "", none},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Folder folder;
                                 folder.Write("shaders/common.glsl", c.included);
                                 Result result;
                                 auto shader = folder.Create(c.source, result);
                                 if (*c.text == '\0')
                                 {
                                     EXPECT_EQ(shader, nullptr);
                                     EXPECT_EQ(Text(result.GetErrorText(0)).rfind(c.error, 0), 0u)
                                         << Text(result.GetString());
                                     EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(c.code));
                                     return;
                                 }
                                 ASSERT_NE(shader, nullptr) << Text(result.GetString());
                                 EXPECT_EQ(ShaderText(*shader), c.text);
                             });
}

TEST(GlslShader, TexturePragmasAndTheirErrors)
{
    struct Case
    {
        const char* what;
        const char* pragma;
        const char* error; // "" when accepted
    };
    const Case cases[] = {
        {"a full pragma", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.g, DIFFUSE_GREEN, 2, 0.5)", ""},
        {"no parentheses", "#pragma VESK_TEXTURE_SEMANTIC uTexture1.g",
         "Malformed #pragma VESK_TEXTURE_SEMANTIC statement at line 1 in file '"},
        {"one parameter", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.g)",
         "Wrong number of parameters for #pragma VESK_TEXTURE_SEMANTIC at line 1 in file '"},
        {"no channel", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1, NONE)",
         "Illegal texture channel definition in #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"no unit number", "#pragma VESK_TEXTURE_SEMANTIC(uTexture.r, NONE)",
         "Illegal sampler definition in #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"unit 8", "#pragma VESK_TEXTURE_SEMANTIC(uTexture8.r, NONE)",
         "Texture unit out of range in #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"channel x", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.x, NONE)",
         "Illegal color channel in #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"semantic UNDEFINED", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.r, UNDEFINED)",
         "Failed to get texture semantic from #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"a bad index", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.r, NONE, two)",
         "Failed to get texture semantic index from #pragma VESK_TEXTURE_SEMANTIC at line 1"},
        {"a bad default", "#pragma VESK_TEXTURE_SEMANTIC(uTexture1.r, NONE, 2, half)",
         "Failed to get default value from #pragma VESK_TEXTURE_SEMANTIC at line 1"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Folder folder;
            Result result;
            auto shader = folder.Create(std::string("uniform sampler2D uTexture1;\n") + c.pragma +
                                            "\nvoid main() { gl_FragColor = texture2D(uTexture1, vec2(0.0)); }\n",
                                        result);
            if (*c.error != '\0')
            {
                EXPECT_EQ(shader, nullptr);
                EXPECT_EQ(Text(result.GetErrorText(0)).rfind(c.error, 0), 0u) << Text(result.GetString());
                EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
                return;
            }
            ASSERT_NE(shader, nullptr) << Text(result.GetString());
            EXPECT_EQ(ShaderText(*shader).find("pragma"), std::string::npos);
            ASSERT_EQ(shader->GetNumberOfTextures(), 1u);
            EXPECT_EQ(shader->GetTextureUnit(0), 1);
            EXPECT_EQ(shader->GetTextureSemantic(0, 1), IEnums::TextureSemantic::DIFFUSE_GREEN);
            EXPECT_EQ(shader->GetTextureSemanticIndex(0, 1), 2);
            EXPECT_EQ(shader->GetTextureDefaultValue(0, 1), 0.5f);
            EXPECT_EQ(shader->GetTextureSemantic(0, 0), IEnums::TextureSemantic::DONT_CARE);
            EXPECT_EQ(shader->GetTextureDefaultValue(0, 0), 1.0f);
        });
}

TEST(GlslShader, DeclarationsBecomeRecords)
{
    Folder folder;
    Result result;
    std::string printed;
    std::unique_ptr<GlslShader> shader;
    printed = TestSupport::PrintedToStderr(
        [&]
        {
            shader = folder.Create("attribute highp vec4 aPosition;\n"
                                   "attribute vec2 aTexCoord0;\n"
                                   "attribute vec3 aTangentLike;\n"
                                   "uniform mat4 uModelMatrix;\n"
                                   "uniform highp float uGain;\n"
                                   "uniform lowp highp float uTwoQualifiers;\n"
                                   "uniform dvec2 uUnknown;\n"
                                   "uniform sampler2D uTexture3;\n"
                                   "uniform samplerCubeShadow uShadow;\n"
                                   "uniform sampler2D uTexture9;\n"
                                   "uniform sampler2D uTexture;\n"
                                   "varying mediump vec2 vTexCoord;\n"
                                   "void main() { gl_Position = aPosition; }\n",
                                   result);
        });
    ASSERT_NE(shader, nullptr) << Text(result.GetString());
    EXPECT_NE(printed.find("Unknown data type 'dvec2'"), std::string::npos) << printed;
    EXPECT_EQ(shader->GetShaderType(), IEnums::ShaderType::VERTEX) << "guessed from the attributes";
    EXPECT_EQ(shader->GetShaderLanguage(), IEnums::ShaderLanguage::GLSL_ES_120);
    ASSERT_EQ(shader->GetNumberOfUniforms(), 2u);
    EXPECT_EQ(shader->GetUniformItem(0), IEnums::UniformItem::MODEL_MATRIX);
    EXPECT_EQ(shader->GetUniformType(0), IEnums::UniformType::FLOAT_MATRIX_4);
    EXPECT_EQ(shader->GetUniformItem(1), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(shader->GetUniformIndex(String("uGain")), 1);
    ASSERT_EQ(shader->GetNumberOfAttributes(), 3u);
    EXPECT_EQ(shader->GetAttributeItem(0), IEnums::AttributeItem::COORD);
    EXPECT_EQ(shader->GetAttributeItem(1), IEnums::AttributeItem::TEXCOORD_0);
    EXPECT_EQ(shader->GetAttributeItem(2), IEnums::AttributeItem::CUSTOM);
    EXPECT_EQ(shader->GetAttributeType(1), IEnums::AttributeType::FLOAT_VECTOR_2);
    ASSERT_EQ(shader->GetNumberOfVaryings(), 1u);
    EXPECT_EQ(Text(shader->GetVaryingName(0)), "vTexCoord");
    ASSERT_EQ(shader->GetNumberOfTextures(), 3u) << "uTexture9 is left out";
    EXPECT_EQ(shader->GetTextureUnit(0), 3);
    EXPECT_EQ(shader->GetTextureUnit(1), -1);
    EXPECT_EQ(shader->GetTextureType(1), IEnums::TextureType::CUBE);
    EXPECT_EQ(shader->GetTextureFlags(1), 1u);
    EXPECT_EQ(shader->GetTextureUnit(2), -1);
    EXPECT_EQ(ShaderText(*shader).find("lowp sampler"), std::string::npos) << "no optimisation, no precision";
}

TEST(GlslShader, LanguageTypeAndConstants)
{
    struct Case
    {
        const char* what;
        const char* source;
        std::vector<std::pair<const char*, const char*>> attributes;
        bool created;
        IEnums::ShaderType type;
        IEnums::ShaderLanguage language;
        const char* contains; // in the text, or in the error when not created
    };
    using L = IEnums::ShaderLanguage;
    using T = IEnums::ShaderType;
    const Case cases[] = {
        {"ES 3.00 needs its type given",
         "#version 300 es\nout vec4 c;\nvoid main() {}\n",
         {},
         false,
         T::NONE,
         L::UNDEFINED,
         "Failed to guess shader type from file '"},
        {"ES 3.00 with the type attribute",
         "#version 300 es\nout lowp vec4 mFragColor;\nvoid main() {}\n",
         {{"shaderType", "FRAGMENT"}},
         true,
         T::FRAGMENT,
         L::GLSL_ES_300,
         "out lowp vec4 mFragColor;"},
        {"a commented-out version line selects nothing",
         "// #version 300 es\nvoid main() { gl_FragColor = vec4(1.0); }\n",
         {},
         true,
         T::FRAGMENT,
         L::GLSL_ES_120,
         "void main()"},
        {"ignoreErrors keeps the text",
         "void main() {}\n",
         {{"ignoreErrors", "true"}},
         true,
         T::NONE,
         L::GLSL_ES_120,
         "void main() {}"},
        {"a constants entry sets a declared constant",
         "const highp float uScale = 1.0;\nconst float uBias;\nvoid main() { gl_FragColor = vec4(uScale); }\n",
         {{"constants", "uScale = 2.0, uBias=0.25"}},
         true,
         T::FRAGMENT,
         L::GLSL_ES_120,
         "const highp float uScale = 2.0;\nconst float uBias = 0.25;\n"},
        {"aligned declarations: blanks before the = do not hide the next constant",
         "const float uScale    = 1.0;\nconst float uBias     = 0.0;\nvoid main() { gl_FragColor = vec4(uScale); }\n",
         {{"constants", "uScale = 2.0, uBias = 0.25"}},
         true,
         T::FRAGMENT,
         L::GLSL_ES_120,
         "const float uScale = 2.0;\nconst float uBias = 0.25;\n"},
        {"a constant record sets its value",
         "const vec2 uOffset = vec2(0.0);\nvoid main() { gl_FragColor = vec4(uOffset, 0.0, 1.0); }\n",
         {{"constantName.0", "uOffset"}, {"constantValue.0", "vec2(1.0, -2.0)"}},
         true,
         T::FRAGMENT,
         L::GLSL_ES_120,
         "const vec2 uOffset = vec2(1.0, -2.0);"},
        {"a value that is not a literal is refused",
         "const float uScale = 1.0;\nvoid main() { gl_FragColor = vec4(uScale); }\n",
         {{"constants", "uScale = 1.0; discard"}},
         false,
         T::NONE,
         L::UNDEFINED,
         "Failed to fill in defines and constants for shader '"},
        {"an entry without value",
         "const float uScale = 1.0;\nvoid main() { gl_FragColor = vec4(1.0); }\n",
         {{"constants", "uScale"}},
         false,
         T::NONE,
         L::UNDEFINED,
         "Failed to fill in defines and constants for shader '"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Folder folder;
            Result result;
            std::unique_ptr<GlslShader> shader;
            TestSupport::PrintedToStderr([&] { shader = folder.Create(c.source, result, c.attributes); });
            if (!c.created)
            {
                EXPECT_EQ(shader, nullptr);
                EXPECT_NE(Text(result.GetString()).find(c.contains), std::string::npos) << Text(result.GetString());
                return;
            }
            ASSERT_NE(shader, nullptr) << Text(result.GetString());
            EXPECT_EQ(shader->GetShaderType(), c.type);
            EXPECT_EQ(shader->GetShaderLanguage(), c.language);
            EXPECT_NE(ShaderText(*shader).find(c.contains), std::string::npos) << ShaderText(*shader);
        });
}

TEST(GlslShader, OptimisationHandsTheWholeTextToTheFrontEnd)
{
    TestSupport::FrontEnd() = {};
    TestSupport::FrontEnd().replies[0].output = "uniform sampler2D uTexture0;\nvoid main() { optimised(); }\n";
    Folder folder;
    Result result;
    const std::string source = "#version 300 es\nuniform sampler2D uTexture0;\nout lowp vec4 mFragColor;\n"
                               "void main() { mFragColor = texture(uTexture0, vec2(0.5)); }\n";
    auto shader = folder.Create(source, result, {{"enableOptimization", "true"}, {"shaderType", "FRAGMENT"}});
    ASSERT_NE(shader, nullptr) << Text(result.GetString());
    ASSERT_EQ(TestSupport::FrontEnd().calls.size(), 1u);
    const auto& call = TestSupport::FrontEnd().calls[0];
    EXPECT_EQ(call.contextKind, kShaderOptContextGlslEs300);
    EXPECT_EQ(call.shaderKind, kShaderOptFragment);
    EXPECT_EQ(call.target, kShaderOptTargetKit);
    EXPECT_EQ(call.source, source);
    EXPECT_EQ(ShaderText(*shader), "uniform lowp sampler2D uTexture0;\nvoid main() { optimised(); }\n");
    EXPECT_EQ(shader->GetNumberOfTextures(), 1u);

    TestSupport::FrontEnd() = {};
    TestSupport::FrontEnd().replies[0] = {false, "", "0:1: error 100% wrong", 0, 0, 0, 0};
    Result failed;
    EXPECT_EQ(folder.Create(source, failed, {{"enableOptimization", "true"}, {"shaderType", "FRAGMENT"}}), nullptr);
    EXPECT_EQ(Text(failed.GetErrorText(0)), "0:1: error 100% wrong");
    EXPECT_EQ(TestSupport::FrontEnd().openContexts, 0);
}

TEST(GlslShader, TheNativeFormReadsBackTheSameShader)
{
    Folder folder;
    Result result;
    auto shader = folder.Create("attribute vec4 aPosition;\nuniform mat4 uModelMatrix;\nuniform sampler2D uTexture2;\n"
                                "varying vec4 vColor;\nvoid main() { gl_Position = uModelMatrix * aPosition; }\n",
                                result);
    ASSERT_NE(shader, nullptr);
    Data binary;
    ASSERT_TRUE(shader->CreateBinary(binary));
    std::unique_ptr<IObject> read = ShaderTest::ReadNativeShader(binary, result);
    ASSERT_NE(read, nullptr) << Text(result.GetString());
    const auto* native = dynamic_cast<const IShader*>(read.get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(ShaderText(*native), ShaderText(*shader));
    EXPECT_EQ(native->GetShaderType(), IEnums::ShaderType::VERTEX);
    EXPECT_EQ(native->GetShaderLanguage(), IEnums::ShaderLanguage::GLSL_ES_120);
    EXPECT_EQ(native->GetNumberOfUniforms(), 1u);
    EXPECT_EQ(native->GetNumberOfAttributes(), 1u);
    EXPECT_EQ(native->GetNumberOfVaryings(), 1u);
    ASSERT_EQ(native->GetNumberOfTextures(), 1u);
    EXPECT_EQ(native->GetTextureUnit(0), 2);
    EXPECT_EQ(Text(native->GetTextureName(0)), "uTexture2");
}

TEST(GlslShader, OnlyGlslFilesAreTaken)
{
    IEnums::ResourceType kind{};
    IEnums::FileType file{};
    Bool valid = false;
    EXPECT_TRUE(
        GlslShader::ProbeFileName(IEnums::ResourceType::DEFAULT, String("a/B.GLSL"), &kind, &file, &valid, nullptr));
    EXPECT_EQ(kind, IEnums::ResourceType::SHADER);
    EXPECT_EQ(file, IEnums::FileType::GLSL);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(
        GlslShader::ProbeFileName(IEnums::ResourceType::IMAGE, String("a.glsl"), nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        GlslShader::ProbeFileName(IEnums::ResourceType::SHADER, String("a.hlsl"), nullptr, nullptr, nullptr, nullptr));
}
} // namespace
} // namespace Vesk::Resource
