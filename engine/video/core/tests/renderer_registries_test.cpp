// The renderer's registries: object classes and creation by name, the life cycle's default objects, layout
// signatures and name registries, and the texture-size features.

#include "engine/base/i_feature_set.h"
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

TEST_F(RendererRegistriesTest, IdenticalVertexBuffersShareOneSignature)
{
    TestVertexBuffer first, second, other;
    first.mAttributes = {{IEnums::AttributeType::FLOAT_VECTOR_3, IEnums::AttributeItem::COORD, -1, 0}};
    second.mAttributes = first.mAttributes;
    other.mAttributes = {{IEnums::AttributeType::FLOAT_VECTOR_4, IEnums::AttributeItem::COORD, -1, 0}};
    first.mSignatureId = mRenderer.AcquireVertexBufferSignature(&first);
    second.mSignatureId = mRenderer.AcquireVertexBufferSignature(&second);
    other.mSignatureId = mRenderer.AcquireVertexBufferSignature(&other);
    EXPECT_EQ(first.mSignatureId, 1u);
    EXPECT_EQ(second.mSignatureId, 1u);
    EXPECT_EQ(other.mSignatureId, 2u);
    // Vertices with the same buffers, primitive type and count share theirs too; ids count across all kinds.
    TestVertices a, b;
    a.mBuffers = {&first};
    b.mBuffers = {&second};
    a.mSignatureId = mRenderer.AcquireVerticesSignature(&a);
    b.mSignatureId = mRenderer.AcquireVerticesSignature(&b);
    EXPECT_EQ(a.mSignatureId, 3u);
    EXPECT_EQ(b.mSignatureId, 3u);
    EXPECT_TRUE(mRenderer.ReleaseVerticesSignature(&a));
    EXPECT_TRUE(mRenderer.ReleaseVerticesSignature(&b));
    // The shared id lives until its last holder releases it; the same text then gets a new, higher id.
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&first));
    TestVertexBuffer third = first;
    EXPECT_EQ(mRenderer.AcquireVertexBufferSignature(&third), 1u);
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&third));
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&second));
    EXPECT_EQ(mRenderer.AcquireVertexBufferSignature(&third), 4u);
    third.mSignatureId = 4;
    const std::string twice = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&third));
            EXPECT_FALSE(mRenderer.ReleaseVertexBufferSignature(&third));
        });
    EXPECT_NE(twice.find("Cannot find ID 4"), std::string::npos);
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&other));
    TestVertexBuffer none;
    EXPECT_TRUE(mRenderer.ReleaseVertexBufferSignature(&none));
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
    TestIndexBuffer indexBuffer;
    indexBuffer.mSignatureId = renderer.AcquireIndexBufferSignature(&indexBuffer);
    TestIndices indices;
    indices.mBuffers = {&indexBuffer, &indexBuffer};
    indices.mSignatureId = renderer.AcquireIndicesSignature(&indices);
    TestVertexBuffer vertexBuffer;
    vertexBuffer.mAttributes = {{IEnums::AttributeType::FLOAT_VECTOR_3, IEnums::AttributeItem::COORD, -1, 0},
                                {IEnums::AttributeType::FLOAT_VECTOR_2, IEnums::AttributeItem::CUSTOM, 3, 12}};
    vertexBuffer.mSignatureId = renderer.AcquireVertexBufferSignature(&vertexBuffer);
    TestVertices vertices;
    vertices.mBuffers = {&vertexBuffer};
    vertices.mSignatureId = renderer.AcquireVerticesSignature(&vertices);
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
    EXPECT_TRUE(renderer.ReleaseVerticesSignature(&vertices));
    EXPECT_TRUE(renderer.ReleaseVertexBufferSignature(&vertexBuffer));
    EXPECT_TRUE(renderer.ReleaseIndicesSignature(&indices));
    EXPECT_TRUE(renderer.ReleaseIndexBufferSignature(&indexBuffer));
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
