// Vesk::IPackage: a package as the application sees it: the engine's unit of loading, one resource package
// together with the graphs and logic processors built from it. The loader (i_loader.h) owns every package and is
// the only one that moves it from state to state; the application asks for loads and unloads and, while a MANUAL
// package is unloaded, edits which graph and script instances the next load makes.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IProcessor;
}

namespace Vesk::Resource
{
class IPackage;
}

namespace Vesk
{
class IPackage
{
public:
    // Load modes: STARTUP loads during engine Start (or the loader's next cycle after it), BACKGROUND at once on
    // the loader thread, MANUAL when the application asks.
    enum LoadMode : SInt32
    {
        STARTUP = 0,
        BACKGROUND = 1,
        MANUAL = 2
    };

    virtual const String& GetId() const = 0;
    virtual SInt32 GetLoadMode() const = 0;
    virtual SInt32 GetFileCategory() const = 0;
    // Null while the resources are not loaded.
    virtual Resource::IPackage* GetResourcePackage() const = 0;
    virtual SharedPointer<Logic::IProcessor> GetProcessor() const = 0;
    // True for the package's own processor and for the processors made from its scripts.
    virtual Bool HasProcessor(const SharedPointer<Logic::IProcessor>& processor) const = 0;
    // The eight editing operations change a list only for a MANUAL package that is unloaded; true when they did.
    virtual Bool AddGraphInstance(const String& resourceId, const String& parentId, UInt32 replications) = 0;
    virtual Bool RemoveGraphInstance(const String& resourceId, const String& parentId) = 0;
    virtual Bool ExcludeStaticGraphInstance(const String& resourceId, const String& parentId) = 0;
    virtual Bool IncludeStaticGraphInstance(const String& resourceId, const String& parentId) = 0;
    virtual Bool AddScriptInstance(const String& scriptId, UInt32 replications) = 0;
    virtual Bool RemoveScriptInstance(const String& scriptId) = 0;
    virtual Bool ExcludeStaticScriptInstance(const String& scriptId) = 0;
    virtual Bool IncludeStaticScriptInstance(const String& scriptId) = 0;
    // What the resource collection's package factories read from the head of this package's file (its package
    // ID and file category): the resource package's ID, revision, whether a header was found, its version is
    // supported and its checksum holds; each output may be null. False when no package factory knows the file.
    virtual Bool QueryPackageFile(String* resourceId, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                                  Bool* checksumValid) = 0;
    // True when the package is loaded already; otherwise the load is queued (or already pending) and false.
    virtual Bool Load() = 0;
    // True when the package is unloaded already; otherwise the unload is queued (or already pending) and false.
    virtual Bool Unload() = 0;
    virtual Bool QueueLoad() = 0;
    virtual Bool QueueUnload() = 0;
    virtual Bool RequestUnload() = 0;
    virtual Bool RequestLoad() = 0;
    virtual Bool IsBusy() const = 0;
    virtual Bool IsLoadPending() const = 0;
    virtual Bool IsUnloadPending() const = 0;
    virtual Bool IsLoaded() const = 0;
    virtual Bool IsUnloaded() const = 0;
    virtual Bool HasLoadingFailed() const = 0;
    virtual Bool HasUnloadingFailed() const = 0;
    virtual ~IPackage() = default;
};
} // namespace Vesk
