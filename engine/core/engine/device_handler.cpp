#include "engine/core/engine/device_handler.h"

#include "engine/base/error_output.h"
#include "engine/core/engine/built_in_classes.h"
#include "engine/core/input_factory.h"
#include "engine/core/output_factory.h"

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
} // namespace Vesk::Core
