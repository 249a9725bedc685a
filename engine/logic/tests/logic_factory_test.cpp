// The logic factory with the logic layer's classes bound: the engine's state, and the shared objects that live
// until their last holder lets go.
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/logic_factory.h"
#include "engine/core/net_factory.h"
#include "engine/logic/device_handler.h"
#include "engine/logic/logic_classes.h"
#include "engine/logic/processor.h"
#include "engine/logic/state.h"
#include "engine/logic/timeframe.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
class OtherEngineFactory : public Logic::IEngineFactory
{
public:
    ~OtherEngineFactory() override { mDeleted = true; }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Logic::IEngineState* CreateState(Logic::IDeviceHandler*, const IAppConfiguration*, ILoader*, IFileInterface*,
                                     Resource::IFactory*, Net::IFactory*, Core::IStatistics*) override
    {
        return nullptr;
    }
    Bool DestroyState(Logic::IEngineState*&) override { return false; }
    Logic::IDeviceHandler* CreateDeviceHandler(Input::IDeviceHandler*, Output::IDeviceHandler*,
                                               const IScreenshotControlList*) override
    {
        return nullptr;
    }
    Bool DestroyDeviceHandler(Logic::IDeviceHandler*&) override { return false; }
    Logic::IFactory* GetFactory() override { return nullptr; }
    static inline bool mDeleted = false;
};

TEST(LogicFactoryTest, TheEngineStateOverTheEnginesServices)
{
    ASSERT_TRUE(Logic::BindLogicClasses());
    EXPECT_TRUE(Logic::BindLogicClasses());
    Logic::IEngineFactory* factory = Logic::Factory::Create();
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->Init());

    Net::IFactory* netFactory = Net::Factory::Create();
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    const IAppConfiguration* appConfiguration = platform->GetAppConfiguration();
    Logic::IDeviceHandler* deviceHandler = factory->CreateDeviceHandler(nullptr, nullptr, nullptr);
    ASSERT_NE(dynamic_cast<Logic::DeviceHandler*>(deviceHandler), nullptr);
    Logic::IEngineState* engineState =
        factory->CreateState(deviceHandler, appConfiguration, nullptr, nullptr, nullptr, netFactory, nullptr);
    ASSERT_NE(engineState, nullptr);
    EXPECT_TRUE(engineState->Init());
    const Logic::IState* state = engineState->GetState();
    EXPECT_EQ(state->GetAppConfiguration(), appConfiguration);
    EXPECT_EQ(state->GetPlatformConfiguration(), platform);
    EXPECT_EQ(state->GetEngineConfiguration(), platform->GetEngineConfiguration());
    EXPECT_EQ(state->GetNetFactory(), netFactory);
    EXPECT_EQ(state->GetLogicFactory(), factory->GetFactory());
    EXPECT_EQ(state->GetDeviceHandler(), deviceHandler);
    EXPECT_TRUE(engineState->DeInit());

    EXPECT_TRUE(factory->DestroyState(engineState));
    EXPECT_EQ(engineState, nullptr);
    EXPECT_FALSE(factory->DestroyState(engineState));
    EXPECT_TRUE(factory->DestroyDeviceHandler(deviceHandler));
    EXPECT_EQ(deviceHandler, nullptr);
    Net::Factory::Destroy(netFactory);
    Util::LinkedConfigurations::Destroy(platform);

    // Another implementation of the engine side is not deleted.
    Logic::IEngineFactory* other = new OtherEngineFactory();
    EXPECT_FALSE(Logic::Factory::Destroy(other));
    EXPECT_FALSE(OtherEngineFactory::mDeleted);
    delete other;

    EXPECT_TRUE(factory->DeInit());
    EXPECT_TRUE(Logic::Factory::Destroy(factory));
    EXPECT_EQ(factory, nullptr);
}

TEST(LogicFactoryTest, SharedObjectsLiveUntilTheirLastHolder)
{
    ASSERT_TRUE(Logic::BindLogicClasses());
    Logic::IEngineFactory* engineSide = Logic::Factory::Create();
    Logic::IFactory* factory = engineSide->GetFactory();

    SharedPointer<Logic::IProcessor> processor = factory->CreateProcessor();
    ASSERT_NE(dynamic_cast<Logic::Processor*>(processor.Get()), nullptr);
    SharedPointer<Logic::IProcessor> otherHolder = processor;
    EXPECT_TRUE(factory->DestroyProcessor(processor));
    EXPECT_TRUE(processor.IsNull());
    EXPECT_EQ(otherHolder.GetCounter()->GetUseCount(), 1);
    EXPECT_TRUE(factory->DestroyProcessor(otherHolder));

    // A time frame hands out its stepable face without owning itself: dropping the last owner deletes it.
    SharedPointer<Logic::ITimeframe> timeframe = factory->CreateTimeframe();
    ASSERT_FALSE(timeframe.IsNull());
    SharedPointer<Logic::IStepable> stepable = timeframe->GetStepable();
    EXPECT_EQ(stepable.Get(), static_cast<Logic::IStepable*>(static_cast<Logic::Timeframe*>(timeframe.Get())));
    EXPECT_EQ(timeframe.GetCounter()->GetUseCount(), 2);
    stepable.Reset();
    EXPECT_EQ(timeframe.GetCounter()->GetUseCount(), 1);

    EXPECT_FALSE(Logic::Factory::CreateStaticNodeObserver().IsNull());
    EXPECT_FALSE(Logic::Factory::CreateStaticStepableObserver().IsNull());
    EXPECT_FALSE(factory->CreateStepable().IsNull());
    Logic::Factory::Destroy(engineSide);
}
} // namespace
} // namespace Vesk::Testing
