// Vesk::Audio::Dummy::Renderer: the null audio back end. It accepts every call, keeps the parameters its objects
// are given, and makes no sound. The engine creates it unless the configuration chooses the OpenAL back end.
#pragma once

#include "engine/audio/back_end_renderer.h"

namespace Vesk::Audio::Dummy
{
class Renderer final : public BackEndRenderer<Renderer>
{
public:
    static constexpr const Char* kClassName = "Vesk::Audio::Dummy::Renderer";

    IEnums::AudioApi GetAudioApi() const override { return IEnums::AudioApi::DUMMY; }
    // The base's Init, then the four object classes join the registry; DeInit takes them out again.
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IAudioInterface* audioInterface) override;
    Bool DeInit() override;
    void SetCurrentListener(IListener* listener) override { mCurrentListener = listener; }
    IListener* GetCurrentListener() const { return mCurrentListener; }

private:
    IListener* mCurrentListener = nullptr;
};
} // namespace Vesk::Audio::Dummy
