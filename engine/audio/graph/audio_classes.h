// Binds the create functions of the graph's audio node classes into the class tree, so that the graph factory
// builds them from class names and graph descriptions. Call once before the graph factory registers its classes,
// beside the scene-graph base's binding; calling it again does no harm. False when another class is bound in their
// place.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
Bool BindAudioClasses();
}
