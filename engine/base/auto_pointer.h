// Vesk::AutoPointer<T>: a single-owner pointer. Moving it leaves the source null; destroying or resetting it deletes
// the object. Used wherever ownership of an object is handed on, for example a message travelling from its sender
// through a queue to the callback that consumes it.
#pragma once

#include "engine/base/types.h"

#include <type_traits>
#include <utility>

namespace Vesk
{
template <typename T> class AutoPointer
{
public:
    using BitwiseRelocatable = void;

    AutoPointer() = default;
    explicit AutoPointer(T* object) : mObject(object) {}
    AutoPointer(const AutoPointer&) = delete;
    AutoPointer& operator=(const AutoPointer&) = delete;
    AutoPointer(AutoPointer&& other) noexcept : mObject(other.Detach()) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    AutoPointer(AutoPointer<U>&& other) noexcept : mObject(other.Detach())
    {
    }

    AutoPointer& operator=(AutoPointer&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    ~AutoPointer() { delete mObject; }

    // Deletes the held object (unless it is the new one) and takes the new one.
    void Reset(T* object = nullptr)
    {
        if (object != mObject)
        {
            T* old = mObject;
            mObject = object;
            delete old;
        }
    }

    // Gives up ownership without deleting.
    T* Detach()
    {
        T* object = mObject;
        mObject = nullptr;
        return object;
    }

    T* Get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    Bool IsNull() const { return mObject == nullptr; }

private:
    T* mObject = nullptr;
};
} // namespace Vesk
