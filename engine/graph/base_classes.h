// Binds the classes of the scene-graph base into the engine: the create functions of its node classes (Node,
// Container, Namespace, the transforms, scales, references, anchor, switch, state nodes, bounding box, instance
// and template ...) into the class tree, and the
// attribute tracker class into the graph factory, so that the factory builds real nodes from class names and graph
// descriptions. Call once before the graph factory registers its classes (the engine does it at Init); calling it again
// does no harm. False when another class is bound in their place.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
Bool BindBaseClasses();
}
