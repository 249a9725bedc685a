// Vesk::IAppConfiguration, Vesk::IPlatformConfiguration, Vesk::IEngineConfiguration: the three linked
// configurations of the engine. Only the queries that the resource framework asks are declared so far; the engine
// core completes the interfaces with their items.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/i_feature_set.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IPlatformConfiguration
{
public:
    virtual ~IPlatformConfiguration() = default;
    // A value whose lowest 8 bits are 0 names a whole family and matches every member of it.
    virtual Bool IsTargetClass(IEnums::TargetClass value) const = 0;
    virtual Bool IsTargetDevice(IEnums::TargetDevice value) const = 0;
    virtual Bool IsTargetHost(IEnums::TargetHost value) const = 0;
    virtual Bool IsOperatingSystem(IEnums::OperatingSystem value) const = 0;
    virtual Bool IsGpu(IEnums::Gpu value) const = 0;
};

class IEngineConfiguration
{
public:
    virtual ~IEngineConfiguration() = default;
    virtual Bool IsPrescaleFactor(UInt32 value) const = 0;
    virtual Bool IsVideoApi(IEnums::VideoApi value) const = 0;
    virtual Bool IsAudioApi(IEnums::AudioApi value) const = 0;
    virtual const IFeatureSet* GetFeatureSet() const = 0;
    // Resource settings: the collection class ("" = first registered), the preferred package format (1 = XML
    // first) and the category used for files asked for with category DEFAULT.
    virtual String GetResourceCollectionClassName() const = 0;
    virtual SInt32 GetPreferredPackageFormat() const = 0;
    virtual IEnums::FileCategory GetDefaultResourceFileCategory() const = 0;
};

class IAppConfiguration
{
public:
    virtual ~IAppConfiguration() = default;
    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual Bool IsLanguage(IEnums::Language value) const = 0;
    virtual Bool IsUserConfigurationAvailable(const String& name) const = 0;
};
} // namespace Vesk
