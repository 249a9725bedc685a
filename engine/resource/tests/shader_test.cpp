// Hand-made SHDR files read by NativeShader through the native object factory (all three versions, sub shaders,
// damaged files), the chunk writers against the same hand-made layout, and the shader parameters of a resource
// description.
#include "engine/base/attributes.h"
#include "engine/base/enum.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/shader.h"
#include "engine/resource/tests/kind_reader.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Words = std::vector<UInt32>;
constexpr SInt32 kVersion = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);

Words Join(Words a, const Words& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bytes as little-endian words, zero-padded to a multiple of 4.
Words Packed(const std::string& bytes)
{
    Words words((bytes.size() + 3) / 4, 0);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    return words;
}

// A text with its zero, as stored for a string.
std::string Z(const std::string& text)
{
    return text + std::string(1, '\0');
}

UInt32 Size(const std::string& bytes)
{
    return static_cast<UInt32>(bytes.size());
}

// HEAD of version "1.02": vertex shader (1), GLSL_ES_120 (2), no prior language, shader data "main()".
const WordChunk kHead102 = {"HEAD", Head("1.02", Join({1, 2, 0, 24, 6}, Packed("main()")))};

// Chunks in the writers' own layout ("1.02", strings and names right after the fixed fields, padded to 4).
const std::vector<WordChunk> kLists = {
    {"CNST", Join({5, 7, 0, 0, 32, 4, 36, 2}, Packed(Z("1.5") + Z("k")))},
    {"CBUF", Join({3, 2, 0, 0, 2, 28, 9}, Packed(Z("cb") + Z("alias")))},
    {"UNIF", Join({4, 0, 4, 10, 9, 0, 8, 48, 4, 2, 52, 5}, Packed(Z("0.5") + Z("u") + Z("u2")))},
    {"UNIF", Join({5, -1u, 3, 5, 0, 0, 0, 0, 0, 1, 48, 2}, Packed(Z("v")))},
    {"UNIF", Join({6, 0, 4, 5, 0, 0, 0, 0, 0, 1, 48, 2}, Packed(Z("w")))},
    {"ATTR", Join({1, 0, 3, 6, 0, 0, 1, 36, 4}, Packed(Z("pos")))},
    {"VRYN", Join({-1u, 3, 4, 0, 0, 28, 3}, Packed(Z("uv")))},
    {"TXTR", Join(Join({2, 1, 0, 1, 0},
                       Join({FloatBits(0.5f), FloatBits(1), FloatBits(1), FloatBits(1)}, {9, 10, 11, 12, 0, 1, 2, 3})),
                  Join({1, 80, 4}, Packed(Z("tex"))))},
    {"PRFX", Join({8, 11}, Packed(Z("#version 1")))},
    {"CODE", Join({8, 6}, Packed(Z("a = b")))},
};

Data ShaderFile(const WordChunk& head, const std::vector<WordChunk>& lists)
{
    std::vector<WordChunk> all = {head};
    all.insert(all.end(), lists.begin(), lists.end());
    return WordFile("SHDR", all);
}

// A sub shader chunk holding a whole file.
WordChunk SubShader(UInt32 index, const Data& nested)
{
    const std::string bytes(reinterpret_cast<const char*>(nested.GetData()), nested.GetByteSize());
    return {"DATA", Join({index, 12, Size(bytes)}, Packed(bytes))};
}

std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

using ShaderTest = KindReadTest<Shader, IEnums::ResourceType::SHADER>;

TEST_F(ShaderTest, AVersion102FileIsReadWhole)
{
    std::vector<WordChunk> lists = kLists;
    lists.push_back({"XTRA", {1, 2}});
    const Shader* shader = Read(ShaderFile(kHead102, lists));
    ASSERT_NE(shader, nullptr) << testing::PrintToString(ErrorTexts(mResult));
    EXPECT_TRUE(mResult.IsClean());
    EXPECT_FALSE(mReleasable);
    EXPECT_EQ(shader->GetType(), IEnums::ResourceType::SHADER);
    EXPECT_EQ(shader->GetShaderType(), IEnums::ShaderType::VERTEX);
    EXPECT_EQ(shader->GetShaderLanguage(), IEnums::ShaderLanguage::GLSL_ES_120);
    EXPECT_EQ(shader->GetPriorLanguage(), IEnums::ShaderLanguage::UNDEFINED);
    ASSERT_EQ(shader->GetShaderData().GetByteSize(), 6u);
    EXPECT_EQ(std::memcmp(shader->GetShaderData().GetData(), "main()", 6), 0);
    EXPECT_GE(shader->GetShaderData().GetData(), mFile.GetData()) << "a view into the file";
    EXPECT_LT(shader->GetShaderData().GetData(), mFile.GetData() + mFile.GetByteSize());

    ASSERT_EQ(shader->GetNumberOfConstants(), 1u);
    EXPECT_EQ(shader->GetConstantType(0), IEnums::ConstantType::FLOAT);
    EXPECT_EQ(shader->GetConstantSecondValue(0), 7);
    EXPECT_EQ(Text(shader->GetConstantValue(0)), "1.5");
    EXPECT_EQ(Text(shader->GetConstantName(0)), "k");
    EXPECT_EQ(shader->GetConstantIndex(String("k")), 0);

    ASSERT_EQ(shader->GetNumberOfConstantBuffers(), 1u);
    EXPECT_EQ(shader->GetConstantBufferLocation(0), 3);
    EXPECT_EQ(shader->GetConstantBufferItem(0), IEnums::ConstantBufferItem::MODEL);
    EXPECT_EQ(Text(shader->GetConstantBufferName(0)), "cb");
    EXPECT_EQ(shader->GetNumberOfConstantBufferAliases(0), 1u);
    EXPECT_EQ(Text(shader->GetConstantBufferAlias(0, 0)), "alias");
    EXPECT_EQ(Text(shader->GetConstantBufferAlias(0, 1)), "");
    EXPECT_EQ(shader->GetConstantBufferIndex(String("alias")), 0);
    // The uniforms that name buffer 0, in list order.
    ASSERT_EQ(shader->GetNumberOfConstantBufferUniforms(0), 2u);
    EXPECT_EQ(shader->GetConstantBufferUniformIndex(0, 0), 0);
    EXPECT_EQ(shader->GetConstantBufferUniformIndex(0, 1), 2);
    EXPECT_EQ(shader->GetConstantBufferUniformIndex(0, 2), -1);

    ASSERT_EQ(shader->GetNumberOfUniforms(), 3u);
    EXPECT_EQ(shader->GetUniformLocation(0), 4);
    EXPECT_EQ(shader->GetUniformItem(0), IEnums::UniformItem::CAMERA_VIEW_MATRIX);
    EXPECT_EQ(shader->GetUniformType(0), IEnums::UniformType::FLOAT_MATRIX_3);
    EXPECT_EQ(shader->GetUniformFifthValue(0), 9);
    EXPECT_EQ(shader->GetUniformSeventhValue(0), 8);
    EXPECT_EQ(Text(shader->GetUniformValue(0)), "0.5");
    EXPECT_EQ(shader->GetUniformIndex(String("u2")), 0) << "found by an alias";
    EXPECT_EQ(shader->GetUniformIndex(String("w")), 2);
    EXPECT_EQ(shader->GetUniformConstantBufferIndex(1), -1);

    ASSERT_EQ(shader->GetNumberOfAttributes(), 1u);
    EXPECT_EQ(shader->GetAttributeItem(0), IEnums::AttributeItem::COORD);
    EXPECT_EQ(shader->GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_3);
    EXPECT_EQ(shader->GetAttributeFourthValue(0), 6);
    EXPECT_EQ(shader->GetAttributeIndex(String("pos")), 0);

    ASSERT_EQ(shader->GetNumberOfVaryings(), 1u);
    EXPECT_EQ(shader->GetVaryingLocation(0), -1);
    EXPECT_EQ(shader->GetVaryingType(0), IEnums::VaryingType::FLOAT_VECTOR_3);
    EXPECT_EQ(shader->GetVaryingThirdValue(0), 4);
    EXPECT_EQ(shader->GetVaryingIndex(String("uv")), 0);

    ASSERT_EQ(shader->GetNumberOfTextures(), 1u);
    EXPECT_EQ(shader->GetTextureUnit(0), 2);
    EXPECT_EQ(shader->GetTextureType(0), IEnums::TextureType::FLAT);
    EXPECT_EQ(shader->GetTextureFlags(0), 1u);
    EXPECT_EQ(shader->GetTextureDefaultValue(0, 0), 0.5f);
    EXPECT_EQ(shader->GetTextureSemantic(0, 3), IEnums::TextureSemantic::DIFFUSE_ALPHA);
    EXPECT_EQ(shader->GetTextureSemanticIndex(0, 2), 2);
    EXPECT_EQ(Text(shader->GetTextureName(0)), "tex");

    ASSERT_EQ(shader->GetPrefixTexts().GetCount(), 1);
    EXPECT_EQ(Text(shader->GetPrefixTexts()[0]), "#version 1");
    ASSERT_EQ(shader->GetCodeTexts().GetCount(), 1);
    EXPECT_EQ(Text(shader->GetCodeTexts()[0]), "a = b");

    // Out of range answers.
    EXPECT_EQ(shader->GetUniformItem(3), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(shader->GetUniformIndex(String("none")), -1);
    EXPECT_EQ(shader->GetTextureSemantic(0, 4), IEnums::TextureSemantic::UNKNOWN);
    EXPECT_EQ(shader->GetConstantBufferItem(1), IEnums::ConstantBufferItem::CUSTOM);
    EXPECT_EQ(shader->GetAttributeLocation(1), -1);
    EXPECT_EQ(shader->GetNumberOfSubShaders(), 0u);
    EXPECT_EQ(shader->GetSubShaderIndex(IEnums::ShaderType::VERTEX, IEnums::ShaderLanguage::GLSL_ES_120), 0);
    EXPECT_EQ(shader->GetSubShaderIndex(IEnums::ShaderType::FRAGMENT, IEnums::ShaderLanguage::GLSL_ES_120), -1);

    Data written;
    ASSERT_TRUE(mObject->CreateBinary(written));
    EXPECT_EQ(Bytes(written), Bytes(mFile));

    // The chunk writers lay the lists out as the hand-made file does.
    Util::IffData copy(Util::IffTag("SHDR"));
    ASSERT_TRUE(shader->WriteConstantChunks(copy) && shader->WriteConstantBufferChunks(copy) &&
                shader->WriteUniformChunks(copy) && shader->WriteAttributeChunks(copy) &&
                shader->WriteVaryingChunks(copy) && shader->WriteTextureChunks(copy) &&
                shader->WritePrefixChunks(copy) && shader->WriteCodeChunks(copy));
    Data rewritten;
    copy.Create(rewritten);
    const Data reference = ShaderFile(kHead102, kLists);
    // Without the HEAD chunk (8 + 32 bytes) both files hold the same chunks.
    const std::vector<UInt8> a = Bytes(rewritten);
    const std::vector<UInt8> b = Bytes(reference);
    ASSERT_EQ(a.size() + 40, b.size());
    EXPECT_TRUE(std::equal(a.begin() + 12, a.end(), b.begin() + 12 + 40));
}

TEST_F(ShaderTest, OlderVersionsKeepTheirOwnLayouts)
{
    // "1.00": language before type, no prior language; constant buffers without an item, old uniform layout.
    const Shader* shader = Read(ShaderFile(
        {"HEAD", Head("1.00", Join({265, 2, 20, 4}, Packed("code")))},
        {{"CBUF", Join({1, 1, 16, 3}, Packed(Z("cb")))},
         {"UNIF", Join({2, 7, 1, 1, 24, 2}, Packed(Z("m")))},
         {"TXTR", Join(Join({0, 2}, Join({FloatBits(1), FloatBits(1), FloatBits(1), FloatBits(0)}, {4, 4, 4, 4})),
                       Join({0, 0, 0, 0, 1, 68, 2}, Packed(Z("t"))))}}));
    ASSERT_NE(shader, nullptr) << testing::PrintToString(ErrorTexts(mResult));
    EXPECT_EQ(shader->GetShaderType(), IEnums::ShaderType::FRAGMENT);
    EXPECT_EQ(shader->GetShaderLanguage(), IEnums::ShaderLanguage::HLSL_40);
    EXPECT_EQ(shader->GetShaderData().GetByteSize(), 4u);
    EXPECT_EQ(shader->GetConstantBufferItem(0), IEnums::ConstantBufferItem::CUSTOM);
    EXPECT_EQ(Text(shader->GetConstantBufferName(0)), "cb");
    EXPECT_EQ(shader->GetUniformItem(0), IEnums::UniformItem::CAMERA_POSITION);
    EXPECT_EQ(shader->GetUniformType(0), IEnums::UniformType::SINT32);
    EXPECT_EQ(shader->GetUniformConstantBufferIndex(0), -1);
    EXPECT_EQ(shader->GetUniformIndex(String("m")), 0);
    EXPECT_EQ(shader->GetTextureType(0), IEnums::TextureType::CUBE);
    EXPECT_EQ(shader->GetTextureDefaultValue(0, 3), 0.0f);
    EXPECT_EQ(shader->GetTextureSemantic(0, 0), IEnums::TextureSemantic::AMBIENT_RED);
    EXPECT_EQ(shader->GetTextureFlags(0), 0u);
    EXPECT_EQ(Text(shader->GetTextureName(0)), "t");
}

TEST_F(ShaderTest, SubShadersAreFoundByTypeAndLanguage)
{
    const Data vertex = ShaderFile({"HEAD", Head("1.02", {1, 2, 0, 24, 0})}, {});
    const Data fragment = ShaderFile({"HEAD", Head("1.02", {2, 265, 2, 24, 0})}, {});
    const Shader* shader =
        Read(ShaderFile({"HEAD", Head("1.02", {0, 0, 0, 24, 0})}, {SubShader(0, vertex), SubShader(1, fragment)}));
    ASSERT_NE(shader, nullptr) << testing::PrintToString(ErrorTexts(mResult));
    ASSERT_EQ(shader->GetNumberOfSubShaders(), 2u);
    EXPECT_EQ(shader->GetSubShaderIndex(IEnums::ShaderType::FRAGMENT, IEnums::ShaderLanguage::HLSL_40), 1);
    EXPECT_EQ(shader->GetSubShaderIndex(IEnums::ShaderType::FRAGMENT, IEnums::ShaderLanguage::GLSL_ES_120), -1);
    const IShader* second = shader->GetSubShader(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPriorLanguage(), IEnums::ShaderLanguage::GLSL_ES_120);
    EXPECT_EQ(shader->GetSubShader(2), nullptr);
}

TEST_F(ShaderTest, DamagedFilesAreRefused)
{
    // A chain of sub shaders one deeper than the reader follows.
    Data deep = ShaderFile({"HEAD", Head("1.02", {1, 2, 0, 24, 0})}, {});
    for (UInt32 level = 0; level < NativeShader::kMaxNesting; ++level)
    {
        deep = ShaderFile({"HEAD", Head("1.02", {0, 0, 0, 24, 0})}, {SubShader(0, deep)});
    }
    struct Case
    {
        const char* what;
        Data file;
        SInt32 code;
        std::string message;
    };
    const Case cases[] = {
        {"version 1.03", ShaderFile({"HEAD", Head("1.03", {1, 2, 0, 24, 0})}, {}), kVersion,
         "Unsupported resource version."},
        {"no header", ShaderFile(kLists[0], {}), kParsingError, "Missing header chunk."},
        {"a name list with a spare byte",
         ShaderFile(kHead102, {{"CBUF", Join({3, 2, 0, 0, 2, 28, 10}, Packed(Z("cb") + Z("alias")))}}), kParsingError,
         "Corrupt constant buffer chunk in file 'r.bin', cannot get names"},
        {"a name list beyond its chunk",
         ShaderFile(kHead102, {{"ATTR", Join({1, 0, 3, 6, 0, 0, 1, 36, 400}, Packed(Z("pos")))}}), kParsingError,
         "Corrupt attribute chunk in file 'r.bin'"},
        {"an unterminated varying name", ShaderFile(kHead102, {{"VRYN", Join({0, 3, 4, 0, 0, 28, 2}, Packed("uv!!"))}}),
         kParsingError, "Corrupt varying chunk in file 'r.bin', cannot get name"},
        {"a constant value beyond its chunk",
         ShaderFile(kHead102, {{"CNST", Join({5, 7, 0, 0, 32, 90, 0, 0}, Packed("1"))}}), kParsingError,
         "Corrupt constant chunk in file 'r.bin', cannot get default value."},
        {"shader data beyond the header", ShaderFile({"HEAD", Head("1.02", {1, 2, 0, 24, 100})}, {}), kParsingError,
         "Corrupt header chunk in file 'r.bin', cannot get shader data"},
        {"a sub shader that is no shader", ShaderFile(kHead102, {{"DATA", {0, 12, 4, 7}}}), kParsingError,
         "Failed to create sub shader in file 'r.bin'"},
        {"a sub shader beyond its chunk", ShaderFile(kHead102, {{"DATA", {0, 12, 400, 7}}}), kParsingError,
         "Failed to create sub shader in file 'r.bin'"},
        {"sub shaders nested too deep", deep, kParsingError, "Failed to create sub shader in file ''"},
        {"a damaged sub shader", ShaderFile(kHead102, {SubShader(0, ShaderFile({"HEAD", Head("1.09", {})}, {}))}),
         kVersion, "Unsupported resource version."},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Result result;
                                 Bool releasable = false;
                                 IObject* object =
                                     mReader.Create(IEnums::ResourceType::SHADER, c.file, result, releasable);
                                 EXPECT_EQ(object, nullptr);
                                 EXPECT_TRUE(releasable);
                                 ASSERT_GE(result.GetNumberOfErrors(), 1u);
                                 EXPECT_EQ(result.GetErrorCode(0), c.code);
                                 EXPECT_EQ(ErrorTexts(result)[0], c.message);
                                 if (object != nullptr)
                                 {
                                     mReader.Destroy(object);
                                 }
                             });
}

TEST(NativeShader, Probe)
{
    const ProbeCase cases[] = {
        {"1.02 as SHADER", ShaderFile(kHead102, {}), IEnums::ResourceType::SHADER, true, true},
        {"1.00 as DEFAULT", ShaderFile({"HEAD", Head("1.00", {})}, {}), IEnums::ResourceType::DEFAULT, true, true},
        {"1.01 as MESH", ShaderFile({"HEAD", Head("1.01", {})}, {}), IEnums::ResourceType::MESH, false, false},
        {"1.03", ShaderFile({"HEAD", Head("1.03", {})}, {}), IEnums::ResourceType::SHADER, false, true},
        {"no header", ShaderFile(kLists[0], {}), IEnums::ResourceType::SHADER, false, false},
    };
    ExpectProbes<NativeShader>(cases);
    EXPECT_STREQ(NativeShader::GetStaticClassInfo().GetClassName().Begin(), "Vesk::Resource::NativeShader");
    EXPECT_EQ(NativeShader::GetStaticClassInfo().GetBaseClassInfo(), &Shader::GetStaticClassInfo());
}

class ShaderParametersTest : public ShaderTest
{
protected:
    Shader* Empty()
    {
        const Shader* shader = Read(ShaderFile({"HEAD", Head("1.02", {1, 2, 0, 24, 0})}, {}));
        return const_cast<Shader*>(shader);
    }
};

TEST_F(ShaderParametersTest, IndexedWordsAddressRecords)
{
    Shader* shader = Empty();
    ASSERT_NE(shader, nullptr);
    const Char* pairs[] = {"shaderType",
                           "FRAGMENT",
                           "attributeItem.2",
                           "NORMAL",
                           "attributeType.2",
                           "FLOAT_VECTOR_3",
                           "attributeItem",
                           "ignored",
                           "uniformItem.0",
                           "MODEL_MATRIX",
                           "uniformType.0",
                           "NO_SUCH_TYPE",
                           "uniformValue.0",
                           "0.25",
                           "varyingName.1",
                           "uv",
                           "constantName.4",
                           "k",
                           "textureSemantic.1",
                           "DIFFUSE_RED",
                           "textureSemantic.1.g",
                           "NORMAL_X",
                           "textureSemanticIndex.1",
                           "2",
                           "textureType.3",
                           "CUBE",
                           "defines",
                           "A,B",
                           nullptr};
    Util::Attributes attributes(pairs);
    Bool failed = false;
    EXPECT_TRUE(shader->ReadShaderTypeParameter(&attributes, failed));
    EXPECT_TRUE(shader->ReadAttributeParameters(&attributes, failed));
    EXPECT_TRUE(shader->ReadVaryingParameters(&attributes, failed));
    EXPECT_TRUE(shader->ReadConstantParameters(&attributes, failed));
    EXPECT_TRUE(shader->ReadTextureParameters(&attributes, failed));
    EXPECT_TRUE(shader->ReadDefineParameters(&attributes, failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(shader->ReadUniformParameters(&attributes, failed));
    EXPECT_TRUE(failed) << "an unknown enum name";
    shader->BuildIndices();

    EXPECT_EQ(shader->GetShaderType(), IEnums::ShaderType::FRAGMENT);
    ASSERT_EQ(shader->GetNumberOfAttributes(), 1u) << "both words of index 2 make one attribute";
    EXPECT_EQ(shader->GetAttributeItem(0), IEnums::AttributeItem::NORMAL);
    EXPECT_EQ(shader->GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_3);
    ASSERT_EQ(shader->GetNumberOfUniforms(), 1u);
    EXPECT_EQ(shader->GetUniformItem(0), IEnums::UniformItem::MODEL_MATRIX);
    EXPECT_EQ(shader->GetUniformType(0), IEnums::GetEnum<IEnums::UniformType>().GetDefaultValue())
        << "the enum's default";
    EXPECT_EQ(Text(shader->GetUniformValue(0)), "0.25");
    EXPECT_EQ(shader->GetVaryingIndex(String("uv")), 0);
    EXPECT_EQ(shader->GetConstantIndex(String("k")), 0);
    ASSERT_EQ(shader->GetNumberOfTextures(), 2u);
    EXPECT_EQ(shader->GetTextureUnit(0), 1);
    EXPECT_EQ(shader->GetTextureSemantic(0, 0), IEnums::TextureSemantic::DIFFUSE_RED);
    EXPECT_EQ(shader->GetTextureSemantic(0, 1), IEnums::TextureSemantic::NORMAL_X);
    EXPECT_EQ(shader->GetTextureSemantic(0, 3), IEnums::TextureSemantic::DIFFUSE_RED);
    EXPECT_EQ(shader->GetTextureSemanticIndex(0, 2), 2);
    EXPECT_EQ(shader->GetTextureUnit(1), 3);
    EXPECT_EQ(shader->GetTextureType(1), IEnums::TextureType::CUBE);
}

TEST_F(ShaderParametersTest, BadIndicesEndTheReading)
{
    struct Case
    {
        const char* what;
        const char* name;
        Bool (Shader::*read)(const IAttributes*, Bool&);
        UInt32 (Shader::*count)() const;
    };
    const Case cases[] = {
        {"an attribute index that is no number", "attributeItem.x", &Shader::ReadAttributeParameters,
         &Shader::GetNumberOfAttributes},
        {"texture unit 8", "textureSemantic.8", &Shader::ReadTextureParameters, &Shader::GetNumberOfTextures},
        {"an unknown channel", "textureSemantic.1.q", &Shader::ReadTextureParameters, &Shader::GetNumberOfTextures},
    };
    Shader* shader = Empty();
    ASSERT_NE(shader, nullptr);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const Char* pairs[] = {"textureSemantic.0", "NONE", c.name, "NORMAL", nullptr};
                                 Util::Attributes attributes(pairs);
                                 Bool failed = false;
                                 EXPECT_FALSE((shader->*c.read)(&attributes, failed));
                                 EXPECT_TRUE(failed);
                                 EXPECT_EQ((shader->*c.count)(), 0u);
                             });
}
} // namespace
