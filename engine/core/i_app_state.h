// The engine services handed to the application and its add-ons at Init and DeInit. Nothing in it is owned.
#pragma once

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;
class IFileInterface;
class ILoader;
class IPlatformConfiguration;

namespace Logic
{
class IDeviceHandler;
class IFactory;
} // namespace Logic

namespace Net
{
class IFactory;
}

class IAppState
{
public:
    virtual Logic::IFactory* GetLogicFactory() const = 0;
    virtual IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual IAppConfiguration* GetAppConfiguration() const = 0;
    virtual Logic::IDeviceHandler* GetLogicDeviceHandler() const = 0;
    virtual IFileInterface* GetFileInterface() const = 0;
    virtual Net::IFactory* GetNetFactory() const = 0;
    virtual ILoader* GetLoader() const = 0;
    virtual ~IAppState() = default;
};
} // namespace Vesk
