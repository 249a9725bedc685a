// The renderer's registries: object classes and creation by name, the life cycle's default objects, layout
// signatures and name registries, and the texture-size features.

#include "engine/base/i_feature_set.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/recording_back_end.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vesk::Video::Testing
{
namespace
{
class RendererRegistriesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mSetup.Open(mRenderer)); }
    void TearDown() override { mSetup.Close(mRenderer); }

    RendererFixture mSetup;
    RecordingBackEnd mRenderer;
};

// An object class of the registry that is not a video object.
class Stranger final : public IObject
{
public:
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Video::Test::Stranger", &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    IObject* GetObjectInterface() override { return this; }
    const IObject* GetObjectInterface() const override { return this; }
    Bool SetSuspended(Bool) override { return true; }
    Bool SetAutomaticallySuspendable(Bool) override { return true; }
    Bool SetManuallySuspendable(Bool) override { return true; }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Suspend() override { return true; }
    Bool Resume() override { return true; }
    Bool Evict() override { return true; }
    Bool Update(Float) override { return true; }
    Bool IsInitialized() const override { return false; }
    Bool IsSuspended() const override { return false; }
    UInt32 GetLastUsedFrame() const override { return 0; }

private:
    static IObject* Create(IRenderer*) { return new Stranger(); }
};

TEST_F(RendererRegistriesTest, ClassesAreFoundByEveryNameThatDropsLeadingScopes)
{
    // The three test classes, four names each.
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), 12u);
    for (const char* name : {"Light", "Test::Light", "Video::Test::Light", "Vesk::Video::Test::Light"})
    {
        SCOPED_TRACE(name);
        IObject* object = mRenderer.CreateObject(name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(&object->GetClassInfo(), &TestLight::GetStaticClassInfo());
        EXPECT_TRUE(mRenderer.DestroyObject(object));
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_FALSE(mRenderer.RegisterObjectClass(TestLight::GetStaticClassInfo()));
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), 12u);
    EXPECT_EQ(mRenderer.GetObjectClass(12), nullptr);
    EXPECT_EQ(mRenderer.GetObjectClassIndex("Vesk::Video::Test::Light"), 0);
    EXPECT_EQ(mRenderer.FindObjectClass("Light"), 3);
    EXPECT_EQ(mRenderer.FindObjectClass("Bone"), -1);
}

TEST_F(RendererRegistriesTest, UnknownAbstractAndForeignClassesGiveNoObject)
{
    static const IRendererRegistry::ObjectClassInfo abstractRecord("Vesk::Video::Test::Abstract", nullptr, nullptr,
                                                                   nullptr, nullptr);
    ASSERT_TRUE(mRenderer.RegisterObjectClass(abstractRecord));
    ASSERT_TRUE(mRenderer.RegisterObjectClass(Stranger::GetStaticClassInfo()));
    const std::string quiet = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_EQ(mRenderer.CreateObject("Nobody"), nullptr);
            EXPECT_EQ(mRenderer.CreateObject("Abstract"), nullptr);
        });
    EXPECT_EQ(quiet, "");
    const std::string foreign =
        TestSupport::PrintedToStderr([&] { EXPECT_EQ(mRenderer.CreateObject("Stranger"), nullptr); });
    EXPECT_NE(foreign.find("Class 'Stranger' is not derived from Video::Object"), std::string::npos);
    Stranger stranger;
    IObject* pointer = &stranger;
    const std::string destroyed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.DestroyObject(pointer)); });
    EXPECT_NE(destroyed.find("Object is not derived from Video::Object"), std::string::npos);
    IObject* none = nullptr;
    EXPECT_TRUE(mRenderer.DestroyObject(none));
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(abstractRecord));
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(Stranger::GetStaticClassInfo()));
    EXPECT_FALSE(mRenderer.UnregisterObjectClass(Stranger::GetStaticClassInfo()));
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), 12u);
}

TEST_F(RendererRegistriesTest, StartMakesTheDefaultObjectsOnce)
{
    ASSERT_NE(mRenderer.GetDefaultLight(), nullptr);
    auto* buffer = dynamic_cast<TestConstantBuffer*>(mRenderer.GetDefaultConstantBuffer());
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->mItems.size(), 5u);
    EXPECT_EQ(buffer->mItems[0].mItem, IEnums::UniformItem::MATERIAL_COLOR_AMBIENT);
    EXPECT_EQ(buffer->mItems[4].mItem, IEnums::UniformItem::MATERIAL_SHININESS);
    EXPECT_EQ(buffer->mItems[4].mOffset, 64u);
    ASSERT_EQ(buffer->mSize, 68u);
    const Float expected[17] = {0.2f, 0.2f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(std::memcmp(buffer->mData, expected, sizeof(expected)), 0);
    EXPECT_TRUE(buffer->IsInitialized());
    auto* constants = dynamic_cast<TestConstants*>(mRenderer.GetDefaultConstants());
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants->mBuffers, std::vector<IConstantBuffer*>{buffer});
    EXPECT_TRUE(mRenderer.GetFeatureSet()->IsFeatureAvailable(IEnums::Feature::INDEX_BUFFER_FORMAT_UINT16));
    ILight* light = mRenderer.GetDefaultLight();
    EXPECT_FALSE(mRenderer.Start());
    EXPECT_EQ(mRenderer.GetDefaultLight(), light);
    // Stop destroys them; a new Start makes them again.
    EXPECT_TRUE(mRenderer.Stop());
    EXPECT_EQ(mRenderer.GetDefaultLight(), nullptr);
    EXPECT_TRUE(mRenderer.Start());
    EXPECT_NE(mRenderer.GetDefaultLight(), nullptr);
}

TEST_F(RendererRegistriesTest, TextureSizeFeaturesAreMarkedOnePerSize)
{
    const IEnums::Feature first = IEnums::Feature::CLIENT_SIDE_ARRAYS;
    mRenderer.SetTextureSizeFeatures(first, 16, 1024, 256);
    const IFeatureSet* features = mRenderer.GetFeatureSet();
    for (UInt32 i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(features->IsFeatureAvailable(static_cast<IEnums::Feature>(static_cast<UInt32>(first) + i)), i < 5);
    }
}

// A vertex buffer of one predefined attribute, and optionally a custom one after it.
void AddAttributes(PlainVertexBuffer& buffer, IEnums::AttributeType coordType, Bool custom)
{
    UInt32 offset = 0;
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, coordType, offset);
    if (custom)
    {
        buffer.AddCustomAttribute(3u, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
    }
}

TEST_F(RendererRegistriesTest, IdenticalVertexBuffersShareOneSignature)
{
    PlainVertexBuffer first(&mRenderer), second(&mRenderer), other(&mRenderer);
    AddAttributes(first, IEnums::AttributeType::FLOAT_VECTOR_3, false);
    AddAttributes(second, IEnums::AttributeType::FLOAT_VECTOR_3, false);
    AddAttributes(other, IEnums::AttributeType::FLOAT_VECTOR_4, false);
    ASSERT_TRUE(first.Init() && second.Init() && other.Init());
    EXPECT_EQ(first.GetSignatureId(), 1u);
    EXPECT_EQ(second.GetSignatureId(), 1u);
    EXPECT_EQ(other.GetSignatureId(), 2u);
    // Vertices with the same buffers, primitive type and count share theirs too; ids count across all kinds.
    PlainVertices a(&mRenderer), b(&mRenderer);
    a.AddVertexBuffer(&first);
    b.AddVertexBuffer(&second);
    ASSERT_TRUE(a.Init() && b.Init());
    EXPECT_EQ(a.GetSignatureId(), 3u);
    EXPECT_EQ(b.GetSignatureId(), 3u);
    ASSERT_TRUE(a.DeInit() && b.DeInit());
    // The shared id lives until its last holder releases it; the same layout then gets a new, higher id.
    ASSERT_TRUE(first.DeInit());
    PlainVertexBuffer third(&mRenderer);
    AddAttributes(third, IEnums::AttributeType::FLOAT_VECTOR_3, false);
    ASSERT_TRUE(third.Init());
    EXPECT_EQ(third.GetSignatureId(), 1u);
    ASSERT_TRUE(third.DeInit() && second.DeInit());
    ASSERT_TRUE(third.Init());
    EXPECT_EQ(third.GetSignatureId(), 4u);
    ASSERT_TRUE(third.DeInit() && other.DeInit());
}

TEST_F(RendererRegistriesTest, ReleasingAnUnknownIdFailsAndIdZeroIsNothing)
{
    PlainVertexBuffer buffer(&mRenderer);
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&buffer));
    ASSERT_TRUE(buffer.Init());
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&buffer));
    const std::string twice =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.ReleaseVertexBufferSignature(&buffer)); });
    EXPECT_NE(twice.find("Cannot find ID 1"), std::string::npos);
    // Its own release at DeInit finds nothing left either.
    TestSupport::PrintedToStderr([&] { buffer.DeInit(); });
}

// A back end that shows the texts it is asked to register.
class TextRecordingBackEnd final : public RecordingBackEnd
{
public:
    std::vector<std::string> mTexts;

protected:
    UInt32 AcquireSignature(const String& text, SignaturesByText& byText, SignaturesById& byId) override
    {
        mTexts.emplace_back(text.Begin(), static_cast<size_t>(text.GetLength()));
        return RecordingBackEnd::AcquireSignature(text, byText, byId);
    }
};

TEST(RendererSignatureTexts, DescribeTheLayoutInDecimalNumbers)
{
    RendererFixture setup;
    TextRecordingBackEnd renderer;
    ASSERT_TRUE(setup.Open(renderer));
    PlainIndexBuffer indexBuffer(&renderer);
    Indices indices(&renderer);
    PlainVertexBuffer vertexBuffer(&renderer);
    PlainVertices vertices(&renderer);
    AddAttributes(vertexBuffer, IEnums::AttributeType::FLOAT_VECTOR_3, true);
    ASSERT_TRUE(indexBuffer.Init());
    indices.AddIndexBuffer(&indexBuffer);
    indices.AddIndexBuffer(&indexBuffer);
    ASSERT_TRUE(indices.Init());
    ASSERT_TRUE(vertexBuffer.Init());
    vertices.AddVertexBuffer(&vertexBuffer);
    ASSERT_TRUE(vertices.Init());
    auto* buffer = static_cast<TestConstantBuffer*>(renderer.GetDefaultConstantBuffer());
    buffer->mSignatureId = renderer.AcquireConstantBufferSignature(buffer);
    TestConstants constants(&renderer);
    constants.mBuffers = {buffer};
    constants.mSignatureId = renderer.AcquireConstantsSignature(&constants);
    const std::vector<std::string> expected = {"2,7:",
                                               "2:1:",
                                               "2:3,0,4294967295,0:2,15,3,12:",
                                               "1,7:3:",
                                               "5:8,97,4294967295,0:8,98,4294967295,16:"
                                               "8,99,4294967295,32:8,100,4294967295,48:5,101,4294967295,64:",
                                               "1:5:"};
    EXPECT_EQ(renderer.mTexts, expected);
    EXPECT_EQ(constants.mSignatureId, 6u);
    EXPECT_TRUE(renderer.ReleaseConstantsSignature(&constants));
    EXPECT_TRUE(renderer.ReleaseConstantBufferSignature(buffer));
    ASSERT_TRUE(vertices.DeInit() && vertexBuffer.DeInit() && indices.DeInit() && indexBuffer.DeInit());
    setup.Close(renderer);
}

TEST_F(RendererRegistriesTest, NameRegistriesAreIndependentAndKeepTheirIds)
{
    EXPECT_EQ(mRenderer.GetUniformNameId("uTexture0"), 0u);
    EXPECT_EQ(mRenderer.GetUniformNameId("uViewportSize"), 1u);
    EXPECT_EQ(mRenderer.GetUniformNameId("uTexture0"), 0u);
    EXPECT_EQ(mRenderer.GetAttributeNameId("uViewportSize"), 0u);
    EXPECT_EQ(mRenderer.GetConstantBufferNameId("cbCamera"), 0u);
    EXPECT_EQ(mRenderer.GetFirstNameId("a"), 0u);
    EXPECT_EQ(mRenderer.GetSecondNameId("b"), 0u);
    EXPECT_EQ(mRenderer.GetUniformName(1), String("uViewportSize"));
    EXPECT_EQ(mRenderer.GetAttributeName(1), String());
    EXPECT_EQ(mRenderer.GetConstantBufferName(0), String("cbCamera"));
    EXPECT_EQ(mRenderer.GetFirstName(0), String("a"));
    EXPECT_EQ(mRenderer.GetSecondName(7), String());
}
} // namespace
} // namespace Vesk::Video::Testing
