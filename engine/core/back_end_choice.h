// Which back-end classes the engine brings and which one it creates by default, for the three back-end class
// factories (class_factory.h). The built-in lists are in registration order; the dummy classes come first so
// that the short name "Renderer", shared by every renderer class, names the dummy renderer.
#pragma once

#include "engine/core/i_engine_configuration.h"

namespace Vesk::Core
{
struct VideoRendererChoice
{
    static constexpr UInt32 kNumberOfBuiltInClasses = 5;
    static const Char* const kBuiltInClassNames[kNumberOfBuiltInClasses];
    // The configured class name, else the class of the configured video API (the dummy for any other API).
    static String ChooseClassName(const IEngineConfiguration& engineConfiguration);
};

struct AudioRendererChoice
{
    static constexpr UInt32 kNumberOfBuiltInClasses = 2;
    static const Char* const kBuiltInClassNames[kNumberOfBuiltInClasses];
    static String ChooseClassName(const IEngineConfiguration& engineConfiguration);
};

struct PhysicsSimulatorChoice
{
    static constexpr UInt32 kNumberOfBuiltInClasses = 1;
    static const Char* const kBuiltInClassNames[kNumberOfBuiltInClasses];
    // The configured class name, else the built-in simulator.
    static String ChooseClassName(const IEngineConfiguration& engineConfiguration);
};
} // namespace Vesk::Core
