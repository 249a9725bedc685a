#include "engine/input/input_classes.h"

#include "engine/core/input_factory.h"
#include "engine/core/output_factory.h"
#include "engine/input/device_handler.h"
#include "engine/input/output_device_handler.h"
#include "engine/input/touchable_handler.h"

namespace Vesk::Input
{
Bool BindInputClasses()
{
    Bool bound = Factory::DeviceHandlerClass().Bind<DeviceHandler>();
    bound = Factory::TouchableHandlerClass().Bind<TouchableHandler>() && bound;
    bound = Output::Factory::DeviceHandlerClass().Bind<Output::DeviceHandler>() && bound;
    return bound;
}
} // namespace Vesk::Input
