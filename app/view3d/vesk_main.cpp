#include "app/view3d/vesk_main.h"

#include "app/view3d/scene_engine_settings.h"
#include "app/view3d/vesk_logic.h"
#include "engine/base/error_output.h"
#include "engine/core/i_app_state.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_loader.h"
#include "platform/basilo/directories.h"

namespace
{
// Load mode 0: loaded with the other start-up packages right after Init.
constexpr Vesk::SInt32 kStartupLoad = 0;

const char* const kScenePackages[] = {"\\Standard3D/materials.veskpkg", "\\Standard3D/sky.veskpkg",
                                      "\\Standard3D/sky_night.veskpkg", "\\Standard3D/sphere.veskpkg"};
const char* const kMainPackage = "\\Standard3D/main.veskpkg";

Vesk::SInt32 Category(Vesk::IEnums::FileCategory category)
{
    return static_cast<Vesk::SInt32>(category);
}
} // namespace

Vesk::Bool VeskMain::Configure(Vesk::IEngineConfiguration* engineConfiguration, Vesk::IFileInterface*)
{
    engineConfiguration->SetEngineFileName(Vesk::String("vesk.log"));
    engineConfiguration->SetLogFileName(Vesk::String((GetTempDirectory() + "/vesk.log").GetString()));
    ConfigureSceneEngine(*engineConfiguration);
    return true;
}

Vesk::Bool VeskMain::Init(const Vesk::IAppState* state)
{
    logic = new VeskLogic(this, state->GetLogicFactory());
    const Vesk::String prefix = GetProgramFolder() + "\\";
    Vesk::ILoader* loader = state->GetLoader();
    loader->AddPackage(Vesk::String("debug"), Category(Vesk::IEnums::FileCategory::DEFAULT), kStartupLoad);
    for (const char* package : kScenePackages)
    {
        loader->AddPackage(prefix + package, Category(Vesk::IEnums::FileCategory::ROOT), kStartupLoad);
    }
    loader->AddPackage(prefix + kMainPackage, Category(Vesk::IEnums::FileCategory::ROOT), kStartupLoad,
                       logic->GetProcessor());
    // A marker line in the log: the 3D view's engine has started.
    VESK_PRINT_ERROR("%s", "");
    return true;
}

Vesk::Bool VeskMain::DeInit(const Vesk::IAppState*)
{
    delete logic;
    logic = nullptr;
    return true;
}

Vesk::Logic::BaseProcessor* VeskMain::GetLogic()
{
    return logic;
}

void VeskMain::SetTime(double time)
{
    // The driving 2D view steps its vehicles also when the engine did not start (no logic) or has stopped.
    if (logic != nullptr)
    {
        logic->SetTime(time);
    }
}

Vesk::String VeskMain::GetProgramFolder() const
{
    return Vesk::String(GetRootDirectory().GetString());
}
