// ObjViewer::VeskMain: the application object that the photogrammetry import view's engine host starts. It settles
// the engine configuration, creates the OBJ viewer logic when the engine starts, queues the viewer's main package
// from the program folder's "Standard3D" with the logic's processor, and deletes the logic when the engine stops.
//
// The import view owns it; everything runs on the UI thread.
#pragma once

#include "engine/base/string.h"
#include "engine/core/app_base.h"

namespace ObjViewer
{
class VeskLogic;

class VeskMain : public Vesk::App::AppBase
{
public:
    VeskMain() = default;
    ~VeskMain() override;
    VeskMain(const VeskMain&) = delete;
    VeskMain& operator=(const VeskMain&) = delete;

    // Vertical sync, resources named with the ROOT category, the logic run on the render thread, textures at most
    // 16-fold anisotropic.
    Vesk::Bool Configure(Vesk::IEngineConfiguration* engineConfiguration, Vesk::IFileInterface*) override;
    // Creates the logic and queues "Standard3D/obj_viewer_main.veskpkg" below the program folder with it.
    Vesk::Bool Init(const Vesk::IAppState* state) override;
    Vesk::Bool DeInit(const Vesk::IAppState* state) override;

    // Null while no engine runs for the import view.
    virtual VeskLogic* GetLogic();

private:
    VeskLogic* logic = nullptr; // NOLINT(readability-identifier-naming): the given name
};
} // namespace ObjViewer
