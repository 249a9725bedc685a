// Direct3D 9 vertex and index buffers on a recording device: the bytes that reach the device, the declaration built
// from the attributes, the draw ranges packed into the index buffer and the primitive counts of the draws.
#include "engine/video/d3d9/dx90_index_buffer.h"
#include "engine/video/d3d9/dx90_vertex_buffer.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
using Testing::Dx90Context;
using A = IEnums::AttributeItem;
using T = IEnums::AttributeType;

std::vector<std::uint8_t> BytesOf(const void* data, size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

class Dx90BuffersTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }

    VertexBuffer* MakeVertexBuffer(const std::vector<std::pair<A, T>>& attributes, const void* data, UInt32 capacity,
                                   UInt32 count)
    {
        auto* buffer = context.Create<VertexBuffer>("VertexBuffer");
        UInt32 offset = 0;
        for (const auto& [item, type] : attributes)
        {
            EXPECT_GE(buffer->AddPredefinedAttribute(item, type, offset), 0);
        }
        buffer->SetData(data, capacity, offset);
        buffer->SetNumberOfVertices(count);
        return buffer;
    }
    // Draws inside a scene with the vertices applied; the recorded draw call's text, or "" for none.
    template <class Drawable> std::string DrawInScene(Drawable& drawable, Vertices* vertices, Bool& result)
    {
        IDirect3DDevice9* device = context.mRenderer.GetDevice();
        device->BeginScene();
        vertices->Enable();
        vertices->Apply();
        context.mDevice->ClearCalls();
        result = drawable.Draw();
        device->EndScene();
        for (const D3dLayer::Call9& call : context.mDevice->Calls())
        {
            if (call.name == "DrawPrimitive" || call.name == "DrawIndexedPrimitive")
            {
                EXPECT_EQ(call.result, S_OK) << call.Text();
                return call.Text();
            }
        }
        return "";
    }

    Dx90Context context;
};

TEST_F(Dx90BuffersTest, AttributesArePackedInTheOrderTheyAreAdded)
{
    auto* buffer = context.Create<VertexBuffer>("VertexBuffer");
    UInt32 offset = 0;
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_3, offset), 0);
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::TEXCOORD_0, T::FLOAT_VECTOR_2, offset), 1);
    EXPECT_EQ(offset, 20u);
    EXPECT_EQ(buffer->GetDxVertexStride(), 20u);
    EXPECT_EQ(buffer->GetAttributeByteOffset(1), 12u);
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_4, offset), -1) << "the same item twice";
    EXPECT_EQ(buffer->AddCustomAttribute(String("aWeight"), T::FLOAT, offset), -1) << "no custom attributes";
    EXPECT_EQ(buffer->GetPredefinedAttributeIndex(A::NORMAL), -1);
    EXPECT_EQ(buffer->GetFloatVector2Attribute(0), nullptr) << "attribute 0 is a FLOAT_VECTOR_3";
    EXPECT_NE(buffer->GetFloatVector3Attribute(0), nullptr);
    EXPECT_EQ(offset, 20u);

    EXPECT_TRUE(buffer->RemoveAllAttributes());
    offset = 0;
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_2, offset), 0);
    EXPECT_EQ(buffer->GetDxVertexStride(), 8u) << "the stride follows the attributes added again";
}

TEST_F(Dx90BuffersTest, UploadedVertexMemoryEqualsTheBytesGiven)
{
    const Float data[] = {1, 2, 3, 0.25f, 0.5f, 4, 5, 6, 0.75f, 1.0f};
    VertexBuffer* buffer =
        MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}, {A::TEXCOORD_0, T::FLOAT_VECTOR_2}}, data, 2, 2);
    ASSERT_TRUE(buffer->Init());
    const D3dLayer::ResourceRecord9* record = D3dLayer::RecordOf(buffer->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bytes, BytesOf(data, sizeof(data)));
    EXPECT_EQ(record->pool, D3DPOOL_MANAGED);
    UInt32 offset = 0;
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::NORMAL, T::FLOAT_VECTOR_3, offset), -1) << "after Init";

    Float changed[10];
    std::memcpy(changed, data, sizeof(data));
    changed[0] = 9;
    buffer->SetData(changed, 2, 20);
    buffer->Invalidate();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(record->bytes, BytesOf(changed, sizeof(changed)));

    auto* empty = context.Create<VertexBuffer>("VertexBuffer");
    offset = 0;
    empty->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_3, offset);
    EXPECT_TRUE(empty->Init()) << "a capacity of 0 vertices";
    EXPECT_EQ(empty->GetDxBuffer(), nullptr);
}

TEST_F(Dx90BuffersTest, DeclarationListsEveryBuffersAttributesOnItsStream)
{
    const UInt8 bytes[64] = {};
    VertexBuffer* first =
        MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}, {A::NORMAL, T::FLOAT_VECTOR_3}}, bytes, 2, 2);
    VertexBuffer* second = MakeVertexBuffer({{A::TEXCOORD_1, T::FLOAT_VECTOR_2},
                                             {A::COLOR, T::NORMALIZED_UINT8_VECTOR_4},
                                             {A::BONE_WEIGHTS, T::FLOAT_VECTOR_4}},
                                            bytes, 2, 2);
    ASSERT_TRUE(first->Init());
    ASSERT_TRUE(second->Init());
    auto* vertices = context.Create<Vertices>("Vertices");
    EXPECT_EQ(vertices->AddVertexBuffer(first), 0);
    EXPECT_EQ(vertices->AddVertexBuffer(second), 1);
    EXPECT_EQ(vertices->AddVertexBuffer(first), -1) << "a buffer twice";
    ASSERT_TRUE(vertices->Init());
    const D3dLayer::ResourceRecord9* record = D3dLayer::RecordOf(vertices->GetDxDeclaration());
    ASSERT_NE(record, nullptr);
    struct Element
    {
        int stream, offset, type, method, usage, usageIndex;
        bool operator==(const Element&) const = default;
    };
    std::vector<Element> actual;
    for (const D3DVERTEXELEMENT9& e : record->elements)
    {
        actual.push_back({e.Stream, e.Offset, e.Type, e.Method, e.Usage, e.UsageIndex});
    }
    const std::vector<Element> expected = {
        {0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
        {0, 12, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_NORMAL, 0},
        {1, 0, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 1},
        {1, 8, D3DDECLTYPE_UBYTE4N, 0, D3DDECLUSAGE_COLOR, 0},
        {1, 12, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_BLENDWEIGHT, 0},
        {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0},
    };
    EXPECT_EQ(actual, expected);
}

TEST_F(Dx90BuffersTest, AttributesWithoutADeclarationFormFailTheVertices)
{
    struct Case
    {
        const char* what;
        A item;
        T type;
    };
    const Case cases[] = {{"a three-byte attribute", A::COORD, T::UINT8_VECTOR_3},
                          {"texture coordinates 5", A::TEXCOORD_5, T::FLOAT_VECTOR_2}};
    const UInt8 bytes[32] = {};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 VertexBuffer* buffer = MakeVertexBuffer({{c.item, c.type}}, bytes, 2, 2);
                                 ASSERT_TRUE(buffer->Init());
                                 auto* vertices = context.Create<Vertices>("Vertices");
                                 vertices->AddVertexBuffer(buffer);
                                 EXPECT_FALSE(vertices->Init());
                                 EXPECT_EQ(vertices->GetDxDeclaration(), nullptr);
                             });
}

TEST_F(Dx90BuffersTest, TheStreamStrideIsTheOneTheDataWasLaidOutWith)
{
    // Position and texture coordinates with four bytes of padding after the position: 24 bytes per vertex.
    const Float data[] = {1, 2, 3, 0, 0.25f, 0.5f, 4, 5, 6, 0, 0.75f, 1.0f};
    auto* padded = context.Create<VertexBuffer>("VertexBuffer");
    UInt32 offset = 0;
    ASSERT_EQ(padded->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_3, offset), 0);
    offset = 16;
    ASSERT_EQ(padded->AddPredefinedAttribute(A::TEXCOORD_0, T::FLOAT_VECTOR_2, offset), 1);
    padded->SetData(data, 2, 24);
    padded->SetNumberOfVertices(2);
    ASSERT_TRUE(padded->Init());
    EXPECT_EQ(D3dLayer::RecordOf(padded->GetDxBuffer())->bytes, BytesOf(data, sizeof(data))) << "both vertices whole";
    context.mDevice->ClearCalls();
    padded->Enable(0);
    ASSERT_FALSE(context.mDevice->Calls().empty());
    const D3dLayer::Call9& call = context.mDevice->Calls().back();
    EXPECT_EQ(call.name, "SetStreamSource");
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.args[3], 24) << "the stride of the data, not the 20 bytes the attributes add up to";

    // Two attributes reading the same 12 bytes: the data holds 12 bytes per vertex, not the 24 they add up to.
    const Float shared[] = {1, 2, 3, 4, 5, 6};
    auto* overlapping = context.Create<VertexBuffer>("VertexBuffer");
    offset = 0;
    ASSERT_EQ(overlapping->AddPredefinedAttribute(A::COORD, T::FLOAT_VECTOR_3, offset), 0);
    offset = 0;
    ASSERT_EQ(overlapping->AddPredefinedAttribute(A::NORMAL, T::FLOAT_VECTOR_3, offset), 1);
    overlapping->SetData(shared, 2, 12);
    overlapping->SetNumberOfVertices(2);
    ASSERT_TRUE(overlapping->Init());
    EXPECT_EQ(D3dLayer::RecordOf(overlapping->GetDxBuffer())->bytes, BytesOf(shared, sizeof(shared)));
}

TEST_F(Dx90BuffersTest, ACountBeyondTheCapacityUploadsOnlyTheCapacity)
{
    const Float data[6] = {1, 2, 3, 4, 5, 6};
    VertexBuffer* buffer = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, data, 2, 2);
    ASSERT_TRUE(buffer->Init());
    const Float changed[6] = {7, 8, 9, 10, 11, 12};
    buffer->SetData(changed, 2, 12);
    buffer->SetNumberOfVertices(5);
    buffer->Invalidate();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(D3dLayer::RecordOf(buffer->GetDxBuffer())->bytes, BytesOf(changed, sizeof(changed)));
}

TEST_F(Dx90BuffersTest, ADeclarationTheDeviceRefusesFailsTheVertices)
{
    const UInt8 bytes[64] = {};
    VertexBuffer* first = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, bytes, 2, 2);
    ASSERT_TRUE(first->Init());
    auto* vertices = context.Create<Vertices>("Vertices");
    vertices->AddVertexBuffer(first);
    context.mDevice->FailNext("CreateVertexDeclaration", E_OUTOFMEMORY);
    EXPECT_FALSE(vertices->Init());
    EXPECT_FALSE(vertices->IsInitialized());
    EXPECT_EQ(vertices->GetDxDeclaration(), nullptr);

    // Two streams that both give the position: the device refuses the declaration.
    VertexBuffer* second = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, bytes, 2, 2);
    ASSERT_TRUE(second->Init());
    auto* doubled = context.Create<Vertices>("Vertices");
    doubled->AddVertexBuffer(first);
    doubled->AddVertexBuffer(second);
    EXPECT_FALSE(doubled->Init());
    EXPECT_TRUE(vertices->Init()) << "the first vertices on a second try";
    EXPECT_NE(vertices->GetDxDeclaration(), nullptr);
}

TEST_F(Dx90BuffersTest, VertexDrawsCountWholePrimitives)
{
    using P = IEnums::PrimitiveType;
    struct Case
    {
        const char* what;
        P type;
        UInt32 vertices;
        Bool result;
        std::string draw;
    };
    const Case cases[] = {
        {"points", P::POINTS, 5, true, "DrawPrimitive(1, 0, 5)"},
        {"line strip", P::LINE_STRIP, 5, true, "DrawPrimitive(3, 0, 4)"},
        {"7 vertices as lines", P::LINES, 7, true, "DrawPrimitive(2, 0, 3)"},
        {"7 vertices as triangles", P::TRIANGLES, 7, true, "DrawPrimitive(4, 0, 2)"},
        {"triangle strip", P::TRIANGLE_STRIP, 5, true, "DrawPrimitive(5, 0, 3)"},
        {"triangle fan", P::TRIANGLE_FAN, 4, true, "DrawPrimitive(6, 0, 2)"},
        {"a strip of one vertex makes no primitive", P::TRIANGLE_STRIP, 1, true, ""},
        {"a fan of one vertex makes no primitive", P::TRIANGLE_FAN, 1, true, ""},
        {"two vertices as triangles", P::TRIANGLES, 2, true, ""},
        {"no line loop on Direct3D 9", P::LINE_LOOP, 5, false, ""},
    };
    const Float data[3 * 8] = {};
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            VertexBuffer* buffer = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, data, 8, c.vertices);
            ASSERT_TRUE(buffer->Init());
            auto* vertices = context.Create<Vertices>("Vertices");
            vertices->AddVertexBuffer(buffer);
            vertices->SetPrimitiveType(c.type);
            ASSERT_TRUE(vertices->Init());
            Bool result = false;
            EXPECT_EQ(DrawInScene(*vertices, vertices, result), c.draw);
            EXPECT_EQ(result, c.result);
        });
}

TEST_F(Dx90BuffersTest, ADrawCountBeyondTheCapacityDrawsOnlyTheVerticesHeld)
{
    const Float data[3 * 3] = {};
    VertexBuffer* buffer = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, data, 3, 7);
    ASSERT_TRUE(buffer->Init());
    auto* vertices = context.Create<Vertices>("Vertices");
    vertices->AddVertexBuffer(buffer);
    vertices->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    ASSERT_TRUE(vertices->Init());
    Bool result = false;
    EXPECT_EQ(DrawInScene(*vertices, vertices, result), "DrawPrimitive(4, 0, 1)") << "3 vertices held, 7 counted";
}

class Dx90IndexBufferTest : public Dx90BuffersTest
{
protected:
    void SetUp() override
    {
        Dx90BuffersTest::SetUp();
        for (UInt16 i = 0; i < 40; ++i)
        {
            indices[i] = i;
        }
        vertexBuffer = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, positions, 40, 40);
        ASSERT_TRUE(vertexBuffer->Init());
        vertices = context.Create<Vertices>("Vertices");
        vertices->AddVertexBuffer(vertexBuffer);
        ASSERT_TRUE(vertices->Init());
        buffer = context.Create<IndexBuffer>("IndexBuffer");
        buffer->SetIndexType(IEnums::IndexType::UINT16);
        buffer->SetData(indices, 40);
        buffer->SetNumberOfIndices(40);
    }
    std::vector<UInt16> Uploaded() const
    {
        const D3dLayer::ResourceRecord9* record = D3dLayer::RecordOf(buffer->GetDxBuffer());
        std::vector<UInt16> values(buffer->GetUploadedCount());
        std::memcpy(values.data(), record->bytes.data(), values.size() * 2);
        return values;
    }
    UInt32 CreatedBuffers() const
    {
        UInt32 created = 0;
        for (const D3dLayer::Call9& call : context.mDevice->Calls())
        {
            created += call.name == "CreateIndexBuffer" ? 1 : 0;
        }
        return created;
    }

    UInt16 indices[40];
    Float positions[3 * 40] = {};
    VertexBuffer* vertexBuffer = nullptr;
    Vertices* vertices = nullptr;
    IndexBuffer* buffer = nullptr;
};

TEST_F(Dx90IndexBufferTest, WholeDataUploadsTheCapacityAndDrawsTheCount)
{
    ASSERT_TRUE(buffer->Init());
    const D3dLayer::ResourceRecord9* record = D3dLayer::RecordOf(buffer->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bytes, BytesOf(indices, sizeof(indices)));
    EXPECT_EQ(record->format, D3DFMT_INDEX16);
    buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    Bool result = false;
    EXPECT_EQ(DrawInScene(*buffer, vertices, result), "DrawIndexedPrimitive(4, 0, 0, 40, 0, 13)");

    UInt16 replaced[40];
    for (UInt16 i = 0; i < 40; ++i)
    {
        replaced[i] = static_cast<UInt16>(39 - i);
    }
    buffer->SetData(replaced, 40);
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(record->bytes, BytesOf(replaced, sizeof(replaced))) << "new data at the same capacity is uploaded";

    context.mDevice->ClearCalls();
    UInt16 larger[48] = {};
    buffer->SetData(larger, 48);
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(CreatedBuffers(), 1u) << "a new capacity makes a new buffer, though the count stayed";
}

TEST_F(Dx90IndexBufferTest, ACountBeyondTheCapacityUploadsAndDrawsOnlyTheCapacity)
{
    buffer->SetNumberOfIndices(48);
    buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(buffer->GetUploadedCount(), 40u);
    UInt16 replaced[40];
    for (UInt16 i = 0; i < 40; ++i)
    {
        replaced[i] = static_cast<UInt16>(39 - i);
    }
    buffer->SetData(replaced, 40);
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(D3dLayer::RecordOf(buffer->GetDxBuffer())->bytes, BytesOf(replaced, sizeof(replaced)));
    Bool result = false;
    EXPECT_EQ(DrawInScene(*buffer, vertices, result), "DrawIndexedPrimitive(4, 0, 0, 40, 0, 13)");
}

TEST_F(Dx90IndexBufferTest, DrawRangesArePackedInListOrSelectionOrder)
{
    IIndexBuffer::DrawRange ranges[] = {{3, 0}, {6, 30}};
    buffer->SetDrawRanges(ranges);
    buffer->SetNumberOfDrawRanges(2);
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(Uploaded(), (std::vector<UInt16>{0, 1, 2, 30, 31, 32, 33, 34, 35}));
    D3DINDEXBUFFER_DESC desc{};
    buffer->GetDxBuffer()->GetDesc(&desc);
    EXPECT_EQ(desc.Size, 18u);
    buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    Bool result = false;
    EXPECT_EQ(DrawInScene(*buffer, vertices, result), "DrawIndexedPrimitive(4, 0, 0, 40, 0, 3)");

    const UInt32 selection[] = {1, 0};
    buffer->SetDrawRangeSelection(selection);
    buffer->SetNumberOfSelectedDrawRanges(2);
    buffer->InvalidateDrawRangeSelection();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(Uploaded(), (std::vector<UInt16>{30, 31, 32, 33, 34, 35, 0, 1, 2}));
}

TEST_F(Dx90IndexBufferTest, RangeBufferGrowsButNeverShrinks)
{
    IIndexBuffer::DrawRange ranges[] = {{3, 0}, {6, 30}};
    buffer->SetDrawRanges(ranges);
    buffer->SetNumberOfDrawRanges(1);
    context.mDevice->ClearCalls();
    ASSERT_TRUE(buffer->Init());
    buffer->SetNumberOfDrawRanges(2);
    buffer->InvalidateDrawRanges();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(CreatedBuffers(), 2u) << "grown from 6 to 18 bytes";
    buffer->SetNumberOfDrawRanges(1);
    buffer->InvalidateDrawRanges();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(CreatedBuffers(), 2u) << "shrunk: the larger buffer stays";
    EXPECT_EQ(buffer->GetUploadedCount(), 3u);

    ranges[0].mCount = 0;
    IDirect3DIndexBuffer9* kept = buffer->GetDxBuffer();
    const std::vector<std::uint8_t> before = D3dLayer::RecordOf(kept)->bytes;
    buffer->InvalidateDrawRanges();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(buffer->GetDxBuffer(), kept);
    EXPECT_EQ(D3dLayer::RecordOf(kept)->bytes, before) << "no indices: the buffer is left untouched";
    Bool result = false;
    EXPECT_EQ(DrawInScene(*buffer, vertices, result), "") << "and nothing is drawn";
}

TEST_F(Dx90IndexBufferTest, IndexDrawsCountWholePrimitives)
{
    using P = IEnums::PrimitiveType;
    struct Case
    {
        const char* what;
        P type;
        UInt32 count;
        Bool result;
        std::string draw;
    };
    const Case cases[] = {
        {"a triangle list of 7 indices", P::TRIANGLES, 7, true, "DrawIndexedPrimitive(4, 0, 0, 40, 0, 2)"},
        {"a triangle strip of 2 indices", P::TRIANGLE_STRIP, 2, true, ""},
        {"a line strip of 4 indices", P::LINE_STRIP, 4, true, "DrawIndexedPrimitive(3, 0, 0, 40, 0, 3)"},
        {"no line loop", P::LINE_LOOP, 4, false, ""},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 buffer->SetNumberOfIndices(c.count);
                                 buffer->SetPrimitiveType(c.type);
                                 buffer->Invalidate();
                                 ASSERT_TRUE(buffer->Init());
                                 ASSERT_TRUE(buffer->Update(0.0f));
                                 Bool result = false;
                                 EXPECT_EQ(DrawInScene(*buffer, vertices, result), c.draw);
                                 EXPECT_EQ(result, c.result);
                             });
}

TEST_F(Dx90IndexBufferTest, EightBitIndicesAreRefusedAndStayPending)
{
    const UInt8 small[] = {0, 1, 2};
    auto* bytes = context.Create<IndexBuffer>("IndexBuffer");
    bytes->SetIndexType(IEnums::IndexType::UINT8);
    bytes->SetData(small, 3);
    bytes->SetNumberOfIndices(3);
    EXPECT_FALSE(bytes->Init());
    EXPECT_EQ(bytes->GetDxBuffer(), nullptr);
    EXPECT_NE(bytes->GetChanges().GetFlags(), 0u);
}

TEST_F(Dx90IndexBufferTest, FailedCreationKeepsTheChangesForTheNextTry)
{
    context.mDevice->FailNext("CreateIndexBuffer", D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_FALSE(buffer->Init());
    EXPECT_TRUE(buffer->GetChanges().Has(BufferChanges::kNotCreated));
    EXPECT_TRUE(buffer->Init());
    EXPECT_NE(buffer->GetDxBuffer(), nullptr);
}
} // namespace
} // namespace Vesk::Video::Dx90

namespace Vesk::Video::Dx90
{
namespace
{
TEST_F(Dx90BuffersTest, FailedLockIsNeverWrittenThrough)
{
    const Float data[6] = {1, 2, 3, 4, 5, 6};
    VertexBuffer* buffer = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, data, 2, 2);
    context.mDevice->FailNext("Lock", D3DERR_INVALIDCALL);
    ASSERT_TRUE(buffer->Init()) << "lock results are not examined";
    const D3dLayer::ResourceRecord9* record = D3dLayer::RecordOf(buffer->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bytes, std::vector<std::uint8_t>(24, 0));
    EXPECT_FALSE(record->locked);

    context.mDevice->FailNext("CreateVertexBuffer", D3DERR_OUTOFVIDEOMEMORY);
    VertexBuffer* second = MakeVertexBuffer({{A::COORD, T::FLOAT_VECTOR_3}}, data, 2, 2);
    EXPECT_FALSE(second->Init());
    EXPECT_FALSE(second->IsInitialized());
}
} // namespace
} // namespace Vesk::Video::Dx90
