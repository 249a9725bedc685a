// Binds the classes that are built into every program that runs the engine: the scene-graph base's nodes, the
// physics nodes and simulator, the audio nodes, the importers, the logic layer and its animation controllers, the
// image codecs, the null, OpenGL and Direct3D 9 video renderers, the null and OpenAL audio renderers, the
// expression evaluator, the network classes and the input and output device handlers. Engine Init calls it;
// calling it again does no harm. False when one of them did not bind.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Core
{
Bool BindBuiltInClasses();
}
