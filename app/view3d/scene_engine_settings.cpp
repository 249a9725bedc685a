#include "app/view3d/scene_engine_settings.h"

#include "engine/core/i_engine_configuration.h"

namespace
{
constexpr float kMaxAnisotropy = 16.0f;
} // namespace

void ConfigureSceneEngine(Vesk::IEngineConfiguration& configuration)
{
    configuration.SetVerticalSync(true);
    configuration.SetDefaultResourceFileCategory(Vesk::IEnums::FileCategory::ROOT);
    configuration.SetLogicThreadMode(Vesk::IEnums::RunLoopMode::SEQUENTIAL);
    configuration.SetMaxAnisotropy(kMaxAnisotropy);
}
