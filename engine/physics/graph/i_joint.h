// The joint nodes' interfaces: Vesk::Graph::IJoint (two body nodes held together by a constraint of the simulator,
// each at an anchor in its own frame) and the kinds IBallJoint and IHingeJoint. The setters store only: the values
// reach the physics joint at the node's next Init.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/vector.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IBody;
class INode;
class ITransform;

class IJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // Index 0 is body 1, index 1 body 2.
    virtual const IGenericNodeTarget<IBody>* GetBodyNodeTarget() const = 0;
    virtual IGenericNodeTarget<IBody>* GetBodyNodeTarget() = 0;
    // False while the node is initialised or for an index above 1.
    virtual Bool SetBodyPosition(UInt32 index, const Math::Vector<Float>& position) = 0;
    // The origin point for an index above 1.
    virtual const Math::Vector<Float>& GetBodyPosition(UInt32 index) const = 0;
    virtual Bool SetBodyInfluence(UInt32 index, Bool influence) = 0;
    // Index 0 or 1.
    virtual Bool GetBodyInfluence(UInt32 index) const = 0;
    virtual Bool SetSpringConstant(Float springConstant) = 0;
    virtual Float GetSpringConstant() const = 0;
    virtual Bool SetDampingConstant(Float dampingConstant) = 0;
    virtual Float GetDampingConstant() const = 0;
    virtual ~IJoint() = default;
};

class IBallJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(IJoint, Joint);
    virtual ~IBallJoint() = default;
};

class IHingeJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    VESK_DECLARE_INTERFACE_ACCESS(IJoint, Joint);
    // Read in each body's frame.
    virtual Bool SetHingeAxis(const Math::Vector<Float>& axis) = 0;
    virtual const Math::Vector<Float>& GetHingeAxis() const = 0;
    // Radians.
    virtual Bool SetMinHingeAngle(Float angle) = 0;
    virtual Float GetMinHingeAngle() const = 0;
    virtual Bool SetMaxHingeAngle(Float angle) = 0;
    virtual Float GetMaxHingeAngle() const = 0;
    virtual ~IHingeJoint() = default;
};
} // namespace Vesk::Graph
