#include "engine/base/attributes.h"
#include "engine/resource/shader.h"
#include "engine/shader/shader_classes.h"
#include "engine/shader/tests/scripted/scripted_front_end.h"
#include "engine/shader/tests/shader_folder.h"
#include "engine/shader/xml_shader.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/run_program.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Resource
{
namespace
{
using L = IEnums::ShaderLanguage;
using T = IEnums::ShaderType;

std::string StdText(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

std::unique_ptr<XmlShader> Create(const std::string& xml, Result& result,
                                  std::vector<std::pair<const char*, const char*>> attributes = {})
{
    Util::Attributes list;
    for (const auto& [name, value] : attributes)
    {
        list.AddAttribute(String(name), String(value));
    }
    Bool release = false;
    IObject* created = XmlShader::Create(
        nullptr, nullptr, IEnums::ResourceType::SHADER, attributes.empty() ? nullptr : &list, String("id"),
        String("s.xml"), IEnums::FileCategory::DEFAULT, ConstData(xml.data(), xml.size()), release, result);
    EXPECT_TRUE(release);
    return std::unique_ptr<XmlShader>(static_cast<XmlShader*>(created));
}

// A textured, lit-by-colour shader written by hand in GLSL ES 1.00 and the same shader as a description.
constexpr const char* kHandWrittenVertex = R"(#version 100
precision highp float;
// Attributes
attribute highp vec3 aPosition;
attribute mediump vec2 aTexCoord0;

// Uniforms from constant buffer "cbModel"
uniform highp mat4 uModelMatrix;

// Uniforms from constant buffer "cbTint"
uniform lowp vec4 uTint;

// Textures
uniform lowp sampler2D uTexture0;

// Varyings
varying mediump vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord0;
    gl_Position = uModelMatrix * vec4(aPosition, 1.0);
}
)";

constexpr const char* kHandWrittenFragment = R"(#version 100
precision mediump float;
// Uniforms from constant buffer "cbModel"
uniform highp mat4 uModelMatrix;

// Uniforms from constant buffer "cbTint"
uniform lowp vec4 uTint;

// Textures
uniform lowp sampler2D uTexture0;

// Varyings
varying mediump vec2 vTexCoord;

void main()
{
    gl_FragColor = texture2D(uTexture0, vTexCoord) * uTint;
}
)";

constexpr const char* kDescription = R"(<Shader>
  <Attributes>
    <Attribute item="COORD" type="FLOAT_VECTOR_3"/>
    <Attribute item="TEXCOORD_0" precision="MEDIUM"/>
  </Attributes>
  <ConstantBuffers>
    <ConstantBuffer name="cbModel">
      <Uniform item="MODEL_MATRIX"/>
    </ConstantBuffer>
    <ConstantBuffer name="cbTint">
      <Uniform name="uTint" type="FLOAT_VECTOR_4" precision="LOW" value="1.0, 1.0, 1.0, 1.0"/>
    </ConstantBuffer>
  </ConstantBuffers>
  <Textures>
    <Texture unit="0" semantic.r="DIFFUSE_RED" semantic.g="DIFFUSE_GREEN" semantic.b="DIFFUSE_BLUE"/>
  </Textures>
  <Varyings>
    <Varying name="vTexCoord" type="FLOAT_VECTOR_2"/>
  </Varyings>
  <VertexPrefix><![CDATA[precision highp float;
]]></VertexPrefix>
  <FragmentPrefix><![CDATA[precision mediump float;
]]></FragmentPrefix>
  <VertexSource enableOptimization="false"><![CDATA[void main()
{
    vTexCoord = aTexCoord0;
    gl_Position = uModelMatrix * vec4(aPosition, 1.0);
}
]]></VertexSource>
  <FragmentSource enableOptimization="false"><![CDATA[void main()
{
    gl_FragColor = texture2D(uTexture0, vTexCoord) * uTint;
}
]]></FragmentSource>
</Shader>)";

// glslangValidator's verdict on a GLSL ES text of a stage.
int Validate(const std::string& text, const char* stage)
{
    Testing::TemporaryFolder folder;
    const std::string path = folder.Path(std::string("shader.") + stage);
    TestSupport::WriteWholeFile(path, text);
    return TestSupport::RunProgram({"glslangValidator", path});
}

TEST(XmlShader, TheDescriptionBuildsTheSameShaderAsItsHandWrittenSource)
{
    TestSupport::FrontEnd() = {};
    Result result;
    auto shader = Create(kDescription, result);
    ASSERT_NE(shader, nullptr) << StdText(result.GetString());
    EXPECT_TRUE(TestSupport::FrontEnd().calls.empty()) << "optimisation is off in both sources";
    ASSERT_EQ(shader->GetNumberOfSubShaders(), 2u);
    const IShader* vertex = shader->GetSubShader(shader->GetSubShaderIndex(T::VERTEX, L::GLSL_ES_120));
    const IShader* fragment = shader->GetSubShader(shader->GetSubShaderIndex(T::FRAGMENT, L::GLSL_ES_120));
    ASSERT_NE(vertex, nullptr);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(StdText(vertex->GetSecondSourceText()), kHandWrittenVertex);
    EXPECT_EQ(StdText(fragment->GetSecondSourceText()), kHandWrittenFragment);
    EXPECT_EQ(StdText(vertex->GetSourceText()), kHandWrittenVertex) << "built in its own language, plain is final";
    EXPECT_EQ(Validate(StdText(vertex->GetSecondSourceText()), "vert"), 0);
    EXPECT_EQ(Validate(StdText(fragment->GetSecondSourceText()), "frag"), 0);

    // The sub-shaders found the declarations, and the described items and semantics reached them.
    EXPECT_EQ(vertex->GetShaderType(), T::VERTEX);
    EXPECT_EQ(vertex->GetAttributeItem(static_cast<UInt32>(vertex->GetAttributeIndex(String("aTexCoord0")))),
              IEnums::AttributeItem::TEXCOORD_0);
    ASSERT_EQ(fragment->GetNumberOfTextures(), 1u);
    EXPECT_EQ(fragment->GetTextureSemantic(0, 1), IEnums::TextureSemantic::DIFFUSE_GREEN);
    EXPECT_EQ(fragment->GetPriorLanguage(), L::UNDEFINED);

    // The XML shader's own tables are the description's.
    ASSERT_EQ(shader->GetNumberOfConstantBuffers(), 2u);
    EXPECT_EQ(StdText(shader->GetConstantBufferName(1)), "cbTint");
    ASSERT_EQ(shader->GetNumberOfUniforms(), 2u);
    EXPECT_EQ(shader->GetUniformItem(0), IEnums::UniformItem::MODEL_MATRIX);
    EXPECT_EQ(StdText(shader->GetUniformValue(1)), "1.0, 1.0, 1.0, 1.0");
    EXPECT_EQ(shader->GetUniformConstantBufferIndex(1), 1);
    EXPECT_EQ(shader->GetNumberOfAttributes(), 2u);
    EXPECT_EQ(shader->GetNumberOfVaryings(), 1u);
    EXPECT_EQ(StdText(shader->GetTextureName(0)), "uTexture0");
}

TEST(XmlShader, TheNativeFormHoldsEverySubShader)
{
    Result result;
    auto shader = Create(kDescription, result);
    ASSERT_NE(shader, nullptr) << StdText(result.GetString());
    Data binary;
    ASSERT_TRUE(shader->CreateBinary(binary));
    std::unique_ptr<IObject> read = ShaderTest::ReadNativeShader(binary, result);
    ASSERT_NE(read, nullptr) << StdText(result.GetString());
    const auto& native = dynamic_cast<const IShader&>(*read);
    ASSERT_EQ(native.GetNumberOfSubShaders(), 2u);
    const IShader* vertex = native.GetSubShader(native.GetSubShaderIndex(T::VERTEX, L::GLSL_ES_120));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(native.GetNumberOfUniforms(), 2u);
    EXPECT_EQ(native.GetNumberOfConstantBuffers(), 2u);
    EXPECT_EQ(StdText(native.GetTextureName(0)), "uTexture0");
}

TEST(XmlShader, SourcesAndTheirLanguages)
{
    const auto sources = [](const XmlShader::Parser&, const Util::IShaderBuilder::Context& c)
    {
        std::string text;
        for (const auto& s : c.sources)
        {
            text += std::to_string(static_cast<int>(s->shaderType)) + ":" +
                    std::to_string(static_cast<int>(s->language)) + "/" +
                    std::to_string(static_cast<int>(s->inputLanguage)) + "/" +
                    std::to_string(static_cast<int>(s->outputLanguage)) + "=";
            for (const String& piece : s->pieces)
            {
                text += "[" + StdText(piece) + "]";
            }
            text += " ";
        }
        return text;
    };
    struct Case
    {
        const char* what;
        const char* xml;
        const char* sources;
        const char* inputs;
        const char* outputs;
    };
    const Case cases[] = {
        {"a plain CDATA source is GLSL ES 1.00", "<Shader><VertexSource><![CDATA[a]]></VertexSource></Shader>",
         "1:2/0/2=[a] ", "2", "2"},
        {"two sources of one language join their pieces",
         "<Shader><VertexSource language=\"GLSL_ES_300\"><![CDATA[a]]></VertexSource>"
         "<VertexSource language=\"GLSL_ES_300\" enableOptimization=\"false\"><![CDATA[b]]></VertexSource></Shader>",
         "1:3/0/3=[a][b] ", "3", "3"},
        {"two sources without language stay two records",
         "<Shader><VertexSource><![CDATA[a]]></VertexSource><VertexSource><![CDATA[b]]></VertexSource></Shader>",
         "1:2/0/2=[a] 1:2/0/2=[b] ", "2", "2"},
        {"text outside CDATA is no source text but still gives the language",
         "<Shader><FragmentSource>loose<![CDATA[kept]]></FragmentSource></Shader>", "2:2/0/2=[kept] ", "2", "2"},
        {"the blank after an empty source element gives it the language", "<Shader><FragmentSource/>\n</Shader>",
         "2:2/0/2=[] ", "2", "2"},
        {"a reference source names its input and output",
         "<Shader languages=\"HLSL_40\"><FragmentSource language=\"GLSL_ES_300\"><![CDATA[x]]></FragmentSource>"
         "<FragmentSource inputLanguage=\"GLSL_ES_300\" outputLanguage=\"HLSL_30\"/></Shader>",
         "2:3/0/3=[x] 2:0/3/261=[] ", "3", "265 3 261"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Util::IShaderBuilder::Context description;
                                 Result log;
                                 XmlShader::Parser parser(&description, log, false);
                                 ASSERT_TRUE(parser.Parse(ConstData(c.xml, std::strlen(c.xml))))
                                     << StdText(parser.GetErrorMessage());
                                 EXPECT_EQ(sources(parser, description), c.sources);
                                 const auto list = [](const Array<L>& languages)
                                 {
                                     std::string text;
                                     for (L language : languages)
                                     {
                                         text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(language));
                                     }
                                     return text;
                                 };
                                 EXPECT_EQ(list(parser.GetInputLanguages()), c.inputs);
                                 EXPECT_EQ(list(parser.GetOutputLanguages()), c.outputs);
                             });
}

TEST(XmlShader, DescriptionErrorsEndTheCreation)
{
    struct Case
    {
        const char* what;
        const char* xml;
        std::vector<std::pair<const char*, const char*>> attributes;
        const char* error; // "" for a silent refusal
    };
    const char* vertexOnly = "<Shader><VertexSource><![CDATA[void main() { gl_Position = vec4(0.0); }]]>"
                             "</VertexSource></Shader>";
    const Case cases[] = {
        {"another root is not an XML shader", "<Package id=\"p\"/>", {}, ""},
        {"both language and inputLanguage",
         "<Shader><VertexSource language=\"GLSL_ES_120\" inputLanguage=\"GLSL_ES_300\"/></Shader>",
         {},
         "Failed, XML parse error line 1: parsing tag <VertexSource>"},
        {"an unknown enumeration name",
         "<Shader><Varyings><Varying type=\"FLOAT_VECTOR_9\"/></Varyings></Shader>",
         {},
         "Failed to get enum value for name 'FLOAT_VECTOR_9'"},
        {"a level-2 element under the wrong list",
         "<Shader><Varyings><Texture unit=\"1\"/></Varyings></Shader>",
         {},
         "Failed, XML parse error line 1: parsing tag <Texture>"},
        {"a uniform array longer than 65536 elements",
         "<Shader><ConstantBuffers><ConstantBuffer name=\"cbBig\"><Uniform name=\"uBig\" type=\"FLOAT_VECTOR_4\" "
         "arraySize=\"65537\"/></ConstantBuffer></ConstantBuffers></Shader>",
         {},
         "Failed, XML parse error line 1: parsing tag <Uniform>"},
        {"a uniform outside a constant buffer",
         "<Shader><Uniform/></Shader>",
         {},
         "Failed, XML parse error line 1: parsing tag <Uniform>"},
        {"no source at all", "<Shader/>", {}, "No input language(s) present."},
        {"an output language that is not a shader language",
         vertexOnly,
         {{"shaderLanguage", "GLSL_ES_UNKNOWN"}},
         "Illegal output language GLSL_ES_UNKNOWN."},
        {"a type that is not a stage", vertexOnly, {{"shaderType", "ALL"}}, "Illegal output type 3."},
        {"two commas in the type list",
         vertexOnly,
         {{"shaderTypes", "VERTEX,,"}},
         "Failed to get enum value for name ''"},
        {"a missing fragment source fails its combination",
         vertexOnly,
         {},
         "Language:GLSL_ES_120 Type:FRAGMENT\n  No FRAGMENT source for GLSL_ES_120.\n"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Result result;
                                 std::unique_ptr<XmlShader> shader;
                                 TestSupport::PrintedToStderr([&] { shader = Create(c.xml, result, c.attributes); });
                                 EXPECT_EQ(shader, nullptr);
                                 if (*c.error == '\0')
                                 {
                                     EXPECT_FALSE(result.HasErrors()) << StdText(result.GetString());
                                     return;
                                 }
                                 EXPECT_NE(StdText(result.GetString()).find(c.error), std::string::npos)
                                     << StdText(result.GetString());
                             });
}

TEST(XmlShader, ResourceAttributesChooseCombinationsAndConstants)
{
    const std::string xml = R"(<Shader>
  <Constants><Constant name="kGain" type="FLOAT" value="1.0"/></Constants>
  <VertexSource enableOptimization="false"><![CDATA[void main() { gl_Position = vec4(kGain); }
]]></VertexSource>
  <FragmentSource enableOptimization="false"><![CDATA[void main() { gl_FragColor = vec4(kGain); }
]]></FragmentSource>
</Shader>)";
    Result result;
    auto shader = Create(xml, result, {{"shaderTypes", "VERTEX, FRAGMENT"}, {"constant.kGain", "2.5"}});
    ASSERT_NE(shader, nullptr) << StdText(result.GetString());
    ASSERT_EQ(shader->GetNumberOfSubShaders(), 2u);
    EXPECT_NE(StdText(shader->GetSubShader(1u)->GetSecondSourceText()).find("const mediump float kGain = float(2.5);"),
              std::string::npos);
    Util::Attributes parameters;
    ASSERT_TRUE(shader->GetParameters(&parameters));
    String reported;
    Result ignored;
    const SInt32 index = parameters.GetAttributeIndex("constant.kGain");
    ASSERT_GE(index, 0);
    ASSERT_TRUE(parameters.GetValueByIndex(static_cast<UInt32>(index), nullptr, reported, ignored));
    EXPECT_EQ(StdText(reported), "1.0") << "the description's value is reported";

    Result refused;
    EXPECT_EQ(Create(xml, refused, {{"constant.kGain", "1.0); discard; float(0"}}), nullptr);
    EXPECT_NE(StdText(refused.GetString()).find("Invalid value '1.0); discard; float(0' for constant 'kGain'."),
              std::string::npos)
        << StdText(refused.GetString());

    Result vertexOnly;
    auto one = Create(xml, vertexOnly, {{"shaderType", "VERTEX"}});
    ASSERT_NE(one, nullptr) << StdText(vertexOnly.GetString());
    EXPECT_EQ(one->GetNumberOfSubShaders(), 1u);
}

TEST(XmlShader, IgnoreErrorsKeepsWhatCouldBeMade)
{
    const std::string xml = "<Shader><VertexSource enableOptimization=\"false\"><![CDATA[void main() { gl_Position "
                            "= vec4(0.0); }]]></VertexSource></Shader>";
    Result result;
    std::unique_ptr<XmlShader> shader;
    TestSupport::PrintedToStderr([&] { shader = Create(xml, result, {{"ignoreErrors", "true"}}); });
    ASSERT_NE(shader, nullptr) << StdText(result.GetString());
    EXPECT_EQ(shader->GetNumberOfSubShaders(), 1u) << "the fragment combination has no source";
    EXPECT_FALSE(result.HasErrors());
    EXPECT_TRUE(result.HasInfos());

    Result none;
    std::unique_ptr<XmlShader> empty;
    TestSupport::PrintedToStderr(
        [&] {
            empty = Create(xml, none, {{"ignoreErrors", "true"}, {"shaderType", "FRAGMENT"}});
        });
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetNumberOfSubShaders(), 0u);
    Data binary;
    EXPECT_TRUE(empty->CreateBinary(binary));
    EXPECT_EQ(binary.GetByteSize(), 0u);
}

TEST(XmlShader, TheProbeKnowsItsDescriptions)
{
    IEnums::ResourceType kind{};
    IEnums::FileType file{};
    Bool valid = false;
    Bool supported = false;
    const std::string good = "<Shader><Textures><Texture unit=\"2\" semantic.r=\"NONE\"/></Textures></Shader>";
    EXPECT_TRUE(XmlShader::ProbeData(ConstData(good.data(), good.size()), IEnums::ResourceType::DEFAULT, String("s"),
                                     &kind, &file, &valid, &supported));
    EXPECT_EQ(kind, IEnums::ResourceType::SHADER);
    EXPECT_EQ(file, IEnums::FileType::XML);
    EXPECT_TRUE(valid && supported);
    const std::string other = "<Atlas/>";
    EXPECT_FALSE(XmlShader::ProbeData(ConstData(other.data(), other.size()), IEnums::ResourceType::DEFAULT, String("s"),
                                      nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(XmlShader::ProbeData(ConstData(good.data(), good.size()), IEnums::ResourceType::IMAGE, String("s"),
                                      nullptr, nullptr, nullptr, nullptr));
}
} // namespace
} // namespace Vesk::Resource
