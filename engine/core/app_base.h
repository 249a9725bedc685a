// The convenience base of host applications: every registration hook succeeds and no user configuration is
// offered, so that an application only writes Init and DeInit.
#pragma once

#include "engine/core/i_app.h"

namespace Vesk::App
{
class AppBase : public IApp
{
public:
    Bool Configure(IEngineConfiguration*, IFileInterface*) override { return true; }
    Bool IsUserConfigurationAvailable(const String&) const override { return false; }
    Bool RegisterCustomAddonClasses(IAppAddonRegistry*) override { return true; }
    Bool UnregisterCustomAddonClasses(IAppAddonRegistry*) override { return true; }
    Bool RegisterCustomFactoryClasses(IAppFactoryRegistry*) override { return true; }
    Bool UnregisterCustomFactoryClasses(IAppFactoryRegistry*) override { return true; }
    Bool RegisterCustomModuleClasses(IAppModuleRegistry*) override { return true; }
    Bool UnregisterCustomModuleClasses(IAppModuleRegistry*) override { return true; }
};
} // namespace Vesk::App
