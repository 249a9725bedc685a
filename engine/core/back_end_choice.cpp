#include "engine/core/back_end_choice.h"

namespace Vesk::Core
{
const Char* const VideoRendererChoice::kBuiltInClassNames[] = {
    "Vesk::Video::Dummy::Renderer", "Vesk::Video::GlEs20::Renderer", "Vesk::Video::GlEs30::Renderer",
    "Vesk::Video::Dx90::Renderer", "Vesk::Video::Dx111::Renderer"};

const Char* const AudioRendererChoice::kBuiltInClassNames[] = {"Vesk::Audio::Dummy::Renderer",
                                                               "Vesk::Audio::Al11::Renderer"};

const Char* const PhysicsSimulatorChoice::kBuiltInClassNames[] = {"Vesk::Physics::Builtin::Simulator"};

String VideoRendererChoice::ChooseClassName(const IEngineConfiguration& engineConfiguration)
{
    const String& named = engineConfiguration.GetVideoRendererClassName();
    if (named.GetLength() != 0)
    {
        return named;
    }
    switch (engineConfiguration.GetVideoApi())
    {
    case IEnums::VideoApi::GLES20:
        return kBuiltInClassNames[1];
    case IEnums::VideoApi::GLES30:
        return kBuiltInClassNames[2];
    case IEnums::VideoApi::DX90:
        return kBuiltInClassNames[3];
    case IEnums::VideoApi::DX111:
        return kBuiltInClassNames[4];
    default:
        return kBuiltInClassNames[0];
    }
}

String AudioRendererChoice::ChooseClassName(const IEngineConfiguration& engineConfiguration)
{
    const String& named = engineConfiguration.GetAudioRendererClassName();
    if (named.GetLength() != 0)
    {
        return named;
    }
    return engineConfiguration.GetAudioApi() == IEnums::AudioApi::AL11 ? kBuiltInClassNames[1] : kBuiltInClassNames[0];
}

String PhysicsSimulatorChoice::ChooseClassName(const IEngineConfiguration& engineConfiguration)
{
    const String& named = engineConfiguration.GetPhysicsSimulatorClassName();
    return named.GetLength() != 0 ? named : String(kBuiltInClassNames[0]);
}
} // namespace Vesk::Core
