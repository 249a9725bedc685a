#include "engine/video/d3d11/dx111_camera.h"

#include "engine/base/math_functions.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_constant_buffer.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx111
{
namespace
{
using U = IEnums::UniformItem;
using UT = IEnums::UniformType;

constexpr U kCameraItems[] = {U::CAMERA_WORLD_MATRIX,           U::CAMERA_VIEW_MATRIX, U::CAMERA_PROJECTION_MATRIX,
                              U::CAMERA_VIEW_PROJECTION_MATRIX, U::CAMERA_POSITION,    U::CAMERA_DIRECTION};
constexpr UT kCameraTypes[] = {UT::FLOAT_MATRIX_4, UT::FLOAT_MATRIX_4, UT::FLOAT_MATRIX_4,
                               UT::FLOAT_MATRIX_4, UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4};
constexpr U kLightItems[] = {
    U::LIGHT_WORLD_MATRIX_0,  U::LIGHT_VIEW_MATRIX_0,   U::LIGHT_PROJECTION_MATRIX_0, U::LIGHT_VIEW_PROJECTION_MATRIX_0,
    U::LIGHT_POSITION_0,      U::LIGHT_DIRECTION_0,     U::LIGHT_ATTENUATION_0,       U::LIGHT_SPOT_0,
    U::LIGHT_COLOR_AMBIENT_0, U::LIGHT_COLOR_DIFFUSE_0, U::LIGHT_COLOR_SPECULAR_0};
constexpr UT kLightTypes[] = {UT::FLOAT_MATRIX_4, UT::FLOAT_MATRIX_4, UT::FLOAT_MATRIX_4, UT::FLOAT_MATRIX_4,
                              UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4,
                              UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4, UT::FLOAT_VECTOR_4};
// Byte offsets of the layouts: four matrices, then vectors of 16 bytes.
constexpr UInt32 kMatrixBytes = 64;
constexpr UInt32 kVectorBytes = 16;
constexpr UInt32 kFirstVector = 4 * kMatrixBytes;
} // namespace

// ---- OwnedConstantBuffer

Bool OwnedConstantBuffer::Create(IRenderer* renderer, const IEnums::UniformItem* items,
                                 const IEnums::UniformType* types, UInt32 count)
{
    IObject* object = renderer->CreateObject(String("ConstantBuffer"));
    mBuffer = dynamic_cast<IConstantBuffer*>(object);
    if (mBuffer == nullptr)
    {
        renderer->DestroyObject(object);
        return false;
    }
    UInt32 size = 0;
    for (UInt32 i = 0; i < count; ++i)
    {
        mBuffer->AddPredefinedItem(items[i], types[i], size);
    }
    mStaging.SetCount(static_cast<SInt32>(size));
    std::memset(mStaging.GetItems(), 0, size);
    mBuffer->SetMutableData(mStaging.GetItems(), size);
    mBuffer->SetSize(size);
    if (!object->Init())
    {
        renderer->DestroyObject(object);
        mBuffer = nullptr;
        return false;
    }
    return true;
}

Bool OwnedConstantBuffer::Destroy(IRenderer* renderer)
{
    if (mBuffer == nullptr)
    {
        return true;
    }
    IObject* object = mBuffer->GetObjectInterface();
    const Bool deInitialized = object->DeInit();
    renderer->DestroyObject(object);
    mBuffer = nullptr;
    return deInitialized;
}

void OwnedConstantBuffer::Write(UInt32 byteOffset, const Float* values, UInt32 count)
{
    std::memcpy(mStaging.GetItems() + byteOffset, values, count * sizeof(Float));
}

Bool OwnedConstantBuffer::Commit()
{
    mBuffer->Invalidate();
    return mBuffer->GetObjectInterface()->Update(0.0f);
}

// ---- Camera

Camera::~Camera()
{
    mBuffer.Destroy(GetRenderer());
}

VESK_VIDEO_BACK_END_RECORD(Dx111, Camera, Video::Camera)

Bool Camera::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    if (!mBuffer.Create(GetRenderer(), kCameraItems, kCameraTypes, 6))
    {
        return false;
    }
    mChanged = true;
    mNameId = static_cast<SInt32>(GetRenderer()->GetConstantBufferNameId(String("cbCamera")));
    return Object::Init();
}

Bool Camera::DeInit()
{
    if (!IsInitialized())
    {
        return true;
    }
    if (!Object::DeInit())
    {
        return false;
    }
    return mBuffer.Destroy(GetRenderer());
}

void Camera::UpdateMatrices()
{
    Video::Camera::UpdateMatrices();
    mChanged = true;
}

Bool Camera::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousCamera = state.mCurrentCamera;
    state.mCurrentCamera = this;
    state.mCurrentTargetTransform = GetTargetTransform();
    mContext.mRenderer->SetFrontFaceCounterClockwise(GetFrontFacingVertexOrder() == IEnums::VertexOrder::CLOCKWISE);

    const Bool empty = state.ClampCameraRect(
        State::Rect{GetScreenRectLeft(), GetScreenRectBottom(), GetScreenRectRight(), GetScreenRectTop()});
    mScissor = state.ToDeviceRect(state.mCameraRect);
    ID3D11DeviceContext* context = mContext.mDeviceContext;
    context->RSSetScissorRects(1, &mScissor);
    mContext.mRenderer->SetScissorEnabled(true);
    state.mLightScissorActive = false;
    state.mScissorEmpty = empty;
    state.mEmptyCamera = empty;

    mContext.ClearBoundTargets(GetClearColorBuffer(), GetClearDepthBuffer(), GetClearStencilBuffer(),
                               GetColorClearValue(), GetDepthClearValue(), GetStencilClearValue());
    state.mCurrentMaterial = nullptr;
    return true;
}

Bool Camera::ApplyToProgram(IProgram* program)
{
    if (mBuffer.Get() == nullptr)
    {
        return true;
    }
    // The flip belongs to the target: a camera drawn into another kind of target than the buffer was filled for
    // fills it again, even when its matrices did not change.
    const Bool frameBuffer = mContext.mState->mFrameBufferTarget;
    if (mChanged || frameBuffer != mUploadedForFrameBuffer)
    {
        // Depth -1..1 to 0..1, and the vertical axis flipped while drawing into a texture.
        Math::Matrix<Float> adjust;
        adjust.Set(1, 1, frameBuffer ? -1.0f : 1.0f);
        adjust.Set(2, 2, 0.5f);
        adjust.Set(2, 3, 0.5f);
        adjust.SetFlags(256);
        const Math::Matrix<Float> projection = adjust * GetProjectionMatrix();
        const Math::Matrix<Float> viewProjection = projection * GetViewMatrix();
        mBuffer.Write(0, GetWorldMatrix().GetValues(), 16);
        mBuffer.Write(kMatrixBytes, GetViewMatrix().GetValues(), 16);
        mBuffer.Write(2 * kMatrixBytes, projection.GetValues(), 16);
        mBuffer.Write(3 * kMatrixBytes, viewProjection.GetValues(), 16);
        const Math::Vector<Float>& position = GetPosition();
        const Math::Vector<Float>& direction = GetDirection();
        const Float vectors[8] = {position.x,  position.y,  position.z,  position.w,
                                  direction.x, direction.y, direction.z, direction.w};
        mBuffer.Write(kFirstVector, vectors, 8);
        mBuffer.Commit();
        mChanged = false;
        mUploadedForFrameBuffer = frameBuffer;
    }
    BindConstantBuffer(mBuffer.Get(), program, mNameId);
    return true;
}

// ---- Light

Light::~Light()
{
    mBuffer.Destroy(GetRenderer());
}

VESK_VIDEO_BACK_END_RECORD(Dx111, Light, Video::Light)

Bool Light::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    if (!mBuffer.Create(GetRenderer(), kLightItems, kLightTypes, 11))
    {
        return false;
    }
    SetChanged(true);
    static const Char* const names[4] = {"cbLight0", "cbLight1", "cbLight2", "cbLight3"};
    for (UInt32 i = 0; i < 4; ++i)
    {
        mNameIds[i] = static_cast<SInt32>(GetRenderer()->GetConstantBufferNameId(String(names[i])));
    }
    return Object::Init();
}

Bool Light::DeInit()
{
    if (!IsInitialized())
    {
        return true;
    }
    if (!Object::DeInit())
    {
        return false;
    }
    return mBuffer.Destroy(GetRenderer());
}

Bool Light::ApplyToProgram(IProgram* program, UInt32 lightUnit)
{
    if (mBuffer.Get() == nullptr || lightUnit >= 4)
    {
        return true;
    }
    if (IsChanged())
    {
        mBuffer.Write(0, GetWorldMatrix().GetValues(), 16);
        mBuffer.Write(kMatrixBytes, GetViewMatrix().GetValues(), 16);
        mBuffer.Write(2 * kMatrixBytes, GetProjectionMatrix().GetValues(), 16);
        mBuffer.Write(3 * kMatrixBytes, GetViewProjectionMatrix().GetValues(), 16);
        const Math::Vector<Float>& p = GetPosition();
        const Math::Vector<Float>& d = GetDirection();
        const IEnums::LightType type = GetType();
        const Bool hasPosition = type != IEnums::LightType::DIRECTIONAL;
        const Bool hasDirection = type != IEnums::LightType::POINT;
        const Float position[4] = {hasPosition ? p.x : 0.0f, hasPosition ? p.y : 0.0f, hasPosition ? p.z : 0.0f,
                                   hasPosition ? p.w : 0.0f};
        const Float direction[4] = {hasDirection ? d.x : 0.0f, hasDirection ? d.y : 0.0f, hasDirection ? d.z : 0.0f,
                                    hasDirection ? d.w : 0.0f};
        const Math::Vector<Float>& a = GetAttenuation();
        const Float attenuation[4] = {a.x, a.y, a.z, a.w};
        const Float spot[4] = {GetSpotExponent(), Math::Cos(GetSpotCutoffAngle()), GetIntensity(), 0.0f};
        mBuffer.Write(kFirstVector, position, 4);
        mBuffer.Write(kFirstVector + kVectorBytes, direction, 4);
        mBuffer.Write(kFirstVector + 2 * kVectorBytes, attenuation, 4);
        mBuffer.Write(kFirstVector + 3 * kVectorBytes, spot, 4);
        const IEnums::LightingComponent components[3] = {IEnums::LightingComponent::AMBIENT,
                                                         IEnums::LightingComponent::DIFFUSE,
                                                         IEnums::LightingComponent::SPECULAR};
        for (UInt32 i = 0; i < 3; ++i)
        {
            const Color& c = GetColor(components[i]);
            const Float color[4] = {c.red, c.green, c.blue, c.alpha};
            mBuffer.Write(kFirstVector + (4 + i) * kVectorBytes, color, 4);
        }
        mBuffer.Commit();
        SetChanged(false);
    }
    BindConstantBuffer(mBuffer.Get(), program, mNameIds[lightUnit]);
    return true;
}

// ---- Bone

VESK_VIDEO_BACK_END_RECORD(Dx111, Bone, Video::Bone)

// ---- View

VESK_VIDEO_BACK_END_RECORD(Dx111, View, Video::View)

Bool View::Enable()
{
    State& state = *mContext.mState;
    state.mViewRect = State::Rect{GetScreenRectLeft(), GetScreenRectBottom(), GetScreenRectRight(), GetScreenRectTop()};
    mScissor = state.ToDeviceRect(state.mViewRect);
    mContext.mDeviceContext->RSSetScissorRects(1, &mScissor);
    mContext.mRenderer->SetScissorEnabled(true);
    state.mLightScissorActive = false;
    const Bool empty = state.mViewRect.IsEmpty();
    state.mScissorEmpty = empty;
    state.mEmptyView = empty;
    return true;
}
} // namespace Vesk::Video::Dx111
