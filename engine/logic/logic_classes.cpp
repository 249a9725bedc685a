#include "engine/logic/logic_classes.h"

#include "engine/core/logic_factory.h"
#include "engine/logic/node_observer.h"
#include "engine/logic/processor.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/state.h"
#include "engine/logic/stepable.h"
#include "engine/logic/stepable_observer.h"
#include "engine/logic/timeframe.h"

namespace Vesk::Logic
{
Bool BindLogicClasses()
{
    Bool bound = Factory::StateClass().Bind<State>();
    bound = Factory::ProcessorClass().Bind<Processor>() && bound;
    bound = Factory::StepableClass().Bind<Stepable>() && bound;
    bound = Factory::StepableObserverClass().Bind<StepableObserver>() && bound;
    bound = Factory::TimeframeClass().Bind(&CreateSelfReferenced<Timeframe, ITimeframe>) && bound;
    bound = Factory::NodeObserverClass().Bind<NodeObserver>() && bound;
    return bound;
}
} // namespace Vesk::Logic
