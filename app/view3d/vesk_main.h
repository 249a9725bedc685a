// VeskMain: the application object that the 3D view's engine host hands to the engine. It settles the engine
// configuration, creates the scene logic (VeskLogic) when the engine starts, queues the standard 3D packages of the
// program folder with the loader, and deletes the logic when the engine stops.
//
// One VeskMain lives as long as the document's 3D scene object and serves every opening of the 3D view: each engine
// start makes a new VeskLogic, which the object owns until the engine stops. Everything runs on the UI thread.
#pragma once

#include "engine/base/string.h"
#include "engine/core/app_base.h"

namespace Vesk::Logic
{
class BaseProcessor;
}

class VeskLogic;

class VeskMain : public Vesk::App::AppBase
{
public:
    VeskMain() = default;
    // Does not delete a logic that DeInit has not deleted.
    ~VeskMain() override = default;
    VeskMain(const VeskMain&) = delete;
    VeskMain& operator=(const VeskMain&) = delete;

    // Engine log to "vesk.log" in the system's temporary folder, vertical sync, resources named with the DEFAULT
    // category taken from the root of the file system, the logic run inside BeginFrame, textures at most 16-fold
    // anisotropic.
    Vesk::Bool Configure(Vesk::IEngineConfiguration* engineConfiguration, Vesk::IFileInterface*) override;
    // Creates the logic and queues the start-up packages: "debug", then the materials, the two skies and the sphere
    // below the program folder's "Standard3D", last "main" with the logic's processor.
    Vesk::Bool Init(const Vesk::IAppState* state) override;
    Vesk::Bool DeInit(const Vesk::IAppState* state) override;

    // Null while no engine runs for the 3D view.
    virtual Vesk::Logic::BaseProcessor* GetLogic();
    // Reaches the logic while the engine runs; nothing otherwise.
    virtual void SetTime(double time);

    // The folder whose "Standard3D" folder holds the packages: the program folder.
    Vesk::String GetProgramFolder() const;

private:
    VeskLogic* logic = nullptr; // NOLINT(readability-identifier-naming): the given name
};
