// Vesk::Graph::ICubeGeometry: a drawable box centred on the node's origin whose edge lengths are its scale factor.
#pragma once

#include "engine/graph/i_drawable.h"
#include "engine/graph/i_scale.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class ICubeGeometry : public IDrawable, public IScalable
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    virtual ITransform* GetTransformInterface() = 0;
    virtual const ITransform* GetTransformInterface() const = 0;
};
} // namespace Vesk::Graph
