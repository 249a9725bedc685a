#include "engine/core/engine_configuration.h"

#include "engine/base/system.h"

namespace Vesk::Util
{
namespace
{
using Action = IEnums::ResultAction;

const String& GetEmptyText()
{
    static const String empty;
    return empty;
}
} // namespace

// Conversion errors and missing or mistyped targets stop a load; an unknown attribute only warns.
EngineConfiguration::EngineConfiguration()
    : mResultActions{ConfigItem<Action>(Action::ABORT), ConfigItem<Action>(Action::ABORT),
                     ConfigItem<Action>(Action::WARN),  ConfigItem<Action>(Action::ABORT),
                     ConfigItem<Action>(Action::ABORT), ConfigItem<Action>(Action::ABORT),
                     ConfigItem<Action>(Action::ABORT)}
{
}

SInt32 EngineConfiguration::GetEngineRevision() const
{
    return System::GetRevisionNumber();
}

const String& EngineConfiguration::GetEngineBuildTag() const
{
    return System::GetBuildTag();
}

const String& EngineConfiguration::GetEngineVersionText() const
{
    return System::GetVersionText();
}

const String& EngineConfiguration::GetEngineNotice() const
{
    static const String notice("Vesk Engine 2019.2");
    return notice;
}

void EngineConfiguration::AddEngineEntry(const String& name, const String& text, Float value1, Float value2,
                                         Float value3, Float value4, Float value5)
{
    mEngineEntries.Add(EngineEntry{name, text, {value1, value2, value3, value4, value5}});
}

const EngineConfiguration::EngineEntry* EngineConfiguration::FindEntry(UInt32 index) const
{
    if (index >= static_cast<UInt32>(mEngineEntries.GetCount()))
    {
        return nullptr;
    }
    return &mEngineEntries[static_cast<SInt32>(index)];
}

const String& EngineConfiguration::GetEngineEntryName(UInt32 index) const
{
    const EngineEntry* entry = FindEntry(index);
    return entry == nullptr ? GetEmptyText() : entry->name;
}

const String& EngineConfiguration::GetEngineEntryText(UInt32 index) const
{
    const EngineEntry* entry = FindEntry(index);
    return entry == nullptr ? GetEmptyText() : entry->text;
}

Float EngineConfiguration::GetEntryValue(UInt32 index, int value) const
{
    const EngineEntry* entry = FindEntry(index);
    return entry == nullptr ? 0.0f : entry->values[value];
}

Bool EngineConfiguration::SetResultAction(IEnums::ResultCode code, IEnums::ResultAction action)
{
    const UInt32 value = static_cast<UInt32>(code);
    if (value < kFirstActionCode || value > kLastActionCode)
    {
        return false;
    }
    mResultActions[value - kFirstActionCode].Set(action, mChangeCount);
    return true;
}

IEnums::ResultAction EngineConfiguration::GetResultAction(IEnums::ResultCode code) const
{
    const UInt32 value = static_cast<UInt32>(code);
    if (value < kFirstActionCode || value > kLastActionCode)
    {
        return Action::UNDEFINED;
    }
    return mResultActions[value - kFirstActionCode].Get();
}

IEnums::PixelFormat EngineConfiguration::GetDefaultPixelFormat(Bool withAlpha) const
{
    if (withAlpha)
    {
        switch (mDefaultRgbaPixelFormat.Get())
        {
        case IEnums::RgbaPixelFormat::R5_G5_B5_A1:
            return IEnums::PixelFormat::R5_G5_B5_A1;
        case IEnums::RgbaPixelFormat::R4_G4_B4_A4:
            return IEnums::PixelFormat::R4_G4_B4_A4;
        default:
            return IEnums::PixelFormat::R8_G8_B8_A8;
        }
    }
    if (mDefaultRgbPixelFormat.Get() == IEnums::RgbPixelFormat::R5_G6_B5)
    {
        return IEnums::PixelFormat::R5_G6_B5;
    }
    return IEnums::PixelFormat::R8_G8_B8;
}

Bool EngineConfiguration::SetConfigurations(IPlatformConfiguration* platformConfiguration,
                                            IAppConfiguration* appConfiguration)
{
    mPlatformConfiguration = platformConfiguration;
    mAppConfiguration = appConfiguration;
    return true;
}
} // namespace Vesk::Util
