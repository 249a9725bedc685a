#include "engine/video/core/vertex_buffer.h"

#include "engine/base/i_feature_set.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
using Testing::PlainVertexBuffer;
using Testing::PlainVertices;

// Offers client-side arrays or not.
class ClientArrays final : public IFeatureSet
{
public:
    explicit ClientArrays(Bool offered) : mOffered(offered) {}
    void SetFeatureSupported(IEnums::Feature, bool) override {}
    void SetFeatureOverride(IEnums::Feature, bool) override {}
    bool IsFeatureAvailable(IEnums::Feature feature) const override
    {
        return mOffered && feature == IEnums::Feature::CLIENT_SIDE_ARRAYS;
    }

private:
    Bool mOffered;
};

// Records the attribute arrays handed to it.
class AttributeProgram final : public Testing::PlainProgram
{
public:
    using PlainProgram::PlainProgram;
    Bool SetFloatVector3Attribute(IEnums::ShaderType stage, UInt32 customIndex, UInt32 stride, UInt32 count,
                                  const Float* data) override
    {
        return Record(stage, customIndex, stride, count, data);
    }
    Bool SetPredefinedNormalizedUInt8Vector4Attribute(IEnums::ShaderType stage, IEnums::AttributeItem item,
                                                      UInt32 stride, UInt32 count, const UInt8* data) override
    {
        return Record(stage, static_cast<UInt32>(item), stride, count, data);
    }

    IEnums::ShaderType mStage = IEnums::ShaderType::NONE;
    UInt32 mIndex = 0;
    UInt32 mStride = 0;
    UInt32 mCount = 0;
    const void* mData = nullptr;

private:
    Bool Record(IEnums::ShaderType stage, UInt32 index, UInt32 stride, UInt32 count, const void* data)
    {
        mStage = stage;
        mIndex = index;
        mStride = stride;
        mCount = count;
        mData = data;
        return true;
    }
};

class VertexBufferTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    PlainVertexBuffer mBuffer{&mRenderer};
};

TEST_F(VertexBufferTest, ANewBufferIsReadOnlyAndNotCreated)
{
    EXPECT_STREQ(mBuffer.GetClassInfo().GetClassName().Begin(), "Vesk::Video::VertexBuffer");
    EXPECT_EQ(mBuffer.GetAccessMode(), IEnums::BufferAccessMode::READ_ONLY);
    EXPECT_TRUE(mBuffer.UsesBufferObject());
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(), BufferChanges::kNotCreated);
    EXPECT_EQ(mBuffer.GetChanges().GetRangeStart(), 0x7FFFFFFFu);
    EXPECT_EQ(mBuffer.GetChanges().GetRangeEnd(), 0u);
    EXPECT_FALSE(mBuffer.IsDataChanged());
}

TEST_F(VertexBufferTest, ReadWriteBuffersUseBufferObjectsOnlyWithoutClientArrays)
{
    for (const Bool offered : {false, true})
    {
        SCOPED_TRACE(offered ? "client-side arrays offered" : "no client-side arrays");
        ClientArrays features(offered);
        mRenderer.mFeatureSet = &features;
        PlainVertexBuffer buffer(&mRenderer);
        ASSERT_TRUE(buffer.SetAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE));
        EXPECT_EQ(buffer.UsesBufferObject(), !offered);
        EXPECT_TRUE(buffer.GetChanges().Has(BufferChanges::kRecreate));
        mRenderer.mFeatureSet = nullptr;
    }
}

TEST_F(VertexBufferTest, SetDataMarksOnlyWhatChanged)
{
    UInt8 data[64] = {};
    ASSERT_TRUE(mBuffer.SetMutableData(data, 4, 16));
    EXPECT_EQ(mBuffer.GetMutableData(), data);
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(),
              BufferChanges::kNotCreated | BufferChanges::kRecreate | BufferChanges::kDataChanged);

    mBuffer.GetChanges().Clear(BufferChanges::kRecreate | BufferChanges::kDataChanged);
    ASSERT_TRUE(mBuffer.SetData(data, 4, 16));
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(), BufferChanges::kNotCreated) << "the same three values";
    EXPECT_EQ(mBuffer.GetMutableData(), data);

    ASSERT_TRUE(mBuffer.SetData(data, 4, 8));
    EXPECT_TRUE(mBuffer.GetChanges().Has(BufferChanges::kRecreate));
    EXPECT_TRUE(mBuffer.GetChanges().Has(BufferChanges::kDataChanged));
    EXPECT_EQ(mBuffer.GetMutableData(), nullptr) << "constant data only";
    EXPECT_EQ(mBuffer.GetVertexStride(), 8u);
}

TEST_F(VertexBufferTest, InvalidatedRangesGrow)
{
    ASSERT_TRUE(mBuffer.InvalidateRange(10, 5));
    ASSERT_TRUE(mBuffer.InvalidateRange(2, 3));
    EXPECT_EQ(mBuffer.GetChanges().GetRangeStart(), 2u);
    EXPECT_EQ(mBuffer.GetChanges().GetRangeEnd(), 15u);
    EXPECT_TRUE(mBuffer.IsDataChanged());
    ASSERT_TRUE(mBuffer.Invalidate());
    EXPECT_EQ(mBuffer.GetChanges().GetRangeStart(), 0u);
    EXPECT_EQ(mBuffer.GetChanges().GetRangeEnd(), 0x7FFFFFFFu);
}

TEST_F(VertexBufferTest, SignatureLastsFromInitToDeInit)
{
    ASSERT_TRUE(mBuffer.Init());
    ASSERT_TRUE(mBuffer.Init());
    EXPECT_EQ(mRenderer.mSignatureHolders.size(), 1u) << "a second Init acquires nothing";
    EXPECT_EQ(mBuffer.GetSignatureId(), 1u);
    ASSERT_TRUE(mBuffer.DeInit());
    EXPECT_EQ(mBuffer.GetSignatureId(), 0u);
    ASSERT_EQ(mRenderer.mReleasedHolders.size(), 1u);
    EXPECT_EQ(mRenderer.mReleasedHolders[0], static_cast<const void*>(static_cast<IVertexBuffer*>(&mBuffer)));
}

TEST_F(VertexBufferTest, TypedAttributesFindTheirValues)
{
    UInt32 offset = 12;
    const SInt32 colors = mBuffer.AddPredefinedAttribute(IEnums::AttributeItem::COLOR,
                                                         IEnums::AttributeType::NORMALIZED_UINT8_VECTOR_4, offset);
    ASSERT_EQ(colors, 0);
    EXPECT_EQ(offset, 16u);
    UInt8 data[100] = {};
    ASSERT_TRUE(mBuffer.SetMutableData(data, 5, 20));

    EXPECT_EQ(mBuffer.GetUInt8Vector4Attribute(0), nullptr) << "the type is the normalised one";
    IUInt8Vector4Attribute* typed = mBuffer.GetNormalizedUInt8Vector4Attribute(0);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetValuePointer(static_cast<void*>(data), 3), data + 72);
    EXPECT_EQ(typed->GetAttributeInterface()->GetType(), IEnums::AttributeType::NORMALIZED_UINT8_VECTOR_4);

    AttributeProgram program(&mRenderer);
    const auto* attribute = static_cast<const Attribute*>(mBuffer.GetAttribute(0));
    ASSERT_TRUE(attribute->ApplyToProgram(&program, 20, 5, data));
    EXPECT_EQ(program.mStage, IEnums::ShaderType::VERTEX);
    EXPECT_EQ(program.mIndex, static_cast<UInt32>(IEnums::AttributeItem::COLOR));
    EXPECT_EQ(program.mData, data + 12);
    EXPECT_EQ(program.mCount, 5u);
}

TEST_F(VertexBufferTest, CustomAttributesApplyByTheirIndex)
{
    UInt32 offset = 0;
    ASSERT_EQ(mBuffer.AddCustomAttribute(String("aOther"), IEnums::AttributeType::FLOAT, offset), 0);
    ASSERT_EQ(mBuffer.AddCustomAttribute(String("aWind"), IEnums::AttributeType::FLOAT_VECTOR_3, offset), 1);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(mBuffer.GetCustomAttributeIndex(String("aWind")), 1);
    EXPECT_EQ(mBuffer.GetAttributeCustomIndex(1), 1);
    EXPECT_EQ(mBuffer.GetAttributeItem(1), IEnums::AttributeItem::CUSTOM);

    const Float data[8] = {};
    AttributeProgram program(&mRenderer);
    ASSERT_TRUE(static_cast<const Attribute*>(mBuffer.GetAttribute(1))->ApplyToProgram(&program, 16, 2, data));
    EXPECT_EQ(program.mIndex, 1u);
    EXPECT_EQ(program.mData, data + 1);

    const auto* first = static_cast<const Attribute*>(mBuffer.GetAttribute(0));
    Attribute* moved = CreateAttribute(&mBuffer, 0, IEnums::AttributeItem::CUSTOM, IEnums::AttributeType::FLOAT, 40);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(first->IsEqual(*moved)) << "the offset does not count";
    delete moved;
    EXPECT_EQ(CreateAttribute(&mBuffer, 0, IEnums::AttributeItem::CUSTOM, IEnums::AttributeType::UNDEFINED, 0),
              nullptr);
}

TEST_F(VertexBufferTest, VerticesBatchOnlyPlainTriangles)
{
    struct Case
    {
        const char* what;
        IEnums::PrimitiveType primitive;
        UInt32 bones;
        Bool allowed;
        Bool batchable;
    };
    const Case cases[] = {
        {"triangles of buffers that allow it", IEnums::PrimitiveType::TRIANGLES, 0, true, true},
        {"a triangle strip", IEnums::PrimitiveType::TRIANGLE_STRIP, 0, true, true},
        {"lines", IEnums::PrimitiveType::LINES, 0, true, false},
        {"a buffer with bones", IEnums::PrimitiveType::TRIANGLES, 2, true, false},
        {"a buffer that does not allow it", IEnums::PrimitiveType::TRIANGLES, 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PlainVertexBuffer first(&mRenderer);
        PlainVertexBuffer second(&mRenderer);
        ASSERT_TRUE(first.SetDynamicBatchingAllowed(true));
        ASSERT_TRUE(second.SetDynamicBatchingAllowed(c.allowed));
        ASSERT_TRUE(second.SetNumberOfBones(c.bones));
        PlainVertices vertices(&mRenderer);
        ASSERT_TRUE(vertices.SetPrimitiveType(c.primitive));
        ASSERT_EQ(vertices.AddVertexBuffer(&first), 0);
        ASSERT_EQ(vertices.AddVertexBuffer(&second), 1);
        EXPECT_EQ(vertices.AddVertexBuffer(&second), -1) << "already present";
        EXPECT_EQ(vertices.GetNumberOfBones(), c.bones);
        ASSERT_TRUE(vertices.Init());
        EXPECT_EQ(vertices.IsBatchable(), c.batchable);
        EXPECT_NE(vertices.GetSignatureId(), 0u);
        ASSERT_TRUE(vertices.DeInit());
        EXPECT_EQ(vertices.GetSignatureId(), 0u);
    }
}

TEST_F(VertexBufferTest, VerticesSlotsAndItems)
{
    PlainVertices vertices(&mRenderer);
    EXPECT_EQ(vertices.GetVertexBufferSlot(0), -1);
    EXPECT_FALSE(vertices.HasItems());
    EXPECT_EQ(vertices.AddVertexBufferAt(1, &mBuffer), 0);
    EXPECT_EQ(vertices.GetNumberOfVertexBuffers(), 0u) << "only slot 0 adds";
    EXPECT_EQ(vertices.AddVertexBufferAt(0, &mBuffer), 0);
    EXPECT_EQ(vertices.GetVertexBufferSlot(0), 0);
    EXPECT_EQ(vertices.GetVertexBufferSlot(1), -1);
    EXPECT_FALSE(vertices.HasItems()) << "no vertices in use";
    ASSERT_TRUE(mBuffer.SetNumberOfVertices(3));
    EXPECT_TRUE(vertices.HasItems());
    EXPECT_EQ(vertices.GetVertexBuffer(0), &mBuffer);
    EXPECT_EQ(vertices.GetVertexBuffer(1), nullptr);
    EXPECT_EQ(vertices.GetCustomVertexBufferIndex(String("a")), -1);
    ASSERT_TRUE(vertices.RemoveAllVertexBuffers());
    EXPECT_EQ(vertices.GetNumberOfVertexBuffers(), 0u);
}
} // namespace
} // namespace Vesk::Video
