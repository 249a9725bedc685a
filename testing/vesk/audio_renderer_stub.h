// Vesk::Testing::AudioRendererStub: every operation of the audio renderer interface with a neutral answer (0,
// null; true for operations that act), for the fakes of tests that need an audio renderer class but no sound. A
// fake derives from it and overrides what its tests watch, so that the interface can grow without touching every
// fake.
#pragma once

#include "engine/audio/i_renderer.h"
#include "testing/vesk/renderer_stub_parts.h"

namespace Vesk::Testing
{
class AudioRendererStub : public Audio::IRenderer
{
public:
    IEnums::AudioApi GetAudioApi() const override { return IEnums::AudioApi::DUMMY; }
    Bool Init(IEngine*, IAppConfiguration*, IFeatureSet*, IAudioInterface*) override { return true; }
    VESK_TESTING_LIFE_CYCLE_STUB
    IFeatureSet* GetFeatureSet() const override { return nullptr; }
    Audio::IObject* CreateObject(const String&) override { return nullptr; }
    Bool DestroyObject(Audio::IObject*&) override { return false; }
    Bool BeginSubmission() override { return true; }
    Bool EndSubmission() override { return true; }
    Bool BeginRendering(Bool) override { return true; }
    Bool EndRendering() override { return true; }
    VESK_TESTING_THREAD_REGISTRATION_STUB
    Bool RegisterAutomaticSwappingObject(Audio::IObject*) override { return true; }
    Bool UnregisterAutomaticSwappingObject(Audio::IObject*) override { return true; }
    Bool RegisterManualSwappingObject(Audio::IObject*) override { return true; }
    Bool UnregisterManualSwappingObject(Audio::IObject*) override { return true; }
    void SetCurrentListener(Audio::IListener*) override {}
    void SetCurrentTransform(const Audio::Matrix&) override {}
    void Reserved() override {}
    void AddPlayable(Audio::IPlayable*, Float) override {}
    UInt32 GetNumberOfProcessedObjects() const override { return 0; }
    UInt32 GetNumberOfRenderedObjects() const override { return 0; }
    SInt32 GetNumberOfSwappedObjects() const override { return 0; }
    SInt32 GetNumberOfResidentBytes() const override { return 0; }
    void AddSwappedObject() override {}
    void RemoveSwappedObject() override {}
    void AddResidentBytes(SInt32) override {}
    void RemoveResidentBytes(SInt32) override {}
};
} // namespace Vesk::Testing
