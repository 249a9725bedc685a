#include "engine/resource/condition.h"

#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"

namespace Vesk::Resource
{
Condition::Condition(const UInt32* tags, UInt32 count, const Char* const* names, SInt32 nameCount)
{
    if (tags == nullptr || count == 0)
    {
        return;
    }
    mTags.Reserve(static_cast<SInt32>(count));
    for (UInt32 i = 0; i < count; ++i)
    {
        mTags.Add(tags[i]);
    }
    mNames = names;
    mNameCount = nameCount;
}

Condition::Condition(const ICondition* other)
    : Condition(other == nullptr ? nullptr : other->GetTags(), other == nullptr ? 0 : other->GetNumberOfTags(),
                other == nullptr ? nullptr : other->GetUserConfigurations(),
                other == nullptr ? 0 : other->GetNumberOfUserConfigurations())
{
}

Condition::Condition(const Condition& other)
    : ICondition(), mTags(other.mTags), mNames(other.mNames), mNameCount(other.mNameCount)
{
}

Condition& Condition::operator=(const Condition& other)
{
    mTags = other.mTags;
    mNames = other.mNames;
    mNameCount = other.mNameCount;
    return *this;
}

Bool Condition::Holds(UInt32 tag, const IAppConfiguration& configuration) const
{
    const UInt32 kind = (tag >> 24) & 0x1F;
    const UInt32 value = tag & 0xFFFFFF;
    const IPlatformConfiguration* platform = configuration.GetPlatformConfiguration();
    const IEngineConfiguration* engine = configuration.GetEngineConfiguration();
    switch (kind)
    {
    case LANGUAGES:
        return configuration.IsLanguage(static_cast<IEnums::Language>(value));
    case TARGET_CLASSES:
        return platform != nullptr && platform->IsTargetClass(static_cast<IEnums::TargetClass>(value));
    case TARGET_DEVICES:
        return platform != nullptr && platform->IsTargetDevice(static_cast<IEnums::TargetDevice>(value));
    case OPERATING_SYSTEMS:
        return platform != nullptr && platform->IsOperatingSystem(static_cast<IEnums::OperatingSystem>(value));
    case GPUS:
        return platform != nullptr && platform->IsGpu(static_cast<IEnums::Gpu>(value));
    case PRESCALE_FACTORS:
        return engine != nullptr && engine->IsPrescaleFactor(value);
    case VIDEO_APIS:
        return engine != nullptr && engine->IsVideoApi(static_cast<IEnums::VideoApi>(value));
    case AUDIO_APIS:
        return engine != nullptr && engine->IsAudioApi(static_cast<IEnums::AudioApi>(value));
    case FEATURES:
        return engine != nullptr && engine->GetFeatureSet() != nullptr &&
               engine->GetFeatureSet()->IsFeatureAvailable(static_cast<IEnums::Feature>(value));
    case USER_CONFIGURATIONS:
        return mNames != nullptr && static_cast<SInt64>(value) < mNameCount && mNames[value] != nullptr &&
               configuration.IsUserConfigurationAvailable(String(mNames[value]));
    case TARGET_HOSTS:
        return platform != nullptr && platform->IsTargetHost(static_cast<IEnums::TargetHost>(value));
    default:
        return false;
    }
}

Bool Condition::IsValidForConfiguration(const IAppConfiguration* configuration) const
{
    const SInt32 count = mTags.GetCount();
    if (count == 0)
    {
        return true;
    }
    if (configuration == nullptr)
    {
        return false;
    }
    UInt32 included = 0;
    UInt32 satisfied = 0;
    Bool excluded = false;
    for (SInt32 i = 0; i < count; ++i)
    {
        const UInt32 tag = mTags[i];
        const UInt32 kindBit = 1u << ((tag >> 24) & 0x1F);
        if ((tag & kInclude) != 0)
        {
            included |= kindBit;
            Bool holds = Holds(tag, *configuration);
            SInt32 last = i;
            while ((mTags[last] & kCombine) != 0)
            {
                if (last + 1 >= count)
                {
                    VESK_PRINT_ERROR("Unexpected end of tag combination");
                    return false;
                }
                ++last;
                if (((mTags[last] >> 24) & 0x1F) != ((tag >> 24) & 0x1F))
                {
                    VESK_PRINT_ERROR("Tag combination mismatch");
                    return false;
                }
                holds = holds && Holds(mTags[last], *configuration);
            }
            i = last;
            if (holds)
            {
                satisfied |= kindBit;
            }
        }
        else if ((tag & kExclude) != 0 && Holds(tag, *configuration))
        {
            excluded = true;
        }
    }
    return !excluded && (included & ~satisfied) == 0;
}
} // namespace Vesk::Resource
