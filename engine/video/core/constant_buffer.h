// Vesk::Video::ConstantBuffer: the back-end-independent base of a constant buffer: the caller's bytes with their
// size and change marks, and the buffer's own copy of them (the store), which Init makes and each Update refreshes
// while the data changed. The back end keeps the item list and uploads the store; Init and DeInit acquire and
// release the layout signature, which the back end's items make.
#pragma once

#include "engine/video/core/buffer_changes.h"
#include "engine/video/core/object.h"
#include "engine/video/i_constant_buffer.h"

#include <memory>

namespace Vesk::Video
{
// Whether the buffer holds the diffuse material colour (its predefined item); its four floats when they can be
// read, else a red of 0, so that a colour without readable values never counts as white.
Bool ReadDiffuseMaterialColor(IConstantBuffer* buffer, Float color[4]);

class ConstantBuffer : public Object, public IConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;
    Bool Update(Float time) override;

    Bool SetAccessMode(IEnums::BufferAccessMode mode) override;
    IEnums::BufferAccessMode GetAccessMode() const override { return mAccessMode; }
    Bool SetData(const void* data, UInt32 capacity) override;
    Bool SetMutableData(void* data, UInt32 capacity) override;
    Bool SetSize(UInt32 size) override;
    Bool InvalidateRange(UInt32 firstByte, UInt32 count) override;
    Bool Invalidate() override;
    const void* GetData() const override { return mData; }
    void* GetMutableData() const override { return mMutableData; }
    UInt8* GetStore() override { return mStore.get(); }
    const UInt8* GetStore() const override { return mStore.get(); }
    UInt32 GetCapacity() const override { return mCapacity; }
    // The bytes the store holds: the capacity of the last Update that made it, which may lag behind the capacity.
    UInt32 GetStoreSize() const { return mStoreCapacity; }
    // The bytes in use that the store holds: the size, held to the store that the last Update made. Items are read
    // from the store only within them.
    UInt32 GetStoredBytes() const { return mSize < mStoreCapacity ? mSize : mStoreCapacity; }
    // The count bytes from the offset lie wholly within the bytes stored.
    Bool HoldsBytes(UInt32 offset, UInt64 count) const
    {
        return static_cast<UInt64>(offset) + count <= GetStoredBytes();
    }
    UInt32 GetSize() const override { return mSize; }
    Bool IsDataChanged() const override { return mChanges.Has(BufferChanges::kDataChanged); }
    UInt32 GetSignatureId() const override { return mSignatureId; }

    BufferChanges& GetChanges() { return mChanges; }
    const BufferChanges& GetChanges() const { return mChanges; }

private:
    IEnums::BufferAccessMode mAccessMode = IEnums::BufferAccessMode::READ_ONLY;
    UInt32 mSize = 0;
    UInt32 mCapacity = 0;
    void* mMutableData = nullptr;
    const void* mData = nullptr;
    std::unique_ptr<UInt8[]> mStore;
    // The store's size, which lags behind the capacity until the next Update.
    UInt32 mStoreCapacity = 0;
    BufferChanges mChanges;
    UInt32 mSignatureId = 0;
};
} // namespace Vesk::Video
