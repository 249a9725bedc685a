// The one class a module factory creates for one of its operations (a socket, a logic stage, an input device
// handler...). The class lives in a later module: its code binds itself into the slot when it lands, before the
// factory is first used. Until then the slot is empty and the factory's creation gives null, like a failed
// allocation, which the factory's callers already report.
//
// Binding takes no lock; lookups only read.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

#include <new>

namespace Vesk::Core
{
// A slot for objects handed out as plain pointers, which the caller hands back to Destroy.
template <class Interface, class... Args> class ModuleClassSlot
{
public:
    using CreateFunction = Interface* (*)(Args...);
    using IsInstanceFunction = Bool (*)(const Interface*);

    explicit constexpr ModuleClassSlot(const char* className) : mClassName(className) {}
    ModuleClassSlot(const ModuleClassSlot&) = delete;
    ModuleClassSlot& operator=(const ModuleClassSlot&) = delete;

    // Binds the concrete class: created with `new Concrete(args...)`, recognised by its dynamic type. Binding the
    // same class again succeeds; another class fails and leaves the slot as it is.
    template <class Concrete> Bool Bind() { return Bind(&CreateConcrete<Concrete>, &IsConcrete<Concrete>); }
    Bool Bind(CreateFunction create, IsInstanceFunction isInstance)
    {
        if (create == nullptr || isInstance == nullptr)
        {
            return false;
        }
        if (mCreate != nullptr)
        {
            return mCreate == create && mIsInstance == isInstance;
        }
        mCreate = create;
        mIsInstance = isInstance;
        return true;
    }

    const char* GetClassName() const { return mClassName; }
    Bool IsBound() const { return mCreate != nullptr; }

    // A new object of the bound class; null while none is bound or when it cannot be allocated. The object is not
    // initialised.
    Interface* Create(Args... args) const { return mCreate == nullptr ? nullptr : mCreate(args...); }
    // Deletes an object of the bound class and clears the pointer; false, changing nothing, for any other object,
    // a null pointer included.
    Bool Destroy(Interface*& object) const
    {
        if (object == nullptr || mIsInstance == nullptr || !mIsInstance(object))
        {
            return false;
        }
        delete object;
        object = nullptr;
        return true;
    }

private:
    template <class Concrete> static Interface* CreateConcrete(Args... args)
    {
        return new (std::nothrow) Concrete(args...);
    }
    template <class Concrete> static Bool IsConcrete(const Interface* object)
    {
        return dynamic_cast<const Concrete*>(object) != nullptr;
    }

    const char* mClassName;
    CreateFunction mCreate = nullptr;
    IsInstanceFunction mIsInstance = nullptr;
};

// A slot for objects handed out in shared pointers: the object and its counter are made together (use count 1,
// deleting counter), and the object goes when its last shared pointer lets go.
template <class Interface> class SharedModuleClassSlot
{
public:
    using CreateFunction = SharedPointer<Interface> (*)();

    explicit constexpr SharedModuleClassSlot(const char* className) : mClassName(className) {}
    SharedModuleClassSlot(const SharedModuleClassSlot&) = delete;
    SharedModuleClassSlot& operator=(const SharedModuleClassSlot&) = delete;

    // Binds the plain creation of the concrete class. A class that must set itself up once it is shared (a weak
    // pointer to itself) binds a creation function of its own instead.
    template <class Concrete> Bool Bind() { return Bind(&CreateConcrete<Concrete>); }
    Bool Bind(CreateFunction create)
    {
        if (create == nullptr)
        {
            return false;
        }
        if (mCreate != nullptr)
        {
            return mCreate == create;
        }
        mCreate = create;
        return true;
    }

    const char* GetClassName() const { return mClassName; }
    Bool IsBound() const { return mCreate != nullptr; }

    // Empty while no class is bound or when the object cannot be allocated.
    SharedPointer<Interface> Create() const { return mCreate == nullptr ? SharedPointer<Interface>() : mCreate(); }
    // Releases this holder's reference only; always true.
    static Bool Destroy(SharedPointer<Interface>& object)
    {
        object.Reset();
        return true;
    }

private:
    template <class Concrete> static SharedPointer<Interface> CreateConcrete()
    {
        Concrete* object = new (std::nothrow) Concrete();
        if (object == nullptr)
        {
            return SharedPointer<Interface>();
        }
        return SharedPointer<Interface>(SharedPointer<Concrete>(object));
    }

    const char* mClassName;
    CreateFunction mCreate = nullptr;
};
} // namespace Vesk::Core
