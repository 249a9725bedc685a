// The engine configuration that the program's 3D hosts, the 3D view and the photogrammetry import view, both start
// with.
#pragma once

namespace Vesk
{
class IEngineConfiguration;
}

// Vertical sync, resources named with the ROOT category by default, the logic run in sequence with the frame,
// textures at most 16-fold anisotropic.
void ConfigureSceneEngine(Vesk::IEngineConfiguration& configuration);
