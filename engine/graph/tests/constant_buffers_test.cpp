// Uniforms, vertex attributes and the constant-buffer parameter family: packed uniform offsets and block sizes, the
// text forms of values and of the "uniforms" declarations, the combination of a parameter with its parent, and the
// path of a changed value from the logic pass to the group's block and its video constant buffer.
#include "engine/graph/attribute.h"
#include "engine/graph/generic_parameters.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/uniform.h"

#include <cstring>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::UniformType;

TEST(UniformContainerTest, UniformsArePackedWithoutGaps)
{
    GenericParameterGroup group(nullptr);
    SInt32 offset = -1;
    EXPECT_EQ(group.AddCustomUniform(String("color"), UniformType::FLOAT_VECTOR_4, offset), 0);
    EXPECT_EQ(offset, 0);
    offset = -1;
    EXPECT_EQ(group.AddCustomUniform(String("color"), UniformType::FLOAT_VECTOR_4, offset), 0) << "the same uniform";
    EXPECT_EQ(offset, -1) << "the offset of an existing uniform is left alone";
    EXPECT_EQ(group.GetByteSize(), 16);
    EXPECT_EQ(group.AddCustomUniform(String("color"), UniformType::FLOAT_VECTOR_3, offset), -1) << "another type";
    EXPECT_EQ(group.AddCustomUniform(String("map"), UniformType::SAMPLER_FLAT, offset), -1) << "no sampler uniforms";
    EXPECT_EQ(group.GetByteSize(), 16);
    EXPECT_EQ(group.AddPredefinedUniform(IEnums::UniformItem::VIEWPORT_SIZE, UniformType::FLOAT_VECTOR_2, offset), 1);
    EXPECT_EQ(group.FindUniform(IEnums::UniformItem::VIEWPORT_SIZE), 1);
    EXPECT_EQ(group.FindUniform(String("")), -1) << "a predefined uniform is not found by name";
    EXPECT_EQ(group.GetUniformItem(0), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(group.GetUniformItem(7), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(group.GetUniformType(7), UniformType::UNDEFINED);
    EXPECT_EQ(group.GetFloatVector3Uniform(0), nullptr) << "a vector of four is not a vector of three";
    EXPECT_NE(group.GetFloatVector4Uniform(0), nullptr);

    GenericParameterGroup packed(nullptr);
    const UniformType types[] = {UniformType::FLOAT, UniformType::FLOAT_MATRIX_3, UniformType::SINT32_VECTOR_2};
    const SInt32 offsets[] = {0, 4, 40};
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "u" + std::to_string(i);
        EXPECT_EQ(packed.AddCustomUniform(String(name.c_str()), types[i], offset), i);
        EXPECT_EQ(offset, offsets[i]);
    }
    EXPECT_EQ(packed.GetByteSize(), 48);
}

TEST(UniformContainerTest, ValuesFromTextAndEqualValuesLeaveTheContainerUnmarked)
{
    GenericParameterGroup group(nullptr);
    SInt32 offset = 0;
    group.AddCustomUniform(String("v"), UniformType::FLOAT_VECTOR_3, offset);
    group.AddCustomUniform(String("i"), UniformType::SINT32, offset);
    auto* vector = dynamic_cast<Uniform*>(group.GetUniform(0));
    ASSERT_NE(vector, nullptr);
    EXPECT_FALSE(vector->ParseValue(String("1, 2")));
    EXPECT_TRUE(vector->ParseValue(String("1, 2, 3")));
    EXPECT_TRUE(vector->ParseValue(String("4, 5, 6, 7"))) << "items after the third are ignored";
    const Float* values = group.GetFloatVector3Uniform(0)->GetValues();
    EXPECT_EQ(values[0], 4.0f);
    EXPECT_EQ(values[2], 6.0f);
    EXPECT_TRUE(dynamic_cast<Uniform*>(group.GetUniform(1))->ParseValue(String("12.")));
    EXPECT_EQ(group.GetSInt32Uniform(1)->GetValue(), 12);

    const UInt32 before = group.GetChangeFlags();
    const Float same[] = {4.0f, 5.0f, 6.0f};
    group.GetFloatVector3Uniform(0)->SetValue(same);
    group.GetSInt32Uniform(1)->SetValue(12);
    EXPECT_EQ(group.GetChangeFlags(), before);
}

// A geometry's vertex data as its attributes see it.
class Vertices : public IVertexBufferView
{
public:
    void* GetVertexData() override { return mData; }
    UInt32 GetVertexStride() const override { return 16; }
    UInt8 mData[64] = {};
};

TEST(VertexAttributeTest, AttributesAddressTheirComponentsInTheInterleavedData)
{
    Vertices vertices;
    std::unique_ptr<Attribute> position(
        CreateCustomAttribute(&vertices, 0, String("position"), IEnums::AttributeType::FLOAT_VECTOR_3, 0));
    std::unique_ptr<Attribute> color(
        CreateCustomAttribute(&vertices, 1, String("color"), IEnums::AttributeType::NORMALIZED_UINT8_VECTOR_4, 12));
    std::unique_ptr<Attribute> normal(CreatePredefinedAttribute(&vertices, 2, IEnums::AttributeItem::NORMAL,
                                                                IEnums::AttributeType::FLOAT_VECTOR_3, 0));
    ASSERT_TRUE(position && color && normal);
    EXPECT_EQ(CreateCustomAttribute(&vertices, 3, String("x"), IEnums::AttributeType::UNDEFINED, 0), nullptr);
    EXPECT_FALSE(position->IsNormalized());
    EXPECT_TRUE(color->IsNormalized());
    EXPECT_EQ(static_cast<const UInt8*>(color->GetData(2)) - vertices.mData, 44);
    auto* colors = dynamic_cast<IUInt8Vector4Attribute*>(color.get());
    ASSERT_NE(colors, nullptr) << "normalised types share the plain type's interface";
    colors->GetValues(2)[3] = 200;
    EXPECT_EQ(vertices.mData[47], 200);
    auto* positions = dynamic_cast<IFloatVector3Attribute*>(position.get());
    ASSERT_NE(positions, nullptr);
    positions->GetValues(1)[0] = 1.5f;
    Float stored = 0.0f;
    std::memcpy(&stored, vertices.mData + 16, sizeof(stored));
    EXPECT_EQ(stored, 1.5f);
    EXPECT_EQ(normal->GetType(), 3);
    EXPECT_EQ(normal->GetItem(), 1);
    EXPECT_EQ(normal->GetName().GetLength(), 0);
    EXPECT_EQ(position->GetItem(), static_cast<SInt32>(IEnums::AttributeItem::CUSTOM));
}

TEST(VertexAttributeTest, WithoutVertexDataThereIsNoAddress)
{
    struct NoVertices : IVertexBufferView
    {
        void* GetVertexData() override { return nullptr; }
        UInt32 GetVertexStride() const override { return 16; }
    } vertices;
    std::unique_ptr<Attribute> color(
        CreateCustomAttribute(&vertices, 0, String("color"), IEnums::AttributeType::NORMALIZED_UINT8_VECTOR_4, 12));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->GetData(3), nullptr);
    EXPECT_EQ(dynamic_cast<IUInt8Vector4Attribute*>(color.get())->GetValues(3), nullptr);
}

// The parameter nodes run on the null back end's renderer core; the tests that check what reaches the video
// constant buffer item by item and upload by upload watch a recording renderer.
using ConstantBuffersTest = NullVideoGraphTest<>;
using RecordedConstantBuffersTest = RecordedGraphTest<>;

TEST_F(ConstantBuffersTest, UniformDeclarationsAreParsedPieceByPiece)
{
    struct Case
    {
        const char* what;
        const char* uniforms;
        std::string message;
    };
    const Case cases[] = {
        {"a type word run into the name", "vec4color", "Failed parsing uniform #0 ('vec4color')"},
        {"an unknown type word", "float a; colour b", "Failed parsing type 'colour' for uniform #1 ('colour b')"},
        {"a '(' without ')'", "vec2 a(1, 2", "Mismatched parentheses for uniform #0 ('vec2 a(1, 2')"},
        {"text after the last ')'", "vec2 a(1, 2) x", "Illegal trailing characters for uniform #0 ('vec2 a(1, 2) x')"},
        {"'(' right after the type", "vec2 (1, 2)", "Empty name for uniform #0 ('vec2 (1, 2)')"},
        {"too few numbers", "vec3 a(1, 2)", "Failed to set value for uniform #0 ('vec3 a(1, 2)')"},
        {"a piece of blanks counts", "float a;  ; int a", "Failed to add uniform #2 ('int a')"},
        {"two ';' in a row do not count", "float a;; int a", "Failed to add uniform #1 ('int a')"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("GenericParameterGroup", {"id", "group", "uniforms", c.uniforms})));
        EXPECT_TRUE(scene.AttachFailsFirstWith(c.message));
    }
}

TEST_F(RecordedConstantBuffersTest, DeclaredUniformsReachTheVideoConstantBuffer)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("GenericParameterGroup", {"id", "group", "uniforms", "vec4 tint(0.5, 0.25, 1, 1); FLOAT strength"})));
    ASSERT_TRUE(scene.Attach());
    auto* group = scene.Get<GenericParameterGroup>("group");
    EXPECT_EQ(group->GetUniformByteOffset(1), 16);
    EXPECT_EQ(group->GetByteSize(), 20);
    EXPECT_EQ(group->GetFloatVector4Uniform(0)->GetValues()[1], 0.25f) << "the value before the first upload";
    auto* buffer = mRenderer.Last<RecordedConstantBuffer>();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->mData, group->GetData());
    EXPECT_EQ(buffer->mSize, 20u);
    ASSERT_EQ(buffer->mItems.size(), 2u);
    EXPECT_EQ(buffer->mItems[1].mName, "strength");
    EXPECT_EQ(buffer->mItems[1].mOffset, 16u);
    EXPECT_TRUE(buffer->mInitialized);
}

TEST_F(ConstantBuffersTest, AParameterCombinesItsValueWithItsParents)
{
    struct Case
    {
        const char* what;
        const char* operation;
        std::vector<Float> expected;
    };
    const Case cases[] = {
        {"subtract", "SUBTRACT", {9, 18, 27}},
        {"subtract reverse", "SUBTRACT_REVERSE", {-9, -18, -27}},
        {"divide", "DIVIDE", {10, 10, 10}},
        {"copy", "COPY", {10, 20, 30}},
        {"add", "ADD", {11, 22, 33}},
        {"map leaves the result as it was", "MAP", {0, 0, 0}},
        {"a name the table lacks", "BLEND", {0, 0, 0}},
    };
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe(
            "Namespace", {"id", "scene"},
            Describe("GenericParameter", {"id", "parent", "name", "p", "type", "FLOAT_VECTOR_3", "value", "10,20,30"}),
            Describe("GenericParameter", {"id", "child", "name", "c", "type", "FLOAT_VECTOR_3", "value", "1,2,3",
                                          "parentParameterId", "parent", "operation", c.operation}))));
        ASSERT_TRUE(scene.Attach());
        ASSERT_TRUE(mEnvironment.RunFrame());
        auto* child = scene.Get<ConstantBufferParameter>("child");
        for (UInt32 i = 0; i < 3; ++i)
        {
            EXPECT_EQ(child->GetResultFloatComponent(i), c.expected[i]);
        }
        EXPECT_EQ(child->GetFloatComponent(1), 2.0f) << "the own value stays";
    }
}

TEST_F(ConstantBuffersTest, IntegerParametersTruncateAndSurviveADivisionByZero)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("GenericParameter", {"id", "parent", "name", "p", "type", "SINT32_VECTOR_2", "value", "7, 9"}),
        Describe("GenericParameter", {"id", "child", "name", "c", "type", "SINT32_VECTOR_2", "value", "2, 0",
                                      "parentParameterId", "parent", "operation", "DIVIDE"}))));
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* child = scene.Get<ConstantBufferParameter>("child");
    EXPECT_EQ(child->GetResultSInt32Component(0), 3);
    EXPECT_EQ(child->GetResultSInt32Component(1), 0) << "no result for a zero divisor";
    EXPECT_TRUE(child->SetFloatComponent(-2.7f, 0));
    EXPECT_EQ(child->GetSInt32Component(0), -2) << "truncated toward zero";
    EXPECT_FALSE(child->SetFloatComponent(1.0f, 2)) << "beyond the count";
    EXPECT_EQ(child->GetFloatComponent(2), 0.0f);
}

TEST_F(ConstantBuffersTest, AParentOfAnotherTypeCombinesAsNoParent)
{
    // The parent holds one float; reading sixteen from it would run past its values.
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("GenericParameter", {"id", "parent", "name", "p", "type", "FLOAT", "value", "10"}),
                 Describe("GenericParameter", {"id", "child", "name", "c", "type", "FLOAT_MATRIX_4", "value",
                                               "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "parentParameterId", "parent",
                                               "operation", "ADD"}))));
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* child = scene.Get<ConstantBufferParameter>("child");
    EXPECT_EQ(child->GetResultFloatComponent(0), 1.0f) << "the own value, not 1 + 10";
    EXPECT_EQ(child->GetResultFloatComponent(15), 16.0f);
}

TEST_F(ConstantBuffersTest, AParameterNeedsAType)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("GenericParameter", {"id", "p", "name", "speed"})));
    EXPECT_TRUE(scene.AttachFailsFirstWith("No type specified for parameter 'speed'."));
}

// A group taken down and set up again (the host re-initialises it) has a new video buffer: the parameters node's
// constants hold that one from the next frame on, not the destroyed one.
TEST_F(RecordedConstantBuffersTest, AGroupSetUpAgainIsBoundAgain)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("GenericParameterGroup", {"id", "group", "name", "cbTint", "uniforms", "float strength(2)"}),
                 Describe("GenericParameters", {"id", "parameters", "parameterGroupId", "group"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_TRUE(mEnvironment.mRoot->DeInitNode(scene.Find("group"), false));
    ASSERT_TRUE(mEnvironment.mRoot->InitNode(scene.Find("group"), false));
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* constants =
        dynamic_cast<RecordedConstants*>(scene.Get<GenericParameters>("parameters")->GetParametersObject(0, 0));
    ASSERT_NE(constants, nullptr);
    ASSERT_EQ(constants->mBuffers.size(), 1u);
    EXPECT_EQ(constants->mBuffers[0].second, scene.Get<GenericParameterGroup>("group")->GetVideoConstantBuffer());
    // Bound again even where the new buffer got the destroyed one's address, as the release build's allocator does.
    EXPECT_EQ(constants->mInits, 2);
}

TEST_F(RecordedConstantBuffersTest, AChangedParameterReachesTheVideoBufferInTheSameFrame)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("GenericParameter", {"id", "tint", "name", "tint", "type", "FLOAT_VECTOR_4", "value", "1,1,1,1"}),
        Describe("GenericParameterGroup",
                 {"id", "group", "name", "cbTint", "parameterId", "tint", "uniforms", "float strength(2)"}),
        Describe("GenericParameters", {"id", "parameters", "slot", "4", "parameterGroupId", "group"}))));
    ASSERT_TRUE(scene.Attach());
    auto* group = scene.Get<GenericParameterGroup>("group");
    auto* tint = scene.Get<ConstantBufferParameter>("tint");
    auto* constants = mRenderer.Last<RecordedConstants>();
    ASSERT_NE(constants, nullptr);
    ASSERT_EQ(constants->mBuffers.size(), 1u);
    EXPECT_EQ(constants->mBuffers[0].first, "cbTint");
    EXPECT_EQ(group->GetUniformName(0), String("tint")) << "the parameters' uniforms come first";
    auto* parameters = scene.Get<GenericParameters>("parameters");
    EXPECT_EQ(parameters->GetParametersObject(0, 0), constants);
    EXPECT_EQ(parameters->FindConstantBuffer(String("cbTint")), 0);
    EXPECT_EQ(parameters->AddCustomConstantBuffer(String("other")), -1) << "value-less buffers are refused";

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_FALSE(tint->IsParameterChanged()) << "the group's finish-output step clears the mark";
    auto* buffer = dynamic_cast<RecordedConstantBuffer*>(group->GetVideoConstantBuffer());
    const int invalidations = buffer->mInvalidations;
    tint->SetFloatComponent(0.25f, 2);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(group->GetFloatVector4Uniform(0)->GetValues()[2], 0.25f);
    EXPECT_EQ(buffer->mInvalidations, invalidations + 1);
    EXPECT_EQ(mRenderer.mUpdates.back(), buffer);
    EXPECT_FALSE(tint->IsParameterChanged());
}

TEST_F(ConstantBuffersTest, ParametersSlotsAndResets)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("GenericParameters", {"id", "parameters", "slot", "256"})));
    EXPECT_TRUE(scene.AttachFailsFirstWith("Slot index 256 out of range (max. 255)"));

    GenericParameters parameters(nullptr);
    EXPECT_TRUE(parameters.SetSlot(255));
    EXPECT_FALSE(parameters.SetSlot(256));
    EXPECT_EQ(parameters.GetSlot(), 255);
    EXPECT_TRUE(parameters.SetSlot(-1));
    EXPECT_EQ(parameters.AddCustomConstantBuffer(String("a")), 0) << "before Init a placeholder buffer is kept";
    EXPECT_EQ(parameters.AddCustomConstantBuffer(String("a")), 0);
    parameters.ResetToDefaults();
    EXPECT_EQ(parameters.GetSlot(), 0);
    EXPECT_EQ(parameters.GetFlags(), 0x1Au);
}
} // namespace
} // namespace Vesk::Graph
