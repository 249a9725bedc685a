#include "app/photogrammetry/vesk_main.h"

#include "app/photogrammetry/vesk_logic.h"
#include "app/view3d/scene_engine_settings.h"
#include "engine/base/error_output.h"
#include "engine/core/i_app_state.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_loader.h"
#include "platform/basilo/directories.h"

namespace ObjViewer
{
namespace
{
// Load mode 0: loaded with the start-up packages right after Init.
constexpr Vesk::SInt32 kStartupLoad = 0;
const char* const kMainPackage = "\\Standard3D/obj_viewer_main.veskpkg";
} // namespace

VeskMain::~VeskMain()
{
    delete logic;
}

Vesk::Bool VeskMain::Configure(Vesk::IEngineConfiguration* engineConfiguration, Vesk::IFileInterface*)
{
    ConfigureSceneEngine(*engineConfiguration);
    return true;
}

Vesk::Bool VeskMain::Init(const Vesk::IAppState* state)
{
    delete logic;
    logic = new VeskLogic(state->GetLogicFactory());
    const Vesk::String path = Vesk::String(GetRootDirectory().GetString()) + "\\" + kMainPackage;
    state->GetLoader()->AddPackage(path, static_cast<Vesk::SInt32>(Vesk::IEnums::FileCategory::ROOT), kStartupLoad,
                                   logic->GetProcessor());
    // A marker line in the log: the import view's engine has started.
    VESK_PRINT_ERROR("%s", "");
    return true;
}

Vesk::Bool VeskMain::DeInit(const Vesk::IAppState*)
{
    delete logic;
    logic = nullptr;
    return true;
}

VeskLogic* VeskMain::GetLogic()
{
    return logic;
}
} // namespace ObjViewer
