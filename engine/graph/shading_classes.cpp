#include "engine/graph/shading_classes.h"

#include "engine/graph/camera.h"
#include "engine/graph/fixed_parameters.h"
#include "engine/graph/fixed_program.h"
#include "engine/graph/flat_text_texture.h"
#include "engine/graph/flat_texture.h"
#include "engine/graph/flat_video_sequence_texture.h"
#include "engine/graph/frame_buffer.h"
#include "engine/graph/frame_buffer_texture.h"
#include "engine/graph/generic_parameters.h"
#include "engine/graph/light.h"
#include "engine/graph/material.h"
#include "engine/graph/normalization_cubemap_texture.h"
#include "engine/graph/shader.h"
#include "engine/graph/shader_parameters.h"
#include "engine/graph/shader_program.h"
#include "engine/graph/shadow_camera.h"
#include "engine/graph/subject_transforms.h"
#include "engine/graph/video_source.h"
#include "engine/graph/view.h"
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
    bound = ClassTree::BindCreateFunction(ClassId::FlatTextTexture, &FlatTextTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FlatArrayTexture, &FlatArrayTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CubemapArrayTexture, &CubemapArrayTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CubemapTexture, &CubemapTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FixedProgram, &FixedProgram::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Shader, &Shader::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ShaderProgram, &ShaderProgram::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ShaderParameter, &ShaderParameter::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ShaderParameterGroup, &ShaderParameterGroup::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ShaderParameters, &ShaderParameters::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::FixedParameters, &FixedParameters::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Material, &Material::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Camera, &Camera::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::View, &View::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ShadowCamera, &ShadowCamera::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CameraTransform, &CameraTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::LightTransform, &LightTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::NormalizationCubemapTexture, &NormalizationCubemapTexture::Create) &&
            bound;
    bound = ClassTree::BindCreateFunction(ClassId::VideoSource, &VideoSource::Create) && bound;
    bound =
        ClassTree::BindCreateFunction(ClassId::FlatVideoSequenceTexture, &FlatVideoSequenceTexture::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Light, &Light::Create) && bound;
    return bound;
}
} // namespace Vesk::Graph
