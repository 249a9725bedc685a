// Vesk::Graph::IResetTransform and ICloneTransform: nodes that replace the world transform of their subtree, by one
// with rotation, translation and depth order reset (each optionally), respectively by the place an anchor recorded.
// Their setters store and return true without marking the node.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IAnchor;

class IResetTransform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual Bool SetRotationAffected(Bool affected) = 0;
    virtual Bool IsRotationAffected() const = 0;
    virtual Bool SetTranslationAffected(Bool affected) = 0;
    virtual Bool IsTranslationAffected() const = 0;
    virtual Bool SetDepthOrderAffected(Bool affected) = 0;
    virtual Bool IsDepthOrderAffected() const = 0;
    virtual ~IResetTransform() = default;
};

class ICloneTransform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() = 0;
    virtual const IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() const = 0;
    // The tracker's anchor slot used when the target names no anchor; any value is accepted.
    virtual Bool SetAnchorSlot(SInt32 slot) = 0;
    virtual SInt32 GetAnchorSlot() const = 0;
    virtual Bool SetAbsoluteTransformUsed(Bool used) = 0;
    virtual Bool IsAbsoluteTransformUsed() const = 0;
    virtual Bool SetRotationAffected(Bool affected) = 0;
    virtual Bool IsRotationAffected() const = 0;
    virtual Bool SetTranslationAffected(Bool affected) = 0;
    virtual Bool IsTranslationAffected() const = 0;
    virtual Bool SetDepthOrderAffected(Bool affected) = 0;
    virtual Bool IsDepthOrderAffected() const = 0;
    virtual ~ICloneTransform() = default;
};
} // namespace Vesk::Graph
