// Vesk::Video::IIndices: index buffers drawn together with vertices (class "Indices"). Init decides whether the
// indices may be batched and acquires their signature, which refers to the first buffer's signature.
#pragma once

#include "engine/base/string.h"
#include "engine/video/i_drawable.h"

namespace Vesk::Video
{
class IIndexBuffer;

class IIndices : public IDrawable
{
public:
    // Named buffer slots: none in the base (-1).
    virtual SInt32 GetCustomIndexBufferIndex(const String& name) const = 0;
    virtual SInt32 GetCustomIndexBufferIndex(UInt32 nameId) const = 0;
    // Slot 0 adds the buffer; any other slot adds nothing and answers 0.
    virtual SInt32 AddIndexBufferAt(UInt32 slot, IIndexBuffer* buffer) = 0;
    // Appends the buffer (also a second time) and answers its index.
    virtual SInt32 AddIndexBuffer(IIndexBuffer* buffer) = 0;
    virtual Bool RemoveAllIndexBuffers() = 0;
    // 0 for index 0 when there is a buffer, else -1.
    virtual SInt32 GetIndexBufferSlot(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfIndexBuffers() const = 0;
    // Null past the end.
    virtual IIndexBuffer* GetIndexBuffer(UInt32 index) const = 0;
};
} // namespace Vesk::Video
