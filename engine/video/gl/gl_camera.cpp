#include "engine/video/gl/gl_camera.h"

#include "engine/base/math_functions.h"
#include "engine/video/core/unit_uniforms.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/i_program.h"

#include <algorithm>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
constexpr IEnums::ShaderType kAllStages = IEnums::ShaderType::ALL;

void SetColorVector(IProgram* program, IEnums::UniformItem item, const Color& color)
{
    const Float values[4] = {color.red, color.green, color.blue, color.alpha};
    program->SetPredefinedFloatVector4Uniform(kAllStages, item, 0, values);
}

// An inverted rectangle (a camera outside its view) collapses to an empty one at its left and bottom edges:
// glScissor refuses a negative size and would leave the previous rectangle in place.
void ScissorTo(Video::State& state, Video::State::Rect& rect)
{
    rect.mRight = std::max(rect.mRight, rect.mLeft);
    rect.mTop = std::max(rect.mTop, rect.mBottom);
    glScissor(rect.mLeft, rect.mBottom, rect.mRight - rect.mLeft, rect.mTop - rect.mBottom);
    state.mLightScissorActive = false;
    state.mScissorEmpty = rect.IsEmpty();
}
} // namespace

// ---- View

View::View(IRenderer* renderer) : Video::View(renderer) {}

VESK_VIDEO_BACK_END_RECORD(GlEs20, View, Video::View)

Bool View::Enable()
{
    Video::State& state = *GetState();
    state.mViewRect.mLeft = GetScreenRectLeft();
    state.mViewRect.mBottom = GetScreenRectBottom();
    state.mViewRect.mRight = GetScreenRectRight();
    state.mViewRect.mTop = GetScreenRectTop();
    ScissorTo(state, state.mViewRect);
    return true;
}

// ---- Camera

Camera::Camera(IRenderer* renderer) : Video::Camera(renderer) {}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Camera, Video::Camera)

Bool Camera::Enable()
{
    Video::State& state = *GetState();
    state.mPreviousCamera = state.mCurrentCamera;
    state.mCurrentCamera = this;
    state.mCurrentTargetTransform = GetTargetTransform();

    glFrontFace(GetFrontFacingVertexOrder() == IEnums::VertexOrder::CLOCKWISE ? GL_CW : GL_CCW);

    const Video::State::Rect& view = state.mViewRect;
    Video::State::Rect& rect = state.mCameraRect;
    rect.mLeft = std::max(GetScreenRectLeft(), view.mLeft);
    rect.mBottom = std::max(GetScreenRectBottom(), view.mBottom);
    rect.mRight = std::min(view.mRight, GetScreenRectRight());
    rect.mTop = std::min(view.mTop, GetScreenRectTop());
    ScissorTo(state, rect);

    // A clear writes through the masks, so each cleared buffer gets its full mask first.
    GLbitfield bits = 0;
    if (GetClearColorBuffer())
    {
        const Color& color = GetColorClearValue();
        glClearColor(color.red, color.green, color.blue, color.alpha);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        state.mRenderStates.mColorBufferMask = 15;
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (GetClearDepthBuffer())
    {
        glClearDepthf(GetDepthClearValue());
        glDepthMask(GL_TRUE);
        state.mRenderStates.mDepthBufferMask = 1;
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (GetClearStencilBuffer())
    {
        glClearStencil(GetStencilClearValue());
        glStencilMask(255);
        state.mRenderStates.mStencilWriteMask = 255;
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits != 0)
    {
        glDisable(GL_SCISSOR_TEST);
        glClear(bits);
        glEnable(GL_SCISSOR_TEST);
        state.mCurrentMaterial = nullptr;
    }
    return true;
}

Bool Camera::ApplyToProgram(IProgram* program)
{
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_WORLD_MATRIX, GetWorldMatrix());
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX, GetViewProjectionMatrix());
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_VIEW_MATRIX, GetViewMatrix());
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_PROJECTION_MATRIX, GetProjectionMatrix());
    SetVectorUniform(program, IEnums::UniformItem::CAMERA_POSITION, GetPosition());
    SetVectorUniform(program, IEnums::UniformItem::CAMERA_DIRECTION, GetDirection());
    return true;
}

// ---- Light

Light::Light(IRenderer* renderer) : Video::Light(renderer)
{
    RefreshSpotVector();
}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Light, Video::Light)

void Light::UpdateMatrices()
{
    Video::Light::UpdateMatrices();
    RefreshSpotVector();
}

void Light::RefreshSpotVector()
{
    mSpotVector.x = GetSpotExponent();
    mSpotVector.y = Math::Cos(GetSpotCutoffAngle());
    mSpotVector.z = GetIntensity();
}

Bool Light::ApplyToProgram(IProgram* program, UInt32 n)
{
    SetMatrixUniform(program, UnitItem(9, n), GetWorldMatrix());
    SetMatrixUniform(program, UnitItem(25, n), GetProjectionMatrix());
    SetMatrixUniform(program, UnitItem(17, n), GetViewMatrix());
    SetMatrixUniform(program, UnitItem(33, n), GetViewProjectionMatrix());
    SetVectorUniform(program, UnitItem(57, n), GetAttenuation());
    SetVectorUniform(program, UnitItem(65, n), mSpotVector);
    const Math::Vector<Float>& direction = GetDirection();
    switch (GetType())
    {
    case IEnums::LightType::DIRECTIONAL:
        // A directional light sits infinitely far against its direction.
        SetVectorUniform(program, UnitItem(41, n),
                         Math::Vector<Float>(-direction.x, -direction.y, -direction.z, -direction.w));
        SetVectorUniform(program, UnitItem(49, n), direction);
        break;
    case IEnums::LightType::SPOT:
        SetVectorUniform(program, UnitItem(41, n), GetPosition());
        SetVectorUniform(program, UnitItem(49, n), direction);
        break;
    default:
        SetVectorUniform(program, UnitItem(41, n), GetPosition());
        SetVectorUniform(program, UnitItem(49, n), Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f));
        break;
    }
    SetColorVector(program, UnitItem(73, n), GetColor(IEnums::LightingComponent::AMBIENT));
    SetColorVector(program, UnitItem(81, n), GetColor(IEnums::LightingComponent::DIFFUSE));
    SetColorVector(program, UnitItem(89, n), GetColor(IEnums::LightingComponent::SPECULAR));
    for (UInt32 split = 0; split < kNumberOfShadowSplits; ++split)
    {
        SetMatrixUniform(program, UnitItem(177 + 8 * split, n), GetShadowViewProjectionMatrix(split));
    }
    SetChanged(false);
    return true;
}

// ---- Bone

Bone::Bone(IRenderer* renderer) : Video::Bone(renderer) {}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Bone, Video::Bone)

Bool Bone::ApplyToProgram(IProgram* program, UInt32 unit)
{
    SetMatrixUniform(program, UnitItem(static_cast<UInt32>(IEnums::UniformItem::BONE_MATRIX_0), unit), GetBoneMatrix());
    return true;
}
} // namespace Vesk::Video::GlEs20
