#include "engine/video/core/constant_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/video/i_renderer.h"

#include <cstring>
#include <new>

namespace Vesk::Video
{
Bool ReadDiffuseMaterialColor(IConstantBuffer* buffer, Float color[4])
{
    const SInt32 index = buffer->GetPredefinedItemIndex(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE);
    if (index < 0)
    {
        return false;
    }
    const SInt32 offset = buffer->GetItemByteOffset(static_cast<UInt32>(index));
    const auto* data = static_cast<const UInt8*>(buffer->GetData());
    if (data != nullptr && offset >= 0 && static_cast<UInt32>(offset) + 16 <= buffer->GetCapacity())
    {
        std::memcpy(color, data + offset, 16);
    }
    else
    {
        color[0] = 0.0f;
    }
    return true;
}

ConstantBuffer::ConstantBuffer(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(ConstantBuffer)

void ConstantBuffer::ResetToDefaults() {}

Bool ConstantBuffer::Init()
{
    if (!mChanges.Has(BufferChanges::kNotCreated))
    {
        return true;
    }
    mChanges.Set(BufferChanges::kDataChanged);
    if (!Update(0.0f))
    {
        return false;
    }
    mSignatureId = GetRenderer()->AcquireConstantBufferSignature(this);
    mChanges.Clear(BufferChanges::kNotCreated);
    if (!Object::Init())
    {
        GetRenderer()->ReleaseConstantBufferSignature(this);
        mSignatureId = 0;
        mChanges.Set(BufferChanges::kNotCreated);
        return false;
    }
    return true;
}

Bool ConstantBuffer::DeInit()
{
    if (mChanges.Has(BufferChanges::kNotCreated))
    {
        return true;
    }
    // An object that stays initialised (its unregistration failed) keeps its copy and its signature.
    const Bool deInitialized = Object::DeInit();
    if (IsInitialized())
    {
        return false;
    }
    mStore.reset();
    mStoreCapacity = 0;
    mChanges.Set(BufferChanges::kNotCreated);
    GetRenderer()->ReleaseConstantBufferSignature(this);
    mSignatureId = 0;
    return deInitialized;
}

// Copies the bytes in use into the store. The copy stops at the store's end and is skipped without data, so a size
// beyond the capacity or a buffer without data never reads or writes out of bounds.
Bool ConstantBuffer::Update(Float)
{
    if (mChanges.GetFlags() == 0 || mSize == 0)
    {
        return true;
    }
    if (mChanges.Has(BufferChanges::kRecreate))
    {
        mStore.reset();
        mStoreCapacity = 0;
    }
    if (!mStore && mCapacity > 0)
    {
        mStore.reset(new (std::nothrow) UInt8[mCapacity]());
        if (!mStore)
        {
            return false;
        }
        mStoreCapacity = mCapacity;
    }
    const UInt32 count = mSize < mStoreCapacity ? mSize : mStoreCapacity;
    if (mData != nullptr && count > 0)
    {
        System::MemCopy(mStore.get(), mData, count);
    }
    mChanges.Clear(BufferChanges::kRecreate | BufferChanges::kDataChanged);
    mChanges.ResetRange();
    return true;
}

Bool ConstantBuffer::SetAccessMode(IEnums::BufferAccessMode mode)
{
    mAccessMode = mode;
    return true;
}

Bool ConstantBuffer::SetData(const void* data, UInt32 capacity)
{
    if (data == mData && capacity == mCapacity)
    {
        return true;
    }
    mData = data;
    mMutableData = nullptr;
    mChanges.Set(BufferChanges::kDataChanged);
    if (capacity != mCapacity)
    {
        mCapacity = capacity;
        mChanges.Set(BufferChanges::kRecreate | BufferChanges::kDataChanged);
    }
    return true;
}

Bool ConstantBuffer::SetMutableData(void* data, UInt32 capacity)
{
    SetData(data, capacity);
    mMutableData = data;
    return true;
}

Bool ConstantBuffer::SetSize(UInt32 size)
{
    mSize = size;
    return true;
}

Bool ConstantBuffer::InvalidateRange(UInt32 firstByte, UInt32 count)
{
    mChanges.InvalidateRange(firstByte, count);
    return true;
}

Bool ConstantBuffer::Invalidate()
{
    mChanges.Invalidate();
    return true;
}
} // namespace Vesk::Video
