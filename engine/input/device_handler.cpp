#include "engine/input/device_handler.h"

#include "engine/input/accelerometer_device.h"
#include "engine/input/game_controller_device.h"
#include "engine/input/gyroscope_device.h"
#include "engine/input/heading_device.h"
#include "engine/input/i_touchable_handler.h"
#include "engine/input/keyboard_device.h"
#include "engine/input/location_device.h"
#include "engine/input/motion_device.h"
#include "engine/input/mouse_device.h"
#include "engine/input/orientation_device.h"
#include "engine/input/raw_button_device.h"
#include "engine/input/raw_keyboard_device.h"
#include "engine/input/raw_mouse_device.h"
#include "engine/input/touch_screen_device.h"

#include <new>

namespace Vesk::Input
{
namespace
{
template <class Device, class Visit> void VisitAll(const Array<Device*>& list, Visit& visit)
{
    for (Device* device : list)
    {
        visit(*device);
    }
}

template <class Device> void DeleteAll(Array<Device*>& list)
{
    for (Device* device : list)
    {
        delete device;
    }
    list.Clear();
}
} // namespace

DeviceHandler::~DeviceHandler()
{
    DeleteAll(mTouchScreens);
    DeleteAll(mRawMice);
    DeleteAll(mRawKeyboards);
    DeleteAll(mRawButtons);
    DeleteAll(mOrientations);
    DeleteAll(mMice);
    DeleteAll(mMotions);
    DeleteAll(mLocations);
    DeleteAll(mKeyboards);
    DeleteAll(mGameControllers);
    DeleteAll(mHeadings);
    DeleteAll(mGyroscopes);
    DeleteAll(mAccelerometers);
}

Bool DeviceHandler::Init(const IAppConfiguration* appConfiguration)
{
    mAppConfiguration = appConfiguration;
    return true;
}

template <class Visit> void DeviceHandler::ForEachDevice(Visit&& visit)
{
    VisitAll(mAccelerometers, visit);
    VisitAll(mGyroscopes, visit);
    VisitAll(mHeadings, visit);
    VisitAll(mGameControllers, visit);
    VisitAll(mKeyboards, visit);
    VisitAll(mLocations, visit);
    VisitAll(mMotions, visit);
    VisitAll(mMice, visit);
    VisitAll(mOrientations, visit);
    VisitAll(mRawButtons, visit);
    VisitAll(mRawKeyboards, visit);
    VisitAll(mRawMice, visit);
    VisitAll(mTouchScreens, visit);
    visit(mVirtualMouse);
}

Bool DeviceHandler::Update()
{
    ForEachDevice([](IDevice& device) { device.Update(); });
    return true;
}

void DeviceHandler::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    mAppConfiguration = appConfiguration;
    ForEachDevice([appConfiguration](IDevice& device) { device.ConfigChanged(appConfiguration); });
}

Bool DeviceHandler::ResetTouchables(ITouchableHandler* touchableHandler)
{
    return touchableHandler != nullptr && touchableHandler->Reset();
}

Bool DeviceHandler::ProcessTouchables(ITouchableHandler* touchableHandler)
{
    if (touchableHandler == nullptr)
    {
        return false;
    }
    touchableHandler->BeginProcessing();
    for (MouseDevice* mouse : mMice)
    {
        touchableHandler->ProcessPointer(IEnums::InputDeviceType::MOUSE, mouse->GetId(), mouse->HasChanged(), mouse,
                                         mouse->GetPositionX(), mouse->GetPositionY(), mouse->IsPositionInsideX(),
                                         mouse->IsPositionInsideY(), mouse->HasPositionChanged(), false);
    }
    for (TouchScreenDevice* screen : mTouchScreens)
    {
        touchableHandler->ProcessPointer(IEnums::InputDeviceType::TOUCH_SCREEN, screen->GetId(), screen->HasChanged(),
                                         screen, screen->GetPositionX(), screen->GetPositionY(), true, true,
                                         screen->HasPositionChanged(), screen->IsTouchCancelled());
    }
    touchableHandler->EndProcessing();
    return true;
}

template <class Device, class... Settings>
Device* DeviceHandler::AddDevice(Array<Device*>& list, const String& name, const Settings&... settings)
{
    Device* device = new (std::nothrow) Device(name, ++mIdCounter, settings...);
    if (device == nullptr)
    {
        return nullptr;
    }
    list.Add(device);
    return device;
}

template <class Device, class Platform> Bool DeviceHandler::DestroyDevice(Array<Device*>& list, Platform*& device)
{
    Device* own = dynamic_cast<Device*>(device);
    if (own == nullptr)
    {
        return false;
    }
    for (SInt32 index = 0; index < list.GetCount(); ++index)
    {
        if (list[index] == own)
        {
            list.RemoveItems(index, 1);
            delete own;
            device = nullptr;
            return true;
        }
    }
    return false;
}

IAccelerometer* DeviceHandler::CreateAccelerometer(const String& name)
{
    return AddDevice(mAccelerometers, name, mAppConfiguration);
}

IGyroscope* DeviceHandler::CreateGyroscope(const String& name)
{
    return AddDevice(mGyroscopes, name, mAppConfiguration);
}

IHeading* DeviceHandler::CreateHeading(const String& name)
{
    return AddDevice(mHeadings, name, mAppConfiguration);
}

ILocation* DeviceHandler::CreateLocation(const String& name)
{
    return AddDevice(mLocations, name);
}

IGameController* DeviceHandler::CreateGameController(const String& name)
{
    return AddDevice(mGameControllers, name);
}

IKeyboard* DeviceHandler::CreateKeyboard(const String& name)
{
    return AddDevice(mKeyboards, name);
}

IMotion* DeviceHandler::CreateMotion(const String& name)
{
    return AddDevice(mMotions, name);
}

IMouse* DeviceHandler::CreateMouse(const String& name)
{
    return AddDevice(mMice, name, mAppConfiguration);
}

IOrientation* DeviceHandler::CreateOrientation(const String& name)
{
    return AddDevice(mOrientations, name);
}

IRawButton* DeviceHandler::CreateRawButton(const String& name)
{
    return AddDevice(mRawButtons, name);
}

IRawKeyboard* DeviceHandler::CreateRawKeyboard(const String& name)
{
    return AddDevice(mRawKeyboards, name);
}

IRawMouse* DeviceHandler::CreateRawMouse(const String& name)
{
    return AddDevice(mRawMice, name, mAppConfiguration);
}

ITouchScreen* DeviceHandler::CreateTouchScreen(const String& name)
{
    return AddDevice(mTouchScreens, name, mAppConfiguration);
}
Bool DeviceHandler::DestroyAccelerometer(IAccelerometer*& device)
{
    return DestroyDevice(mAccelerometers, device);
}

Bool DeviceHandler::DestroyGyroscope(IGyroscope*& device)
{
    return DestroyDevice(mGyroscopes, device);
}

Bool DeviceHandler::DestroyHeading(IHeading*& device)
{
    return DestroyDevice(mHeadings, device);
}

Bool DeviceHandler::DestroyLocation(ILocation*& device)
{
    return DestroyDevice(mLocations, device);
}

Bool DeviceHandler::DestroyGameController(IGameController*& device)
{
    return DestroyDevice(mGameControllers, device);
}

Bool DeviceHandler::DestroyKeyboard(IKeyboard*& device)
{
    return DestroyDevice(mKeyboards, device);
}

Bool DeviceHandler::DestroyMotion(IMotion*& device)
{
    return DestroyDevice(mMotions, device);
}

Bool DeviceHandler::DestroyMouse(IMouse*& device)
{
    return DestroyDevice(mMice, device);
}

Bool DeviceHandler::DestroyOrientation(IOrientation*& device)
{
    return DestroyDevice(mOrientations, device);
}

Bool DeviceHandler::DestroyRawButton(IRawButton*& device)
{
    return DestroyDevice(mRawButtons, device);
}

Bool DeviceHandler::DestroyRawKeyboard(IRawKeyboard*& device)
{
    return DestroyDevice(mRawKeyboards, device);
}

Bool DeviceHandler::DestroyRawMouse(IRawMouse*& device)
{
    return DestroyDevice(mRawMice, device);
}

Bool DeviceHandler::DestroyTouchScreen(ITouchScreen*& device)
{
    return DestroyDevice(mTouchScreens, device);
}
IAccelerometerDevice* DeviceHandler::GetAccelerometer(UInt32 index) const
{
    return GetDevice(mAccelerometers, index);
}

IGyroscopeDevice* DeviceHandler::GetGyroscope(UInt32 index) const
{
    return GetDevice(mGyroscopes, index);
}

IHeadingDevice* DeviceHandler::GetHeading(UInt32 index) const
{
    return GetDevice(mHeadings, index);
}

ILocationDevice* DeviceHandler::GetLocation(UInt32 index) const
{
    return GetDevice(mLocations, index);
}

IGameControllerDevice* DeviceHandler::GetGameController(UInt32 index) const
{
    return GetDevice(mGameControllers, index);
}

IKeyboardDevice* DeviceHandler::GetKeyboard(UInt32 index) const
{
    return GetDevice(mKeyboards, index);
}

IMotionDevice* DeviceHandler::GetMotion(UInt32 index) const
{
    return GetDevice(mMotions, index);
}

IMouseDevice* DeviceHandler::GetMouse(UInt32 index) const
{
    return GetDevice(mMice, index);
}

IOrientationDevice* DeviceHandler::GetOrientation(UInt32 index) const
{
    return GetDevice(mOrientations, index);
}

IRawButtonDevice* DeviceHandler::GetRawButton(UInt32 index) const
{
    return GetDevice(mRawButtons, index);
}

IRawKeyboardDevice* DeviceHandler::GetRawKeyboard(UInt32 index) const
{
    return GetDevice(mRawKeyboards, index);
}

IRawMouseDevice* DeviceHandler::GetRawMouse(UInt32 index) const
{
    return GetDevice(mRawMice, index);
}

ITouchScreenDevice* DeviceHandler::GetTouchScreen(UInt32 index) const
{
    return GetDevice(mTouchScreens, index);
}

IGameControllerDevice* DeviceHandler::GetGameControllerDevice(UInt32 index) const
{
    return GetDevice(mGameControllers, index);
}
} // namespace Vesk::Input
