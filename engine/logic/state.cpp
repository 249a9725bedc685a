#include "engine/logic/state.h"

#include "engine/core/i_app_configuration.h"
#include "engine/logic/i_processor.h"
#include "engine/logic/shared_list.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_package.h"

namespace Vesk::Logic
{
State::State(const IAppConfiguration* appConfiguration, IDeviceHandler* deviceHandler, ILoader* loader,
             IFileInterface* fileInterface, IFactory* logicFactory, Resource::IFactory* resourceFactory,
             Net::IFactory* netFactory, Core::IStatistics* statistics)
    : mPlatformConfiguration(appConfiguration != nullptr ? appConfiguration->GetPlatformConfiguration() : nullptr),
      mEngineConfiguration(appConfiguration != nullptr ? appConfiguration->GetEngineConfiguration() : nullptr),
      mAppConfiguration(appConfiguration), mDeviceHandler(deviceHandler), mLoader(loader),
      mFileInterface(fileInterface), mLogicFactory(logicFactory), mResourceFactory(resourceFactory),
      mNetFactory(netFactory), mStatistics(statistics)
{
}

State::~State() = default;

String State::GetResourceString(const String& id) const
{
    if (mResourceCollection == nullptr)
    {
        return String();
    }
    const Resource::IText* text = mResourceCollection->GetText(id);
    return text != nullptr ? text->GetValue() : String();
}

Bool State::InitProcessor(const SharedPointer<IProcessor>& processor)
{
    if (!processor)
    {
        return false;
    }
    mCurrentProcessor = processor;
    const Bool initialized = processor->Init(this);
    mCurrentProcessor.Reset();
    return initialized;
}

Bool State::DeInitProcessor(const SharedPointer<IProcessor>& processor)
{
    if (!processor)
    {
        return false;
    }
    mCurrentProcessor = processor;
    const Bool deInitialized = processor->DeInit(this);
    mCurrentProcessor.Reset();
    return deInitialized;
}

Bool State::AddProcessor(const SharedPointer<IProcessor>& processor)
{
    return AddShared(mProcessors, processor);
}

Bool State::RemoveProcessor(const SharedPointer<IProcessor>& processor)
{
    return RemoveShared(mProcessors, processor);
}

SharedPointer<IProcessor> State::GetProcessor(UInt32 index) const
{
    if (index >= static_cast<UInt32>(mProcessors.GetCount()))
    {
        return SharedPointer<IProcessor>();
    }
    return mProcessors[static_cast<SInt32>(index)];
}

template <class Call> void State::Forward(UInt32 index, Call&& call)
{
    if (index >= static_cast<UInt32>(mProcessors.GetCount()))
    {
        return;
    }
    // A copy keeps the processor alive should the call unregister it.
    const SharedPointer<IProcessor> processor = mProcessors[static_cast<SInt32>(index)];
    mCurrentProcessor = processor;
    call(processor.Get());
    mCurrentProcessor.Reset();
}

void State::ProcessTick(UInt32 index)
{
    Forward(index, [this](IProcessor* processor) { processor->ProcessTick(this); });
}

void State::ProcessFrame(UInt32 index)
{
    Forward(index, [this](IProcessor* processor) { processor->ProcessFrame(this); });
}

void State::FinishTick(UInt32 index)
{
    Forward(index, [this](IProcessor* processor) { processor->FinishTick(this); });
}

void State::FinishFrame(UInt32 index)
{
    Forward(index, [this](IProcessor* processor) { processor->FinishFrame(this); });
}

#define VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(Name)                                                                    \
    void State::Name(UInt32 index, IPackage* package)                                                                  \
    {                                                                                                                  \
        Forward(index, [&](IProcessor* processor) { processor->Name(this, package); });                                \
    }
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageWillBeLoaded)
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageWasLoaded)
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageLoadingFailed)
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageWillBeUnloaded)
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageWasUnloaded)
VESK_LOGIC_STATE_PACKAGE_NOTIFICATION(PackageUnloadingFailed)
#undef VESK_LOGIC_STATE_PACKAGE_NOTIFICATION

void State::RunStateChanged(UInt32 index, IEnums::AppRunState currentState, IEnums::AppRunState previousState)
{
    Forward(index, [&](IProcessor* processor) { processor->RunStateChanged(this, currentState, previousState); });
}
} // namespace Vesk::Logic
