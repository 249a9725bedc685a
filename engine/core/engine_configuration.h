// The engine configuration of the three linked configurations (see i_engine_configuration.h). It owns the
// attribute list, the feature set and the entry list.
#pragma once

#include "engine/base/array.h"
#include "engine/base/attributes.h"
#include "engine/base/feature_set.h"
#include "engine/core/i_engine_configuration.h"

namespace Vesk::Util
{
class EngineConfiguration : public IEngineConfiguration
{
public:
    static constexpr SInt32 kVersionMajor = 2019;
    static constexpr SInt32 kVersionMinor = 2;

    EngineConfiguration();
    EngineConfiguration(const EngineConfiguration&) = delete;
    EngineConfiguration& operator=(const EngineConfiguration&) = delete;

    IPlatformConfiguration* GetPlatformConfiguration() override { return mPlatformConfiguration; }
    const IPlatformConfiguration* GetPlatformConfiguration() const override { return mPlatformConfiguration; }
    IAppConfiguration* GetAppConfiguration() override { return mAppConfiguration; }
    const IAppConfiguration* GetAppConfiguration() const override { return mAppConfiguration; }
    Bool HasChanged(UInt32& seenCount) const override { return CheckChangeCount(mChangeCount, seenCount); }

    Util::Attributes* GetAttributes() override { return &mAttributes; }
    const Util::Attributes* GetAttributes() const override { return &mAttributes; }
    IFeatureSet* GetFeatureSet() override { return &mFeatureSet; }
    const IFeatureSet* GetFeatureSet() const override { return &mFeatureSet; }

    SInt32 GetEngineVersionMajor() const override { return kVersionMajor; }
    SInt32 GetEngineVersionMinor() const override { return kVersionMinor; }
    SInt32 GetEngineRevision() const override;
    const String& GetEngineBuildTag() const override;
    const String& GetEngineVersionText() const override;
    const String& GetEngineNotice() const override;

    VESK_ENGINE_CONFIGURATION_ITEMS(VESK_CONFIG_IMPLEMENT)

    void AddEngineEntry(const String& name, const String& text, Float value1, Float value2, Float value3, Float value4,
                        Float value5) override;
    UInt32 GetNumberOfEngineEntries() const override { return static_cast<UInt32>(mEngineEntries.GetCount()); }
    const String& GetEngineEntryName(UInt32 index) const override;
    const String& GetEngineEntryText(UInt32 index) const override;
    Float GetEngineEntryValue1(UInt32 index) const override { return GetEntryValue(index, 0); }
    Float GetEngineEntryValue2(UInt32 index) const override { return GetEntryValue(index, 1); }
    Float GetEngineEntryValue3(UInt32 index) const override { return GetEntryValue(index, 2); }
    Float GetEngineEntryValue4(UInt32 index) const override { return GetEntryValue(index, 3); }
    Float GetEngineEntryValue5(UInt32 index) const override { return GetEntryValue(index, 4); }

    Bool SetResultAction(IEnums::ResultCode code, IEnums::ResultAction action) override;
    IEnums::ResultAction GetResultAction(IEnums::ResultCode code) const override;

    IEnums::PixelFormat GetDefaultPixelFormat(Bool withAlpha) const override;

    ~EngineConfiguration() override = default;

    // The links are not owned; called once, right after creation.
    Bool SetConfigurations(IPlatformConfiguration* platformConfiguration, IAppConfiguration* appConfiguration);

private:
    static constexpr UInt32 kFirstActionCode = 5;
    static constexpr UInt32 kLastActionCode = 11;

    struct EngineEntry
    {
        String name;
        String text;
        Float values[5];
    };

    const EngineEntry* FindEntry(UInt32 index) const;
    Float GetEntryValue(UInt32 index, int value) const;

    IPlatformConfiguration* mPlatformConfiguration = nullptr;
    IAppConfiguration* mAppConfiguration = nullptr;
    UInt32 mChangeCount = 0;
    Attributes mAttributes;
    FeatureSet mFeatureSet;
    Array<EngineEntry> mEngineEntries;
    ConfigItem<IEnums::ResultAction> mResultActions[kLastActionCode - kFirstActionCode + 1];
};
} // namespace Vesk::Util
