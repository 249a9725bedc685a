// Vesk::Logic::DeviceHandler: the logic device handler over the engine's input and output device handlers.
//
// The input and output device handlers do not yet offer their devices and controls to other modules (the input
// module has not landed), so this facade finds none: every device and control family reports itself unavailable
// and answers its neutral value. What is built on top of the families (the key codes of typed characters and the
// text edit) works on the facade's own operations, so it serves any derived source of typed characters.
#pragma once

#include "engine/logic/i_device_handler.h"

namespace Vesk::Logic
{
class DeviceHandler : public IDeviceHandler
{
public:
    DeviceHandler(Input::IDeviceHandler* input, Output::IDeviceHandler* output) : mInput(input), mOutput(output) {}
    DeviceHandler(const DeviceHandler&) = delete;
    DeviceHandler& operator=(const DeviceHandler&) = delete;

    Bool Init() override;
    Bool DeInit() override { return true; }
    void Update() override {}

    Bool IsKeyboardAvailable() const override { return false; }
    UInt32 GetNumberOfTypedCharacters() const override { return 0; }
    String GetTypedCharacter(UInt32) const override { return String(); }
    Array<String> GetTypedCharacters() const override { return Array<String>(); }
    UInt32 GetTypedKeyCode(UInt32 index) const override;
    Bool EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                  const String& replacement) override;

    Bool IsOutputControl1Available() const override { return false; }
    void HideOutputControl1() override {}

    Input::IDeviceHandler* GetInputDeviceHandler() const override { return mInput; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const override { return mOutput; }

private:
    Input::IDeviceHandler* mInput;
    Output::IDeviceHandler* mOutput;
};
} // namespace Vesk::Logic
