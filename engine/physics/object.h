// Vesk::Physics::Builtin::Object: the base of every physics object of the built-in simulator. It remembers the
// simulator that made it and whether it is initialised; derived classes run its Init and DeInit as part of theirs.
//
// Each built-in class has one static class record (GetStaticClassInfo), built on first use: its full name, its
// create function (none for abstract classes) and its base's record.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

#include <new>

namespace Vesk::Physics::Builtin
{
using ObjectClassInfo = IFactoryObject<IObject>::ClassInfo;

class Object : public IObject
{
public:
    explicit Object(ISimulator* simulator) : mSimulator(simulator) {}

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool Init() override
    {
        mInitialized = true;
        return true;
    }
    Bool DeInit() override
    {
        mInitialized = false;
        return true;
    }
    Bool IsInitialized() const override { return mInitialized; }

    ISimulator* GetSimulator() const { return mSimulator; }

protected:
    // The create function of a concrete class's record.
    template <class T> static IObject* CreateFor(ISimulator* simulator)
    {
        return static_cast<Object*>(new (std::nothrow) T(simulator));
    }
    // The record of concrete class T, named `name`, whose base class is Base.
    template <class T, class Base> static const ObjectClassInfo& GetConcreteClassInfo(const char* name)
    {
        static const ObjectClassInfo info(name, &CreateFor<T>, &Base::GetStaticClassInfo(), nullptr, nullptr);
        return info;
    }

private:
    Bool mInitialized = false;
    ISimulator* mSimulator;
};
} // namespace Vesk::Physics::Builtin
