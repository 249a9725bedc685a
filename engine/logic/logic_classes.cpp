#include "engine/logic/logic_classes.h"

#include "engine/core/logic_factory.h"
#include "engine/logic/device_handler.h"
#include "engine/logic/node_observer.h"
#include "engine/logic/processor.h"
#include "engine/logic/scroll_processor.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/stage.h"
#include "engine/logic/stage_processor.h"
#include "engine/logic/stage_timeline.h"
#include "engine/logic/state.h"
#include "engine/logic/stepable.h"
#include "engine/logic/stepable_observer.h"
#include "engine/logic/timeframe.h"
#include "engine/logic/timeline.h"

namespace Vesk::Logic
{
Bool BindLogicClasses()
{
    Bool bound = Factory::StateClass().Bind<State>();
    bound = Factory::DeviceHandlerClass().Bind<DeviceHandler>() && bound;
    bound = Factory::ProcessorClass().Bind<Processor>() && bound;
    bound = Factory::StageClass().Bind(&CreateSelfReferenced<Stage, IStage>) && bound;
    bound = Factory::StageProcessorClass().Bind(&CreateSelfReferenced<StageProcessor, IStageProcessor>) && bound;
    bound = Factory::StageTimelineClass().Bind<StageTimeline>() && bound;
    bound = Factory::StepableClass().Bind<Stepable>() && bound;
    bound = Factory::StepableObserverClass().Bind<StepableObserver>() && bound;
    bound = Factory::ScrollProcessorClass().Bind(&CreateSelfReferenced<ScrollProcessor, IScrollProcessor>) && bound;
    bound = Factory::TimeframeClass().Bind(&CreateSelfReferenced<Timeframe, ITimeframe>) && bound;
    bound = Factory::TimelineClass().Bind(&CreateSelfReferenced<Timeline, ITimeline>) && bound;
    bound = Factory::NodeObserverClass().Bind<NodeObserver>() && bound;
    return bound;
}
} // namespace Vesk::Logic
