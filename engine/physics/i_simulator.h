// Vesk::Physics::ISimulator: the engine's physics simulator. The engine core creates it by class name through the
// physics class factory (engine/core/physics_factory.h) and deletes it through its virtual destructor.
//
// Only what that factory needs is declared so far: the class record every simulator reports. The physics module
// completes the interface when it lands.
#pragma once

#include "engine/reflection/factory_object.h"

namespace Vesk::Physics
{
class ISimulator;
}

namespace Vesk
{
// Simulator classes are made without arguments; the engine hands them what they need in their Init.
template <> struct FactoryCreateFunction<Physics::ISimulator>
{
    using Type = Physics::ISimulator* (*)();
};
} // namespace Vesk

namespace Vesk::Physics
{
class ISimulator : public IFactoryObject<ISimulator>
{
};
} // namespace Vesk::Physics
