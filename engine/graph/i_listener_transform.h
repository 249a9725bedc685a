// Vesk::Graph::IListenerTransform: a transform that gives a listener node its world transform: its own, or its own
// position turned to look at an anchor node with the up vector.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class IAnchor;
class IListener;
class INode;
class ITransform;
template <class I> class IGenericNodeTarget;

class IListenerTransform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual IGenericNodeTarget<IListener>* GetListenerNodeTarget() = 0;
    virtual const IGenericNodeTarget<IListener>* GetListenerNodeTarget() const = 0;
    virtual IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() = 0;
    virtual const IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() const = 0;
    // All four components are taken; true.
    virtual Bool SetUpVector(const Math::Vector<Float>& up) = 0;
    virtual const Math::Vector<Float>& GetUpVector() const = 0;
    virtual ~IListenerTransform() = default;
};
} // namespace Vesk::Graph
