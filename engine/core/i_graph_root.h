// Vesk::Graph::IRoot: the graph root, the one object through which the rest of the engine reaches the scene
// graph. Only the operations that the graph factory calls are declared so far; the root's other operations arrive
// with its implementation.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class INode;

class IRoot
{
public:
    // The finish step of the current frame passes over a cancelled node; the node is about to be destroyed.
    // Always true.
    virtual Bool CancelFinishLogic(INode* node) = 0;
    virtual Bool CancelFinishInput(INode* node) = 0;
    virtual Bool CancelFinishOutput(INode* node) = 0;
    virtual ~IRoot() = default;
};
} // namespace Vesk::Graph
