// Vesk::Graph::PlaneGeometry: a rectangle in the node's XY plane, facing +Z and centred on its origin, with its scale
// factor's x and y as edge lengths, drawn with the material, parameters and textures bound at its slots. Its four
// vertices carry a position and, as its flags ask, a normal, binormal, tangent, colour (white) and the texture
// coordinates of two layers; the flags also switch view culling and dynamic batching.
//
// The border widens the outer box of its bounding volume on each side, for the layout nodes that place it; frame
// size and container alignment are kept for them too.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_plane_geometry.h"

#include <array>

namespace Vesk::Graph
{
class PlaneGeometry : public ScalableGeometry<IPlaneGeometry>
{
public:
    // Bits of the flag word.
    static constexpr UInt32 kAllowDynamicBatching = 0x1;
    static constexpr UInt32 kEnableViewCulling = 0x2;
    static constexpr UInt32 kHasNormal = 0x100;
    static constexpr UInt32 kHasBinormal = 0x200;
    static constexpr UInt32 kHasTangent = 0x400;
    static constexpr UInt32 kHasColor = 0x800;
    static constexpr UInt32 kHasTexCoord0 = 0x1000;
    static constexpr UInt32 kHasTexCoord1 = 0x2000;
    static constexpr UInt32 kDefaultFlags = kAllowDynamicBatching | kEnableViewCulling | kHasTexCoord0;
    static constexpr UInt32 kMaxFloatsPerVertex = 20;
    // A grid of at most four lines each way: one cell for the plane, three by three for its nine-patch variants.
    static constexpr UInt32 kMaxLines = 4;
    static constexpr UInt32 kMaxVertices = kMaxLines * kMaxLines;
    static constexpr UInt32 kMaxIndices = (kMaxLines - 1) * (kMaxLines - 1) * 6;

    // The vertex grid: x lines left to right, y lines bottom to top, with the texture coordinates (in texture units)
    // of each line per layer; the centre cell is left out when it is not drawn.
    struct Grid
    {
        UInt32 mColumns = 2;
        UInt32 mRows = 2;
        Float mX[kMaxLines] = {};
        Float mY[kMaxLines] = {};
        Float mU[kNumberOfLayers][kMaxLines] = {};
        Float mV[kNumberOfLayers][kMaxLines] = {};
        Bool mCenter = true;
    };
    // The texture rectangle of a layer (x1, y1 at the top left, x2, y2 at the bottom right) and the texture size it
    // is given in.
    struct LayerRect
    {
        Float mX1;
        Float mY1;
        Float mX2;
        Float mY2;
        Float mSizeX;
        Float mSizeY;
    };

    explicit PlaneGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);

    Bool SetTextureSize(UInt32 layer, Float sizeX, Float sizeY) override;
    Float GetTextureSizeX(UInt32 layer) const override { return layer < kNumberOfLayers ? mTextureSizeX[layer] : 0.0f; }
    Float GetTextureSizeY(UInt32 layer) const override { return layer < kNumberOfLayers ? mTextureSizeY[layer] : 0.0f; }
    Bool SetTexCoords(UInt32 layer, Float x1, Float y1, Float x2, Float y2) override;
    Float GetTexCoordX1(UInt32 layer) const override { return layer < kNumberOfLayers ? mTexCoordX1[layer] : 0.0f; }
    Float GetTexCoordY1(UInt32 layer) const override { return layer < kNumberOfLayers ? mTexCoordY1[layer] : 0.0f; }
    Float GetTexCoordX2(UInt32 layer) const override { return layer < kNumberOfLayers ? mTexCoordX2[layer] : 0.0f; }
    Float GetTexCoordY2(UInt32 layer) const override { return layer < kNumberOfLayers ? mTexCoordY2[layer] : 0.0f; }

    // The component bits and the two switches, as the flags attributes write them.
    UInt32 GetGeometryFlags() const;
    // The floats of one vertex for the flags, and the vertex table as the buffer holds it.
    UInt32 GetFloatsPerVertex() const;
    const Float* GetVertexData() const { return mVertices.data(); }
    UInt32 GetNumberOfVertices() const { return mNumberOfVertices; }
    const UInt16* GetIndexData() const { return mIndices.data(); }
    UInt32 GetNumberOfIndices() const { return mNumberOfIndices; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    // The readers by the ids of the plane's own attribute table, for the classes whose tables share its ids.
    Bool DeserializePlaneAttribute(UInt32 id, IDeserializeAttributeTracker* tracker);
    Bool DeserializePlaneIndexedAttribute(UInt32 parent, IDeserializeAttributeTracker* tracker);
    Bool InitSelf(IInitTracker* tracker) override;
    Bool PrepareGeometry(IInitTracker* tracker) override;
    void RefreshVertexData() override;
    void ScaleFactorChanged() override;

    virtual LayerRect GetLayerRect(UInt32 layer) const;
    // One cell spanning the scaled plane and each layer's rectangle; the nine-patch classes split it.
    virtual Grid MakeGrid() const;
    void BuildVertices();

private:
    void ResetSettings();
    void SetVolumeBoxes();
    Bool DeserializeLayerValues(Float (&values)[kNumberOfLayers], IDeserializeAttributeTracker* tracker);
    // A single form ("texCoordX1", "textureSizeX", ...) sets both layers to one value.
    Bool DeserializeSingleLayerValue(Float (&values)[kNumberOfLayers], IDeserializeAttributeTracker* tracker);
    Bool DeserializeLayerValue(Float (&values)[kNumberOfLayers], UInt32 layer, IDeserializeAttributeTracker* tracker);

    // The vertex components; view culling and batching live in the drawable settings.
    UInt32 mFlags = kDefaultFlags;
    Float mTextureSizeX[kNumberOfLayers] = {1.0f, 1.0f};
    Float mTextureSizeY[kNumberOfLayers] = {1.0f, 1.0f};
    Float mTexCoordX1[kNumberOfLayers] = {0.0f, 0.0f};
    Float mTexCoordY1[kNumberOfLayers] = {0.0f, 0.0f};
    Float mTexCoordX2[kNumberOfLayers] = {1.0f, 1.0f};
    Float mTexCoordY2[kNumberOfLayers] = {1.0f, 1.0f};
    Float mFrameSizeX = 1.0f;
    Float mFrameSizeY = 1.0f;
    Float mBorderX = 0.0f;
    Float mBorderY = 0.0f;
    IEnums::AlignmentX mContainerAlignmentX = IEnums::AlignmentX::CENTER;
    IEnums::AlignmentY mContainerAlignmentY = IEnums::AlignmentY::CENTER;

    // Sized for the largest grid, so that the vertex buffer keeps pointing at the same table when it is refilled.
    std::array<Float, kMaxVertices * kMaxFloatsPerVertex> mVertices{};
    std::array<UInt16, kMaxIndices> mIndices{};
    UInt32 mNumberOfVertices = 0;
    UInt32 mNumberOfIndices = 0;
};
} // namespace Vesk::Graph
