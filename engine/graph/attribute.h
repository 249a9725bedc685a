// Vesk::Graph::Attribute and its typed family: the vertex attribute objects that a geometry's attribute container
// creates (CreateCustomAttribute, CreatePredefinedAttribute) and destroys. The components of vertex v lie at the
// container's vertex data + v x its stride + the byte offset; nothing is cached.
#pragma once

#include "engine/base/enums.h"
#include "engine/graph/i_attribute.h"

namespace Vesk::Graph
{
class Attribute : public IAttribute
{
public:
    Attribute(IVertexBufferView* container, SInt32 index, const String& name, SInt32 item, SInt32 type, Bool normalized,
              SInt32 byteOffset);

    SInt32 GetIndex() const override { return mIndex; }
    const String& GetName() const override { return mName; }
    SInt32 GetItem() const override { return mItem; }
    SInt32 GetType() const override { return mType; }
    Bool IsNormalized() const override { return mNormalized; }
    SInt32 GetByteOffset() const override { return mByteOffset; }

    // The address of the vertex's components. Both forms ask the container for its writable data.
    const void* GetData(UInt32 vertex) const;
    void* GetData(UInt32 vertex);

private:
    IVertexBufferView* mContainer;
    SInt32 mIndex;
    String mName;
    SInt32 mItem;
    SInt32 mType;
    Bool mNormalized;
    SInt32 mByteOffset;
};

// True exactly for the normalised integer types (21 to 36).
Bool IsNormalizedAttributeType(IEnums::AttributeType type);
// A custom attribute (item CUSTOM) known by its shader name, or a predefined one (empty name) known by its item, of
// the class for the type; null for a type outside 1 to 36. The caller owns the attribute.
Attribute* CreateCustomAttribute(IVertexBufferView* container, SInt32 index, const String& name,
                                 IEnums::AttributeType type, SInt32 byteOffset);
Attribute* CreatePredefinedAttribute(IVertexBufferView* container, SInt32 index, IEnums::AttributeItem item,
                                     IEnums::AttributeType type, SInt32 byteOffset);
} // namespace Vesk::Graph
