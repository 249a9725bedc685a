// Vesk::Physics::Factory: the engine's registry of physics simulator classes. The engine creates its simulator
// through it by class name, and the application and its add-ons register further classes on it (see
// class_factory.h). The simulator classes themselves belong to the physics module.
#pragma once

#include "engine/core/back_end_choice.h"
#include "engine/core/back_end_factory.h"
#include "engine/physics/i_simulator.h"

namespace Vesk::Physics
{
VESK_CORE_BACK_END_REGISTRY(ISimulator, Simulator, PhysicsSimulatorChoice)
} // namespace Vesk::Physics
