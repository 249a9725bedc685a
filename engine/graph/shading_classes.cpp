#include "engine/graph/shading_classes.h"

#include "engine/graph/frame_buffer_texture.h"
#include "engine/graph/generic_parameters.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindShadingClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::GenericParameter, &GenericParameter::Create);
    bound = ClassTree::BindCreateFunction(ClassId::GenericParameterGroup, &GenericParameterGroup::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::GenericParameters, &GenericParameters::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FrameBufferTexture, &FrameBufferTexture::Create) && bound;
    return bound;
}
} // namespace Vesk::Graph
