// Vesk::Physics::IObject: what every physics object is, whatever its kind. Physics objects are created by class
// name through the simulator (ISimulator::CreateObject) and destroyed only through it; creation does not
// initialise: the creator sets parameters, calls Init, and calls DeInit before destroying. Every physics interface
// begins with the two GetObjectInterface operations, through which callers reach Init and DeInit.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/reflection/factory_object.h"

namespace Vesk::Physics
{
class IObject;
class ISimulator;

// The physics works in single precision: points travel with w = 1, directions with w = 0.
using Vector = Math::Vector<Float>;
using Matrix = Math::Matrix<Float>;
} // namespace Vesk::Physics

namespace Vesk
{
// Object classes are made for the simulator that asks.
template <> struct FactoryCreateFunction<Physics::IObject>
{
    using Type = Physics::IObject* (*)(Physics::ISimulator* simulator);
};
} // namespace Vesk

namespace Vesk::Physics
{
class IObject : public IFactoryObject<IObject>
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual Bool IsInitialized() const = 0;
};
} // namespace Vesk::Physics
