// The engine's device handler: the host's input devices made through it reach the input device handler, its output
// devices the output device handler's lists, and the logic ticks move the input events into the state logic reads
// and update the output devices.
#include "engine/base/string.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_output_device_handler.h"
#include "engine/input/i_pointer_devices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
TEST(CoreDeviceHandlerTest, NoDevicesBeforeInit)
{
    DeviceHandler handler(nullptr);
    EXPECT_EQ(handler.CreateMouse(String("BuiltIn")), nullptr);
    EXPECT_EQ(handler.GetVirtualMouse(), nullptr);
    IMouse* mouse = nullptr;
    EXPECT_FALSE(handler.DestroyMouse(mouse));
    Output::IDevice* device = nullptr;
    EXPECT_FALSE(handler.AddOutputDevice5(device));
    EXPECT_FALSE(handler.RemoveOutputDevice14(device));
    EXPECT_FALSE(handler.AddNamedDevice(String("Named"), device));
    EXPECT_EQ(handler.RemoveNamedDevice(String("Named")), nullptr);
    EXPECT_EQ(handler.GetNamedDevice(0u), nullptr);
    EXPECT_EQ(handler.GetNumberOfNamedDevices(), 0u);
    handler.UpdateInput();
    handler.FinishInput();
}

// An output device of the host that writes its calls into a shared log as "<name>.<call>".
class LoggedOutputDevice final : public Output::IDevice
{
public:
    LoggedOutputDevice(const char* name, std::vector<std::string>& log) : mName(name), mLog(log) {}
    const String& GetName() const override { return mName; }
    void Update() override { Log("Update"); }
    void ConfigChanged(const IAppConfiguration*) override { Log("ConfigChanged"); }
    Bool Attach(void*) override
    {
        Log("Attach");
        return true;
    }
    void Detach() override { Log("Detach"); }

private:
    void Log(const char* call)
    {
        mLog.push_back(std::string(mName.Begin(), static_cast<size_t>(mName.GetLength())) + "." + call);
    }

    String mName;
    std::vector<std::string>& mLog;
};

class CoreOutputDevicesTest : public EngineFixture
{
protected:
    std::vector<std::string> mLog;
};

TEST_F(CoreOutputDevicesTest, EachPairReachesItsListOfTheOutputHandler)
{
    using Add = Bool (IDeviceHandler::*)(Output::IDevice*);
    using Get = Output::IDevice* (Output::IDeviceHandler::*)(UInt32) const;
    const struct
    {
        const char* what;
        Add add;
        Add remove;
        Get get;
    } cases[] = {
#define VESK_TEST_OUTPUT_LIST(N)                                                                                       \
    {"list " #N, &IDeviceHandler::AddOutputDevice##N, &IDeviceHandler::RemoveOutputDevice##N,                          \
     &Output::IDeviceHandler::GetOutputDevice##N},
        VESK_CORE_OUTPUT_DEVICE_LISTS(VESK_TEST_OUTPUT_LIST)
#undef VESK_TEST_OUTPUT_LIST
    };
    const Output::IDeviceHandler* output = mDeviceHandler->GetOutputDeviceHandler();
    ASSERT_NE(output, nullptr);
    IDeviceHandler& host = *mDeviceHandler;
    LoggedOutputDevice device("lamp", mLog);
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE((host.*row.add)(&device));
        EXPECT_EQ((output->*row.get)(0), &device);
        EXPECT_TRUE((host.*row.remove)(&device));
        EXPECT_EQ((output->*row.get)(0), nullptr);
        EXPECT_FALSE((host.*row.remove)(&device)) << "not listed any more";
    }
    EXPECT_EQ(output->GetOutputDevice8(0), nullptr) << "list 8's place is the screenshot controls' pair";
}

TEST_F(CoreOutputDevicesTest, ListedAndNamedDevicesUpdateEveryTickAndHearConfigurationChanges)
{
    LoggedOutputDevice first("first", mLog);
    LoggedOutputDevice second("second", mLog);
    LoggedOutputDevice named("named", mLog);
    ASSERT_TRUE(mDeviceHandler->AddOutputDevice14(&first));
    ASSERT_TRUE(mDeviceHandler->AddOutputDevice1(&second));
    ASSERT_TRUE(mDeviceHandler->AddNamedDevice(&named));
    EXPECT_FALSE(mDeviceHandler->AddNamedDevice(String("named"), &first)) << "the name is taken";
    EXPECT_EQ(mDeviceHandler->GetNumberOfNamedDevices(), 1u);
    EXPECT_EQ(mDeviceHandler->GetNamedDevice(0u), &named);
    EXPECT_EQ(mDeviceHandler->GetNamedDevice(String("named")), &named);
    mDeviceHandler->UpdateInput();
    mDeviceHandler->FinishInput();
    mDeviceHandler->ConfigChanged(mAppConfiguration);
    EXPECT_EQ(mLog, (std::vector<std::string>{"named.Attach", "second.Update", "first.Update", "named.Update",
                                              "second.ConfigChanged", "first.ConfigChanged", "named.ConfigChanged"}));
    mLog.clear();
    EXPECT_EQ(mDeviceHandler->RemoveNamedDevice(String("named")), &named);
    EXPECT_EQ(mDeviceHandler->RemoveNamedDevice(String("named")), nullptr);
    EXPECT_FALSE(mDeviceHandler->RemoveNamedDevice(&named));
    EXPECT_EQ(mLog, (std::vector<std::string>{"named.Detach"}));
    EXPECT_TRUE(mDeviceHandler->RemoveOutputDevice14(&first));
    EXPECT_TRUE(mDeviceHandler->RemoveOutputDevice1(&second));
}

using DeviceTicksTest = EngineFixture;

TEST_F(DeviceTicksTest, HostEventsReachLogicThroughTheTicks)
{
    IMouse* mouse = mDeviceHandler->CreateMouse(String("BuiltIn"));
    IRawMouse* wheel = mDeviceHandler->CreateRawMouse(String("BuiltIn"));
    IRawKeyboard* keys = mDeviceHandler->CreateRawKeyboard(String("BuiltIn"));
    ASSERT_NE(mouse, nullptr);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(mDeviceHandler->GetVirtualMouse(), nullptr);
    ASSERT_TRUE(StartEngine());
    mouse->SetMouseEvent(IMouse::kButtonDown, 0, 0.5f, -0.5f);
    keys->SetRawKeyEvent(IRawKeyboard::kKeyDown, 157);
    for (int frame = 0; frame < 4; ++frame)
    {
        ASSERT_TRUE(RunFrame());
    }
    ASSERT_TRUE(mEngine->Stop());
    const Input::IDeviceHandler* input = mDeviceHandler->GetInputDeviceHandler();
    ASSERT_NE(input, nullptr);
    const Input::IMouseDevice* logicMouse = input->GetMouse(0);
    ASSERT_NE(logicMouse, nullptr);
    EXPECT_TRUE(dynamic_cast<const Input::IMouseButtons*>(logicMouse)->IsButtonDown(0));
    EXPECT_FLOAT_EQ(logicMouse->GetPositionX(), 0.5f);
    EXPECT_FLOAT_EQ(logicMouse->GetPositionY(), -0.5f);
    EXPECT_TRUE(input->GetRawKeyboard(0)->IsKeyDown(157));
    EXPECT_EQ(input->GetRawMouse(0)->GetId(), 2);

    EXPECT_TRUE(mDeviceHandler->DestroyRawMouse(wheel));
    EXPECT_EQ(wheel, nullptr);
    EXPECT_EQ(input->GetRawMouse(0), nullptr);
}
} // namespace
