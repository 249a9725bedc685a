// Vesk::Video::DeclareDirect3DFeatures: the engine features that both Direct3D back ends declare at Start, in one
// fixed order. Most are facts of Direct3D itself; the few that depend on the device (non-power-of-two textures and
// frame buffers, anisotropic filtering, the vertex-shader uniform vectors) come from the back end.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IFeatureSet;
}

namespace Vesk::Video
{
class Renderer;

struct Direct3DDeviceFeatures
{
    Bool mLimitedNpotTextures = false;
    Bool mFullNpotTextures = false;
    Bool mLimitedNpotFrameBuffers = false;
    Bool mFullNpotFrameBuffers = false;
    Bool mAnisotropicFiltering = false;
    UInt32 mVertexUniformVectors = 0;
};

void DeclareDirect3DFeatures(Renderer& renderer, IFeatureSet& features, const Direct3DDeviceFeatures& device);
} // namespace Vesk::Video
