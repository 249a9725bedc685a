// Vesk::SharedPointer<T>: the engine's reference-counted pointer.
//
// The counts live in a separate counter object: useCount counts the shared pointers, weakCount the weak references
// plus one that stands for all shared pointers together. The release that brings useCount to 0 disposes of the object
// (deletes it with Vesk::Deleter, forgets it with Vesk::NoDeleter) and then gives up that one weak reference; whoever
// brings weakCount to 0 deletes the counter. An object may hold a weak reference to its own counter
// (AddWeakReference / RemoveReference) so that the counter outlives it. Counts change only by atomic operations, so
// copies of one shared pointer may be made and released on different threads; one SharedPointer object itself is not
// safe for concurrent writes.
#pragma once

#include "engine/base/atomic.h"
#include "engine/base/types.h"

#include <new>
#include <type_traits>
#include <utility>

namespace Vesk
{
struct Deleter
{
};

struct NoDeleter
{
};

namespace SharedPointerPrivate
{
class CounterBase
{
public:
    CounterBase() = default;
    CounterBase(const CounterBase&) = delete;
    CounterBase& operator=(const CounterBase&) = delete;
    virtual ~CounterBase() = default;
    virtual void Dispose() = 0;

    void AddRef() { System::AtomicIncrement(&mUseCount); }

    void Release()
    {
        if (System::AtomicDecrement(&mUseCount) == 0)
        {
            Dispose();
            RemoveReference();
        }
    }

    void AddWeakReference() { System::AtomicIncrement(&mWeakCount); }

    void RemoveReference()
    {
        if (System::AtomicDecrement(&mWeakCount) == 0)
        {
            delete this;
        }
    }

    SInt32 GetUseCount() { return System::AtomicAdd(&mUseCount, 0); }
    SInt32 GetWeakCount() { return System::AtomicAdd(&mWeakCount, 0); }

private:
    SInt32 mUseCount = 1;
    SInt32 mWeakCount = 1;
};

template <typename T, typename D> class CounterType final : public CounterBase
{
public:
    explicit CounterType(T* object) : mObject(object) {}

    void Dispose() override
    {
        if constexpr (std::is_same_v<D, Deleter>)
        {
            delete mObject;
        }
        mObject = nullptr;
    }

private:
    T* mObject;
};
// The counter and its object in one heap block, for an object shared from the moment it is made (MakeShared): one
// allocation instead of two. Disposing destroys the object in place; the block goes with the counter.
template <typename T> class CounterWithObject final : public CounterBase
{
public:
    template <typename... A> explicit CounterWithObject(A&&... arguments)
    {
        new (static_cast<void*>(mStorage)) T(std::forward<A>(arguments)...);
    }

    T* GetObject() { return std::launder(reinterpret_cast<T*>(mStorage)); }

    void Dispose() override { GetObject()->~T(); }

private:
    alignas(T) unsigned char mStorage[sizeof(T)];
};
} // namespace SharedPointerPrivate

template <typename T> class SharedPointer
{
public:
    using BitwiseRelocatable = void;

    SharedPointer() = default;

    // Takes ownership: the last shared pointer deletes the object. A null object gives an empty pointer.
    explicit SharedPointer(T* object) : SharedPointer(object, Deleter()) {}

    // With Deleter the object is deleted when the last shared pointer goes; with NoDeleter it is only forgotten.
    template <typename D, typename = std::enable_if_t<std::is_same_v<D, Deleter> || std::is_same_v<D, NoDeleter>>>
    SharedPointer(T* object, D)
    {
        if (object != nullptr)
        {
            mObject = object;
            mCounter = new SharedPointerPrivate::CounterType<T, D>(object);
        }
    }

    // Shares an existing counter (for example one that an object found through its own weak reference).
    SharedPointer(T* object, SharedPointerPrivate::CounterBase* counter) : mObject(object), mCounter(counter)
    {
        if (mCounter != nullptr)
        {
            mCounter->AddRef();
        }
    }

    SharedPointer(const SharedPointer& other) : SharedPointer(other.mObject, other.mCounter) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    SharedPointer(const SharedPointer<U>& other) : SharedPointer(other.Get(), other.GetCounter())
    {
    }

    SharedPointer(SharedPointer&& other) noexcept : mObject(other.mObject), mCounter(other.mCounter)
    {
        other.mObject = nullptr;
        other.mCounter = nullptr;
    }

    ~SharedPointer() { ReleaseCounter(); }

    SharedPointer& operator=(const SharedPointer& other)
    {
        mObject = other.mObject;
        AssignCounter(other.mCounter);
        return *this;
    }

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    SharedPointer& operator=(const SharedPointer<U>& other)
    {
        mObject = other.Get();
        AssignCounter(other.GetCounter());
        return *this;
    }

    SharedPointer& operator=(SharedPointer&& other) noexcept
    {
        if (this != &other)
        {
            // Taken over before the old counter goes: releasing it may delete the object that holds `other`.
            T* object = other.mObject;
            SharedPointerPrivate::CounterBase* counter = other.mCounter;
            other.mObject = nullptr;
            other.mCounter = nullptr;
            SharedPointerPrivate::CounterBase* old = mCounter;
            mObject = object;
            mCounter = counter;
            if (old != nullptr)
            {
                old->Release();
            }
        }
        return *this;
    }

    void Reset()
    {
        mObject = nullptr;
        ReleaseCounter();
    }

    T* Get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    Bool IsNull() const { return mObject == nullptr; }
    SharedPointerPrivate::CounterBase* GetCounter() const { return mCounter; }

    template <typename U> Bool operator==(const SharedPointer<U>& other) const { return mObject == other.Get(); }

private:
    void AssignCounter(SharedPointerPrivate::CounterBase* counter)
    {
        if (counter == mCounter)
        {
            return;
        }
        if (counter != nullptr)
        {
            counter->AddRef();
        }
        SharedPointerPrivate::CounterBase* old = mCounter;
        mCounter = counter;
        if (old != nullptr)
        {
            old->Release();
        }
    }

    // This pointer lets go of the counter before releasing it: the release may delete an object that holds this
    // very pointer (an object kept alive by a reference to itself), which must then find it empty and leave it
    // untouched afterwards.
    void ReleaseCounter()
    {
        SharedPointerPrivate::CounterBase* old = mCounter;
        mCounter = nullptr;
        if (old != nullptr)
        {
            old->Release();
        }
    }

    T* mObject = nullptr;
    SharedPointerPrivate::CounterBase* mCounter = nullptr;
};

// A new T made from the arguments and shared from the start, in one heap block with its counts.
template <typename T, typename... A> SharedPointer<T> MakeShared(A&&... arguments)
{
    auto* counter = new SharedPointerPrivate::CounterWithObject<T>(std::forward<A>(arguments)...);
    SharedPointer<T> shared(counter->GetObject(), counter);
    counter->Release(); // the pointer's own count is the one the counter started with
    return shared;
}
} // namespace Vesk
