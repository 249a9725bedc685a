// Vesk::Graph::IField: a node that places a force field of the simulator (a plane or a sphere field) in its
// island. Type, groups and factors reach the physics field at once; the shape is fixed once initialised.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class IField
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual Bool SetInfluenceGroups(UInt32 groups) = 0;
    virtual UInt32 GetInfluenceGroups() const = 0;
    virtual Bool SetConstantFactor(Float factor) = 0;
    virtual Float GetConstantFactor() const = 0;
    virtual Bool SetLinearFactor(Float factor) = 0;
    virtual Float GetLinearFactor() const = 0;
    virtual Bool SetQuadraticFactor(Float factor) = 0;
    virtual Float GetQuadraticFactor() const = 0;
    virtual Bool SetType(IEnums::FieldType type) = 0;
    virtual IEnums::FieldType GetType() const = 0;
    // False once the node is initialised.
    virtual Bool SetShape(IEnums::FieldShape shape) = 0;
    virtual IEnums::FieldShape GetShape() const = 0;
    virtual ~IField() = default;
};
} // namespace Vesk::Graph
