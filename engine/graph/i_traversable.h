// Vesk::Graph::ITraversable: the active and visible switches that every node has beside its INode interface. An
// inactive node skips its own logic and input work (its controllers still run in the logic pass); an invisible
// node skips the output pass.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
class ITraversable
{
public:
    // The setters raise the activation and change events and pass the changed masks to the parents; always true.
    virtual Bool SetActive(Bool active) = 0;
    virtual Bool IsActive() const = 0;
    virtual Bool SetVisible(Bool visible) = 0;
    virtual Bool IsVisible() const = 0;
    virtual Bool SetActiveAndVisible(Bool activeAndVisible) = 0;
    // True only when the node is both active and visible.
    virtual Bool IsActiveAndVisible() const = 0;
    virtual ~ITraversable() = default;
};
} // namespace Vesk::Graph
