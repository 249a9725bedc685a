#include "engine/video/d3d9/dx90_camera.h"

#include "engine/base/math_functions.h"
#include "engine/video/core/unit_uniforms.h"
#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/i_program.h"
#include "platform/d3d/dx9_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vesk::Video::Dx90
{
namespace
{
constexpr Float kPi = 3.14159265358979f;

D3DMATRIX ToD3dMatrix(const Math::Matrix<Float>& matrix)
{
    // The engine keeps column vectors column by column; read row by row that is Direct3D's row-vector matrix.
    D3DMATRIX result;
    std::memcpy(result.m, matrix.GetValues(), sizeof(result.m));
    return result;
}

D3DCOLORVALUE ToColorValue(const Color& color)
{
    return D3DCOLORVALUE{color.red, color.green, color.blue, color.alpha};
}

UInt32 ToChannel(Float value)
{
    const Float scaled = value * 255.0f;
    const Float rounded = scaled < 0.0f ? std::ceil(scaled - 0.5f) : std::floor(scaled + 0.5f);
    return static_cast<UInt32>(static_cast<SInt64>(rounded)) & 0xFFu;
}

} // namespace

D3DCOLOR ToD3dColor(const Color& color)
{
    return D3DCOLOR_ARGB(ToChannel(color.alpha), ToChannel(color.red), ToChannel(color.green), ToChannel(color.blue));
}

Math::Matrix<Float> GetDepthRangeAdjustment(Bool flipY)
{
    Math::Matrix<Float> adjustment;
    adjustment.Set(2, 2, 0.5f);
    adjustment.Set(2, 3, 0.5f);
    if (flipY)
    {
        adjustment.Set(1, 1, -1.0f);
    }
    adjustment.SetFlags(adjustment.GetFlags() | Math::Matrix<Float>::kFlagScale |
                        Math::Matrix<Float>::kFlagTranslation);
    return adjustment;
}

// ---- Camera

Camera::Camera(IRenderer* renderer) : Video::Camera(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, Camera, Video::Camera)

Bool Camera::Enable()
{
    State& state = *mContext.mState;
    IDirect3DDevice9* device = mContext.GetDevice();
    state.mPreviousCamera = state.mCurrentCamera;
    state.mCurrentCamera = this;

    DWORD clearFlags = 0;
    if (GetClearColorBuffer())
    {
        device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
        state.mRenderStates.mColorBufferMask = static_cast<UInt32>(IEnums::ColorBufferMask::ALL);
        clearFlags |= D3DCLEAR_TARGET;
    }
    if (GetClearDepthBuffer())
    {
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        state.mRenderStates.mDepthBufferMask = 1;
        clearFlags |= D3DCLEAR_ZBUFFER;
    }
    if (GetClearStencilBuffer())
    {
        device->SetRenderState(D3DRS_STENCILWRITEMASK, 0xFF);
        state.mRenderStates.mStencilWriteMask = 255;
        clearFlags |= D3DCLEAR_STENCIL;
    }
    state.mClockwiseFrontFaces = GetFrontFacingVertexOrder() == IEnums::VertexOrder::CLOCKWISE;
    state.mRenderStates.mVisibleFaces = 0;

    state.mEmptyCamera = state.ClampCameraRect(
        State::Rect{GetScreenRectLeft(), GetScreenRectBottom(), GetScreenRectRight(), GetScreenRectTop()});
    const RECT scissor = state.ToDeviceRect(state.mCameraRect);
    device->SetScissorRect(&scissor);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
    state.mLightScissorActive = false;

    if (clearFlags != 0)
    {
        device->Clear(0, nullptr, clearFlags, ToD3dColor(GetColorClearValue()), GetDepthClearValue(),
                      GetStencilClearValue());
    }
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    state.mCurrentMaterial = nullptr;
    return true;
}

Bool Camera::ApplyToProgram(IProgram* program)
{
    State& state = *mContext.mState;
    IDirect3DDevice9* device = mContext.GetDevice();
    const Math::Matrix<Float>& viewProjection = GetViewProjectionMatrix();
    Bool changed = false;
    for (UInt32 i = 0; i < 16 && !changed; ++i)
    {
        changed = std::fabs(viewProjection.GetValues()[i] - state.mCachedViewProjectionMatrix.GetValues()[i]) >=
                  std::numeric_limits<Float>::epsilon();
    }
    if (changed)
    {
        state.mCachedProjectionMatrix = GetProjectionMatrix();
        state.mCachedViewMatrix = GetViewMatrix();
        state.mCachedViewProjectionMatrix = viewProjection;
        const Math::Matrix<Float>& world = GetWorldMatrix();
        state.mCachedCameraPosition = Math::Vector<Float>(world.Get(0, 3), world.Get(1, 3), world.Get(2, 3), 1.0f);
    }
    const Math::Matrix<Float> adjustment = GetDepthRangeAdjustment(state.mFrameBufferTarget);
    if (program->IsFixed())
    {
        const D3DMATRIX view = ToD3dMatrix(state.mCachedViewMatrix);
        const D3DMATRIX projection = ToD3dMatrix(adjustment * state.mCachedProjectionMatrix);
        device->SetTransform(D3DTS_VIEW, &view);
        device->SetTransform(D3DTS_PROJECTION, &projection);
        return true;
    }
    const Math::Matrix<Float> projection = adjustment * GetProjectionMatrix();
    const Math::Matrix<Float> cameraViewProjection = projection * GetViewMatrix();
    const D3DMATRIX identity = ToD3dMatrix(Math::Matrix<Float>());
    device->SetTransform(D3DTS_VIEW, &identity);
    device->SetTransform(D3DTS_PROJECTION, &identity);
    device->SetTransform(D3DTS_WORLD, &identity);
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_WORLD_MATRIX, GetWorldMatrix());
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX, cameraViewProjection);
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_VIEW_MATRIX, GetViewMatrix());
    SetMatrixUniform(program, IEnums::UniformItem::CAMERA_PROJECTION_MATRIX, projection);
    SetVectorUniform(program, IEnums::UniformItem::CAMERA_POSITION, GetPosition());
    SetVectorUniform(program, IEnums::UniformItem::CAMERA_DIRECTION, GetDirection());
    return true;
}

// ---- Light

Light::Light(IRenderer* renderer) : Video::Light(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, Light, Video::Light)

void Light::UpdateMatrices()
{
    Video::Light::UpdateMatrices();
    switch (GetType())
    {
    case IEnums::LightType::DIRECTIONAL:
        mDxType = D3DLIGHT_DIRECTIONAL;
        mDxPosition = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
        mDxDirection = GetDirection();
        mTheta = kPi;
        break;
    case IEnums::LightType::SPOT:
        mDxType = D3DLIGHT_SPOT;
        mDxPosition = GetPosition();
        mDxDirection = GetDirection();
        mTheta = kPi / 4.0f;
        break;
    default:
        mDxType = D3DLIGHT_POINT;
        mDxPosition = GetPosition();
        mDxDirection = Math::Vector<Float>(0.0f, 0.0f, -1.0f, 0.0f);
        mTheta = kPi;
        break;
    }
    mPhi = mDxType == D3DLIGHT_SPOT ? kPi / 4.0f : kPi;
    mSpotValues = Math::Vector<Float>(GetSpotExponent(), Math::Cos(GetSpotCutoffAngle()), GetIntensity(), 0.0f);
}

Bool Light::ApplyToProgram(IProgram* program, UInt32 n)
{
    if (program->IsFixed())
    {
        D3DLIGHT9 light{};
        light.Type = mDxType;
        light.Diffuse = ToColorValue(GetColor(IEnums::LightingComponent::DIFFUSE));
        light.Specular = ToColorValue(GetColor(IEnums::LightingComponent::SPECULAR));
        light.Ambient = ToColorValue(GetColor(IEnums::LightingComponent::AMBIENT));
        light.Position = D3DVECTOR{mDxPosition.x, mDxPosition.y, mDxPosition.z};
        light.Direction = D3DVECTOR{mDxDirection.x, mDxDirection.y, mDxDirection.z};
        // "No limit": the API refuses a range above the square root of the largest float.
        light.Range = std::sqrt(std::numeric_limits<Float>::max());
        light.Falloff = 1.0f;
        light.Attenuation0 = GetConstantAttenuation();
        light.Attenuation1 = GetLinearAttenuation();
        light.Attenuation2 = GetQuadraticAttenuation();
        light.Theta = mTheta;
        light.Phi = mPhi;
        IDirect3DDevice9* device = mContext.GetDevice();
        device->SetLight(n, &light);
        device->SetRenderState(D3DRS_AMBIENT, 0);
        SetChanged(false);
        return true;
    }
    SetMatrixUniform(program, UnitItem(9, n), GetWorldMatrix());
    SetMatrixUniform(program, UnitItem(33, n), GetViewProjectionMatrix());
    SetMatrixUniform(program, UnitItem(17, n), GetViewMatrix());
    SetVectorUniform(program, UnitItem(57, n), GetAttenuation());
    SetVectorUniform(program, UnitItem(65, n), mSpotValues);
    switch (mDxType)
    {
    case D3DLIGHT_DIRECTIONAL:
        SetVectorUniform(program, UnitItem(41, n),
                         Math::Vector<Float>(-mDxDirection.x, -mDxDirection.y, -mDxDirection.z, -mDxDirection.w));
        SetVectorUniform(program, UnitItem(49, n), mDxDirection);
        break;
    case D3DLIGHT_SPOT:
        SetVectorUniform(program, UnitItem(41, n), mDxPosition);
        SetVectorUniform(program, UnitItem(49, n), mDxDirection);
        break;
    default:
        SetVectorUniform(program, UnitItem(41, n), mDxPosition);
        SetVectorUniform(program, UnitItem(49, n), Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f));
        break;
    }
    const Color& ambient = GetColor(IEnums::LightingComponent::AMBIENT);
    const Color& diffuse = GetColor(IEnums::LightingComponent::DIFFUSE);
    const Color& specular = GetColor(IEnums::LightingComponent::SPECULAR);
    SetVectorUniform(program, UnitItem(73, n),
                     Math::Vector<Float>(ambient.red, ambient.green, ambient.blue, ambient.alpha));
    SetVectorUniform(program, UnitItem(81, n),
                     Math::Vector<Float>(diffuse.red, diffuse.green, diffuse.blue, diffuse.alpha));
    SetVectorUniform(program, UnitItem(89, n),
                     Math::Vector<Float>(specular.red, specular.green, specular.blue, specular.alpha));
    SetChanged(false);
    return true;
}

// ---- Bone

Bone::Bone(IRenderer* renderer) : Video::Bone(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, Bone, Video::Bone)

Bool Bone::ApplyToProgram(IProgram* program, UInt32 slot)
{
    SetMatrixUniform(program,
                     static_cast<IEnums::UniformItem>(static_cast<UInt32>(IEnums::UniformItem::BONE_MATRIX_0) + slot),
                     GetBoneMatrix());
    return true;
}
} // namespace Vesk::Video::Dx90
