// The collider nodes' interfaces: Vesk::Graph::ICollidable (the surface slot that gives a collider's geometry its
// surface) and Vesk::Graph::ICollider (a node that gives the enclosing body node a collision shape), with the
// kinds ICubeCollider, ISphereCollider, IPlaneCollider and IResourceMeshCollider.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/resource_target.h"

namespace Vesk::Resource
{
class IMesh;
}

namespace Vesk::Graph
{
class INode;
class ITransform;

class ICollidable
{
public:
    // Refuses slots of 256 and above; a new slot is used from the next logic step.
    virtual Bool SetSurfaceSlot(SInt32 slot) = 0;
    virtual SInt32 GetSurfaceSlot() const = 0;
    virtual ~ICollidable() = default;
};

class ICollider : public ICollidable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
};

// The scale factor is the box's full edge lengths in the node's space; every setter sends it to the box at once.
class ICubeCollider : public IScalable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(ICollider, Collider);
};

class ISphereCollider
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(ICollider, Collider);
    // Sends the radius to the sphere at once; the sphere's result.
    virtual Bool SetRadius(Float radius) = 0;
    virtual Float GetRadius() const = 0;
    virtual ~ISphereCollider() = default;
};

class IPlaneCollider
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(ICollider, Collider);
    virtual ~IPlaneCollider() = default;
};

class IResourceMeshCollider
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(ICollider, Collider);
    virtual const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const = 0;
    virtual IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() = 0;
    virtual ~IResourceMeshCollider() = default;
};
} // namespace Vesk::Graph
