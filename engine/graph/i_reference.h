// Vesk::Graph::IReference: a node that shows another node's subtree a second time under itself. The referenced node
// becomes its only child while it is initialised, without being initialised again; the process passes reach the
// subtree through both places. The reference transforms also answer their transform and scale.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IScale;
class ITransform;

class IReference
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Null for a reference without a transform of its own.
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // Null for a reference without a scale of its own.
    VESK_DECLARE_INTERFACE_ACCESS(IScale, Scale);
    virtual IGenericNodeTarget<INode>* GetNodeTarget() = 0;
    virtual const IGenericNodeTarget<INode>* GetNodeTarget() const = 0;
    virtual ~IReference() = default;
};
} // namespace Vesk::Graph
