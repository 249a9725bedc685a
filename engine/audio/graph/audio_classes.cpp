#include "engine/audio/graph/audio_classes.h"

#include "engine/audio/graph/audio_sequence.h"
#include "engine/audio/graph/audio_source.h"
#include "engine/audio/graph/listener.h"
#include "engine/audio/graph/listener_transform.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindAudioClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::AudioSource, &AudioSource::Create);
    bound = ClassTree::BindCreateFunction(ClassId::AudioSequence, &AudioSequence::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Listener, &Listener::Create) && bound;
    return ClassTree::BindCreateFunction(ClassId::ListenerTransform, &ListenerTransform::Create) && bound;
}
} // namespace Vesk::Graph
