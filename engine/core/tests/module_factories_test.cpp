// The module factories with stand-in module classes, bound into the factories' slots the way the real classes
// will bind themselves when they land.
#include "engine/core/input_factory.h"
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
// What the landing classes' code does once, before the factories are used.
void BindFakes()
{
    ASSERT_TRUE(Input::Factory::DeviceHandlerClass().Bind<FakeInputDeviceHandler>());
    ASSERT_TRUE(Output::Factory::DeviceHandlerClass().Bind<FakeOutputDeviceHandler>());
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
} // namespace
} // namespace Vesk::Testing
