// Vesk::Logic::IFactory: the side of the logic factory that logic code gets: it creates the logic layer's
// objects, each in a shared pointer whose last holder deletes it, so that nothing else names their classes. A
// creation gives an empty pointer when the object cannot be made; a destroy operation releases only the holder
// it is given and always answers true.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/logic/i_device_handler.h"
#include "engine/logic/i_node_observer.h"
#include "engine/logic/i_processor.h"
#include "engine/logic/i_scroll_processor.h"
#include "engine/logic/i_stage.h"
#include "engine/logic/i_state.h"
#include "engine/logic/i_stepable.h"
#include "engine/logic/i_timeframe.h"
#include "engine/logic/i_timeline.h"

// The logic layer's shared objects in interface order: class name, interface.
#define VESK_LOGIC_SHARED_CLASSES(X)                                                                                   \
    X(Processor, IProcessor)                                                                                           \
    X(Stage, IStage)                                                                                                   \
    X(StageProcessor, IStageProcessor)                                                                                 \
    X(StageTimeline, IStageTimeline)                                                                                   \
    X(Stepable, IStepable)                                                                                             \
    X(StepableObserver, IStepableObserver)                                                                             \
    X(ScrollProcessor, IScrollProcessor)                                                                               \
    X(Timeframe, ITimeframe)                                                                                           \
    X(Timeline, ITimeline)                                                                                             \
    X(NodeObserver, INodeObserver)

namespace Vesk::Logic
{
class IFactory
{
public:
#define VESK_LOGIC_DECLARE_PAIR(Name, Interface)                                                                       \
    virtual SharedPointer<Interface> Create##Name() = 0;                                                               \
    virtual Bool Destroy##Name(SharedPointer<Interface>& object) = 0;
    VESK_LOGIC_SHARED_CLASSES(VESK_LOGIC_DECLARE_PAIR)
#undef VESK_LOGIC_DECLARE_PAIR
    virtual ~IFactory() = default;
};
} // namespace Vesk::Logic
