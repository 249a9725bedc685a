// Vesk::Graph::ResourceShadowGeometry: draws the shadow volume of a mesh resource (named by "meshResourceId" or given
// by code) for the light bound at its light unit, with the material at its material slot, so that a stencil pass
// marks what lies in the mesh's shadow. The node does not own the mesh; it must live while the node is initialised.
//
// The volume is made from the mesh itself (generation mode FROM_GEOMETRY, and DEFAULT, since the mesh is the only
// source the node has); NONE and FROM_COLLIDER draw nothing. It is extruded from the first light of the light unit
// (a directional light along its direction, any other away from its position) by twenty times the mesh's size,
// which reaches the ground for a sun down to about three degrees above the horizon while staying well inside the
// far plane. It is rebuilt in the output pass whenever the light, as the mesh sees it, has moved. The bounding
// volume is the mesh's box grown by the extrusion in every direction, so that a shadow is drawn while its caster is
// out of view. The mesh's positions are read at Init; a changed mesh is taken again by initialising the node again.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_resource_shadow_geometry.h"
#include "engine/graph/shadow_volume.h"

#include <vector>

namespace Vesk::Graph
{
class ResourceShadowGeometry : public DrawableGeometry<IResourceShadowGeometry>
{
public:
    // Light units beyond this one hold no light.
    static constexpr UInt32 kMaxLightUnit = 3;
    // The extrusion length over the diagonal of the mesh's box.
    static constexpr Float kExtrusionPerSize = 20.0f;

    explicit ResourceShadowGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() override { return &mMesh; }
    const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const override { return &mMesh; }
    Bool SetLightUnit(UInt32 unit) override;
    UInt32 GetLightUnit() const override { return mLightUnit; }
    Bool SetFacesToExtrude(IEnums::PolygonFaces faces) override;
    IEnums::PolygonFaces GetFacesToExtrude() const override { return mFacesToExtrude; }
    Bool SetGenerationMode(IEnums::ShadowVolumeGenerationMode mode) override;
    IEnums::ShadowVolumeGenerationMode GetGenerationMode() const override { return mGenerationMode; }

    // The volume as last built, in the mesh's space.
    const ShadowVolume& GetShadowVolume() const { return mShape; }
    Float GetExtrusion() const { return mExtrusion; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool PrepareGeometry(IInitTracker* tracker) override;
    Bool PrepareOutput(IProcessOutputTracker* tracker) override;
    void RefreshVertexData() override;

private:
    void SetDefaults();
    ShadowVolumeSource GetSource() const;
    // Builds the volume for the light as the node now sees it, when that differs from what it was built for.
    void UpdateVolume(const ShadowVolumeLight& light, Bool mirrored);
    // Forgets what the volume was built for, so that the next output pass builds it again.
    Bool Invalidate();

    ResourceTarget<Resource::IMesh, 1> mMesh;
    UInt32 mLightUnit = 0;
    IEnums::PolygonFaces mFacesToExtrude = IEnums::PolygonFaces::BACK_ONLY;
    IEnums::ShadowVolumeGenerationMode mGenerationMode = IEnums::ShadowVolumeGenerationMode::DEFAULT;

    Float mExtrusion = 0.0f;
    ShadowVolume mShape;
    // The buffers' storage, sized at Init for the largest volume of the mesh.
    std::vector<Float> mVertexData;
    std::vector<UInt32> mIndexData;
    UInt32 mNumberOfVertices = 0;
    UInt32 mNumberOfIndices = 0;
    Bool mBuilt = false;
    ShadowVolumeLight mBuiltLight;
    Bool mBuiltMirrored = false;
};
} // namespace Vesk::Graph
