// Vesk::Graph::CubeGeometry: an axis-aligned box centred on the node's origin with its scale factor as edge lengths
// (1 x 1 x 1 by default), drawn with the material, parameters and textures bound at its slots. Each face has its own
// four vertices (position, normal, texture coordinate, colour) and two triangles facing outward.
//
// Every unscaled cube hands the same constant vertex table to its buffer; a scaled cube keeps one scaled copy,
// made on first need and refilled in the output pass after a scale change. The bounding volume follows the scale
// at once, so that a cube scaled at run time is culled by its new extent, not by the one it had at Init.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_cube_geometry.h"

#include <memory>

namespace Vesk::Graph
{
class CubeGeometry : public ScalableGeometry<ICubeGeometry>
{
public:
    static constexpr UInt32 kNumberOfVertices = 24;
    static constexpr UInt32 kNumberOfIndices = 36;
    // Position 3, normal 3, texture coordinate 2, colour 4 floats.
    static constexpr UInt32 kFloatsPerVertex = 12;
    static constexpr UInt32 kVertexStride = kFloatsPerVertex * sizeof(Float);

    explicit CubeGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CREATE();
    // The constant tables of the unit cube.
    static const Float* GetUnitVertexData();
    static const UInt16* GetIndexData();

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);

    // The vertex table for the current scale: the constant table at exactly (1, 1, 1), else the scaled copy.
    virtual const Float* GetVertexData();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    void RefreshVertexData() override;
    void ScaleFactorChanged() override;

private:
    void ResetSettings();
    // Sets the volume's box from the scale factor: the edge lengths, centred on the origin.
    void UpdateBox();

    std::unique_ptr<Float[]> mScaledVertices;
};
} // namespace Vesk::Graph
