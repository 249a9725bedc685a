// Stand-in back ends and back-end factories for the renderer and simulator class factories: the real renderer and
// simulator classes belong to later subsystems. A CountedBackEnd counts its live objects so that tests see deletions;
// a ForeignFactory implements a factory interface without being the engine's factory.
#pragma once

#include "engine/core/i_back_end_factory.h"
#include "engine/physics/i_simulator.h"
#include "engine/video/i_renderer.h"
#include "testing/vesk/audio_renderer_stub.h"
#include "testing/vesk/renderer_stub.h"

namespace Vesk::Testing
{
// A simulator that steps nothing: what the factory tests need of a simulator class is its record and its life.
class IdleSimulator : public Physics::ISimulator
{
public:
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Physics::IObject* CreateObject(const String&) override { return nullptr; }
    Bool DestroyObject(Physics::IObject*&) override { return false; }
    Bool BeginStep() override { return true; }
    Bool PrepareStep() override { return true; }
    Bool Step(Float) override { return true; }
    Bool FinishStep() override { return true; }
    Double SetCurrentIsland(Physics::IIsland*) override { return 0; }
    void SetCurrentTransform(const Physics::Matrix&, const Physics::Vector&) override {}
    void SetCurrentSurfaces(Physics::ISurface* const*, UInt32) override {}
    void AddGeometry(Physics::IGeometry*) override {}
    void AddSpring(Physics::ISpring*) override {}
    void AddJoint(Physics::IJoint*) override {}
    void AddField(Physics::IField*) override {}
    void PushBody(Physics::IBody*, Physics::Matrix*) override {}
    void PopBody(Physics::IBody*) override {}
    Bool IsTimeReset() const override { return false; }
    Bool RegisterObjectClass(const ObjectClassInfo*) override { return false; }
    Bool UnregisterObjectClass(const ObjectClassInfo*) override { return false; }
    SInt32 GetObjectClassIndex(const String&) const override { return -1; }
    SInt32 GetObjectClassIndex(const String&) override { return -1; }
    UInt32 GetNumberOfObjectClasses() const override { return 0; }
    const ObjectClassInfo* GetObjectClass(UInt32) const override { return nullptr; }
};

// A renderer that makes no video objects: what the factory tests need of a renderer class is its record and its life.
class IdleRenderer : public Testing::RendererStub
{
public:
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat&, IEnums::DepthBufferFormat&,
                                   IEnums::StencilBufferFormat&) override
    {
        return true;
    }
};

// Base is the class the fake derives from: the interface itself, or an idle implementation of it where the
// interface has operations of its own (IdleSimulator, IdleRenderer).
template <class Interface, const char* FullName, class Base = Interface> class CountedBackEnd final : public Base
{
public:
    using ClassInfo = typename Interface::ClassInfo;

    CountedBackEnd() { ++Live(); }
    ~CountedBackEnd() override { --Live(); }

    static int& Live()
    {
        static int live = 0;
        return live;
    }
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(FullName, &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}

private:
    static Interface* Create() { return new CountedBackEnd(); }
};

// Knows no class and creates nothing; only its run-time class matters to the tests.
template <class Interface, class T> class ForeignFactoryBase : public Interface
{
public:
    using ClassInfo = typename Interface::ClassInfo;

    Bool RegisterClass(const ClassInfo&) override { return false; }
    Bool UnregisterClass(const ClassInfo&) override { return false; }
    SInt32 GetClassIndex(const String&) const override { return -1; }
    SInt32 GetClassIndex(const ClassInfo&) const override { return -1; }
    UInt32 GetNumberOfClasses() const override { return 0; }
    const ClassInfo* GetClassInfo(UInt32) const override { return nullptr; }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    T* CreateObject(const String&) const override { return nullptr; }
};

template <class T> class ForeignRendererFactory final : public ForeignFactoryBase<Core::IRendererFactory<T>, T>
{
public:
    T* CreateRenderer() const override { return nullptr; }
    T* CreateRenderer(const String&) const override { return nullptr; }
    Bool DestroyRenderer(T*&) const override { return false; }
};

template <class T> class ForeignSimulatorFactory final : public ForeignFactoryBase<Core::ISimulatorFactory<T>, T>
{
public:
    T* CreateSimulator() const override { return nullptr; }
    T* CreateSimulator(const String&) const override { return nullptr; }
    Bool DestroySimulator(T*&) const override { return false; }
};
} // namespace Vesk::Testing
