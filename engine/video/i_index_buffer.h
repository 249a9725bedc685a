// Vesk::Video::IIndices and IIndexBuffer: the index list of a draw (class "Indices") and the index data it reads
// (class "IndexBuffer"). Declared so far: what the renderer core reads of them for draw lists and layout
// signatures; the object kinds complete the interfaces.
#pragma once

#include "engine/video/i_vertex_buffer.h"

namespace Vesk::Video
{
class IIndexBuffer
{
public:
    virtual IEnums::IndexType GetIndexType() const = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType() const = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IIndexBuffer() = default;
};

class IIndices : public IDrawable
{
public:
    virtual UInt32 GetNumberOfIndexBuffers() const = 0;
    // Null for an index not below the count.
    virtual IIndexBuffer* GetIndexBuffer(UInt32 index) const = 0;
};
} // namespace Vesk::Video
