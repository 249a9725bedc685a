// Vesk::Graph::IResourceMeshGeometry: a drawable geometry that draws a mesh resource: its first vertex buffer with
// the attributes the mesh names, through its first index buffer.
#pragma once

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
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    // One entry: the mesh, by id (from "meshResourceId") or set by code before Init.
    virtual IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const = 0;
};
} // namespace Vesk::Graph
