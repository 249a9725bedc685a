#include "engine/base/enum_sizes.h"
#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/video/gl/gl_batched_drawing.h"
#include "engine/video/gl/gl_renderer.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_program.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using PT = IEnums::PrimitiveType;

// A quad-sized piece of geometry as the scene graph would hand it over: vertices of position and normal, optional
// indices, one transform.
struct Piece
{
    std::vector<Float> data;
    std::vector<UInt8> indexData;
    std::unique_ptr<GlEs20::VertexBuffer> buffer;
    std::unique_ptr<GlEs20::Vertices> vertices;
    std::unique_ptr<GlEs20::IndexBuffer> indexBuffer;
    std::unique_ptr<GlEs20::Indices> indices;
    Frame::TransformRecord transform;
    Frame::ItemState item;
};

class GlBatchingTest : public GlTest::GlContextTest
{
protected:
    void PrepareTest() override
    {
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        ASSERT_TRUE(mRenderer.Init(nullptr, nullptr, &mFeatures, nullptr, kWidth, kHeight));
        ASSERT_TRUE(mRenderer.Start());
    }

    void TearDown() override
    {
        for (auto& piece : mPieces)
        {
            for (Object* object :
                 {static_cast<Object*>(piece->indices.get()), static_cast<Object*>(piece->indexBuffer.get()),
                  static_cast<Object*>(piece->vertices.get()), static_cast<Object*>(piece->buffer.get())})
            {
                if (object != nullptr)
                {
                    object->DeInit();
                }
            }
        }
        mPieces.clear();
        if (!IsSkipped())
        {
            mRenderer.Stop();
            mRenderer.DeInit();
        }
        GlTest::GlContextTest::TearDown();
    }

    // count vertices at x = 0, 1, 2, ... with normal (0, 0, 1); indices of the given type when there are some.
    Frame::ItemState* AddPiece(UInt32 count, PT type, const std::vector<UInt32>& indices, IEnums::IndexType indexType)
    {
        auto piece = std::make_unique<Piece>();
        for (UInt32 v = 0; v < count; ++v)
        {
            piece->data.insert(piece->data.end(), {Float(v), 0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
        }
        piece->buffer = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
        UInt32 offset = 0;
        piece->buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3,
                                              offset);
        piece->buffer->AddPredefinedAttribute(IEnums::AttributeItem::NORMAL, IEnums::AttributeType::FLOAT_VECTOR_3,
                                              offset);
        piece->buffer->SetData(piece->data.data(), count, offset);
        piece->buffer->SetNumberOfVertices(count);
        piece->buffer->SetDynamicBatchingAllowed(true);
        EXPECT_TRUE(piece->buffer->Init());
        piece->vertices = std::make_unique<GlEs20::Vertices>(&mRenderer);
        piece->vertices->SetPrimitiveType(type);
        piece->vertices->AddVertexBuffer(piece->buffer.get());
        EXPECT_TRUE(piece->vertices->Init());
        piece->item.mVertices = piece->vertices.get();
        piece->item.mDrawable = piece->vertices.get();
        if (!indices.empty())
        {
            const UInt32 size = IEnums::GetIndexTypeByteSize(indexType);
            piece->indexData.resize(indices.size() * size);
            for (size_t i = 0; i < indices.size(); ++i)
            {
                std::memcpy(piece->indexData.data() + i * size, &indices[i], size);
            }
            piece->indexBuffer = std::make_unique<GlEs20::IndexBuffer>(&mRenderer);
            piece->indexBuffer->SetIndexType(indexType);
            piece->indexBuffer->SetPrimitiveType(type);
            piece->indexBuffer->SetData(piece->indexData.data(), static_cast<UInt32>(indices.size()));
            piece->indexBuffer->SetNumberOfIndices(static_cast<UInt32>(indices.size()));
            piece->indexBuffer->SetDynamicBatchingAllowed(true);
            EXPECT_TRUE(piece->indexBuffer->Init());
            piece->indices = std::make_unique<GlEs20::Indices>(&mRenderer);
            piece->indices->AddIndexBuffer(piece->indexBuffer.get());
            EXPECT_TRUE(piece->indices->Init());
            piece->item.mIndices = piece->indices.get();
            piece->item.mDrawable = piece->indices.get();
        }
        piece->item.mTransform = &piece->transform;
        mPieces.push_back(std::move(piece));
        mItems.push_back(&mPieces.back()->item);
        return &mPieces.back()->item;
    }

    // The merged indices of the whole list as 32-bit values.
    std::vector<UInt32> MergedIndices(const Frame::ItemState& merged)
    {
        const auto* buffer = static_cast<const GlEs20::BatchedIndexBuffer*>(merged.mIndices->GetIndexBuffer(0));
        const auto* data = static_cast<const UInt8*>(buffer->GetBatchedData());
        const UInt32 size = IEnums::GetIndexTypeByteSize(buffer->GetIndexType());
        std::vector<UInt32> values;
        for (UInt32 i = 0; i < buffer->GetNumberOfIndices(); ++i)
        {
            UInt32 value = 0;
            std::memcpy(&value, data + static_cast<size_t>(i) * size, size);
            values.push_back(value);
        }
        return values;
    }

    // The merged vertices' position or normal of vertex v.
    static std::array<Float, 3> MergedVector(const Frame::ItemState& merged, UInt32 v, UInt32 attribute)
    {
        const auto* buffer = static_cast<const GlEs20::BatchedVertexBuffer*>(merged.mVertices->GetVertexBuffer(0));
        std::array<Float, 3> value = {};
        std::memcpy(value.data(), static_cast<const UInt8*>(buffer->GetBatchedData()) + v * 24 + attribute * 12, 12);
        return value;
    }

    Frame::ItemState* NextItem(UInt32& index)
    {
        return mRenderer.GetNextDrawableItem(mItems.data(), index, static_cast<UInt32>(mItems.size()));
    }

    GlEs20::Renderer mRenderer;
    Util::FeatureSet mFeatures;
    std::vector<std::unique_ptr<Piece>> mPieces;
    std::vector<Frame::ItemState*> mItems;
};

struct IndexCase
{
    const char* what;
    PT type;
    std::vector<UInt32> counts;
    std::vector<UInt32> indices;
    std::vector<UInt32> expected;
};

TEST_F(GlBatchingTest, MergedIndicesAreOffsetByEachItemsFirstVertex)
{
    const IndexCase cases[] = {
        {"three strips without indices are joined by repeated indices",
         PT::TRIANGLE_STRIP,
         {4, 4, 4},
         {},
         {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 7, 8, 8, 9, 10, 11}},
        {"two indexed triangles", PT::TRIANGLES, {3, 3}, {0, 1, 2}, {0, 1, 2, 3, 4, 5}},
        {"two indexed strips", PT::TRIANGLE_STRIP, {4, 4}, {0, 1, 2, 3}, {0, 1, 2, 3, 3, 4, 4, 5, 6, 7}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const IndexCase& c)
                             {
                                 mItems.clear();
                                 for (UInt32 count : c.counts)
                                 {
                                     AddPiece(count, c.type, c.indices, IEnums::IndexType::UINT16);
                                 }
                                 UInt32 index = 0;
                                 Frame::ItemState* merged = NextItem(index);
                                 ASSERT_NE(merged, nullptr);
                                 EXPECT_TRUE(merged->mBackEndFlag);
                                 EXPECT_EQ(index, c.counts.size());
                                 EXPECT_EQ(MergedIndices(*merged), c.expected);
                             });
}

TEST_F(GlBatchingTest, ARunOfOneIsDrawnUnchanged)
{
    Frame::ItemState* only = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    UInt32 index = 0;
    EXPECT_EQ(NextItem(index), only);
    EXPECT_EQ(index, 1u);
}

TEST_F(GlBatchingTest, RunsStopAtAnotherMaterialOrProgramAndBeyond65536Vertices)
{
    AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    Frame::ItemState* second = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    auto* marker = reinterpret_cast<IMaterial*>(second);
    second->mMaterial = marker;
    UInt32 index = 0;
    EXPECT_EQ(NextItem(index), mItems[0]) << "another material ends the run";
    second->mMaterial = nullptr;
    second->mProgram = reinterpret_cast<IProgram*>(second);
    index = 0;
    EXPECT_EQ(NextItem(index), mItems[0]) << "another program ends the run";
    second->mProgram = nullptr;

    // 65535 + 1 vertices still merge; one more vertex does not.
    mItems.clear();
    AddPiece(65535, PT::TRIANGLES, {}, IEnums::IndexType::UINT32);
    AddPiece(1, PT::TRIANGLES, {}, IEnums::IndexType::UINT32);
    index = 0;
    Frame::ItemState* merged = NextItem(index);
    EXPECT_TRUE(merged->mBackEndFlag);
    EXPECT_EQ(index, 2u);
    mItems.clear();
    AddPiece(65535, PT::TRIANGLES, {}, IEnums::IndexType::UINT32);
    AddPiece(2, PT::TRIANGLES, {}, IEnums::IndexType::UINT32);
    index = 0;
    EXPECT_FALSE(NextItem(index)->mBackEndFlag);
    EXPECT_EQ(index, 1u);
}

// Positions move by the transform, normals only turn: flags 0 keep both, a translation moves positions only, a
// rotation turns both.
TEST_F(GlBatchingTest, VerticesMoveIntoWorldSpace)
{
    Frame::ItemState* kept = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    Frame::ItemState* moved = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    Frame::ItemState* turned = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    mPieces[0]->transform.mMatrix.SetFlags(0);
    mPieces[1]->transform.mMatrix.SetTranslationComponent(10.0f, 20.0f, 30.0f);
    mPieces[2]->transform.mMatrix.SetRotationX(3.14159265f / 2.0f);
    (void)kept;
    (void)moved;
    (void)turned;
    UInt32 index = 0;
    Frame::ItemState* merged = NextItem(index);
    ASSERT_TRUE(merged->mBackEndFlag);
    EXPECT_EQ(merged->mTransform->mMatrix.Get(0, 3), 0.0f);
    // Vertex 1 of each piece lies at x = 1 with normal +z.
    EXPECT_EQ(MergedVector(*merged, 1, 0), (std::array<Float, 3>{1, 0, 0}));
    EXPECT_EQ(MergedVector(*merged, 4, 0), (std::array<Float, 3>{11, 20, 30}));
    EXPECT_EQ(MergedVector(*merged, 4, 1), (std::array<Float, 3>{0, 0, 1}));
    const std::array<Float, 3> normal = MergedVector(*merged, 7, 1);
    EXPECT_NEAR(normal[1], -1.0f, 1e-4f);
    EXPECT_NEAR(normal[2], 0.0f, 1e-4f);
    EXPECT_EQ(MergedVector(*merged, 7, 0)[0], 1.0f);
}

TEST_F(GlBatchingTest, EightBitIndicesBeyond256VerticesWidenTo16Bits)
{
    std::vector<UInt32> indices(150);
    for (UInt32 i = 0; i < 150; ++i)
    {
        indices[i] = i;
    }
    AddPiece(150, PT::TRIANGLES, indices, IEnums::IndexType::UINT8);
    AddPiece(150, PT::TRIANGLES, indices, IEnums::IndexType::UINT8);
    UInt32 index = 0;
    Frame::ItemState* merged = NextItem(index);
    ASSERT_TRUE(merged->mBackEndFlag);
    EXPECT_EQ(merged->mIndices->GetIndexBuffer(0)->GetIndexType(), IEnums::IndexType::UINT16);
    const std::vector<UInt32> values = MergedIndices(*merged);
    ASSERT_EQ(values.size(), 300u);
    EXPECT_EQ(values[299], 299u);
}

// A draw count above what the buffer holds merges only what it holds: the copy never reads past the caller's data.
TEST_F(GlBatchingTest, DrawCountsAboveTheHeldDataMergeOnlyTheHeldData)
{
    AddPiece(3, PT::TRIANGLES, {0, 1, 2}, IEnums::IndexType::UINT16);
    AddPiece(3, PT::TRIANGLES, {0, 1, 2}, IEnums::IndexType::UINT16);
    mPieces[0]->buffer->SetNumberOfVertices(300);
    mPieces[0]->indexBuffer->SetNumberOfIndices(300);
    UInt32 index = 0;
    Frame::ItemState* merged = NextItem(index);
    ASSERT_TRUE(merged->mBackEndFlag);
    EXPECT_EQ(merged->mVertices->GetVertexBuffer(0)->GetNumberOfVertices(), 6u);
    EXPECT_EQ(MergedIndices(*merged), (std::vector<UInt32>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(MergedVector(*merged, 4, 0), (std::array<Float, 3>{1, 0, 0}));
}

// The batch merges what each buffer holds since its last update, as the vertices do: indices the caller has
// already rewritten for a later frame (without telling the buffer yet) do not reach this frame's batch.
TEST_F(GlBatchingTest, MergedIndicesAreThoseTheBufferKeptAtItsUpdate)
{
    AddPiece(3, PT::TRIANGLES, {0, 1, 2}, IEnums::IndexType::UINT16);
    AddPiece(3, PT::TRIANGLES, {0, 1, 2}, IEnums::IndexType::UINT16);
    const UInt16 later[3] = {2, 1, 0};
    std::memcpy(mPieces[0]->indexData.data(), later, sizeof(later));
    UInt32 index = 0;
    Frame::ItemState* merged = NextItem(index);
    ASSERT_TRUE(merged->mBackEndFlag);
    EXPECT_EQ(MergedIndices(*merged), (std::vector<UInt32>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GlBatchingTest, PooledObjectsAreHandedOutAgainNextFrame)
{
    AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
    UInt32 index = 0;
    const IVertices* first = NextItem(index)->mVertices;
    mRenderer.BeginRendering(false);
    mRenderer.EndRendering();
    index = 0;
    EXPECT_EQ(NextItem(index)->mVertices, first);
    EXPECT_EQ(mRenderer.GetNumberOfPooledBatchedVertices(), 1u);
}
// The merged draw puts the same pixels on the screen as the separate draws of its items.
TEST_F(GlBatchingTest, MergedDrawMatchesTheSeparateDraws)
{
    GlEs20::Shader vertex(&mRenderer);
    vertex.SetShaderType(IEnums::ShaderType::VERTEX);
    vertex.SetSource(String("#version 100\nattribute vec4 aPosition;\nuniform mat4 uModelMatrix;\n"
                            "void main() { gl_Position = uModelMatrix * aPosition; }\n"));
    GlEs20::Shader fragment(&mRenderer);
    fragment.SetShaderType(IEnums::ShaderType::FRAGMENT);
    fragment.SetSource(String("#version 100\nprecision mediump float;\n"
                              "void main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); }\n"));
    GlEs20::ShaderProgram program(&mRenderer);
    ASSERT_TRUE(vertex.Init() && fragment.Init());
    program.AddShader(&vertex);
    program.AddShader(&fragment);
    ASSERT_TRUE(program.Init());
    ASSERT_TRUE(program.IsValid());
    // Four triangles of vertices (0, 0), (1, 0), (2, 0) scaled to a quarter of the view, one per quadrant.
    for (UInt32 i = 0; i < 4; ++i)
    {
        Frame::ItemState* item = AddPiece(3, PT::TRIANGLES, {}, IEnums::IndexType::UINT16);
        mPieces[i]->data = {0, 0, 0, 0, 0, 1, 0.8f, 0, 0, 0, 0, 1, 0, 0.8f, 0, 0, 0, 1};
        mPieces[i]->buffer->Invalidate();
        mPieces[i]->buffer->Update(0);
        mPieces[i]->transform.mMatrix.SetTranslationComponent(i % 2 == 0 ? -1.0f : 0.0f, i < 2 ? -1.0f : 0.0f, 0.0f);
        item->mProgram = &program;
    }
    auto draw = [&](Bool merged)
    {
        for (auto& piece : mPieces)
        {
            piece->vertices->DeInit();
            piece->buffer->SetDynamicBatchingAllowed(merged);
            piece->vertices->Init();
        }
        mRenderer.BeginRendering(false);
        mRenderer.EndRendering();
        mRenderer.SetViewport(0, 0, kWidth, kHeight);
        GlPlatform::glDisable(GL_SCISSOR_TEST);
        GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        GlPlatform::glClearColor(0, 0, 0, 1);
        GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
        mRenderer.DrawItems(mItems.data(), static_cast<UInt32>(mItems.size()));
        const UInt32 drawn = mRenderer.GetRenderContext().mDrawnItems;
        std::vector<UInt32> pixels(kWidth * kHeight);
        GlPlatform::glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return std::make_pair(drawn, pixels);
    };
    const auto [separateDraws, separate] = draw(false);
    const auto [mergedDraws, merged] = draw(true);
    EXPECT_EQ(separateDraws, 4u);
    EXPECT_EQ(mergedDraws, 1u);
    EXPECT_EQ(merged, separate);
    const UInt32 orange = 0xFF0080FFu;
    EXPECT_EQ(std::count(separate.begin(), separate.end(), orange) > 16, true);
    EXPECT_EQ(separate[1 * kWidth + 1], orange) << "the lower left quadrant holds its triangle";
    EXPECT_EQ(separate[9 * kWidth + 9], orange) << "the upper right quadrant holds its triangle";
    program.DeInit();
    fragment.DeInit();
    vertex.DeInit();
}
} // namespace
