// Vesk::Logic::State: the logic state of one engine (i_state.h says what each face is for). Made and deleted only
// by the logic factory; the engine creates it during Init and sets the graph root and the resource collection
// when it starts.
#pragma once

#include "engine/base/array.h"
#include "engine/base/mutex.h"
#include "engine/logic/i_state.h"

namespace Vesk::Logic
{
class State final : public IState, public IEngineState
{
public:
    // The platform and engine configurations are the application configuration's own.
    State(const IAppConfiguration* appConfiguration, IDeviceHandler* deviceHandler, ILoader* loader,
          IFileInterface* fileInterface, IFactory* logicFactory, Resource::IFactory* resourceFactory,
          Net::IFactory* netFactory, Core::IStatistics* statistics);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() override;

    IFactory* GetLogicFactory() const override { return mLogicFactory; }
    Double GetCurrentTickTime() const override { return mCurrentTickTime; }
    Double GetCurrentTickDuration() const override { return mCurrentTickDuration; }
    const IPlatformConfiguration* GetPlatformConfiguration() const override { return mPlatformConfiguration; }
    const IEngineConfiguration* GetEngineConfiguration() const override { return mEngineConfiguration; }
    const IAppConfiguration* GetAppConfiguration() const override { return mAppConfiguration; }
    IDeviceHandler* GetDeviceHandler() const override { return mDeviceHandler; }
    IFileInterface* GetFileInterface() const override { return mFileInterface; }
    Graph::IRoot* GetGraphRoot() const override { return mGraphRoot; }
    ILoader* GetLoader() const override { return mLoader; }
    Resource::ICollection* GetResourceCollection() const override { return mResourceCollection; }
    Resource::IFactory* GetResourceFactory() const override { return mResourceFactory; }
    String GetResourceString(const String& id) const override;
    Net::IFactory* GetNetFactory() const override { return mNetFactory; }
    Core::IStatistics* GetStatistics() const override { return mStatistics; }
    void SetUserDebugMessage(const String& text) const override { mUserDebugMessage = text; }
    void AddUserDebugMessage(const String& text) const override { mUserDebugMessage.Append(text); }
    String GetUserDebugMessage() const override { return mUserDebugMessage; }
    SharedPointer<IProcessor> GetCurrentProcessor() const override { return mCurrentProcessor; }
    void* GetAuxiliaryObject() const override { return mAuxiliaryObject; }
    void SetCurrentProcessor(const SharedPointer<IProcessor>& processor) const override
    {
        mCurrentProcessor = processor;
    }

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Lock() override { return mLock.Lock(); }
    Bool Unlock() override { return mLock.Unlock(); }
    Bool IsHeldByCurrentThread() const override { return mLock.IsHeldByCurrentThread(); }
    void SetGraphRoot(Graph::IRoot* root) override { mGraphRoot = root; }
    void SetResourceCollection(Resource::ICollection* collection) override { mResourceCollection = collection; }
    void SetCurrentTickTime(Double seconds) override { mCurrentTickTime = seconds; }
    void SetCurrentTickDuration(Double seconds) override { mCurrentTickDuration = seconds; }
    void SetAuxiliaryObject(void* object) override { mAuxiliaryObject = object; }
    Bool InitProcessor(const SharedPointer<IProcessor>& processor) override;
    Bool DeInitProcessor(const SharedPointer<IProcessor>& processor) override;
    Bool AddProcessor(const SharedPointer<IProcessor>& processor) override;
    Bool RemoveProcessor(const SharedPointer<IProcessor>& processor) override;
    UInt32 GetNumberOfProcessors() const override { return static_cast<UInt32>(mProcessors.GetCount()); }
    SharedPointer<IProcessor> GetProcessor(UInt32 index) const override;
    void ProcessTick(UInt32 index) override;
    void ProcessFrame(UInt32 index) override;
    void FinishTick(UInt32 index) override;
    void FinishFrame(UInt32 index) override;
    void PackageWillBeLoaded(UInt32 index, IPackage* package) override;
    void PackageWasLoaded(UInt32 index, IPackage* package) override;
    void PackageLoadingFailed(UInt32 index, IPackage* package) override;
    void PackageWillBeUnloaded(UInt32 index, IPackage* package) override;
    void PackageWasUnloaded(UInt32 index, IPackage* package) override;
    void PackageUnloadingFailed(UInt32 index, IPackage* package) override;
    void RunStateChanged(UInt32 index, IEnums::AppRunState currentState, IEnums::AppRunState previousState) override;
    IState* GetState() override { return this; }

private:
    // Calls the processor at the index as the current processor; nothing outside the list.
    template <class Call> void Forward(UInt32 index, Call&& call);

    Double mCurrentTickTime = 0.0;
    Double mCurrentTickDuration = 0.0;
    mutable String mUserDebugMessage;
    Array<SharedPointer<IProcessor>> mProcessors;
    mutable SharedPointer<IProcessor> mCurrentProcessor;
    void* mAuxiliaryObject = nullptr;
    Graph::IRoot* mGraphRoot = nullptr;
    Resource::ICollection* mResourceCollection = nullptr;
    const IPlatformConfiguration* mPlatformConfiguration;
    const IEngineConfiguration* mEngineConfiguration;
    const IAppConfiguration* mAppConfiguration;
    IDeviceHandler* mDeviceHandler;
    ILoader* mLoader;
    IFileInterface* mFileInterface;
    IFactory* mLogicFactory;
    Resource::IFactory* mResourceFactory;
    Net::IFactory* mNetFactory;
    Core::IStatistics* mStatistics;
    System::Mutex mLock;
};
} // namespace Vesk::Logic
