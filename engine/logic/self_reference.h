// Vesk::Logic::SelfReference: an object's non-owning reference to itself and to the counter of the shared pointer
// it was created in. It raises only the counter's weak count, so the object still goes with its last owner, and
// the counter outlives the object. Get answers a pointer that shares that counter while an owner exists, and a
// pointer that owns nothing otherwise (during destruction, or for an object that was never shared).
#pragma once

#include "engine/base/shared_pointer.h"

#include <new>

namespace Vesk::Logic
{
template <class T> class SelfReference
{
public:
    explicit SelfReference(T* object) : mObject(object) {}
    SelfReference(const SelfReference&) = delete;
    SelfReference& operator=(const SelfReference&) = delete;
    ~SelfReference()
    {
        if (mCounter != nullptr)
        {
            mCounter->RemoveReference();
        }
    }

    // Once, by the creation function, right after the owning pointer was made.
    void SetCounter(SharedPointerPrivate::CounterBase* counter)
    {
        if (counter != nullptr && mCounter == nullptr)
        {
            mCounter = counter;
            mCounter->AddWeakReference();
        }
    }

    template <class I> SharedPointer<I> Get() const
    {
        if (mObject == nullptr)
        {
            return SharedPointer<I>();
        }
        if (mCounter != nullptr && mCounter->GetUseCount() > 0)
        {
            return SharedPointer<I>(mObject, mCounter);
        }
        return SharedPointer<I>(mObject, NoDeleter());
    }

private:
    T* mObject = nullptr;
    SharedPointerPrivate::CounterBase* mCounter = nullptr;
};

// The creation function that the logic factory binds for a class with a self reference: makes the object in a
// deleting shared pointer and hands it its self reference (SetSelfReference (counter)).
template <class Concrete, class Interface> SharedPointer<Interface> CreateSelfReferenced()
{
    Concrete* object = new (std::nothrow) Concrete();
    if (object == nullptr)
    {
        return SharedPointer<Interface>();
    }
    SharedPointer<Concrete> owner(object);
    object->SetSelfReference(owner.GetCounter());
    return SharedPointer<Interface>(owner);
}
} // namespace Vesk::Logic
