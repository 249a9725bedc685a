// Choosing the lights of a light node for an object to be lit, among the node's light objects (entries): with no
// object, no room (maximum 0) or no entries, none; when all entries fit, every entry the object accepts, in order;
// else the one accepted entry whose attenuation at the object is smallest: with d the distance from the light's
// position to the object's bounding sphere (negative inside it) and c, l, q the light's constant, linear and
// quadratic attenuation, the value q*d*d + (l*d + c); the first of equal values wins. The indices go to the
// output list, which is emptied first; the answer is their count.
#pragma once

#include "engine/base/array.h"

namespace Vesk::Video
{
class ILight;
}

namespace Vesk::Graph
{
class ILitObject;

UInt32 SelectLightObjects(Video::ILight* const* entries, UInt32 count, const ILitObject* object, Array<UInt32>& indices,
                          UInt32 maximum);
} // namespace Vesk::Graph
