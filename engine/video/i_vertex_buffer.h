// Vesk::Video::IDrawable, IVertices and IVertexBuffer: what can be drawn, the vertex list of a draw (class
// "Vertices") and the vertex data it reads (class "VertexBuffer"). Declared so far: what the renderer core reads of
// them for draw lists and layout signatures; the object kinds complete the interfaces.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::Video
{
class IObject;

// The part that vertices and indices share: the renderer pushes either as a draw item's drawable.
class IDrawable
{
public:
    virtual UInt32 GetNumberOfBones() const = 0;
    // The layout signature id (equal ids: equal layouts); a key of the solid draw order.
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IDrawable() = default;
};

class IVertexBuffer
{
public:
    virtual UInt32 GetNumberOfAttributes() const = 0;
    virtual IEnums::AttributeType GetAttributeType(UInt32 index) const = 0;
    virtual IEnums::AttributeItem GetAttributeItem(UInt32 index) const = 0;
    // -1 for a predefined attribute.
    virtual SInt32 GetAttributeCustomIndex(UInt32 index) const = 0;
    virtual UInt32 GetAttributeByteOffset(UInt32 index) const = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IVertexBuffer() = default;
};

class IVertices : public IDrawable
{
public:
    virtual UInt32 GetNumberOfVertexBuffers() const = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType() const = 0;
    // The caller keeps the index below the count.
    virtual IVertexBuffer* GetVertexBuffer(UInt32 index) const = 0;
};
} // namespace Vesk::Video
