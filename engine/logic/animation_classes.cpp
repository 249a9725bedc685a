#include "engine/logic/animation_classes.h"

#include "engine/logic/animation_time_controller.h"
#include "engine/logic/button.h"
#include "engine/logic/clip.h"
#include "engine/logic/clip_sequencer.h"
#include "engine/logic/logic_controller.h"
#include "engine/logic/node_link_controllers.h"
#include "engine/logic/timeline_node.h"
#include "engine/logic/variable.h"
#include "engine/logic/variable_controller.h"
#include "engine/logic/wave_uniform_time_controller.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindAnimationClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::AnimationTimeController, &AnimationTimeController::Create);
    bound =
        ClassTree::BindCreateFunction(ClassId::WaveUniformTimeController, &WaveUniformTimeController::Create) && bound;
    bound =
        ClassTree::BindCreateFunction(ClassId::IndexedNodeLinkController, &IndexedNodeLinkController::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ScalableNodeLinkController, &ScalableNodeLinkController::Create) &&
            bound;
    bound =
        ClassTree::BindCreateFunction(ClassId::SubjectNodeLinkController, &SubjectNodeLinkController::Create) && bound;
    bound =
        ClassTree::BindCreateFunction(ClassId::CameraNodeLinkController, &CameraNodeLinkController::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Timeline, &Timeline::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Variable, &Variable::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Clip, &Clip::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ClipSequencer, &ClipSequencer::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ClipTransition, &ClipTransition::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Button, &Button::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::TimelineVariableController, &TimelineVariableController::Create) &&
            bound;
    bound = ClassTree::BindCreateFunction(ClassId::LogicController, &LogicController::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ScriptLogicController, &ScriptLogicController::Create) && bound;
    return bound;
}
} // namespace Vesk::Graph
