// Vesk::Graph::IHandle and IHandleInstance: the records that the output pass keeps for a node, one handle per node
// (the node's user object) and one instance per distinct path of reference nodes by which the pass reaches it,
// each with the last world transform seen on that path.
#pragma once

#include "engine/base/matrix.h"
#include "engine/graph/i_node.h"

namespace Vesk::Graph
{
class IHandle : public IUserObject
{
public:
    virtual INode* GetNode() = 0;
    virtual const INode* GetNode() const = 0;
};

class IHandleInstance
{
public:
    virtual ~IHandleInstance() = default;
    virtual IHandle* GetHandle() = 0;
    virtual const IHandle* GetHandle() const = 0;
    virtual Math::Matrix<Float>& GetWorldTransform() = 0;
    virtual const Math::Matrix<Float>& GetWorldTransform() const = 0;
};
} // namespace Vesk::Graph
