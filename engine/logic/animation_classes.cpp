#include "engine/logic/animation_classes.h"

#include "engine/logic/wave_uniform_time_controller.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindAnimationClasses()
{
    return ClassTree::BindCreateFunction(ClassId::WaveUniformTimeController, &WaveUniformTimeController::Create);
}
} // namespace Vesk::Graph
