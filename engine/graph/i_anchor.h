// Vesk::Graph::IAnchor: a place in the graph that other nodes copy: the world transform and depth order with which
// the anchor was first reached in the last pass.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class INode;

class IAnchor
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual const Math::Matrix<Float>& GetTransform() const = 0;
    // The recorded matrix's translation column.
    virtual const Math::Vector<Float>& GetPosition() const = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual ~IAnchor() = default;
};
} // namespace Vesk::Graph
