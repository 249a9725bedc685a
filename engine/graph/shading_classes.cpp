#include "engine/graph/shading_classes.h"

#include "engine/graph/fixed_program.h"
#include "engine/graph/flat_texture.h"
#include "engine/graph/frame_buffer.h"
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
    bound = ClassTree::BindCreateFunction(ClassId::FrameBuffer, &FrameBuffer::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FlatTexture, &FlatTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FlatArrayTexture, &FlatArrayTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CubemapArrayTexture, &CubemapArrayTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CubemapTexture, &CubemapTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FixedProgram, &FixedProgram::Create) && bound;
    return bound;
}
} // namespace Vesk::Graph
