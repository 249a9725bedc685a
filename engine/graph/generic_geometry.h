// Vesk::Graph::GenericGeometry: geometry whose vertices and indices its owner writes. It holds room for its most
// vertices and indices, laid out by its vertex attributes: the predefined ones its "has..." flags name (made at
// Init) and any the owner adds, custom ones by shader name or predefined ones by item. The owner writes the vertex
// data through the typed attributes (or the data itself) and the index data, and sets how many of each are in use;
// asking for either data counts as a change, which reaches the video buffers in the next drawn frame.
#pragma once

#include "engine/graph/attribute.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_attribute.h"

#include <memory>
#include <vector>

namespace Vesk::Graph
{
class GenericGeometry : public DrawableGeometry<IDrawable>, public IVertexBufferView
{
public:
    // Bits of the attribute flags, one per predefined attribute: coordinate, normal, binormal, tangent, colour,
    // texture coordinates 0 to 7, bone indices, bone weights.
    static constexpr UInt32 kHasCoord = 0x1;
    static constexpr UInt32 kNumberOfFlagAttributes = 15;

    explicit GenericGeometry(const IFactory* factory);
    ~GenericGeometry() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    // Both buffers' access mode; refused while initialised.
    Bool SetBufferAccessMode(IEnums::BufferAccessMode mode) override;
    IEnums::BufferAccessMode GetBufferAccessMode() const override { return mVertexAccessMode; }
    // Refused while initialised.
    Bool SetPrimitiveType(IEnums::PrimitiveType type) override;
    IEnums::PrimitiveType GetPrimitiveType() const override { return mPrimitiveType; }
    Bool SetCpuSkinningEnabled(Bool enabled) override;
    Bool IsCpuSkinningEnabled() const override { return mCpuSkinning; }

    // An existing name (or item) answers its index when the type matches, else -1; otherwise the attribute of the
    // type is made at the byte offset, which then moves past it; -1 for a type outside 1 to 36.
    SInt32 AddCustomAttribute(const String& name, IEnums::AttributeType type, SInt32& byteOffset);
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, SInt32& byteOffset);
    UInt32 GetNumberOfAttributes() const { return static_cast<UInt32>(mAttributes.size()); }
    // Null beyond the attributes.
    IAttribute* GetAttribute(UInt32 index) const;
    SInt32 FindCustomAttribute(const String& name) const;
    SInt32 FindPredefinedAttribute(IEnums::AttributeItem item) const;

    // The vertex data (null while the geometry has no room for vertices); asking marks the vertices changed.
    void* GetVertexData() override;
    // The bytes from one vertex to the next: the end of the last attribute.
    UInt32 GetVertexStride() const override { return mStride; }
    // The index data (null while there is no room for indices); asking marks the indices changed.
    void* GetIndexData();
    IEnums::IndexType GetIndexType() const { return mIndexType; }
    // At most the room made at Init (the maxima); false above it.
    Bool SetNumberOfVertices(UInt32 count);
    UInt32 GetNumberOfVertices() const { return mNumberOfVertices; }
    Bool SetNumberOfIndices(UInt32 count);
    UInt32 GetNumberOfIndices() const { return mNumberOfIndices; }
    UInt32 GetMaxNumberOfVertices() const { return mMaxVertices; }
    UInt32 GetMaxNumberOfIndices() const { return mMaxIndices; }
    // The room for vertices and indices, made at once for the attributes added so far (keeping what fits), so that
    // the owner may write the data before Init. Refused while initialised.
    Bool SetMaxNumberOfVertices(UInt32 count);
    Bool SetMaxNumberOfIndices(UInt32 count);
    // Refused while initialised.
    Bool SetIndexType(IEnums::IndexType type);

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool PrepareGeometry(IInitTracker* tracker) override;
    void RefreshVertexData() override;

private:
    void ResetSettings();
    SInt32 AddAttribute(const String& name, IEnums::AttributeItem item, IEnums::AttributeType type, SInt32& byteOffset);
    // Sizes the data for the maxima and the stride, keeping what fits.
    void Allocate();
    void FillVertexBuffer(Video::IVertexBuffer* buffer);

    // Maxima from a description make room for that many vertices or indices at Init: above this bound they are
    // refused there (the owner's setters, which fill the room themselves, are not bounded).
    static constexpr UInt32 kMaxDescribedCount = 65536;

    UInt32 mAttributeFlags = 0;
    UInt32 mMaxIndices = 0;
    UInt32 mMaxVertices = 0;
    Bool mMaxIndicesDescribed = false;
    Bool mMaxVerticesDescribed = false;
    IEnums::BufferAccessMode mIndexAccessMode = IEnums::BufferAccessMode::READ_AND_WRITE;
    IEnums::BufferAccessMode mVertexAccessMode = IEnums::BufferAccessMode::READ_AND_WRITE;
    IEnums::PrimitiveType mPrimitiveType = IEnums::PrimitiveType::TRIANGLES;
    IEnums::IndexType mIndexType = IEnums::IndexType::UINT16;
    Bool mCpuSkinning = false;
    String mAttributeItems;

    std::vector<std::unique_ptr<Attribute>> mAttributes;
    UInt32 mStride = 0;
    Bool mLayoutChanged = false;
    std::vector<UInt8> mVertexData;
    std::vector<UInt8> mIndexData;
    UInt32 mNumberOfVertices = 0;
    UInt32 mNumberOfIndices = 0;
};
} // namespace Vesk::Graph
