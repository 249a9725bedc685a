// Vesk::Graph::IResourceShadowGeometry: a drawable geometry that draws the shadow volume of a mesh resource for the
// light bound at its light unit, for a stencil shadow pass: which faces of the mesh are extruded away from the light
// and where the volume comes from are its settings. It draws with the material at its material slot, which decides
// what the volume does to the stencil buffer.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/resource_target.h"
#include "engine/resource/i_mesh.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class IResourceShadowGeometry : public IDrawable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // One entry: the mesh, by id (from "meshResourceId") or set by code before Init.
    virtual IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const = 0;
    virtual Bool SetLightUnit(UInt32 unit) = 0;
    virtual UInt32 GetLightUnit() const = 0;
    virtual Bool SetFacesToExtrude(IEnums::PolygonFaces faces) = 0;
    virtual IEnums::PolygonFaces GetFacesToExtrude() const = 0;
    virtual Bool SetGenerationMode(IEnums::ShadowVolumeGenerationMode mode) = 0;
    virtual IEnums::ShadowVolumeGenerationMode GetGenerationMode() const = 0;
};
} // namespace Vesk::Graph
