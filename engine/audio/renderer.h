// Vesk::Audio::Renderer: what every audio back end shares: the registry of its object classes, creating and
// destroying objects by class name, the counters, and neutral answers (true, no effect) for every frame call a back
// end does not need. A back end registers its object classes in Init and unregisters them in DeInit; the registry
// must be empty when the renderer is deleted.
//
// The registry changes only while the engine initialises and de-initialises; CreateObject and DestroyObject read
// it from the graph threads without a lock. The counters are plain read-modify-writes (their callers are the
// objects, on the graph threads, and the renderer's own render step).
#pragma once

#include "engine/audio/i_renderer.h"
#include "engine/audio/i_renderer_registry.h"
#include "engine/core/class_name_registry.h"

#include <new>

namespace Vesk::Audio
{
class State;

class Renderer : public IRenderer, public IRendererRegistry
{
public:
    using RendererClassInfo = IRenderer::ClassInfo;

    Renderer() = default;
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static const RendererClassInfo& GetStaticClassInfo();
    void ResetToDefaults() override {}

    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IAudioInterface* audioInterface) override;
    Bool DeInit() override { return true; }
    Bool Start() override { return true; }
    Bool Stop() override { return true; }
    Bool Pause() override { return true; }
    Bool Continue() override { return true; }
    Bool Suspend() override { return true; }
    Bool Resume() override { return true; }
    IFeatureSet* GetFeatureSet() const override { return mFeatureSet; }

    IObject* CreateObject(const String& className) override;
    Bool DestroyObject(IObject*& object) override;

    Bool BeginSubmission() override { return true; }
    Bool EndSubmission() override { return true; }
    Bool BeginRendering(Bool swapOutIdleObjects) override { return true; }
    Bool EndRendering() override { return true; }

    Bool RegisterRenderThread(UInt64 threadId) override { return true; }
    Bool RegisterLogicThread(UInt64 threadId) override { return true; }
    Bool RegisterLoaderThread(UInt64 threadId) override { return true; }
    Bool UnregisterRenderThread(UInt64 threadId) override { return true; }
    Bool UnregisterLogicThread(UInt64 threadId) override { return true; }
    Bool UnregisterLoaderThread(UInt64 threadId) override { return true; }

    Bool RegisterAutomaticSwappingObject(IObject* object) override { return true; }
    Bool UnregisterAutomaticSwappingObject(IObject* object) override { return true; }
    Bool RegisterManualSwappingObject(IObject* object) override { return true; }
    Bool UnregisterManualSwappingObject(IObject* object) override { return true; }

    void SetCurrentListener(IListener* listener) override {}
    void SetCurrentTransform(const Matrix& transform) override {}
    void Reserved() override {}
    void AddPlayable(IPlayable* playable, Float time) override {}

    UInt32 GetNumberOfProcessedObjects() const override { return mNumberOfProcessedObjects; }
    UInt32 GetNumberOfRenderedObjects() const override { return mNumberOfProcessedObjects; }
    SInt32 GetNumberOfSwappedObjects() const override { return mNumberOfSwappedObjects; }
    SInt32 GetNumberOfResidentBytes() const override { return mNumberOfResidentBytes; }
    void AddSwappedObject() override { ++mNumberOfSwappedObjects; }
    void RemoveSwappedObject() override { --mNumberOfSwappedObjects; }
    void AddResidentBytes(SInt32 count) override { mNumberOfResidentBytes += count; }
    void RemoveResidentBytes(SInt32 count) override { mNumberOfResidentBytes -= count; }

    Bool RegisterObjectClass(const ObjectClassInfo& classInfo) override { return mObjectClasses.Register(classInfo); }
    Bool UnregisterObjectClass(const ObjectClassInfo& classInfo) override
    {
        return mObjectClasses.Unregister(classInfo);
    }
    SInt32 FindObjectClass(const String& name) const override { return mObjectClasses.GetIndex(name); }
    SInt32 FindObjectClass(const String& name) override { return mObjectClasses.GetIndex(name); }
    UInt32 GetNumberOfObjectClasses() const override { return mObjectClasses.GetCount(); }
    const ObjectClassInfo* GetObjectClass(UInt32 index) const override { return mObjectClasses.GetRecord(index); }

    // The frame state the objects share; null in the null back end.
    virtual State* GetState() { return nullptr; }
    // Drops every reference the rendering side holds to an object that is being de-initialised.
    virtual void ReleaseObject(IObject* object) {}

    IAppConfiguration* GetAppConfiguration() const { return mAppConfiguration; }
    IAudioInterface* GetAudioInterface() const { return mAudioInterface; }

protected:
    void SetNumberOfProcessedObjects(UInt32 count) { mNumberOfProcessedObjects = count; }

private:
    UInt32 mNumberOfProcessedObjects = 0;
    Core::ClassNameRegistry<const ObjectClassInfo> mObjectClasses;
    IAppConfiguration* mAppConfiguration = nullptr;
    IFeatureSet* mFeatureSet = nullptr;
    IAudioInterface* mAudioInterface = nullptr;
    SInt32 mNumberOfSwappedObjects = 0;
    SInt32 mNumberOfResidentBytes = 0;
};

// The create function of an object class: a new T for the creating renderer, null when memory runs out.
template <class T> IObject* CreateObjectFor(IRenderer* renderer)
{
    return new (std::nothrow) T(dynamic_cast<Renderer*>(renderer));
}
} // namespace Vesk::Audio
