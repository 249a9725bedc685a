// Vesk::Graph::IMultiTouchable: a composite touchable that follows several touches on one touchable graph object
// and calls back the touch target it was made for. Made and destroyed by the graph factory.
//
// Only the object's life is declared so far; the scene-graph base completes the interfaces with its class.
#pragma once

namespace Vesk::Graph
{
// What a multi-touchable reports its touches to.
class ITouchableTarget
{
public:
    virtual ~ITouchableTarget() = default;
};

class ITouchable
{
public:
    virtual ~ITouchable() = default;
};

class IMultiTouchable : public ITouchable
{
};
} // namespace Vesk::Graph
