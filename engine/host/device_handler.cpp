#include "engine/host/device_handler.h"

#include "engine/base/error_output.h"
#include "engine/core/input_factory.h"
#include "engine/core/output_factory.h"
#include "engine/host/built_in_classes.h"
#include "engine/input/i_device_objects.h"

#include <algorithm>

namespace Vesk::Core
{
DeviceHandler::~DeviceHandler()
{
    DeInit();
}

Bool DeviceHandler::Init(const IAppConfiguration* appConfiguration)
{
    if (appConfiguration == nullptr)
    {
        return false;
    }
    // The host initialises its device handler before the engine, so the handler classes are bound here too.
    BindBuiltInClasses();
    mInputFactory = Input::Factory::Create();
    if (mInputFactory == nullptr || !mInputFactory->Init())
    {
        System::PrintErrorMessage("Core::DeviceHandler::Init(): Failed to initialize input factory");
        return false;
    }
    if (Input::Factory::DeviceHandlerClass().IsBound())
    {
        mInputDeviceHandler = mInputFactory->CreateDeviceHandler(mPlatformHandle);
        if (mInputDeviceHandler == nullptr || !mInputDeviceHandler->Init(appConfiguration))
        {
            System::PrintErrorMessage("Core::DeviceHandler::Init(): Failed to initialize input device handler");
            return false;
        }
    }
    else
    {
        VESK_PRINT_DEBUG(1, "No input device handler class built in: running without input devices");
    }
    if (Input::Factory::TouchableHandlerClass().IsBound())
    {
        mTouchableHandler = mInputFactory->CreateTouchableHandler(mPlatformHandle);
        if (mTouchableHandler == nullptr || !mTouchableHandler->Init())
        {
            System::PrintErrorMessage("Core::DeviceHandler::Init(): Failed to initialize input touchable handler");
            return false;
        }
    }
    mOutputFactory = Output::Factory::Create();
    if (mOutputFactory == nullptr || !mOutputFactory->Init())
    {
        System::PrintErrorMessage("Core::DeviceHandler::Init(): Failed to initialize output factory");
        return false;
    }
    if (Output::Factory::DeviceHandlerClass().IsBound())
    {
        mOutputDeviceHandler = mOutputFactory->CreateDeviceHandler(mPlatformHandle);
        if (mOutputDeviceHandler == nullptr || !mOutputDeviceHandler->Init())
        {
            System::PrintErrorMessage("Core::DeviceHandler::Init(): Failed to initialize output device handler");
            return false;
        }
    }
    else
    {
        VESK_PRINT_DEBUG(1, "No output device handler class built in: running without output devices");
    }
    return true;
}

Bool DeviceHandler::DeInit()
{
    if (mOutputFactory != nullptr)
    {
        if (mOutputDeviceHandler != nullptr)
        {
            mOutputDeviceHandler->DeInit();
            mOutputFactory->DestroyDeviceHandler(mOutputDeviceHandler);
        }
        mOutputFactory->DeInit();
        Output::Factory::Destroy(mOutputFactory);
    }
    if (mInputFactory != nullptr)
    {
        if (mInputDeviceHandler != nullptr)
        {
            mInputDeviceHandler->DeInit();
            mInputFactory->DestroyDeviceHandler(mInputDeviceHandler);
        }
        if (mTouchableHandler != nullptr)
        {
            mTouchableHandler->DeInit();
            mInputFactory->DestroyTouchableHandler(mTouchableHandler);
        }
        mInputFactory->DeInit();
        Input::Factory::Destroy(mInputFactory);
    }
    return true;
}

Bool DeviceHandler::AddScreenshotControl(IScreenshotControl* control)
{
    if (control == nullptr ||
        std::find(mScreenshotControls.begin(), mScreenshotControls.end(), control) != mScreenshotControls.end())
    {
        return false;
    }
    mScreenshotControls.push_back(control);
    return true;
}

Bool DeviceHandler::RemoveScreenshotControl(IScreenshotControl* control)
{
    const auto found = std::find(mScreenshotControls.begin(), mScreenshotControls.end(), control);
    if (found == mScreenshotControls.end())
    {
        return false;
    }
    mScreenshotControls.erase(found);
    return true;
}

IScreenshotControl* DeviceHandler::GetScreenshotControl(UInt32 index) const
{
    return index < mScreenshotControls.size() ? mScreenshotControls[index] : nullptr;
}

#define VESK_CORE_FORWARD_OUTPUT_LIST(N)                                                                               \
    Bool DeviceHandler::AddOutputDevice##N(Output::IDevice* device)                                                    \
    {                                                                                                                  \
        return mOutputDeviceHandler != nullptr && mOutputDeviceHandler->AddOutputDevice##N(device);                    \
    }                                                                                                                  \
    Bool DeviceHandler::RemoveOutputDevice##N(Output::IDevice* device)                                                 \
    {                                                                                                                  \
        return mOutputDeviceHandler != nullptr && mOutputDeviceHandler->RemoveOutputDevice##N(device);                 \
    }
VESK_CORE_OUTPUT_DEVICE_LISTS(VESK_CORE_FORWARD_OUTPUT_LIST)
#undef VESK_CORE_FORWARD_OUTPUT_LIST

Bool DeviceHandler::AddNamedDevice(const String& name, Output::IDevice* device)
{
    return mOutputDeviceHandler != nullptr && mOutputDeviceHandler->AddNamedDevice(name, device);
}

Bool DeviceHandler::AddNamedDevice(Output::IDevice* device)
{
    return mOutputDeviceHandler != nullptr && mOutputDeviceHandler->AddNamedDevice(device);
}

Bool DeviceHandler::RemoveNamedDevice(Output::IDevice* device)
{
    return mOutputDeviceHandler != nullptr && mOutputDeviceHandler->RemoveNamedDevice(device);
}

Output::IDevice* DeviceHandler::RemoveNamedDevice(const String& name)
{
    return mOutputDeviceHandler == nullptr ? nullptr : mOutputDeviceHandler->RemoveNamedDevice(name);
}

Output::IDevice* DeviceHandler::GetNamedDevice(UInt32 index) const
{
    return mOutputDeviceHandler == nullptr ? nullptr : mOutputDeviceHandler->GetNamedDevice(index);
}

Output::IDevice* DeviceHandler::GetNamedDevice(const String& name) const
{
    return mOutputDeviceHandler == nullptr ? nullptr : mOutputDeviceHandler->GetNamedDevice(name);
}

UInt32 DeviceHandler::GetNumberOfNamedDevices() const
{
    return mOutputDeviceHandler == nullptr ? 0 : mOutputDeviceHandler->GetNumberOfNamedDevices();
}

Bool DeviceHandler::SetVideoInterface(IVideoInterface* videoInterface)
{
    mVideoInterface = videoInterface;
    return true;
}

Bool DeviceHandler::SetAudioInterface(IAudioInterface* audioInterface)
{
    mAudioInterface = audioInterface;
    return true;
}

Bool DeviceHandler::SetFileInterface(IFileInterface* fileInterface)
{
    mFileInterface = fileInterface;
    return true;
}
IAccelerometer* DeviceHandler::CreateAccelerometer(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateAccelerometer(name);
}

Bool DeviceHandler::DestroyAccelerometer(IAccelerometer*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyAccelerometer(device);
}

IGyroscope* DeviceHandler::CreateGyroscope(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateGyroscope(name);
}

Bool DeviceHandler::DestroyGyroscope(IGyroscope*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyGyroscope(device);
}

IHeading* DeviceHandler::CreateHeading(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateHeading(name);
}

Bool DeviceHandler::DestroyHeading(IHeading*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyHeading(device);
}

ILocation* DeviceHandler::CreateLocation(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateLocation(name);
}

Bool DeviceHandler::DestroyLocation(ILocation*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyLocation(device);
}

IGameController* DeviceHandler::CreateGameController(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateGameController(name);
}

Bool DeviceHandler::DestroyGameController(IGameController*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyGameController(device);
}

IKeyboard* DeviceHandler::CreateKeyboard(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateKeyboard(name);
}

Bool DeviceHandler::DestroyKeyboard(IKeyboard*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyKeyboard(device);
}

IMotion* DeviceHandler::CreateMotion(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateMotion(name);
}

Bool DeviceHandler::DestroyMotion(IMotion*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyMotion(device);
}

IMouse* DeviceHandler::CreateMouse(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateMouse(name);
}

Bool DeviceHandler::DestroyMouse(IMouse*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyMouse(device);
}

IOrientation* DeviceHandler::CreateOrientation(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateOrientation(name);
}

Bool DeviceHandler::DestroyOrientation(IOrientation*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyOrientation(device);
}

IRawButton* DeviceHandler::CreateRawButton(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateRawButton(name);
}

Bool DeviceHandler::DestroyRawButton(IRawButton*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyRawButton(device);
}

IRawKeyboard* DeviceHandler::CreateRawKeyboard(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateRawKeyboard(name);
}

Bool DeviceHandler::DestroyRawKeyboard(IRawKeyboard*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyRawKeyboard(device);
}

IRawMouse* DeviceHandler::CreateRawMouse(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateRawMouse(name);
}

Bool DeviceHandler::DestroyRawMouse(IRawMouse*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyRawMouse(device);
}

ITouchScreen* DeviceHandler::CreateTouchScreen(const String& name)
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->CreateTouchScreen(name);
}

Bool DeviceHandler::DestroyTouchScreen(ITouchScreen*& device)
{
    return mInputDeviceHandler != nullptr && mInputDeviceHandler->DestroyTouchScreen(device);
}

IVirtualMouse* DeviceHandler::GetVirtualMouse()
{
    return mInputDeviceHandler == nullptr ? nullptr : mInputDeviceHandler->GetVirtualMouse();
}

void DeviceHandler::UpdateInput()
{
    if (mInputDeviceHandler != nullptr)
    {
        mInputDeviceHandler->Update();
        if (mTouchableHandler != nullptr)
        {
            mInputDeviceHandler->ProcessTouchables(mTouchableHandler);
        }
    }
}

void DeviceHandler::FinishInput()
{
    if (mOutputDeviceHandler != nullptr)
    {
        mOutputDeviceHandler->Update();
    }
    if (mInputDeviceHandler != nullptr && mTouchableHandler != nullptr)
    {
        mInputDeviceHandler->ResetTouchables(mTouchableHandler);
    }
}

void DeviceHandler::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    if (mInputDeviceHandler != nullptr)
    {
        mInputDeviceHandler->ConfigChanged(appConfiguration);
    }
    if (mOutputDeviceHandler != nullptr)
    {
        mOutputDeviceHandler->ConfigChanged(appConfiguration);
    }
}
} // namespace Vesk::Core
