// Vesk::Audio::IRenderer: the engine's audio renderer. The engine core creates exactly one through the audio class
// factory (engine/core/audio_factory.h), initialises it, drives it with a fixed sequence of frame calls and deletes
// it through its virtual destructor. Vesk::Audio::Renderer (renderer.h) implements what all back ends share.
//
// One frame, on the render thread: RegisterRenderThread, BeginSubmission, the graph's finish-output pass (the
// submission calls SetCurrentListener, SetCurrentTransform and AddPlayable), EndSubmission (the hand-over to the
// rendering side), BeginRendering, the four counters, and in the engine's EndFrame EndRendering. The first frame
// after Start calls EndRendering without BeginRendering; every back end accepts that.
//
// Graph nodes create their audio objects through it by class name; the objects call back into it for the counters
// and the swapping lists.
#pragma once

#include "engine/audio/i_object.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk
{
class IAppConfiguration;
class IAudioInterface;
class IEngine;
class IFeatureSet;
} // namespace Vesk

namespace Vesk
{
// Renderer classes are made without arguments; the engine hands them what they need in their Init.
template <> struct FactoryCreateFunction<Audio::IRenderer>
{
    using Type = Audio::IRenderer* (*)();
};
} // namespace Vesk

namespace Vesk::Audio
{
class IListener;
class IPlayable;

class IRenderer : public IFactoryObject<IRenderer>
{
public:
    virtual IEnums::AudioApi GetAudioApi() const = 0;
    // The engine pointer is not kept; the other three are borrowed for the renderer's life.
    virtual Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                      IAudioInterface* audioInterface) = 0;
    virtual Bool DeInit() = 0;
    virtual Bool Start() = 0;
    virtual Bool Stop() = 0;
    virtual Bool Pause() = 0;
    virtual Bool Continue() = 0;
    // Stops every sound; Resume lets the next frames play again.
    virtual Bool Suspend() = 0;
    virtual Bool Resume() = 0;
    virtual IFeatureSet* GetFeatureSet() const = 0;

    // A new, not yet initialised object of the named class, or null (an unknown name prints nothing).
    virtual IObject* CreateObject(const String& className) = 0;
    // Deletes an object the renderer created and clears the reference; the caller de-initialises it first.
    virtual Bool DestroyObject(IObject*& object) = 0;

    virtual Bool BeginSubmission() = 0;
    virtual Bool EndSubmission() = 0;
    // swapOutIdleObjects: swap out every object with swapping enabled that was not used in the frame.
    virtual Bool BeginRendering(Bool swapOutIdleObjects) = 0;
    virtual Bool EndRendering() = 0;

    virtual Bool RegisterRenderThread(UInt64 threadId) = 0;
    virtual Bool RegisterLogicThread(UInt64 threadId) = 0;
    virtual Bool RegisterLoaderThread(UInt64 threadId) = 0;
    virtual Bool UnregisterRenderThread(UInt64 threadId) = 0;
    virtual Bool UnregisterLogicThread(UInt64 threadId) = 0;
    virtual Bool UnregisterLoaderThread(UInt64 threadId) = 0;

    // Objects with swapping enabled are on these lists while they are initialised (Object::Init and DeInit).
    virtual Bool RegisterAutomaticSwappingObject(IObject* object) = 0;
    virtual Bool UnregisterAutomaticSwappingObject(IObject* object) = 0;
    virtual Bool RegisterManualSwappingObject(IObject* object) = 0;
    virtual Bool UnregisterManualSwappingObject(IObject* object) = 0;

    // Submission: the listener (or null) the following playables are heard by, the world transform they are
    // placed at, and each playable with the time of its timeline in seconds.
    virtual void SetCurrentListener(IListener* listener) = 0;
    virtual void SetCurrentTransform(const Matrix& transform) = 0;
    virtual void Reserved() = 0;
    virtual void AddPlayable(IPlayable* playable, Float time) = 0;

    // The playables of the frame being rendered (both counters answer the same).
    virtual UInt32 GetNumberOfProcessedObjects() const = 0;
    virtual UInt32 GetNumberOfRenderedObjects() const = 0;
    virtual SInt32 GetNumberOfSwappedObjects() const = 0;
    virtual SInt32 GetNumberOfResidentBytes() const = 0;
    // Counter updates of the objects; plain read-modify-writes without a lock.
    virtual void AddSwappedObject() = 0;
    virtual void RemoveSwappedObject() = 0;
    virtual void AddResidentBytes(SInt32 count) = 0;
    virtual void RemoveResidentBytes(SInt32 count) = 0;
};
} // namespace Vesk::Audio
