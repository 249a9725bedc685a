#include "engine/base/feature_set.h"
#include "engine/video/gl/gl_constant_buffer.h"
#include "engine/video/gl/gl_index_buffer.h"
#include "engine/video/gl/gl_vertex_buffer.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "engine/video/gl/tests/recording_program.h"
#include "testing/case_table.h"

#include <EGL/egl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using AT = IEnums::AttributeType;

class GlBufferTest : public GlTest::GlRendererTest
{
protected:
    GLint BufferParameter(GLenum target, GLuint buffer, GLenum name)
    {
        GlPlatform::glBindBuffer(target, buffer);
        GLint value = 0;
        GlPlatform::glGetBufferParameteriv(target, name, &value);
        GlPlatform::glBindBuffer(target, 0);
        mRenderer.mState.mArrayBuffer = 0;
        mRenderer.mState.mElementArrayBuffer = 0;
        return value;
    }

    // The bytes of a buffer object, read back from the driver.
    template <class T> std::vector<T> Contents(GLenum target, GLuint buffer)
    {
        using GetBufferSubData = void(GL_APIENTRY*)(GLenum, GLintptr, GLsizeiptr, void*);
        const auto getBufferSubData = reinterpret_cast<GetBufferSubData>(eglGetProcAddress("glGetBufferSubData"));
        std::vector<T> values(static_cast<size_t>(BufferParameter(target, buffer, GL_BUFFER_SIZE)) / sizeof(T));
        GlPlatform::glBindBuffer(target, buffer);
        getBufferSubData(target, 0, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data());
        GlPlatform::glBindBuffer(target, 0);
        return values;
    }

    void AllowClientSideArrays()
    {
        mFeatures.SetFeatureSupported(IEnums::Feature::CLIENT_SIDE_ARRAYS, true);
        mRenderer.mFeatureSet = &mFeatures;
    }

    Util::FeatureSet mFeatures;
};

struct AttributeCase
{
    const char* what;
    AT type;
    SInt32 index;
    UInt32 offsetAfter;
};

// Attributes lie back to back at the offset the caller threads through; a bad type changes nothing.
TEST_F(GlBufferTest, AttributesAdvanceTheOffsetByTheirPackedSize)
{
    GlEs20::VertexBuffer buffer(&mRenderer);
    const AttributeCase cases[] = {
        {"a float 3-vector", AT::FLOAT_VECTOR_3, 0, 12},
        {"three bytes, no padding", AT::UINT8_VECTOR_3, 1, 15},
        {"a normalised short 2-vector", AT::NORMALIZED_SINT16_VECTOR_2, 2, 19},
        {"type 0 is refused", AT::UNDEFINED, -1, 19},
        {"a type beyond the last is refused", static_cast<AT>(37), -1, 19},
    };
    UInt32 offset = 0;
    UInt32 n = 0;
    TestSupport::ForEachCase(cases,
                             [&](const AttributeCase& c)
                             {
                                 const String name = String("aCustom") + String(std::to_string(n++).c_str());
                                 EXPECT_EQ(buffer.AddCustomAttribute(name, c.type, offset), c.index);
                                 EXPECT_EQ(offset, c.offsetAfter);
                             });
    EXPECT_EQ(buffer.GetAttributeType(2), AT::NORMALIZED_SINT16_VECTOR_2);
    EXPECT_NE(buffer.GetNormalizedSInt16Vector2Attribute(2), nullptr);
    EXPECT_EQ(buffer.GetSInt16Vector2Attribute(2), nullptr);
    EXPECT_EQ(buffer.GetFloatVector3Attribute(7), nullptr);
}

TEST_F(GlBufferTest, PredefinedTextureCoordinatesTakeBothNames)
{
    GlEs20::VertexBuffer buffer(&mRenderer);
    UInt32 offset = 0;
    ASSERT_EQ(buffer.AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, AT::FLOAT_VECTOR_2, offset), 0);
    EXPECT_EQ(buffer.AddCustomAttribute(String("aTexCoord[0]"), AT::FLOAT_VECTOR_2, offset), -1);
    EXPECT_EQ(buffer.AddCustomAttribute(String("aTexCoord0"), AT::FLOAT_VECTOR_2, offset), -1);
    EXPECT_EQ(offset, 8u);
    EXPECT_EQ(buffer.GetCustomAttributeIndex(String("aTexCoord[0]")), 0);
    EXPECT_EQ(buffer.GetPredefinedAttributeIndex(IEnums::AttributeItem::TEXCOORD_0), 0);
    EXPECT_EQ(buffer.GetAttributeItem(0), IEnums::AttributeItem::TEXCOORD_0);
    EXPECT_EQ(static_cast<UInt32>(buffer.GetAttributeCustomIndex(0)),
              mRenderer.GetAttributeNameId(String("aTexCoord0")));

    // The value of vertex 3 of an attribute at offset 12 in 32-byte vertices.
    GlEs20::VertexBuffer wide(&mRenderer);
    UInt32 wideOffset = 12;
    ASSERT_EQ(wide.AddCustomAttribute(String("aWeight"), AT::FLOAT, wideOffset), 0);
    std::vector<UInt8> block(4 * 32);
    wide.SetData(block.data(), 4, 32);
    EXPECT_EQ(reinterpret_cast<const UInt8*>(wide.GetFloatAttribute(0)->GetValuePointer(block.data(), 3)),
              block.data() + 108);
}

TEST_F(GlBufferTest, CreatedBufferTakesNoAttributesUntilDeInit)
{
    GlEs20::VertexBuffer buffer(&mRenderer);
    std::vector<Float> vertices(3 * 4, 0.0f);
    UInt32 offset = 0;
    ASSERT_EQ(buffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, AT::FLOAT_VECTOR_4, offset), 0);
    buffer.SetData(vertices.data(), 3, 16);
    buffer.SetNumberOfVertices(3);
    ASSERT_TRUE(buffer.Init());
    EXPECT_NE(buffer.GetGlBuffer(), 0u);
    UInt32 more = offset;
    EXPECT_EQ(buffer.AddCustomAttribute(String("aLate"), AT::FLOAT, more), -1);
    ASSERT_TRUE(buffer.DeInit());
    EXPECT_EQ(buffer.GetGlBuffer(), 0u);
    EXPECT_TRUE(buffer.RemoveAllAttributes());
    offset = 0;
    EXPECT_EQ(buffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, AT::FLOAT_VECTOR_4, offset), 0);
}

// With client-side arrays a read-and-write buffer lives in memory and copies only the changed vertices; the ES 3.0
// buffer always makes a buffer object, dynamic for such data.
TEST_F(GlBufferTest, ReadWriteDataUsesClientArraysWhereAllowed)
{
    AllowClientSideArrays();
    std::vector<Float> vertices(20, 1.0f);
    GlEs20::VertexBuffer buffer(&mRenderer);
    UInt32 offset = 0;
    buffer.AddCustomAttribute(String("aValue"), AT::FLOAT, offset);
    buffer.SetAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE);
    buffer.SetMutableData(vertices.data(), 20, 4);
    buffer.SetNumberOfVertices(20);
    ASSERT_TRUE(buffer.Init());
    EXPECT_EQ(buffer.GetGlBuffer(), 0u);
    ASSERT_NE(buffer.GetStoredCopy(), nullptr);
    for (Float& v : vertices)
    {
        v = 2.0f;
    }
    buffer.InvalidateRange(10, 5);
    ASSERT_TRUE(buffer.Update(0));
    const Float* copy = reinterpret_cast<const Float*>(buffer.GetStoredCopy());
    for (UInt32 i = 0; i < 20; ++i)
    {
        EXPECT_EQ(copy[i], (i >= 10 && i < 15) ? 2.0f : 1.0f) << i;
    }
    buffer.DeInit();

    GlEs30::VertexBuffer es30(&mRenderer);
    offset = 0;
    es30.AddCustomAttribute(String("aValue"), AT::FLOAT, offset);
    es30.SetAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE);
    es30.SetMutableData(vertices.data(), 20, 4);
    ASSERT_TRUE(es30.Init());
    ASSERT_NE(es30.GetGlBuffer(), 0u);
    EXPECT_EQ(BufferParameter(GL_ARRAY_BUFFER, es30.GetGlBuffer(), GL_BUFFER_USAGE), GL_DYNAMIC_DRAW);
    es30.DeInit();
}

TEST_F(GlBufferTest, IndexBlockGoesIntoOneStaticBuffer)
{
    std::vector<UInt16> indices(36, 0);
    GlEs20::IndexBuffer buffer(&mRenderer);
    buffer.SetData(indices.data(), 36);
    buffer.SetNumberOfIndices(36);
    ASSERT_TRUE(buffer.Init());
    ASSERT_NE(buffer.GetGlBuffer(), 0u);
    EXPECT_EQ(BufferParameter(GL_ELEMENT_ARRAY_BUFFER, buffer.GetGlBuffer(), GL_BUFFER_SIZE), 72);
    EXPECT_EQ(BufferParameter(GL_ELEMENT_ARRAY_BUFFER, buffer.GetGlBuffer(), GL_BUFFER_USAGE), GL_STATIC_DRAW);
    buffer.DeInit();
}

// Changed indices and vertices reach their buffer objects at the next Update; a block of another size makes the
// buffer object again at that size.
TEST_F(GlBufferTest, ChangedDataReachesTheBufferObjects)
{
    std::vector<UInt16> indices(36, 0);
    GlEs20::IndexBuffer indexBuffer(&mRenderer);
    indexBuffer.SetData(indices.data(), 36);
    indexBuffer.SetNumberOfIndices(36);
    ASSERT_TRUE(indexBuffer.Init());
    std::fill_n(indices.begin() + 10, 4, UInt16{7});
    indexBuffer.InvalidateRange(10, 4);
    ASSERT_TRUE(indexBuffer.Update(0));
    EXPECT_EQ(Contents<UInt16>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.GetGlBuffer()), indices);
    std::vector<UInt16> more(48, 9);
    indexBuffer.SetData(more.data(), 48);
    ASSERT_TRUE(indexBuffer.Update(0));
    EXPECT_EQ(Contents<UInt16>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.GetGlBuffer()), more);
    indexBuffer.DeInit();

    std::vector<Float> vertices(8, 0.0f);
    GlEs20::VertexBuffer vertexBuffer(&mRenderer);
    UInt32 offset = 0;
    vertexBuffer.AddCustomAttribute(String("aValue"), AT::FLOAT_VECTOR_2, offset);
    vertexBuffer.SetData(vertices.data(), 4, offset);
    vertexBuffer.SetNumberOfVertices(4);
    ASSERT_TRUE(vertexBuffer.Init());
    vertices[4] = vertices[5] = 3.0f;
    vertexBuffer.InvalidateRange(2, 1);
    ASSERT_TRUE(vertexBuffer.Update(0));
    EXPECT_EQ(Contents<Float>(GL_ARRAY_BUFFER, vertexBuffer.GetGlBuffer()), vertices);
    std::vector<Float> moreVertices(12, 5.0f);
    vertexBuffer.SetData(moreVertices.data(), 6, offset);
    ASSERT_TRUE(vertexBuffer.Update(0));
    EXPECT_EQ(Contents<Float>(GL_ARRAY_BUFFER, vertexBuffer.GetGlBuffer()), moreVertices);
    vertexBuffer.DeInit();
}

TEST_F(GlBufferTest, NothingToDrawMakesNoBufferAndNoDraw)
{
    std::vector<UInt16> indices(6, 0);
    GlEs20::IndexBuffer buffer(&mRenderer);
    buffer.SetData(indices.data(), 6);
    ASSERT_TRUE(buffer.Init());
    EXPECT_EQ(buffer.GetGlBuffer(), 0u);
    GlPlatform::ResetCallCounts();
    EXPECT_TRUE(buffer.Draw());
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), 0u);
    buffer.DeInit();
}

// Ranges are packed into a compacted copy; a smaller selection reuses it without growing.
TEST_F(GlBufferTest, DrawRangesArePackedIntoTheirOwnBuffer)
{
    std::vector<UInt16> indices(36);
    for (UInt16 i = 0; i < 36; ++i)
    {
        indices[i] = i;
    }
    const IIndexBuffer::DrawRange ranges[2] = {{6, 0}, {6, 30}};
    GlEs20::IndexBuffer buffer(&mRenderer);
    buffer.SetData(indices.data(), 36);
    buffer.SetNumberOfIndices(36);
    buffer.SetDrawRanges(ranges);
    buffer.SetNumberOfDrawRanges(2);
    ASSERT_TRUE(buffer.Init());
    EXPECT_EQ(buffer.GetGlBuffer(), 0u);
    EXPECT_EQ(buffer.GetNumberOfCompactedIndices(), 12u);
    ASSERT_NE(buffer.GetGlRangeBuffer(), 0u);
    EXPECT_EQ(BufferParameter(GL_ELEMENT_ARRAY_BUFFER, buffer.GetGlRangeBuffer(), GL_BUFFER_USAGE), GL_STATIC_DRAW);
    const UInt16* packed = reinterpret_cast<const UInt16*>(buffer.GetCompactedCopy());
    EXPECT_EQ(std::vector<UInt16>(packed, packed + 12),
              (std::vector<UInt16>{0, 1, 2, 3, 4, 5, 30, 31, 32, 33, 34, 35}));

    const UInt32 selection[1] = {1};
    buffer.SetDrawRangeSelection(selection);
    buffer.SetNumberOfSelectedDrawRanges(1);
    buffer.InvalidateDrawRangeSelection();
    ASSERT_TRUE(buffer.Update(0));
    EXPECT_EQ(buffer.GetNumberOfCompactedIndices(), 6u);
    EXPECT_EQ(buffer.GetCompactedCapacity(), 12u);
    buffer.DeInit();
}

struct ItemCase
{
    const char* what;
    IEnums::UniformType type;
    SInt32 index;
    UInt32 offsetAfter;
};

TEST_F(GlBufferTest, ConstantBufferItemsSitAtTheRunningOffset)
{
    using UT = IEnums::UniformType;
    GlEs20::ConstantBuffer buffer(&mRenderer);
    const ItemCase cases[] = {
        {"a float at 0", UT::FLOAT, 0, 4},
        {"a 3-vector at 4", UT::FLOAT_VECTOR_3, 1, 16},
        {"a 4x4 matrix at 16", UT::FLOAT_MATRIX_4, 2, 80},
        {"a sampler type is refused", UT::SAMPLER_FLAT, -1, 80},
    };
    UInt32 offset = 0;
    TestSupport::ForEachCase(cases,
                             [&](const ItemCase& c)
                             {
                                 EXPECT_EQ(buffer.AddCustomItem(String("uItem"), c.type, offset), c.index);
                                 EXPECT_EQ(offset, c.offsetAfter);
                             });
    EXPECT_EQ(buffer.GetItemByteOffset(1), 4);
    EXPECT_EQ(buffer.GetFloatItem(1), nullptr);
    EXPECT_NE(buffer.GetFloatVector3Item(1), nullptr);
    EXPECT_EQ(buffer.GetItemType(3), UT::UNDEFINED);
    EXPECT_EQ(buffer.GetItemUniformItem(3), IEnums::UniformItem::CUSTOM);

    // Equal bytes make two buffers compatible whatever their items.
    std::vector<UInt8> bytes(80, 7);
    GlEs20::ConstantBuffer other(&mRenderer);
    buffer.SetData(bytes.data(), 80);
    buffer.SetSize(80);
    other.SetData(bytes.data(), 80);
    other.SetSize(80);
    ASSERT_TRUE(buffer.Init());
    ASSERT_TRUE(other.Init());
    EXPECT_TRUE(buffer.IsCompatible(&other));
    other.DeInit();
    buffer.DeInit();
}

TEST_F(GlBufferTest, ConstantBufferItemsOutsideTheStoreAreNeverRead)
{
    // The diffuse colour lies past the four floats stored so far; a size that reaches it before the next Update
    // must not have it read from past the store.
    GlEs20::ConstantBuffer buffer(&mRenderer);
    UInt32 offset = 16;
    buffer.AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    const Float data[8] = {9, 9, 9, 9, 0.25f, 0.5f, 0.75f, 1.0f};
    buffer.SetData(data, 16);
    buffer.SetSize(16);
    ASSERT_TRUE(buffer.Init());
    buffer.SetData(data, sizeof(data));
    buffer.SetSize(sizeof(data));
    GlTest::RecordingProgram program(&mRenderer);
    ASSERT_TRUE(buffer.ApplyToProgram(&program, 0, nullptr));
    EXPECT_TRUE(program.mCalls.empty()) << "not stored yet";
    ASSERT_TRUE(buffer.Update(0.0f));
    ASSERT_TRUE(buffer.ApplyToProgram(&program, 0, nullptr));
    ASSERT_EQ(program.mCalls.size(), 1u) << "stored by the Update";
    EXPECT_EQ(program.mCalls[0].mValues, (std::vector<Float>{0.25f, 0.5f, 0.75f, 1.0f}));
    buffer.DeInit();
}
} // namespace
