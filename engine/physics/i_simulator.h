// Vesk::Physics::ISimulator: the engine's physics simulator. The engine core creates it by class name through the
// physics class factory (engine/core/physics_factory.h), calls Init, drives one step per logic tick and deletes it
// through its virtual destructor after DeInit.
//
// Per tick: BeginStep; the graph's ProcessLogic pass, in which the physics nodes select an island
// (SetCurrentIsland) and hand over this tick's bodies, geometries, joints, springs and fields, which land in the
// active island; PrepareStep; Step (the tick's duration in seconds); FinishStep. Every operation runs on the
// thread that runs the graph passes and the logic step.
#pragma once

#include "engine/physics/i_simulator_registry.h"

namespace Vesk::Physics
{
class IBody;
class IField;
class IGeometry;
class IIsland;
class IJoint;
class ISpring;
class ISurface;
} // namespace Vesk::Physics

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
class ISimulator : public IFactoryObject<ISimulator>, public ISimulatorRegistry
{
public:
    // The simulator's own class record; object classes are ObjectClassInfo.
    using ClassInfo = IFactoryObject<ISimulator>::ClassInfo;

    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // Null for a name that is not registered or names an abstract class; the object is not initialised.
    virtual IObject* CreateObject(const String& className) = 0;
    // False for anything the simulator did not make; on success the caller's pointer is null afterwards.
    virtual Bool DestroyObject(IObject*& object) = 0;
    virtual Bool BeginStep() = 0;
    virtual Bool PrepareStep() = 0;
    virtual Bool Step(Float timeStep) = 0;
    virtual Bool FinishStep() = 0;
    // Null selects the default island. The island receives the routed calls below only while its time step is
    // above 0; returns that time step.
    virtual Double SetCurrentIsland(IIsland* island) = 0;
    // Routed to the active island; without one they do nothing.
    virtual void SetCurrentTransform(const Matrix& worldTransform, const Vector& scale) = 0;
    virtual void SetCurrentSurfaces(ISurface* const* surfaces, UInt32 count) = 0;
    virtual void AddGeometry(IGeometry* geometry) = 0;
    virtual void AddSpring(ISpring* spring) = 0;
    virtual void AddJoint(IJoint* joint) = 0;
    virtual void AddField(IField* field) = 0;
    virtual void PushBody(IBody* body, Matrix* transformOutput) = 0;
    virtual void PopBody(IBody* body) = 0;
    // The current island's time-reset flag; false without a current island.
    virtual Bool IsTimeReset() const = 0;
};
} // namespace Vesk::Physics
