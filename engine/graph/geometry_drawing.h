// How a geometry node hands its vertices to the renderer in the output pass: once for each material object of the
// material bound at its material slot, with that object's camera and layer, the world transform and depth order,
// the parameters bound at its parameters slot, the textures bound at its texture slots and the lights of the
// object's light unit (at most the node's maximum number of light stages). Nothing is drawn without a material.
#pragma once

#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IIndices;
class IVertices;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class IProcessOutputTracker;

struct DrawSlots
{
    SInt32 mMaterial = 0;
    SInt32 mParameters = 0;
    const SInt32* mTextures = nullptr;
    UInt32 mMaxLightStages = 1;
};

// The world matrix is kept by the renderer by address for the frame: pass one that the node owns. Answers how many
// draws were pushed.
UInt32 DrawGeometry(IProcessOutputTracker* tracker, const DrawSlots& slots, const Math::Matrix<Float>& world,
                    Video::IVertices* vertices, Video::IIndices* indices);
} // namespace Vesk::Graph
