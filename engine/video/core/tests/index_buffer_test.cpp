#include "engine/video/core/index_buffer.h"

#include "engine/video/core/indices.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vesk::Video
{
namespace
{
using Testing::PlainIndexBuffer;
using Range = IIndexBuffer::DrawRange;

class IndexBufferTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    PlainIndexBuffer mBuffer{&mRenderer};
};

TEST_F(IndexBufferTest, IndexTypesSetTheShift)
{
    EXPECT_EQ(mBuffer.GetIndexType(), IEnums::IndexType::UINT16);
    EXPECT_EQ(mBuffer.GetIndexShift(), 1u);
    ASSERT_TRUE(mBuffer.SetIndexType(IEnums::IndexType::UINT32));
    EXPECT_EQ(mBuffer.GetIndexShift(), 2u);
    ASSERT_TRUE(mBuffer.SetIndexType(IEnums::IndexType::UINT8));
    EXPECT_EQ(mBuffer.GetIndexShift(), 0u);
    EXPECT_FALSE(mBuffer.SetIndexType(static_cast<IEnums::IndexType>(0)));
    EXPECT_EQ(mBuffer.GetIndexType(), IEnums::IndexType::UINT8);
    EXPECT_STREQ(mBuffer.GetClassInfo().GetClassName().Begin(), "Vesk::Video::IndexBuffer");
}

TEST_F(IndexBufferTest, SetDataAsksForARecreatedBufferOnlyWhenSomethingChanged)
{
    UInt16 data[8] = {};
    ASSERT_TRUE(mBuffer.SetData(data, 8));
    mBuffer.GetChanges().Clear(BufferChanges::kRecreate);
    ASSERT_TRUE(mBuffer.SetData(data, 8));
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(), BufferChanges::kNotCreated);
    ASSERT_TRUE(mBuffer.SetData(data, 6));
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(), BufferChanges::kNotCreated | BufferChanges::kRecreate)
        << "a new capacity re-creates but marks no data";
    ASSERT_TRUE(mBuffer.InvalidateDrawRanges());
    ASSERT_TRUE(mBuffer.InvalidateDrawRangeSelection());
    EXPECT_TRUE(mBuffer.IsDrawRangesChanged());
    EXPECT_TRUE(mBuffer.IsDrawRangeSelectionChanged());
}

TEST_F(IndexBufferTest, HasIndicesFollowsRangesAndSelection)
{
    const Range ranges[2] = {{3, 0}, {3, 3}};
    const UInt32 selection[1] = {1};
    ASSERT_TRUE(mBuffer.SetNumberOfIndices(10));
    EXPECT_TRUE(mBuffer.HasIndices());
    ASSERT_TRUE(mBuffer.SetDrawRanges(ranges));
    EXPECT_FALSE(mBuffer.HasIndices()) << "a list of no ranges";
    ASSERT_TRUE(mBuffer.SetNumberOfDrawRanges(2));
    EXPECT_TRUE(mBuffer.HasIndices());
    ASSERT_TRUE(mBuffer.SetDrawRangeSelection(selection));
    EXPECT_FALSE(mBuffer.HasIndices()) << "a selection of no ranges";
    ASSERT_TRUE(mBuffer.SetNumberOfSelectedDrawRanges(1));
    EXPECT_TRUE(mBuffer.HasIndices());
}

TEST_F(IndexBufferTest, PackedRangesFollowTheSelectionAndSkipBadOnes)
{
    const UInt16 data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(mBuffer.SetData(data, 10));
    ASSERT_TRUE(mBuffer.SetNumberOfIndices(10));
    const Range ranges[3] = {{2, 1}, {3, 6}, {4, 8}};
    ASSERT_TRUE(mBuffer.SetDrawRanges(ranges));
    ASSERT_TRUE(mBuffer.SetNumberOfDrawRanges(3));

    struct Case
    {
        const char* what;
        std::vector<UInt32> selection;
        Bool complete;
        std::vector<UInt16> packed;
    };
    const Case cases[] = {
        {"all ranges in list order; the last reaches past the data", {}, false, {1, 2, 6, 7, 8}},
        {"a selection, one range twice", {1, 0, 1}, true, {6, 7, 8, 1, 2, 6, 7, 8}},
        {"a selection naming no range", {5, 0}, false, {1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mBuffer.SetDrawRangeSelection(c.selection.empty() ? nullptr : c.selection.data()));
        ASSERT_TRUE(mBuffer.SetNumberOfSelectedDrawRanges(static_cast<UInt32>(c.selection.size())));
        UInt16 target[16] = {};
        UInt32 count = 0;
        EXPECT_EQ(mBuffer.PackDrawRanges(target, 16, count), c.complete);
        EXPECT_EQ(std::vector<UInt16>(target, target + count), c.packed);
    }

    UInt16 small[4] = {};
    UInt32 count = 0;
    ASSERT_TRUE(mBuffer.SetDrawRangeSelection(nullptr));
    EXPECT_FALSE(mBuffer.PackDrawRanges(small, 4, count));
    EXPECT_EQ(count, 2u) << "a range that does not fit the target is left out";
}

TEST_F(IndexBufferTest, IndicesDrawTheirBuffersInOrder)
{
    PlainIndexBuffer second(&mRenderer);
    Indices indices(&mRenderer);
    EXPECT_EQ(indices.AddIndexBuffer(&mBuffer), 0);
    EXPECT_EQ(indices.AddIndexBuffer(&mBuffer), 1) << "the same buffer again";
    EXPECT_EQ(indices.AddIndexBuffer(&second), 2);
    EXPECT_EQ(indices.GetIndexBuffer(5), nullptr);
    EXPECT_EQ(indices.AddIndexBufferAt(2, &second), 0);
    EXPECT_EQ(indices.GetNumberOfIndexBuffers(), 3u);
    EXPECT_EQ(indices.GetNumberOfBones(), 0u);

    EXPECT_FALSE(indices.HasItems());
    ASSERT_TRUE(second.SetNumberOfIndices(3));
    EXPECT_TRUE(indices.HasItems());

    ASSERT_TRUE(indices.Draw());
    EXPECT_EQ(mBuffer.mDraws, 2);
    EXPECT_EQ(second.mDraws, 1);
    mBuffer.mFailDraw = true;
    EXPECT_FALSE(indices.Draw());
    EXPECT_EQ(second.mDraws, 1) << "stops at the first failure";

    ASSERT_TRUE(indices.RemoveAllIndexBuffers());
    EXPECT_EQ(indices.GetIndexBufferSlot(0), -1);
}

TEST_F(IndexBufferTest, IndicesBatchOneTriangleTypeOfBuffersThatAllowIt)
{
    struct Case
    {
        const char* what;
        IEnums::PrimitiveType first;
        IEnums::PrimitiveType second;
        Bool allowed;
        Bool batchable;
    };
    const Case cases[] = {
        {"triangles twice", IEnums::PrimitiveType::TRIANGLES, IEnums::PrimitiveType::TRIANGLES, true, true},
        {"triangles then a strip", IEnums::PrimitiveType::TRIANGLES, IEnums::PrimitiveType::TRIANGLE_STRIP, true,
         false},
        {"lines", IEnums::PrimitiveType::LINES, IEnums::PrimitiveType::LINES, true, false},
        {"a buffer that does not allow it", IEnums::PrimitiveType::TRIANGLES, IEnums::PrimitiveType::TRIANGLES, false,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PlainIndexBuffer first(&mRenderer);
        PlainIndexBuffer second(&mRenderer);
        ASSERT_TRUE(first.SetPrimitiveType(c.first));
        ASSERT_TRUE(second.SetPrimitiveType(c.second));
        ASSERT_TRUE(first.SetDynamicBatchingAllowed(true));
        ASSERT_TRUE(second.SetDynamicBatchingAllowed(c.allowed));
        Indices indices(&mRenderer);
        indices.AddIndexBuffer(&first);
        indices.AddIndexBuffer(&second);
        ASSERT_TRUE(indices.Init());
        EXPECT_EQ(indices.IsBatchable(), c.batchable);
        ASSERT_TRUE(indices.DeInit());
    }
    Indices empty(&mRenderer);
    ASSERT_TRUE(empty.Init());
    EXPECT_TRUE(empty.IsBatchable()) << "no buffer, nothing against it";
    EXPECT_NE(empty.GetSignatureId(), 0u);
    ASSERT_TRUE(empty.DeInit());
    EXPECT_EQ(empty.GetSignatureId(), 0u);
}
} // namespace
} // namespace Vesk::Video
