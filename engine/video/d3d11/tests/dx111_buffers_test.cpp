// Direct3D 11 constant, vertex and index buffers on a recording device: the Direct3D buffers they make, the bytes
// that reach them, how they are bound and drawn, and what they refuse.
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_index_buffer.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/d3d11/dx111_vertex_buffer.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using A = IEnums::AttributeItem;
using AT = IEnums::AttributeType;
using UT = IEnums::UniformType;

class Dx111BuffersTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }

    ConstantBuffer* MakeConstantBuffer(UInt32 floats, IEnums::BufferAccessMode mode, Bool withItem = true)
    {
        auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
        UInt32 offset = 0;
        if (withItem)
        {
            buffer->AddCustomItem(String("uValue"), UT::FLOAT, offset);
        }
        buffer->SetAccessMode(mode);
        buffer->SetMutableData(values, floats * sizeof(Float));
        buffer->SetSize(floats * sizeof(Float));
        return buffer;
    }
    // A vertex buffer of count positions (three floats each) read from values, not initialised.
    VertexBuffer* MakePositionBuffer(UInt32 count)
    {
        auto* buffer = context.Create<VertexBuffer>("VertexBuffer");
        UInt32 stride = 0;
        buffer->AddPredefinedAttribute(A::COORD, AT::FLOAT_VECTOR_3, stride);
        buffer->SetData(values, count, stride);
        buffer->SetNumberOfVertices(count);
        return buffer;
    }
    const D3dLayer::ObjectRecord11* RecordOf(ID3D11Buffer* buffer) { return D3dLayer::RecordOf11(buffer); }

    Dx111Context context;
    Float values[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
};

TEST_F(Dx111BuffersTest, ConstantBuffersRoundTheirSizeUpAndFollowTheAccessMode)
{
    using M = IEnums::BufferAccessMode;
    struct Case
    {
        const char* what;
        UInt32 floats;
        M mode;
        UInt32 width;
        D3D11_USAGE usage;
        UINT cpu;
    };
    const Case cases[] = {
        {"68 bytes, read-only", 17, M::READ_ONLY, 80, D3D11_USAGE_DEFAULT, 0},
        {"64 bytes, read-only", 16, M::READ_ONLY, 64, D3D11_USAGE_DEFAULT, 0},
        {"read and write", 4, M::READ_AND_WRITE, 16, D3D11_USAGE_DYNAMIC, D3D11_CPU_ACCESS_WRITE},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ConstantBuffer* buffer = MakeConstantBuffer(c.floats, c.mode);
                                 ASSERT_TRUE(buffer->Init());
                                 const D3dLayer::ObjectRecord11* record = RecordOf(buffer->GetDxBuffer());
                                 ASSERT_NE(record, nullptr);
                                 EXPECT_EQ(record->buffer.ByteWidth, c.width);
                                 EXPECT_EQ(record->buffer.Usage, c.usage);
                                 EXPECT_EQ(record->buffer.CPUAccessFlags, c.cpu);
                                 EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, c.floats * 4), 0);

                                 values[0] = 100.0f;
                                 buffer->Invalidate();
                                 ASSERT_TRUE(buffer->Update(0.0f));
                                 EXPECT_TRUE(context.AllCallsSucceeded());
                                 EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, c.floats * 4), 0)
                                     << "the update reached the GPU buffer";
                                 values[0] = 1.0f;
                             });
}

TEST_F(Dx111BuffersTest, AConstantBufferWithoutItemsHasNoGpuBuffer)
{
    ConstantBuffer* buffer = MakeConstantBuffer(4, IEnums::BufferAccessMode::READ_ONLY, false);
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(buffer->GetDxBuffer(), nullptr);
}

TEST_F(Dx111BuffersTest, AConstantBufferNeverReadsPastItsStore)
{
    // The store keeps the size it was made with until data of a size reaches it: a larger capacity alone, with no
    // bytes in use, must not have the Direct3D buffer filled from past its end.
    ConstantBuffer* buffer = MakeConstantBuffer(4, IEnums::BufferAccessMode::READ_ONLY);
    ASSERT_TRUE(buffer->Init());
    buffer->SetMutableData(values, sizeof(values));
    buffer->SetSize(0);
    ASSERT_TRUE(buffer->Update(0.0f));
    ASSERT_NE(buffer->GetDxBuffer(), nullptr);
    const D3dLayer::ObjectRecord11* record = RecordOf(buffer->GetDxBuffer());
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, 4 * sizeof(Float)), 0) << "the stored bytes";
}

TEST_F(Dx111BuffersTest, AConstantBufferThatCannotBeMadeLeavesItUninitialised)
{
    ConstantBuffer* buffer = MakeConstantBuffer(4, IEnums::BufferAccessMode::READ_ONLY);
    context.mDevice->FailNext("CreateBuffer", E_OUTOFMEMORY);
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(buffer->Init()); });
    EXPECT_FALSE(buffer->IsInitialized());
    EXPECT_TRUE(buffer->Init()) << "tried again";
    EXPECT_NE(buffer->GetDxBuffer(), nullptr);
}

TEST_F(Dx111BuffersTest, AConstantBufferDestroyedWithoutDeInitReleasesItsGpuBuffer)
{
    const long before = context.mDevice->LiveObjects();
    IObject* object = context.mRenderer.CreateObject(String("ConstantBuffer"));
    auto* buffer = dynamic_cast<ConstantBuffer*>(object);
    ASSERT_NE(buffer, nullptr);
    UInt32 offset = 0;
    buffer->AddCustomItem(String("uValue"), UT::FLOAT, offset);
    buffer->SetMutableData(values, 4 * sizeof(Float));
    buffer->SetSize(4 * sizeof(Float));
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(context.mDevice->LiveObjects(), before + 1);
    context.mRenderer.DestroyObject(object);
    EXPECT_EQ(context.mDevice->LiveObjects(), before);
}

TEST_F(Dx111BuffersTest, AConstantBufferBindsWhereTheProgramHasItsName)
{
    const std::vector<UInt8> vertexCode =
        Testing::Compile("float4 main(float4 p : aPosition) : SV_POSITION { return p; }", "vs_4_0");
    const std::vector<UInt8> pixelCode =
        Testing::Compile("float4 main() : SV_TARGET { return float4(1, 1, 1, 1); }", "ps_4_0");
    auto* vertex = context.Create<Shader>("Shader");
    vertex->SetShaderType(IEnums::ShaderType::VERTEX);
    vertex->SetBinary(ConstData(vertexCode.data(), vertexCode.size()));
    auto* pixel = context.Create<Shader>("Shader");
    pixel->SetShaderType(IEnums::ShaderType::FRAGMENT);
    pixel->SetBinary(ConstData(pixelCode.data(), pixelCode.size()));
    pixel->AddConstantBuffer(String("cbSurface"), 2, IEnums::ConstantBufferItem::CUSTOM);
    auto* program = context.Create<ShaderProgram>("ShaderProgram");
    program->AddShader(vertex);
    program->AddShader(pixel);
    ASSERT_TRUE(program->Init());

    ConstantBuffer* buffer = MakeConstantBuffer(4, IEnums::BufferAccessMode::READ_ONLY);
    ASSERT_TRUE(buffer->Init());
    context.mDevice->ClearCalls();
    const UInt32 nameId = context.mRenderer.GetConstantBufferNameId(String("cbSurface"));
    EXPECT_TRUE(buffer->ApplyToProgram(program, nameId, nullptr));
    const std::vector<std::string> expected = {"PSSetConstantBuffers(2, 1, " + Testing::IdText(buffer->GetDxBuffer()) +
                                               ")"};
    EXPECT_EQ(context.Calls(), expected);
}

TEST_F(Dx111BuffersTest, VertexBuffersAreDynamicWithRoomForOneMoreVertex)
{
    auto* buffer = context.Create<VertexBuffer>("VertexBuffer");
    UInt32 offset = 0;
    ASSERT_EQ(buffer->AddPredefinedAttribute(A::COORD, AT::FLOAT_VECTOR_3, offset), 0);
    ASSERT_EQ(buffer->AddCustomAttribute(String("aWeight"), AT::FLOAT, offset), 1);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(buffer->AddCustomAttribute(String("aWeight"), AT::FLOAT, offset), -1) << "the name again";
    EXPECT_EQ(buffer->AddCustomAttribute(String("aTexCoord[0]"), AT::FLOAT_VECTOR_2, offset), 2);
    EXPECT_EQ(buffer->AddPredefinedAttribute(A::TEXCOORD_0, AT::FLOAT_VECTOR_2, offset), -1)
        << "its array-form name is taken";
    buffer->SetData(values, 2, 24);
    buffer->SetNumberOfVertices(2);
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(buffer->AddCustomAttribute(String("aLate"), AT::FLOAT, offset), -1) << "after Init";
    const D3dLayer::ObjectRecord11* record = RecordOf(buffer->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buffer.ByteWidth, 3u * 24u);
    EXPECT_EQ(record->buffer.Usage, D3D11_USAGE_DYNAMIC);
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, 48), 0);

    values[0] = 42.0f;
    buffer->Invalidate();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, 48), 0);
    values[0] = 1.0f;

    // More vertices than the buffer has room for make it again at their size.
    buffer->SetData(values, 4, 24);
    buffer->SetNumberOfVertices(4);
    ASSERT_TRUE(buffer->Update(0.0f));
    record = RecordOf(buffer->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buffer.ByteWidth, 5u * 24u);
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), values, 96), 0);

    buffer->SetData(values, 0, 24);
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(buffer->GetDxBuffer(), nullptr) << "no vertices, no buffer";
}

TEST_F(Dx111BuffersTest, CountsBeyondTheCapacityUploadAndDrawOnlyTheCapacity)
{
    VertexBuffer* buffer = MakePositionBuffer(2);
    ASSERT_TRUE(buffer->Init());
    // Exactly two vertices of data, so that reading a third is seen.
    auto changed = std::make_unique<Float[]>(6);
    for (UInt32 i = 0; i < 6; ++i)
    {
        changed[i] = static_cast<Float>(i + 50);
    }
    buffer->SetData(changed.get(), 2, buffer->GetVertexStride());
    buffer->SetNumberOfVertices(5);
    buffer->Invalidate();
    ASSERT_TRUE(buffer->Update(0.0f));
    EXPECT_EQ(std::memcmp(RecordOf(buffer->GetDxBuffer())->subresources[0].data(), changed.get(), 24), 0);

    const UInt16 indexValues[3] = {0, 1, 2};
    auto* indices = context.Create<IndexBuffer>("IndexBuffer");
    indices->SetData(indexValues, 3);
    indices->SetNumberOfIndices(9);
    ASSERT_TRUE(indices->Init());
    EXPECT_EQ(indices->GetDrawCount(), 3u) << "only three indices were uploaded";

    auto* vertices = context.Create<Vertices>("Vertices");
    vertices->AddVertexBuffer(buffer);
    vertices->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    context.mDevice->ClearCalls();
    EXPECT_TRUE(vertices->Draw());
    // Nothing is bound here, so the device refuses the draw; its count is what matters.
    const std::vector<std::string> draws = context.CallsNamed({"Draw"});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rfind("Draw(2, 0)", 0), 0u) << draws[0] << ": 2 vertices held, 5 counted";
}

TEST_F(Dx111BuffersTest, DrawablesRefusePrimitivesThatDirect3D11CannotDraw)
{
    VertexBuffer* buffer = MakePositionBuffer(3);
    ASSERT_TRUE(buffer->Init());
    auto* vertices = context.Create<Vertices>("Vertices");
    vertices->AddVertexBuffer(buffer);
    const UInt16 indexValues[3] = {0, 1, 2};
    auto* indices = context.Create<IndexBuffer>("IndexBuffer");
    indices->SetData(indexValues, 3);
    indices->SetNumberOfIndices(3);
    ASSERT_TRUE(indices->Init());
    context.mDevice->ClearCalls();
    for (IEnums::PrimitiveType type : {IEnums::PrimitiveType::TRIANGLE_FAN, IEnums::PrimitiveType::LINE_LOOP})
    {
        vertices->SetPrimitiveType(type);
        indices->SetPrimitiveType(type);
        EXPECT_FALSE(vertices->Draw());
        EXPECT_FALSE(indices->Draw());
    }
    EXPECT_TRUE(context.Calls().empty());
}

TEST_F(Dx111BuffersTest, IndexBuffersUploadTheirIndicesOrTheirChosenRanges)
{
    UInt16 indexValues[6] = {0, 1, 2, 2, 1, 3};
    auto* indices = context.Create<IndexBuffer>("IndexBuffer");
    indices->SetData(indexValues, 6);
    indices->SetNumberOfIndices(6);
    ASSERT_TRUE(indices->Init());
    const D3dLayer::ObjectRecord11* record = RecordOf(indices->GetDxBuffer());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buffer.Usage, D3D11_USAGE_DEFAULT);
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), indexValues, 12), 0);
    // Changed indices reach the buffer at the next Update.
    indexValues[1] = 3;
    indices->InvalidateRange(1, 1);
    ASSERT_TRUE(indices->Update(0.0f));
    EXPECT_EQ(std::memcmp(RecordOf(indices->GetDxBuffer())->subresources[0].data(), indexValues, 12), 0);
    indexValues[1] = 1;

    const IIndexBuffer::DrawRange ranges[2] = {{3, 3}, {0, 0}};
    indices->SetDrawRanges(ranges);
    indices->SetNumberOfDrawRanges(1);
    indices->InvalidateDrawRanges();
    ASSERT_TRUE(indices->Update(0.0f));
    EXPECT_EQ(indices->GetAccessMode(), IEnums::BufferAccessMode::READ_AND_WRITE);
    record = RecordOf(indices->GetDxBuffer());
    EXPECT_EQ(record->buffer.Usage, D3D11_USAGE_DYNAMIC);
    EXPECT_EQ(indices->GetDrawCount(), 3u);
    EXPECT_EQ(std::memcmp(record->subresources[0].data(), indexValues + 3, 6), 0) << "the second triangle";

    const UInt32 selection[1] = {1};
    indices->SetDrawRangeSelection(selection);
    indices->SetNumberOfSelectedDrawRanges(1);
    indices->SetNumberOfDrawRanges(2);
    indices->InvalidateDrawRangeSelection();
    ASSERT_TRUE(indices->Update(0.0f));
    EXPECT_EQ(indices->GetDrawCount(), 0u) << "the selected range is empty";
    context.mDevice->ClearCalls();
    EXPECT_TRUE(indices->Draw());
    EXPECT_TRUE(context.Calls().empty()) << "nothing to draw";
}

TEST_F(Dx111BuffersTest, ByteIndicesCannotBeDrawn)
{
    const UInt8 indexValues[3] = {0, 1, 2};
    auto* indices = context.Create<IndexBuffer>("IndexBuffer");
    indices->SetIndexType(IEnums::IndexType::UINT8);
    indices->SetData(indexValues, 3);
    indices->SetNumberOfIndices(3);
    ASSERT_TRUE(indices->Init());
    context.mDevice->ClearCalls();
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(indices->Draw()); });
    EXPECT_NE(printed.find("Unsupported index buffer format"), std::string::npos) << printed;
    EXPECT_TRUE(context.Calls().empty());
}
} // namespace
} // namespace Vesk::Video::Dx111
