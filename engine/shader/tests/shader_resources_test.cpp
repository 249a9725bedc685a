// The source builder and the shader resources over the real optimiser front end: every text they hand on must be
// a shader that glslang's validator accepts, GLSL as it stands and HLSL through its HLSL front end.
#include "engine/base/attributes.h"
#include "engine/base/tools_file_interface.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/tests/test_configuration.h"
#include "engine/shader/glsl_shader.h"
#include "engine/shader/shader_builder.h"
#include "engine/shader/shader_classes.h"
#include "engine/shader/tests/shader_package.h"
#include "engine/shader/tests/shader_validation.h"
#include "engine/shader/xml_shader.h"
#include "testing/case_table.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace Vesk::Resource
{
namespace
{
using L = IEnums::ShaderLanguage;
using T = IEnums::ShaderType;
using ShaderKit::Stage;

using Testing::Std;

std::string ShaderText(const IShader& shader)
{
    const ConstData& data = shader.GetShaderData();
    return data.GetByteSize() == 0 ? std::string()
                                   : std::string(reinterpret_cast<const char*>(data.GetData()), data.GetByteSize() - 1);
}

Stage StageOf(T type)
{
    return type == T::VERTEX ? Stage::Vertex : Stage::Fragment;
}

// A textured, tinted shader with a matrix uniform, in GLSL ES 1.00, optimised on every build.
constexpr const char* kDescription = R"(<Shader>
  <Attributes>
    <Attribute item="COORD" type="FLOAT_VECTOR_3"/>
    <Attribute item="TEXCOORD_0"/>
  </Attributes>
  <ConstantBuffers>
    <ConstantBuffer item="MODEL"/>
    <ConstantBuffer name="cbTint">
      <Uniform name="uTint" type="FLOAT_VECTOR_4" precision="LOW"/>
    </ConstantBuffer>
  </ConstantBuffers>
  <Textures>
    <Texture unit="0"/>
  </Textures>
  <Varyings>
    <Varying name="vTexCoord" type="FLOAT_VECTOR_2"/>
  </Varyings>
  <FragmentPrefix><![CDATA[precision mediump float;
]]></FragmentPrefix>
  <VertexSource><![CDATA[void main()
{
    vTexCoord = aTexCoord0;
    gl_Position = uModelMatrix * vec4(aPosition, 1.0);
}
]]></VertexSource>
  <FragmentSource><![CDATA[void main()
{
    gl_FragColor = texture2D(uTexture0, vTexCoord) * uTint;
}
]]></FragmentSource>
</Shader>)";

std::unique_ptr<XmlShader> CreateXml(const std::string& xml, Result& result, const char* languages)
{
    Util::Attributes attributes;
    attributes.AddAttribute(String("shaderLanguages"), String(languages));
    Bool release = false;
    return std::unique_ptr<XmlShader>(static_cast<XmlShader*>(
        XmlShader::Create(nullptr, nullptr, IEnums::ResourceType::SHADER, &attributes, String("id"), String("s.xml"),
                          IEnums::FileCategory::DEFAULT, ConstData(xml.data(), xml.size()), release, result)));
}

TEST(ShaderResources, EveryGlslSubShaderOfADescriptionValidates)
{
    Result result;
    auto shader = CreateXml(kDescription, result, "GLSL_ES_120, GLSL_ES_300");
    ASSERT_NE(shader, nullptr) << Std(result.GetString());
    ASSERT_EQ(shader->GetNumberOfSubShaders(), 4u);
    for (UInt32 i = 0; i < shader->GetNumberOfSubShaders(); ++i)
    {
        const IShader& sub = *shader->GetSubShader(i);
        SCOPED_TRACE(std::to_string(static_cast<int>(sub.GetShaderLanguage())) + " " +
                     std::to_string(static_cast<int>(sub.GetShaderType())));
        EXPECT_EQ(ShaderTest::ValidateGlsl(ShaderText(sub), StageOf(sub.GetShaderType())), "");
        EXPECT_GE(sub.GetUniformIndex(String(sub.GetShaderType() == T::VERTEX ? "uModelMatrix" : "uTint")), 0);
    }
    const IShader* es300 = shader->GetSubShader(shader->GetSubShaderIndex(T::FRAGMENT, L::GLSL_ES_300));
    ASSERT_NE(es300, nullptr);
    EXPECT_EQ(es300->GetPriorLanguage(), L::GLSL_ES_120) << "translated from the ES 1.00 source";
    EXPECT_NE(ShaderText(*es300).find("mFragColor"), std::string::npos) << ShaderText(*es300);
}

// The builder's HLSL declarations and the printer's body are one shader: the structures, entry points and names
// of the naming contract must meet.
TEST(ShaderResources, TheBuilderWritesHlslThatValidates)
{
    struct Case
    {
        const char* what;
        L language;
        int model;
    };
    const Case cases[] = {
        {"shader model 2", L::HLSL_20, 2},
        {"shader model 3", L::HLSL_30, 3},
        {"shader model 4 level 9.3", L::HLSL_40_93, 4},
        {"shader model 4", L::HLSL_40, 4},
    };
    Util::IShaderBuilder::Context description;
    Result log;
    XmlShader::Parser parser(&description, log, false);
    ASSERT_TRUE(parser.Parse(ConstData(kDescription, std::strlen(kDescription)))) << Std(parser.GetErrorMessage());
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 for (T type : {T::VERTEX, T::FRAGMENT})
                                 {
                                     SCOPED_TRACE(static_cast<int>(type));
                                     Util::ShaderBuilder builder;
                                     ASSERT_TRUE(builder.Setup(&description));
                                     String text;
                                     ASSERT_TRUE(builder.BuildSource(type, c.language, text, false))
                                         << Std(description.result.GetString());
                                     EXPECT_EQ(ShaderTest::ValidateHlsl(Std(text), StageOf(type), c.model), "");
                                     builder.Finish();
                                 }
                             });
}

TEST(ShaderResources, GlslVersionsTranslateBothWays)
{
    Util::IShaderBuilder::Context description;
    Result log;
    const std::string xml = R"(<Shader>
  <Textures><Texture unit="1"/></Textures>
  <Varyings><Varying name="vUv" type="FLOAT_VECTOR_2"/></Varyings>
  <FragmentSource language="GLSL_ES_300"><![CDATA[precision mediump float;
void main() { mFragColor = textureLod(uTexture1, vUv, 2.0); }
]]></FragmentSource>
</Shader>)";
    XmlShader::Parser parser(&description, log, false);
    ASSERT_TRUE(parser.Parse(ConstData(xml.data(), xml.size()))) << Std(parser.GetErrorMessage());
    Util::ShaderBuilder builder;
    ASSERT_TRUE(builder.Setup(&description));
    String es100;
    ASSERT_TRUE(builder.BuildSource(T::FRAGMENT, L::GLSL_ES_120, es100, false)) << Std(description.result.GetString());
    EXPECT_EQ(ShaderTest::ValidateGlsl(Std(es100), Stage::Fragment), "");
    EXPECT_NE(Std(es100).find("gl_FragColor"), std::string::npos);
    EXPECT_EQ(Std(es100).rfind("#version 100\n#extension GL_EXT_shader_texture_lod : enable\n", 0), 0u) << Std(es100);
    String es300;
    ASSERT_TRUE(builder.BuildSource(T::FRAGMENT, L::GLSL_ES_300, es300, false)) << Std(description.result.GetString());
    EXPECT_EQ(ShaderTest::ValidateGlsl(Std(es300), Stage::Fragment), "");
}

// The hand-written GLSL of the description's fragment shader, optimised as a GLSL shader resource, has the textures,
// varyings and custom uniform of the description's sub-shader (which also declares the model buffer it lists).
TEST(ShaderResources, APackageLoadsTheDescriptionAndItsHandWrittenSourceAlike)
{
    ShaderPackage engine;
    engine.Write("package.xml", R"(<Package id="p">
  <Resource id="described" fileName="shaders/textured.xml" shaderLanguage="GLSL_ES_120"/>
  <Resource id="written" fileName="shaders/textured.glsl" shaderType="FRAGMENT" enableOptimization="true"/>
</Package>)");
    engine.Write("shaders/textured.xml", kDescription);
    engine.Write("shaders/textured.glsl", R"(#version 100
#include "precision.glsl"
uniform lowp vec4 uTint;
uniform lowp sampler2D uTexture0;
varying mediump vec2 vTexCoord;
void main()
{
    gl_FragColor = texture2D(uTexture0, vTexCoord) * uTint;
}
)");
    engine.Write("shaders/precision.glsl", "precision mediump float;");
    Result result;
    IPackage* package = engine.collection->CreatePackage(String("p"), nullptr, engine.folder.Get("p.veskres"),
                                                         IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(package, nullptr) << Std(result.GetString());
    const IShader* described = package->GetShader(String("described"));
    const IShader* written = package->GetShader(String("written"));
    ASSERT_NE(described, nullptr) << Std(result.GetString());
    ASSERT_NE(written, nullptr) << Std(result.GetString());
    EXPECT_EQ(ShaderTest::ValidateGlsl(ShaderText(*written), Stage::Fragment), "");
    EXPECT_NE(ShaderText(*written).find("uniform lowp sampler2D uTexture0;"), std::string::npos)
        << ShaderText(*written);
    const IShader* fragment = described->GetSubShader(described->GetSubShaderIndex(T::FRAGMENT, L::GLSL_ES_120));
    ASSERT_NE(fragment, nullptr);
    const auto names = [](const IShader& shader)
    {
        std::set<std::string> all{std::to_string(shader.GetUniformIndex(String("uTint")) >= 0)};
        for (UInt32 i = 0; i < shader.GetNumberOfTextures(); ++i)
        {
            all.insert("t " + Std(shader.GetTextureName(i)) + " " + std::to_string(shader.GetTextureUnit(i)));
        }
        for (UInt32 i = 0; i < shader.GetNumberOfVaryings(); ++i)
        {
            all.insert("v " + Std(shader.GetVaryingName(i)));
        }
        return all;
    };
    EXPECT_EQ(names(*fragment), names(*written));
}

// HLSL reaches the engine two ways: as a written source file and as the description's HLSL sub-shaders, whose text
// the builder writes and the HLSL resource compiles. Both load with the package and go with it.
TEST(ShaderResources, APackageLoadsAndUnloadsHlslShaders)
{
    ShaderPackage engine;
    engine.Write("package.xml", R"(<Package id="p">
  <Resource id="described" fileName="shaders/textured.xml" shaderLanguages="HLSL_30, HLSL_40"/>
  <Resource id="written" fileName="shaders/tint.hlsl" shaderType="FRAGMENT" shaderLanguage="HLSL_40"/>
  <Resource id="shadowed" fileName="shaders/shadowed.xml" shaderLanguages="HLSL_30, HLSL_40"/>
</Package>)");
    // A shadow lookup compares: shader model 4 needs the comparison sampler declared.
    engine.Write("shaders/shadowed.xml", R"(<Shader>
  <Attributes><Attribute item="COORD" type="FLOAT_VECTOR_3"/></Attributes>
  <Textures><Texture unit="1" isShadow="true"/></Textures>
  <Varyings><Varying name="vShadowCoord" type="FLOAT_VECTOR_3"/></Varyings>
  <VertexSource language="GLSL_ES_300"><![CDATA[void main()
{
    vShadowCoord = aPosition;
    gl_Position = vec4(aPosition, 1.0);
}
]]></VertexSource>
  <FragmentPrefix language="GLSL_ES_300"><![CDATA[precision mediump float;
]]></FragmentPrefix>
  <FragmentSource language="GLSL_ES_300"><![CDATA[void main() { mFragColor = vec4(texture(uTexture1, vShadowCoord)); }
]]></FragmentSource>
</Shader>)");
    engine.Write("shaders/textured.xml", kDescription);
    engine.Write("shaders/tint.hlsl", R"(#include "material.hlsl"
struct FragmentInput { float4 vPosition : SV_POSITION; };
struct MergerInput { float4 mFragColor : SV_TARGET; };
MergerInput FragmentMain(FragmentInput input)
{
    MergerInput output;
    output.mFragColor = uTint;
    return output;
}
)");
    engine.Write("shaders/material.hlsl", "cbuffer cbMaterial { float4 uTint; };");
    Result result;
    IPackage* package = engine.collection->CreatePackage(String("p"), nullptr, engine.folder.Get("p.veskres"),
                                                         IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(package, nullptr) << Std(result.GetString());
    const IShader* written = package->GetShader(String("written"));
    ASSERT_NE(written, nullptr) << Std(result.GetString());
    EXPECT_EQ(written->GetConstantBufferItem(0), IEnums::ConstantBufferItem::MATERIAL);

    const IShader* described = package->GetShader(String("described"));
    ASSERT_NE(described, nullptr) << Std(result.GetString());
    const IShader* shadowed = package->GetShader(String("shadowed"));
    ASSERT_NE(shadowed, nullptr) << Std(result.GetString());
    EXPECT_EQ(shadowed->GetNumberOfSubShaders(), 4u);
    for (L language : {L::HLSL_30, L::HLSL_40})
    {
        for (T type : {T::VERTEX, T::FRAGMENT})
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(language)) + " " + std::to_string(static_cast<int>(type)));
            const IShader* sub = described->GetSubShader(described->GetSubShaderIndex(type, language));
            ASSERT_NE(sub, nullptr);
            const ConstData& code = sub->GetShaderData();
            ASSERT_GE(code.GetByteSize(), 4u);
            EXPECT_EQ(code.GetData()[1], language == L::HLSL_30 ? 3 : 4) << "compiled code of the language's model";
            EXPECT_EQ(sub->GetNumberOfTextures(), type == T::FRAGMENT ? 1u : 0u);
        }
    }
    EXPECT_TRUE(engine.collection->DestroyPackage(package));
    EXPECT_EQ(package, nullptr);
}
} // namespace
} // namespace Vesk::Resource
