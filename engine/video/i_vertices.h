// Vesk::Video::IVertices: one or more vertex buffers drawn as one primitive type (class "Vertices"). Geometry nodes
// add their buffers and call Init, which decides whether the vertices may be batched and acquires their signature.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/video/i_drawable.h"

namespace Vesk::Video
{
class IVertexBuffer;

class IVertices : public IDrawable
{
public:
    // Back-end work: make the vertices current, leave them, and bind them to the current program.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool Apply() = 0;
    virtual Bool SetPrimitiveType(IEnums::PrimitiveType type) = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType() const = 0;
    // Named buffer slots: none in the base (-1).
    virtual SInt32 GetCustomVertexBufferIndex(const String& name) const = 0;
    virtual SInt32 GetCustomVertexBufferIndex(UInt32 nameId) const = 0;
    // Slot 0 adds the buffer; any other slot adds nothing and answers 0.
    virtual SInt32 AddVertexBufferAt(UInt32 slot, IVertexBuffer* buffer) = 0;
    // The buffer's index; -1 when it is there already.
    virtual SInt32 AddVertexBuffer(IVertexBuffer* buffer) = 0;
    virtual Bool RemoveAllVertexBuffers() = 0;
    // 0 for index 0 when there is a buffer, else -1.
    virtual SInt32 GetVertexBufferSlot(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfVertexBuffers() const = 0;
    // The caller keeps the index below the number of buffers.
    virtual IVertexBuffer* GetVertexBuffer(UInt32 index) const = 0;
};
} // namespace Vesk::Video
