// Vesk::Video::IndexBuffer: the back-end-independent base of an index buffer: the caller's index data with its
// types and change marks, and the optional draw ranges and selection. The back end keeps the native buffer; it packs
// the chosen ranges with PackDrawRanges, which checks every range against the data.
#pragma once

#include "engine/video/core/buffer_changes.h"
#include "engine/video/core/object.h"
#include "engine/video/i_index_buffer.h"

namespace Vesk::Video
{
// The indices a buffer holds of those it counts: a number beyond the capacity is never read or handed to a driver.
inline UInt32 HeldIndexCount(const IIndexBuffer& buffer)
{
    return buffer.GetNumberOfIndices() < buffer.GetCapacity() ? buffer.GetNumberOfIndices() : buffer.GetCapacity();
}

class IndexBuffer : public Object, public IIndexBuffer
{
public:
    explicit IndexBuffer(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;

    Bool SetDynamicBatchingAllowed(Bool allowed) override;
    Bool IsDynamicBatchingAllowed() const override { return mDynamicBatchingAllowed; }
    Bool SetAccessMode(IEnums::BufferAccessMode mode) override;
    IEnums::BufferAccessMode GetAccessMode() const override { return mAccessMode; }
    Bool SetPrimitiveType(IEnums::PrimitiveType type) override;
    IEnums::PrimitiveType GetPrimitiveType() const override { return mPrimitiveType; }
    Bool SetIndexType(IEnums::IndexType type) override;
    IEnums::IndexType GetIndexType() const override { return mIndexType; }
    Bool SetData(const void* data, UInt32 capacity) override;
    Bool SetMutableData(void* data, UInt32 capacity) override;
    Bool SetNumberOfIndices(UInt32 count) override;
    Bool InvalidateRange(UInt32 first, UInt32 count) override;
    Bool Invalidate() override;
    const void* GetData() const override { return mData; }
    void* GetMutableData() const override { return mMutableData; }
    void* GetBackEndStorage() override { return mBackEndStorage; }
    const void* GetBackEndStorage() const override { return mBackEndStorage; }
    UInt32 GetCapacity() const override { return mCapacity; }
    UInt32 GetNumberOfIndices() const override { return mNumberOfIndices; }
    Bool IsDataChanged() const override { return mChanges.Has(BufferChanges::kDataChanged); }
    Bool SetDrawRanges(const DrawRange* ranges) override;
    Bool SetMutableDrawRanges(DrawRange* ranges) override;
    Bool SetNumberOfDrawRanges(UInt32 count) override;
    Bool InvalidateDrawRanges() override;
    const DrawRange* GetDrawRanges() const override { return mDrawRanges; }
    DrawRange* GetMutableDrawRanges() const override { return mMutableDrawRanges; }
    UInt32 GetNumberOfDrawRanges() const override { return mNumberOfDrawRanges; }
    Bool IsDrawRangesChanged() const override { return mChanges.Has(BufferChanges::kDrawRangesChanged); }
    Bool SetDrawRangeSelection(const UInt32* selection) override;
    Bool SetMutableDrawRangeSelection(UInt32* selection) override;
    Bool SetNumberOfSelectedDrawRanges(UInt32 count) override;
    Bool InvalidateDrawRangeSelection() override;
    const UInt32* GetDrawRangeSelection() const override { return mDrawRangeSelection; }
    UInt32* GetMutableDrawRangeSelection() const override { return mMutableDrawRangeSelection; }
    UInt32 GetNumberOfSelectedDrawRanges() const override { return mNumberOfSelectedDrawRanges; }
    Bool IsDrawRangeSelectionChanged() const override
    {
        return mChanges.Has(BufferChanges::kDrawRangeSelectionChanged);
    }
    Bool HasIndices() const override;
    UInt32 GetSignatureId() const override { return mSignatureId; }

    // log2 of the index size: 0, 1, 2 for UINT8, UINT16, UINT32.
    UInt32 GetIndexShift() const { return mIndexShift; }
    BufferChanges& GetChanges() { return mChanges; }
    const BufferChanges& GetChanges() const { return mChanges; }
    Bool UsesClientSideArrays() const { return !mNoClientSideArrays; }

    // Copies the taken draw ranges (all in list order, or those the selection names, in its order) one after
    // another into target, which has room for targetCapacity indices, and gives the number of indices copied. A
    // range that reaches past the capacity of the data, a selection entry that names no range, or a target too
    // small is skipped; the result is then false. Without draw ranges nothing is copied.
    Bool PackDrawRanges(void* target, UInt32 targetCapacity, UInt32& packedCount) const;
    // The number of indices that PackDrawRanges copies: the counts of the taken ranges that lie inside the data;
    // 0 when the sum does not fit 32 bits.
    UInt32 CountDrawRangeIndices() const;

protected:
    void SetBackEndStorage(void* storage) { mBackEndStorage = storage; }

private:
    IEnums::BufferAccessMode mAccessMode = IEnums::BufferAccessMode::READ_ONLY;
    IEnums::PrimitiveType mPrimitiveType = IEnums::PrimitiveType::TRIANGLES;
    IEnums::IndexType mIndexType = IEnums::IndexType::UINT16;
    UInt32 mIndexShift = 1;
    UInt32 mNumberOfIndices = 0;
    UInt32 mCapacity = 0;
    void* mMutableData = nullptr;
    const void* mData = nullptr;
    UInt32 mNumberOfDrawRanges = 0;
    DrawRange* mMutableDrawRanges = nullptr;
    const DrawRange* mDrawRanges = nullptr;
    UInt32 mNumberOfSelectedDrawRanges = 0;
    UInt32* mMutableDrawRangeSelection = nullptr;
    const UInt32* mDrawRangeSelection = nullptr;
    void* mBackEndStorage = nullptr;
    BufferChanges mChanges;
    UInt32 mSignatureId = 0;
    Bool mDynamicBatchingAllowed = false;
    Bool mNoClientSideArrays;
};
} // namespace Vesk::Video
