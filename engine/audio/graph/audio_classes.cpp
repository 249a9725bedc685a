#include "engine/audio/graph/audio_classes.h"

#include "engine/audio/graph/listener.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindAudioClasses()
{
    return ClassTree::BindCreateFunction(ClassId::Listener, &Listener::Create);
}
} // namespace Vesk::Graph
