// Vesk::Graph::IContact: a node that gives the contacts between two surfaces (surface nodes named by id) their
// material: friction, softness, bounce and slip. A changed value reaches the physics contact at the next logic
// step.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class INode;
class ISurface;

class IContact
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual const IGenericNodeTarget<ISurface>* GetSurfaceNodeTarget() const = 0;
    virtual IGenericNodeTarget<ISurface>* GetSurfaceNodeTarget() = 0;
    virtual Bool SetStaticFrictionConstant(Float value) = 0;
    virtual Float GetStaticFrictionConstant() const = 0;
    virtual Bool SetDynamicFrictionConstant(Float value) = 0;
    virtual Float GetDynamicFrictionConstant() const = 0;
    virtual Bool SetRollingFrictionConstant(Float value) = 0;
    virtual Float GetRollingFrictionConstant() const = 0;
    virtual Bool SetSpringConstant(Float value) = 0;
    virtual Float GetSpringConstant() const = 0;
    virtual Bool SetDampingConstant(Float value) = 0;
    virtual Float GetDampingConstant() const = 0;
    virtual Bool SetBounceFactor(Float value) = 0;
    virtual Float GetBounceFactor() const = 0;
    virtual Bool SetBounceThreshold(Float value) = 0;
    virtual Float GetBounceThreshold() const = 0;
    virtual Bool SetSlip(Float value) = 0;
    virtual Float GetSlip() const = 0;
    virtual ~IContact() = default;
};
} // namespace Vesk::Graph
