// Vesk::Video::Indices: the back-end-independent base of an indices object: index buffers drawn in order with the
// current vertices. Init decides whether the indices may be batched (every buffer allows it and draws the first
// buffer's triangle type) and acquires the indices signature, so the buffers are initialised first.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/object.h"
#include "engine/video/i_indices.h"

namespace Vesk::Video
{
class Indices : public Object, public IIndices
{
public:
    explicit Indices(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;

    // Draws each buffer in order; false at the first failure.
    Bool Draw() override;
    Bool IsBatchable() const override { return mBatchable; }
    // True when any buffer has indices to draw.
    Bool HasItems() const override;
    UInt32 GetNumberOfBones() const override { return 0; }
    UInt32 GetSignatureId() const override { return mSignatureId; }
    SInt32 GetCustomIndexBufferIndex(const String& name) const override;
    SInt32 GetCustomIndexBufferIndex(UInt32 nameId) const override;
    SInt32 AddIndexBufferAt(UInt32 slot, IIndexBuffer* buffer) override;
    SInt32 AddIndexBuffer(IIndexBuffer* buffer) override;
    Bool RemoveAllIndexBuffers() override;
    SInt32 GetIndexBufferSlot(UInt32 index) const override;
    UInt32 GetNumberOfIndexBuffers() const override { return static_cast<UInt32>(mIndexBuffers.GetCount()); }
    IIndexBuffer* GetIndexBuffer(UInt32 index) const override;

private:
    Array<IIndexBuffer*> mIndexBuffers;
    UInt32 mSignatureId = 0;
    Bool mBatchable = false;
};
} // namespace Vesk::Video
