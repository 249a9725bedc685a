// The module factories with stand-in module classes, bound into the factories' slots the way the real classes
// will bind themselves when they land.
#include "engine/core/i_platform_configuration.h"
#include "engine/core/input_factory.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/logic_factory.h"
#include "engine/core/net_factory.h"
#include "engine/core/output_factory.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Testing
{
namespace
{
int gLiveObjects = 0;

// Counts its instances, so tests see exactly when an object is deleted.
struct Counted
{
    Counted() { ++gLiveObjects; }
    Counted(const Counted&) = delete;
    virtual ~Counted() { --gLiveObjects; }
};

// Any module interface serves to show the slot itself.
struct IThing
{
    virtual ~IThing() = default;
};
struct FakeThing : IThing, Counted
{
};
struct OtherThing : IThing
{
};
struct FakeInputDeviceHandler : Input::IDeviceHandler, Counted
{
};
struct FakeOutputDeviceHandler : Output::IDeviceHandler, Counted
{
    explicit FakeOutputDeviceHandler(void* platformHandle) : mPlatformHandle(platformHandle) {}
    Output::IVideoStreamDevice* GetVideoStreamDevice(UInt32) const override { return nullptr; }
    void* mPlatformHandle;
};
struct FakeLogicDeviceHandler : Logic::IDeviceHandler, Counted
{
    FakeLogicDeviceHandler(Input::IDeviceHandler* input, Output::IDeviceHandler* output)
        : mInput(input), mOutput(output)
    {
    }
    Input::IDeviceHandler* mInput;
    Output::IDeviceHandler* mOutput;
};
struct FakeState : Logic::IEngineState, Counted
{
    FakeState(const IAppConfiguration* appConfiguration, Logic::IDeviceHandler* deviceHandler, ILoader*,
              IFileInterface*, Logic::IFactory* logicFactory, Resource::IFactory*, Net::IFactory* netFactory,
              Core::IStatistics*)
        : mAppConfiguration(appConfiguration), mDeviceHandler(deviceHandler), mLogicFactory(logicFactory),
          mNetFactory(netFactory)
    {
    }
    const IAppConfiguration* mAppConfiguration;
    Logic::IDeviceHandler* mDeviceHandler;
    Logic::IFactory* mLogicFactory;
    Net::IFactory* mNetFactory;
};
struct FakeProcessor : Logic::IProcessor, Counted
{
};
struct FakeNodeObserver : Logic::INodeObserver, Counted
{
};

// What the landing classes' code does once, before the factories are used.
void BindFakes()
{
    ASSERT_TRUE(Input::Factory::DeviceHandlerClass().Bind<FakeInputDeviceHandler>());
    ASSERT_TRUE(Output::Factory::DeviceHandlerClass().Bind<FakeOutputDeviceHandler>());
    ASSERT_TRUE(Logic::Factory::DeviceHandlerClass().Bind<FakeLogicDeviceHandler>());
    ASSERT_TRUE(Logic::Factory::StateClass().Bind<FakeState>());
    ASSERT_TRUE(Logic::Factory::ProcessorClass().Bind<FakeProcessor>());
    ASSERT_TRUE(Logic::Factory::NodeObserverClass().Bind<FakeNodeObserver>());
}

TEST(ModuleClassSlotTest, EmptyUntilAClassLands)
{
    Core::ModuleClassSlot<IThing> slot("Vesk::Thing");
    EXPECT_FALSE(slot.IsBound());
    EXPECT_EQ(slot.Create(), nullptr);
    IThing* foreign = new OtherThing();
    EXPECT_FALSE(slot.Destroy(foreign));

    ASSERT_TRUE(slot.Bind<FakeThing>());
    EXPECT_TRUE(slot.Bind<FakeThing>());
    EXPECT_FALSE(slot.Bind<OtherThing>());
    EXPECT_STREQ(slot.GetClassName(), "Vesk::Thing");

    IThing* socket = slot.Create();
    ASSERT_NE(dynamic_cast<FakeThing*>(socket), nullptr);
    EXPECT_EQ(gLiveObjects, 1);
    // An object of another class is left alone, pointer and all.
    EXPECT_FALSE(slot.Destroy(foreign));
    EXPECT_NE(foreign, nullptr);
    delete foreign;
    EXPECT_TRUE(slot.Destroy(socket));
    EXPECT_EQ(socket, nullptr);
    EXPECT_EQ(gLiveObjects, 0);
    EXPECT_FALSE(slot.Destroy(socket));

    Core::SharedModuleClassSlot<Logic::IStage> shared("Vesk::Logic::Stage");
    EXPECT_TRUE(shared.Create().IsNull());
}

TEST(DeviceFactoriesTest, HandlersOfTheInputAndOutputModules)
{
    BindFakes();
    Input::IFactory* input = Input::Factory::Create();
    Output::IFactory* output = Output::Factory::Create();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(input->Init());
    EXPECT_TRUE(output->Init());

    int handle = 0;
    Input::IDeviceHandler* inputHandler = input->CreateDeviceHandler(&handle);
    Output::IDeviceHandler* outputHandler = output->CreateDeviceHandler(&handle);
    ASSERT_NE(inputHandler, nullptr);
    ASSERT_NE(outputHandler, nullptr);
    EXPECT_EQ(static_cast<FakeOutputDeviceHandler*>(outputHandler)->mPlatformHandle, &handle);
    EXPECT_EQ(input->CreateTouchableHandler(&handle), nullptr);

    EXPECT_TRUE(input->DestroyDeviceHandler(inputHandler));
    EXPECT_TRUE(output->DestroyDeviceHandler(outputHandler));
    EXPECT_FALSE(output->DestroyDeviceHandler(outputHandler));
    Input::ITouchableHandler* touchable = nullptr;
    EXPECT_FALSE(input->DestroyTouchableHandler(touchable));

    EXPECT_TRUE(Input::Factory::Destroy(input));
    EXPECT_TRUE(Output::Factory::Destroy(output));
    EXPECT_EQ(gLiveObjects, 0);
}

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
    Logic::IDeviceHandler* CreateDeviceHandler(Input::IDeviceHandler*, Output::IDeviceHandler*) override
    {
        return nullptr;
    }
    Bool DestroyDeviceHandler(Logic::IDeviceHandler*&) override { return false; }
    Logic::IFactory* GetFactory() override { return nullptr; }
    static inline bool mDeleted = false;
};

TEST(LogicFactoryTest, StateAndDeviceHandlerOfTheEngine)
{
    BindFakes();
    Logic::IEngineFactory* factory = Logic::Factory::Create();
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->Init());

    FakeInputDeviceHandler input;
    FakeOutputDeviceHandler output(nullptr);
    Logic::IDeviceHandler* deviceHandler = factory->CreateDeviceHandler(&input, &output);
    ASSERT_NE(deviceHandler, nullptr);
    EXPECT_EQ(static_cast<FakeLogicDeviceHandler*>(deviceHandler)->mInput, &input);
    EXPECT_EQ(static_cast<FakeLogicDeviceHandler*>(deviceHandler)->mOutput, &output);

    Net::IFactory* netFactory = Net::Factory::Create();
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    const IAppConfiguration* appConfiguration = platform->GetAppConfiguration();
    Logic::IEngineState* state =
        factory->CreateState(deviceHandler, appConfiguration, nullptr, nullptr, nullptr, netFactory, nullptr);
    ASSERT_NE(state, nullptr);
    const auto* fake = static_cast<FakeState*>(state);
    EXPECT_EQ(fake->mAppConfiguration, appConfiguration);
    EXPECT_EQ(fake->mDeviceHandler, deviceHandler);
    EXPECT_EQ(fake->mNetFactory, netFactory);
    EXPECT_EQ(fake->mLogicFactory, factory->GetFactory());

    EXPECT_TRUE(factory->DestroyState(state));
    EXPECT_EQ(state, nullptr);
    EXPECT_FALSE(factory->DestroyState(state));
    EXPECT_TRUE(factory->DestroyDeviceHandler(deviceHandler));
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
    EXPECT_EQ(gLiveObjects, 2); // the two handlers on the stack
}

TEST(LogicFactoryTest, SharedObjectsLiveUntilTheirLastHolder)
{
    BindFakes();
    Logic::IEngineFactory* engineSide = Logic::Factory::Create();
    Logic::IFactory* factory = engineSide->GetFactory();

    SharedPointer<Logic::IProcessor> processor = factory->CreateProcessor();
    ASSERT_FALSE(processor.IsNull());
    SharedPointer<Logic::IProcessor> otherHolder = processor;
    EXPECT_TRUE(factory->DestroyProcessor(processor));
    EXPECT_TRUE(processor.IsNull());
    EXPECT_EQ(gLiveObjects, 1);
    EXPECT_TRUE(factory->DestroyProcessor(otherHolder));
    EXPECT_EQ(gLiveObjects, 0);

    // The observers every processor makes for itself come without a factory.
    SharedPointer<Logic::INodeObserver> observer = Logic::Factory::CreateStaticNodeObserver();
    EXPECT_NE(dynamic_cast<FakeNodeObserver*>(observer.Get()), nullptr);
    EXPECT_TRUE(factory->DestroyNodeObserver(observer));
    EXPECT_EQ(gLiveObjects, 0);

    // Classes that have not landed give empty pointers.
    EXPECT_TRUE(factory->CreateTimeline().IsNull());
    EXPECT_TRUE(Logic::Factory::CreateStaticStepableObserver().IsNull());
    Logic::Factory::Destroy(engineSide);
}
} // namespace
} // namespace Vesk::Testing
