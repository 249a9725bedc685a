// The collider nodes' interfaces: Vesk::Graph::ICollidable (the surface slot that gives a collider's geometry its
// surface) and Vesk::Graph::ICollider (a node that gives the enclosing body node a collision shape), with the
// kinds ICubeCollider, ISphereCollider, IPlaneCollider and IResourceMeshCollider.
#pragma once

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
    virtual const INode* GetNodeInterface() const = 0;
    virtual INode* GetNodeInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
};

// The scale factor is the box's full edge lengths in the node's space; every setter sends it to the box at once.
class ICubeCollider : public IScalable
{
public:
    virtual const INode* GetNodeInterface() const = 0;
    virtual INode* GetNodeInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ICollider* GetColliderInterface() const = 0;
    virtual ICollider* GetColliderInterface() = 0;
};

class ISphereCollider
{
public:
    virtual const INode* GetNodeInterface() const = 0;
    virtual INode* GetNodeInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ICollider* GetColliderInterface() const = 0;
    virtual ICollider* GetColliderInterface() = 0;
    // Sends the radius to the sphere at once; the sphere's result.
    virtual Bool SetRadius(Float radius) = 0;
    virtual Float GetRadius() const = 0;
    virtual ~ISphereCollider() = default;
};

class IPlaneCollider
{
public:
    virtual const INode* GetNodeInterface() const = 0;
    virtual INode* GetNodeInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ICollider* GetColliderInterface() const = 0;
    virtual ICollider* GetColliderInterface() = 0;
    virtual ~IPlaneCollider() = default;
};

class IResourceMeshCollider
{
public:
    virtual const INode* GetNodeInterface() const = 0;
    virtual INode* GetNodeInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ICollider* GetColliderInterface() const = 0;
    virtual ICollider* GetColliderInterface() = 0;
    virtual const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const = 0;
    virtual IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() = 0;
    virtual ~IResourceMeshCollider() = default;
};
} // namespace Vesk::Graph
