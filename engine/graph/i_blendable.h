// Vesk::Graph::IBlendable: a node with one or more blend factors (a timeline's weight, a mesh's morph weights),
// addressed by index. Clips and the blend-factor animation write them.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class IBlendable
{
public:
    // False for an index the node does not have.
    virtual Bool SetBlendFactor(UInt32 index, Float factor) = 0;
    // 0 for an index the node does not have.
    virtual Float GetBlendFactor(UInt32 index) const = 0;
    virtual ~IBlendable() = default;
};
} // namespace Vesk::Graph
