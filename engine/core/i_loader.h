// Vesk::ILoader: the engine's table of packages as the application sees it. Packages are added with a load mode
// and loaded and unloaded in stages: the loader thread reads resources and builds and initialises graphs, and the
// render thread lets them join or leave the running scene between two logic steps. The loader also keeps the
// application's own logic processors, which join the logic state at engine Start and leave it at Stop.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IProcessor;
}

namespace Vesk
{
class IPackage;

class ILoader
{
public:
    using ProcessorPointer = SharedPointer<Logic::IProcessor>;

    virtual Bool AddProcessor(const ProcessorPointer& processor) = 0;
    // False when the processor is not listed.
    virtual Bool RemoveProcessor(const ProcessorPointer& processor) = 0;
    // A new package, owned by the loader; null for an ID that is registered already or an unknown load mode.
    virtual IPackage* AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode,
                                 const ProcessorPointer& processor) = 0;
    virtual IPackage* AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode) = 0;
    virtual IPackage* AddPackage(const String& id, SInt32 loadMode, const ProcessorPointer& processor) = 0;
    virtual IPackage* AddPackage(const String& id, SInt32 loadMode) = 0;
    // Removes and destroys an unloaded package with no queued request.
    virtual Bool RemovePackage(const String& id) = 0;
    virtual IPackage* FindPackage(const ProcessorPointer& processor) const = 0;
    virtual IPackage* FindPackage(const String& id) const = 0;
    // The package's QueryPackageFile (i_package.h); false for an unregistered ID.
    virtual Bool QueryPackageFile(const String& id, String* resourceId, UInt32* revision, Bool* headerFound,
                                  Bool* versionSupported, Bool* checksumValid) = 0;
    // True when the package is loaded already; false for an unregistered ID or once the load is queued.
    virtual Bool LoadPackage(const String& id) = 0;
    virtual Bool UnloadPackage(const String& id) = 0;
    virtual ~ILoader() = default;
};
} // namespace Vesk
