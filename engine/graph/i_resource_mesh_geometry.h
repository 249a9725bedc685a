// Vesk::Graph::IResourceMeshGeometry: a drawable geometry that draws a mesh resource: its first vertex buffer with
// the attributes the mesh names, through its first index buffer.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/resource_target.h"
#include "engine/resource/i_mesh.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class IResourceMeshGeometry : public IDrawable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // One entry: the mesh, by id (from "meshResourceId") or set by code before Init.
    virtual IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const = 0;
};
} // namespace Vesk::Graph
