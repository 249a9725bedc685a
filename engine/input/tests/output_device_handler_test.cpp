// The output device handler: typed lists, named devices with attach and detach, updates in list order, and the
// video stream devices among them.
#include "engine/input/output_device_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Output
{
namespace
{
std::vector<std::string> gCalls;

class RecordingDevice : public IDevice
{
public:
    explicit RecordingDevice(const char* name) : mName(name), mText(name) {}
    const String& GetName() const override { return mName; }
    void Update() override { gCalls.push_back(mText + " update"); }
    void ConfigChanged(const IAppConfiguration*) override { gCalls.push_back(mText + " config"); }
    Bool Attach(void* handle) override
    {
        gCalls.push_back(mText + (handle != nullptr ? " attach handle" : " attach"));
        return mAttaches;
    }
    void Detach() override { gCalls.push_back(mText + " detach"); }
    void RefuseAttach() { mAttaches = false; }

private:
    String mName;
    std::string mText;
    Bool mAttaches = true;
};

class Player : public RecordingDevice, public IVideoStreamDevice
{
public:
    using RecordingDevice::RecordingDevice;
    IVideoStream* CreateVideoStream(const String&, const ConstData&, UInt32, IEnums::PixelFormat, UInt32,
                                    UInt32) override
    {
        return nullptr;
    }
    IVideoStream* CreateVideoStream(const String&, const ConstData&, UInt32) override { return nullptr; }
};

TEST(OutputDeviceHandlerTest, TypedListsUpdateInListOrder)
{
    gCalls.clear();
    DeviceHandler handler(nullptr);
    RecordingDevice one("one");
    RecordingDevice two("two");
    EXPECT_EQ(handler.GetOutputDevice1(0), nullptr);
    EXPECT_TRUE(handler.AddOutputDevice14(&one));
    EXPECT_TRUE(handler.AddOutputDevice1(&two));
    EXPECT_TRUE(handler.AddOutputDevice1(&two));
    EXPECT_TRUE(handler.AddOutputDevice5(&one));
    // A null device is listed like any other but never called.
    EXPECT_TRUE(handler.AddOutputDevice2(nullptr));
    EXPECT_EQ(handler.GetOutputDevice2(0), nullptr);
    ASSERT_TRUE(handler.Update());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"two update", "two update", "one update", "one update"}));

    // One remove takes out the first entry only.
    EXPECT_TRUE(handler.RemoveOutputDevice1(&two));
    EXPECT_EQ(handler.GetOutputDevice1(0), &two);
    EXPECT_EQ(handler.GetOutputDevice1(1), nullptr);
    EXPECT_FALSE(handler.RemoveOutputDevice2(&two));
    EXPECT_FALSE(handler.RemoveOutputDevice14(&two));
    gCalls.clear();
    handler.ConfigChanged(nullptr);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"two config", "one config", "one config"}));
}

TEST(OutputDeviceHandlerTest, NamedDevicesAttachAndDetach)
{
    gCalls.clear();
    int platform = 0;
    DeviceHandler handler(&platform);
    RecordingDevice screen("screen");
    RecordingDevice other("other");
    EXPECT_FALSE(handler.AddNamedDevice(String("x"), nullptr));
    ASSERT_TRUE(handler.AddNamedDevice(&screen));
    EXPECT_FALSE(handler.AddNamedDevice(String("screen"), &other));
    ASSERT_TRUE(handler.AddNamedDevice(String("second"), &other));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"screen attach handle", "other attach handle"}));
    EXPECT_EQ(handler.GetNumberOfNamedDevices(), 2u);
    EXPECT_EQ(handler.GetNamedDevice(1), &other);
    EXPECT_EQ(handler.GetNamedDevice(2), nullptr);
    EXPECT_EQ(handler.GetNamedDevice(String("screen")), &screen);

    gCalls.clear();
    EXPECT_EQ(handler.RemoveNamedDevice(String("screen")), &screen);
    EXPECT_EQ(handler.RemoveNamedDevice(String("screen")), nullptr);
    EXPECT_TRUE(handler.RemoveNamedDevice(&other));
    EXPECT_FALSE(handler.RemoveNamedDevice(&other));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"screen detach", "other detach"}));
    EXPECT_EQ(handler.GetNumberOfNamedDevices(), 0u);
}

TEST(OutputDeviceHandlerTest, ADeviceThatFailsToAttachIsNotKept)
{
    // The platform may destroy a device that it could not add: the handler must not keep it for its updates.
    gCalls.clear();
    DeviceHandler handler(nullptr);
    RecordingDevice broken("screen");
    broken.RefuseAttach();
    EXPECT_FALSE(handler.AddNamedDevice(&broken));
    EXPECT_EQ(handler.GetNumberOfNamedDevices(), 0u);
    EXPECT_EQ(handler.GetNamedDevice(String("screen")), nullptr);
    EXPECT_FALSE(handler.RemoveNamedDevice(&broken));
    RecordingDevice working("screen");
    ASSERT_TRUE(handler.AddNamedDevice(&working));
    ASSERT_TRUE(handler.Update());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"screen attach", "screen attach", "screen update"}));
}

TEST(OutputDeviceHandlerTest, VideoStreamDevicesAreThoseThatPlayVideo)
{
    DeviceHandler handler(nullptr);
    RecordingDevice plain("plain");
    Player first("first");
    Player second("second");
    handler.AddOutputDevice3(&plain);
    handler.AddNamedDevice(&second);
    handler.AddOutputDevice7(&first);
    EXPECT_EQ(handler.GetVideoStreamDevice(0), static_cast<IVideoStreamDevice*>(&first));
    EXPECT_EQ(handler.GetVideoStreamDevice(1), static_cast<IVideoStreamDevice*>(&second));
    EXPECT_EQ(handler.GetVideoStreamDevice(2), nullptr);
}
} // namespace
} // namespace Vesk::Output
