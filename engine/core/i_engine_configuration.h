// How the engine itself works: back ends and their class names, the log file, the logic thread mode, the limits
// of a logic tick, the reactions to recoverable errors and the texture defaults. The host sets what it needs
// before engine Init; the engine reads the items as the frame loop, the registries and the graph need them.
#pragma once

#include "engine/base/i_feature_set.h"
#include "engine/core/config_item_macros.h"
#include "engine/core/engine_configuration_items.h"

namespace Vesk
{
class IAppConfiguration;
class IPlatformConfiguration;

class IEngineConfiguration
{
public:
    virtual IPlatformConfiguration* GetPlatformConfiguration() = 0;
    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual IAppConfiguration* GetAppConfiguration() = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;
    // True when any item changed since the caller's count (which is updated).
    virtual Bool HasChanged(UInt32& seenCount) const = 0;

    virtual IFeatureSet* GetFeatureSet() = 0;
    virtual const IFeatureSet* GetFeatureSet() const = 0;

    virtual SInt32 GetEngineVersionMajor() const = 0;
    virtual SInt32 GetEngineVersionMinor() const = 0;
    virtual SInt32 GetEngineRevision() const = 0;
    virtual const String& GetEngineBuildTag() const = 0;
    virtual const String& GetEngineVersionText() const = 0;
    virtual const String& GetEngineNotice() const = 0;

    VESK_ENGINE_CONFIGURATION_ITEMS(VESK_CONFIG_DECLARE)

    // Named entries of a name, a text and five values, for the application's own use.
    virtual void AddEngineEntry(const String& name, const String& text, Float value1, Float value2, Float value3,
                                Float value4, Float value5) = 0;
    virtual UInt32 GetNumberOfEngineEntries() const = 0;
    // An index at or beyond the count gives an empty text or 0.
    virtual const String& GetEngineEntryName(UInt32 index) const = 0;
    virtual const String& GetEngineEntryText(UInt32 index) const = 0;
    virtual Float GetEngineEntryValue1(UInt32 index) const = 0;
    virtual Float GetEngineEntryValue2(UInt32 index) const = 0;
    virtual Float GetEngineEntryValue3(UInt32 index) const = 0;
    virtual Float GetEngineEntryValue4(UInt32 index) const = 0;
    virtual Float GetEngineEntryValue5(UInt32 index) const = 0;

    // What graph and resource code does on the result codes ATTRIBUTE_NUMBER_CONVERSION_ERROR (5) to
    // RESOURCE_OBJECT_WRONG_INTERFACE_ERROR (11). Other codes: the setter fails, the getter answers UNDEFINED.
    virtual Bool SetResultAction(IEnums::ResultCode code, IEnums::ResultAction action) = 0;
    virtual IEnums::ResultAction GetResultAction(IEnums::ResultCode code) const = 0;

    // The texture pixel format to use when a texture names none.
    virtual IEnums::PixelFormat GetDefaultPixelFormat(Bool withAlpha) const = 0;

    virtual ~IEngineConfiguration() = default;
};
} // namespace Vesk
