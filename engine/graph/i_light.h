// Vesk::Graph::ILight: a light source that lights the geometry drawn after it while it is bound at a light unit.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers.
//
// A light offers a list of video lights (its entries): a plain light one; group nodes answer for their members. The
// output pass asks a light with two entries or more to choose them per lit node, and one with fewer only once per
// node and pass, with what every node shares.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class ILight;
class ITexture;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class ILitObject;
class INode;
template <class I> class IGenericNodeTarget;

class ILight
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual UInt32 GetNumberOfLightObjects() const = 0;
    // Null beyond the list, and before Init.
    virtual Video::ILight* GetLightObject(UInt32 index) const = 0;
    // The texture of the entry's light node, which the shadowing programs read; null without one, beyond the list
    // and before Init.
    virtual Video::ITexture* GetShadowTextureObject(UInt32 index) const = 0;
    // Chooses, among the light objects, those for the object to be lit, at most maximum of them (see
    // light_selection.h); their indices go to the emptied list, the answer is their count.
    virtual UInt32 SelectLights(const ILitObject* object, Array<UInt32>& indices, UInt32 maximum) const = 0;
    // The members of a group node; null for a single light.
    virtual IGenericNodeTarget<ILight>* GetLightNodeTarget() = 0;
    virtual const IGenericNodeTarget<ILight>* GetLightNodeTarget() const = 0;
    virtual ~ILight() = default;
};
} // namespace Vesk::Graph
