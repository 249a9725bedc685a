// Vesk::Graph::ICubeGeometry: a drawable box centred on the node's origin whose edge lengths are its scale factor.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/i_scale.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class ICubeGeometry : public IDrawable, public IScalable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
};
} // namespace Vesk::Graph
