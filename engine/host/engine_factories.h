// The class factories that engine Init creates and DeInit destroys, kept out of engine.h so that the engine's
// users do not read every factory header.
#pragma once

#include "engine/core/audio_factory.h"
#include "engine/core/graph_factory.h"
#include "engine/core/physics_factory.h"
#include "engine/core/video_factory.h"

namespace Vesk::Core
{
struct EngineFactories
{
    Physics::IFactory* mPhysics = nullptr;
    Video::IFactory* mVideo = nullptr;
    Audio::IFactory* mAudio = nullptr;
    Graph::Factory* mGraph = nullptr;
};
} // namespace Vesk::Core
