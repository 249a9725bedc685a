// Vesk::Graph::IReference: a node that shows another node's subtree a second time under itself. The referenced node
// becomes its only child while it is initialised, without being initialised again; the process passes reach the
// subtree through both places. The reference transforms also answer their transform and scale.
#pragma once

#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IScale;
class ITransform;

class IReference
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    // Null for a reference without a transform of its own.
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
    // Null for a reference without a scale of its own.
    virtual IScale* GetScaleInterface() = 0;
    virtual const IScale* GetScaleInterface() const = 0;
    virtual IGenericNodeTarget<INode>* GetNodeTarget() = 0;
    virtual const IGenericNodeTarget<INode>* GetNodeTarget() const = 0;
    virtual ~IReference() = default;
};
} // namespace Vesk::Graph
