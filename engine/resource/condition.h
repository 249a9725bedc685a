// Vesk::Resource::Condition: a list of 32-bit tags (value bits 0-23, kind bits 24-28, combine 29, include 30,
// exclude 31) tested against the running configuration. User-configuration tags index a borrowed name table.
#pragma once

#include "engine/base/array.h"
#include "engine/base/types.h"
#include "engine/resource/i_condition.h"

namespace Vesk::Resource
{
class Condition : public ICondition
{
public:
    static constexpr UInt32 kCombine = 1u << 29;
    static constexpr UInt32 kInclude = 1u << 30;
    static constexpr UInt32 kExclude = 1u << 31;
    enum Kind : UInt32
    {
        LANGUAGES = 0,
        TARGET_CLASSES = 1,
        TARGET_DEVICES = 2,
        OPERATING_SYSTEMS = 3,
        GPUS = 4,
        PRESCALE_FACTORS = 5,
        VIDEO_APIS = 6,
        AUDIO_APIS = 7,
        FEATURES = 8,
        USER_CONFIGURATIONS = 9,
        TARGET_HOSTS = 10,
    };
    static constexpr UInt32 MakeTag(UInt32 flags, Kind kind, UInt32 value)
    {
        return flags | (static_cast<UInt32>(kind) << 24) | (value & 0xFFFFFF);
    }

    Condition() = default;
    // A tag count of 0 stores nothing, not even the names; the tags are copied, the names are borrowed.
    Condition(const UInt32* tags, UInt32 count, const Char* const* names, SInt32 nameCount);
    explicit Condition(const ICondition* other);
    Condition(const Condition& other);
    Condition& operator=(const Condition& other);

    Bool IsValidForConfiguration(const IAppConfiguration* configuration) const override;
    const UInt32* GetTags() const override { return mTags.GetCount() == 0 ? nullptr : mTags.GetItems(); }
    UInt32 GetNumberOfTags() const override { return static_cast<UInt32>(mTags.GetCount()); }
    const Char* const* GetUserConfigurations() const override { return mNames; }
    SInt32 GetNumberOfUserConfigurations() const override { return mNameCount; }

private:
    Bool Holds(UInt32 tag, const IAppConfiguration& configuration) const;

    Array<UInt32> mTags;
    const Char* const* mNames = nullptr;
    SInt32 mNameCount = 0;
};

// A table entry guarded by a condition.
template <class T> struct ConditionalEntry
{
    Condition condition;
    T* item;
};
} // namespace Vesk::Resource
