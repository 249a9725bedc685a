// Vesk::Graph::ISpring: a node that connects two body nodes, or one body node and the node's own place, with a
// spring of the simulator that acts only while its length leaves [minimum, maximum]. Every setter reaches an
// existing physics spring at once.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/vector.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IBody;
class INode;
class ITransform;

class ISpring
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual const IGenericNodeTarget<IBody>* GetBodyNodeTarget() const = 0;
    virtual IGenericNodeTarget<IBody>* GetBodyNodeTarget() = 0;
    // False for a side above 1.
    virtual Bool SetBodyPosition(UInt32 side, const Math::Vector<Float>& position) = 0;
    virtual const Math::Vector<Float>& GetBodyPosition(UInt32 side) const = 0;
    virtual Bool SetBodyInfluence(UInt32 side, Bool influence) = 0;
    // Side 0 or 1.
    virtual Bool GetBodyInfluence(UInt32 side) const = 0;
    virtual Bool SetSpringConstant(Float value) = 0;
    virtual Float GetSpringConstant() const = 0;
    virtual Bool SetDampingConstant(Float value) = 0;
    virtual Float GetDampingConstant() const = 0;
    virtual Bool SetMinimumLength(Float value) = 0;
    virtual Float GetMinimumLength() const = 0;
    virtual Bool SetMaximumLength(Float value) = 0;
    virtual Float GetMaximumLength() const = 0;
    virtual Bool SetAffectForce(Bool affect) = 0;
    virtual Bool GetAffectForce() const = 0;
    virtual Bool SetAffectTorque(Bool affect) = 0;
    virtual Bool GetAffectTorque() const = 0;
    virtual ~ISpring() = default;
};
} // namespace Vesk::Graph
