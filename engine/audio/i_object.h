// Vesk::Audio::IObject: what every audio object (buffer, listener, playable, view) offers its creator. Objects are
// made only by their renderer's CreateObject, by class name ("Buffer", "Listener", "Playable", "View"), and deleted
// only by its DestroyObject. The creator configures a new object through its kind's interface, calls Init, and
// calls DeInit before destroying it.
//
// An object is created, initialised, or initialised and swapped out (its device resources released until Resume
// brings them back). The swapping settings can change only while it is not initialised.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/reflection/factory_object.h"

namespace Vesk::Audio
{
class IObject;
class IRenderer;

using Matrix = Math::Matrix<Float>;
} // namespace Vesk::Audio

namespace Vesk
{
// Object classes are made for the renderer that creates them.
template <> struct FactoryCreateFunction<Audio::IObject>
{
    using Type = Audio::IObject* (*)(Audio::IRenderer* renderer);
};
} // namespace Vesk

namespace Vesk::Audio
{
class IObject : public IFactoryObject<IObject>
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Each false, changing nothing, once the object is initialised.
    virtual Bool SetSwapped(Bool swapped) = 0;
    virtual Bool SetAutomaticSwappingEnabled(Bool enable) = 0;
    virtual Bool SetManualSwappingEnabled(Bool enable) = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // Swaps the object out (releases its device resources); true when it is not initialised or swapped already.
    virtual Bool Suspend() = 0;
    // Marks the object used in the renderer's current frame and swaps it back in.
    virtual Bool Resume() = 0;
    // Lets a swapped-out object drop what it keeps for coming back quickly.
    virtual Bool Evict() = 0;
    virtual Bool Update() = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool IsSwapped() const = 0;
    virtual UInt32 GetLastUsedFrame() const = 0;
};
} // namespace Vesk::Audio
