#include "engine/video/core/index_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
IndexBuffer::IndexBuffer(IRenderer* renderer) : Object(renderer), mNoClientSideArrays(!HasClientSideArrays(renderer)) {}

VESK_VIDEO_KIND_BASE_RECORD(IndexBuffer)

void IndexBuffer::ResetToDefaults() {}

Bool IndexBuffer::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    return InitWithSignature(this, mSignatureId, &IRenderer::AcquireIndexBufferSignature,
                             &IRenderer::ReleaseIndexBufferSignature);
}

Bool IndexBuffer::DeInit()
{
    return DeInitWithSignature(this, mSignatureId, &IRenderer::ReleaseIndexBufferSignature);
}

Bool IndexBuffer::SetDynamicBatchingAllowed(Bool allowed)
{
    if (allowed != mDynamicBatchingAllowed)
    {
        mDynamicBatchingAllowed = allowed;
        mChanges.Set(BufferChanges::kRecreate);
    }
    return true;
}

Bool IndexBuffer::SetAccessMode(IEnums::BufferAccessMode mode)
{
    if (mode != mAccessMode)
    {
        mAccessMode = mode;
        mChanges.Set(BufferChanges::kRecreate);
    }
    return true;
}

Bool IndexBuffer::SetPrimitiveType(IEnums::PrimitiveType type)
{
    mPrimitiveType = type;
    return true;
}

Bool IndexBuffer::SetIndexType(IEnums::IndexType type)
{
    switch (type)
    {
    case IEnums::IndexType::UINT8:
        mIndexShift = 0;
        break;
    case IEnums::IndexType::UINT16:
        mIndexShift = 1;
        break;
    case IEnums::IndexType::UINT32:
        mIndexShift = 2;
        break;
    default:
        return false;
    }
    mIndexType = type;
    return true;
}

Bool IndexBuffer::SetData(const void* data, UInt32 capacity)
{
    if (data != mData || capacity != mCapacity)
    {
        mChanges.Set(BufferChanges::kRecreate);
        mData = data;
        mCapacity = capacity;
        mMutableData = nullptr;
    }
    return true;
}

Bool IndexBuffer::SetMutableData(void* data, UInt32 capacity)
{
    SetData(data, capacity);
    mMutableData = data;
    return true;
}

Bool IndexBuffer::SetNumberOfIndices(UInt32 count)
{
    mNumberOfIndices = count;
    return true;
}

Bool IndexBuffer::InvalidateRange(UInt32 first, UInt32 count)
{
    mChanges.InvalidateRange(first, count);
    return true;
}

Bool IndexBuffer::Invalidate()
{
    mChanges.Invalidate();
    return true;
}

Bool IndexBuffer::SetDrawRanges(const DrawRange* ranges)
{
    mDrawRanges = ranges;
    mMutableDrawRanges = nullptr;
    return true;
}

Bool IndexBuffer::SetMutableDrawRanges(DrawRange* ranges)
{
    mDrawRanges = ranges;
    mMutableDrawRanges = ranges;
    return true;
}

Bool IndexBuffer::SetNumberOfDrawRanges(UInt32 count)
{
    mNumberOfDrawRanges = count;
    return true;
}

Bool IndexBuffer::InvalidateDrawRanges()
{
    mChanges.Set(BufferChanges::kDrawRangesChanged);
    return true;
}

Bool IndexBuffer::SetDrawRangeSelection(const UInt32* selection)
{
    mDrawRangeSelection = selection;
    mMutableDrawRangeSelection = nullptr;
    return true;
}

Bool IndexBuffer::SetMutableDrawRangeSelection(UInt32* selection)
{
    mDrawRangeSelection = selection;
    mMutableDrawRangeSelection = selection;
    return true;
}

Bool IndexBuffer::SetNumberOfSelectedDrawRanges(UInt32 count)
{
    mNumberOfSelectedDrawRanges = count;
    return true;
}

Bool IndexBuffer::InvalidateDrawRangeSelection()
{
    mChanges.Set(BufferChanges::kDrawRangeSelectionChanged);
    return true;
}

Bool IndexBuffer::HasIndices() const
{
    if (mDrawRanges != nullptr)
    {
        return mDrawRangeSelection != nullptr ? mNumberOfSelectedDrawRanges > 0 : mNumberOfDrawRanges > 0;
    }
    return mNumberOfIndices > 0;
}

Bool IndexBuffer::PackDrawRanges(void* target, UInt32 targetCapacity, UInt32& packedCount) const
{
    packedCount = 0;
    if (mDrawRanges == nullptr)
    {
        return true;
    }
    const Bool selected = mDrawRangeSelection != nullptr;
    const UInt32 taken = selected ? mNumberOfSelectedDrawRanges : mNumberOfDrawRanges;
    const auto* source = static_cast<const UInt8*>(mData);
    auto* out = static_cast<UInt8*>(target);
    Bool complete = true;
    for (UInt32 i = 0; i < taken; ++i)
    {
        const UInt32 number = selected ? mDrawRangeSelection[i] : i;
        if (number >= mNumberOfDrawRanges)
        {
            complete = false;
            continue;
        }
        const DrawRange& range = mDrawRanges[number];
        if (range.mCount == 0)
        {
            continue;
        }
        const UInt64 end = static_cast<UInt64>(range.mFirst) + range.mCount;
        if (end > mCapacity || source == nullptr || static_cast<UInt64>(packedCount) + range.mCount > targetCapacity)
        {
            complete = false;
            continue;
        }
        System::MemCopy(out + (static_cast<UInt64>(packedCount) << mIndexShift),
                        source + (static_cast<UInt64>(range.mFirst) << mIndexShift),
                        static_cast<UInt64>(range.mCount) << mIndexShift);
        packedCount += range.mCount;
    }
    return complete;
}
UInt32 IndexBuffer::CountDrawRangeIndices() const
{
    const DrawRange* ranges = GetDrawRanges();
    const UInt32* selection = GetDrawRangeSelection();
    const UInt32 taken = selection != nullptr ? GetNumberOfSelectedDrawRanges() : GetNumberOfDrawRanges();
    UInt64 total = 0;
    for (UInt32 i = 0; i < taken; ++i)
    {
        const UInt32 number = selection != nullptr ? selection[i] : i;
        if (number < GetNumberOfDrawRanges() &&
            static_cast<UInt64>(ranges[number].mFirst) + ranges[number].mCount <= GetCapacity())
        {
            total += ranges[number].mCount;
        }
    }
    return total > 0xFFFFFFFFu ? 0 : static_cast<UInt32>(total);
}

} // namespace Vesk::Video
