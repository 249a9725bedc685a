#include "engine/video/gl/gl_renderer.h"

#include "engine/base/error_output.h"
#include "engine/base/i_feature_set.h"
#include "engine/core/i_clock.h"
#include "engine/core/i_engine.h"
#include "engine/core/video_factory.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/video/gl/gl_batched_drawing.h"
#include "engine/video/gl/gl_camera.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_color_converter.h"
#include "engine/video/gl/gl_constant_buffer.h"
#include "engine/video/gl/gl_fixed_program.h"
#include "engine/video/gl/gl_frame_buffer.h"
#include "engine/video/gl/gl_index_buffer.h"
#include "engine/video/gl/gl_material.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_program.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_texture.h"
#include "engine/video/gl/gl_texture_toucher.h"
#include "engine/video/gl/gl_validator.h"
#include "engine/video/gl/gl_vertex_buffer.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_drawable.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertices.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;
using F = IEnums::Feature;

namespace
{
// One feature, or the features from first to last in the order of the enum, marked with one answer.
struct FeatureRun
{
    constexpr FeatureRun(IEnums::Feature feature, Bool supported) : FeatureRun(feature, feature, supported) {}
    constexpr FeatureRun(IEnums::Feature first, IEnums::Feature last, Bool supported)
        : mFirst(first), mLast(last), mSupported(supported)
    {
    }

    IEnums::Feature mFirst;
    IEnums::Feature mLast;
    Bool mSupported;
};
} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

IEnums::ShaderLanguage Renderer::GetShaderLanguage(UInt32 index) const
{
    return index == 0 ? IEnums::ShaderLanguage::GLSL_ES_120 : IEnums::ShaderLanguage::UNDEFINED;
}

Video::State* Renderer::GetState()
{
    return mState.get();
}

// ---- life cycle

void Renderer::GetObjectClasses(const ObjectClassInfo* (&classes)[kNumberOfObjectClasses]) const
{
    const ObjectClassInfo* list[kNumberOfObjectClasses] = {
        &Bone::GetStaticClassInfo(),        &Camera::GetStaticClassInfo(),       &ConstantBuffer::GetStaticClassInfo(),
        &Constants::GetStaticClassInfo(),   &FixedProgram::GetStaticClassInfo(), &FrameBuffer::GetStaticClassInfo(),
        &IndexBuffer::GetStaticClassInfo(), &Indices::GetStaticClassInfo(),      &Light::GetStaticClassInfo(),
        &Material::GetStaticClassInfo(),    &Shader::GetStaticClassInfo(),       &ShaderProgram::GetStaticClassInfo(),
        &Texture::GetStaticClassInfo(),     &VertexBuffer::GetStaticClassInfo(), &Vertices::GetStaticClassInfo(),
        &View::GetStaticClassInfo()};
    std::copy(std::begin(list), std::end(list), std::begin(classes));
}

void Renderer::CreateOwnedObjects(IVideoInterface* videoInterface)
{
    mColorConverter = std::make_unique<ColorConverter>();
    mTextureToucher = std::make_unique<TextureToucher>();
    mValidator = std::make_unique<Validator>();
    mState = std::make_unique<State>(videoInterface);
}

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IVideoInterface* videoInterface, UInt32 width, UInt32 height)
{
    if (!Video::Renderer::Init(engine, appConfiguration, featureSet, videoInterface, width, height))
    {
        return false;
    }
    mEngine = engine;
    CreateOwnedObjects(videoInterface);
    const ObjectClassInfo* classes[kNumberOfObjectClasses] = {};
    GetObjectClasses(classes);
    RegisterObjectClasses(*this, classes, ObjectClassStep::Register);
    return true;
}

Bool Renderer::DeInit()
{
    DeleteBatchedObjects();
    const ObjectClassInfo* classes[kNumberOfObjectClasses] = {};
    GetObjectClasses(classes);
    RegisterObjectClasses(*this, classes, ObjectClassStep::Unregister);
    mState.reset();
    mValidator.reset();
    mColorConverter.reset();
    mTextureToucher.reset();
    return Video::Renderer::DeInit();
}

Bool Renderer::Start()
{
    if (!Video::Renderer::Start())
    {
        return false;
    }
    DeclareFeatures();
    if (!mValidator->IsInitialized() && !mValidator->Init())
    {
        return false;
    }
    if (!mColorConverter->Init() || !mTextureToucher->Init())
    {
        return false;
    }
    GetLogicContext().mCurrentConstants = GetDefaultConstants();
    GetRenderContext().mCurrentConstants = GetDefaultConstants();
    return true;
}

void Renderer::DeclareFeatures()
{
    IFeatureSet* features = GetFeatureSet();
    if (features == nullptr)
    {
        return;
    }
    const Bool depthTexture = IsDepthTextureSupported();
    const Bool textureArray = IsTextureArraySupported();
    const Bool cubeMapArray = IsCubeMapArraySupported() || IsTextureCubeMapArraySupported();
    const Bool depthCubeMap = IsDepthCubeMapSupported();
    const Bool packed = GlPlatform::IsPackedDepthStencilSupported();
    const Bool bgra = IsBgraSupported() || IsBgra8888Supported();
    const Bool rg = IsTextureRgSupported();
    const Bool astcFull = IsAstcFullSupported();
    const Bool s3tc = IsDxtSupported() || IsS3tcSupported();
    const FeatureRun runs[] = {
        {F::SEPARATE_BLEND_FUNCTION, F::STREAM_FORMAT_YUV, true},
        {F::INDEX_BUFFER_FORMAT_UINT8, true},
        {F::INDEX_BUFFER_FORMAT_UINT32, IsElementIndexUInt32Supported()},
        {F::LIMITED_NON_POWER_OF_TWO_TEXTURES, IsLimitedNonPowerOfTwoSupported()},
        {F::LIMITED_NON_POWER_OF_TWO_FRAMEBUFFERS, IsLimitedNonPowerOfTwoSupported()},
        {F::FULL_NON_POWER_OF_TWO_TEXTURES, IsFullNonPowerOfTwoSupported()},
        {F::FULL_NON_POWER_OF_TWO_FRAMEBUFFERS, IsFullNonPowerOfTwoSupported()},
        {F::FLAT_COLOR_TEXTURES, true},
        {F::CUBE_MAP_COLOR_TEXTURES, true},
        {F::FRAMEBUFFER_FLAT_COLOR_TEXTURES, true},
        {F::FRAMEBUFFER_CUBE_MAP_COLOR_TEXTURES, true},
        {F::MAX_FRAMEBUFFER_COLOR_TEXTURE_COUNT_1, true},
        {F::FLAT_DEPTH_TEXTURES, depthTexture},
        {F::FRAMEBUFFER_FLAT_DEPTH_TEXTURES, depthTexture},
        {F::FLAT_STENCIL_TEXTURES, depthTexture && packed},
        {F::FRAMEBUFFER_FLAT_STENCIL_TEXTURES, depthTexture && packed},
        {F::PIXEL_FORMAT_S8, F::PIXEL_FORMAT_D24_S8, depthTexture && packed},
        {F::CUBE_MAP_DEPTH_TEXTURES, depthCubeMap},
        {F::FRAMEBUFFER_CUBE_MAP_DEPTH_TEXTURES, depthCubeMap},
        {F::CUBE_MAP_STENCIL_TEXTURES, depthCubeMap && packed},
        {F::FRAMEBUFFER_CUBE_MAP_STENCIL_TEXTURES, depthCubeMap && packed},
        {F::FLAT_ARRAY_COLOR_TEXTURES, textureArray},
        {F::FRAMEBUFFER_FLAT_ARRAY_COLOR_TEXTURES, textureArray},
        {F::FLAT_ARRAY_DEPTH_TEXTURES, textureArray && depthTexture},
        {F::FRAMEBUFFER_FLAT_ARRAY_DEPTH_TEXTURES, textureArray && depthTexture},
        {F::FLAT_ARRAY_STENCIL_TEXTURES, textureArray && depthTexture && packed},
        {F::FRAMEBUFFER_FLAT_ARRAY_STENCIL_TEXTURES, textureArray && depthTexture && packed},
        {F::CUBE_MAP_ARRAY_COLOR_TEXTURES, cubeMapArray},
        {F::FRAMEBUFFER_CUBE_MAP_ARRAY_COLOR_TEXTURES, cubeMapArray},
        {F::CUBE_MAP_ARRAY_DEPTH_TEXTURES, F::CUBE_MAP_ARRAY_STENCIL_TEXTURES, cubeMapArray && depthCubeMap},
        {F::FRAMEBUFFER_CUBE_MAP_ARRAY_DEPTH_TEXTURES, F::FRAMEBUFFER_CUBE_MAP_ARRAY_STENCIL_TEXTURES,
         cubeMapArray && depthCubeMap},
        {F::TEXTURE_FILTER_ANISOTROPIC, IsAnisotropicFilteringSupported()},
        {F::TEXTURE_FILTER_HALF_FLOAT_LINEAR, IsHalfFloatLinearFilterSupported()},
        {F::TEXTURE_FILTER_FLOAT_LINEAR, IsFloatLinearFilterSupported()},
        {F::FRAMEBUFFER_MIP_MAPS, IsFramebufferMipMapSupported()},
        {F::TEXTURE_COMPRESSION_PVRTC, IsPvrtcSupported()},
        {F::PIXEL_FORMAT_PVRTC_RGB_4BPPV1, F::PIXEL_FORMAT_PVRTC_RGBA_2BPPV1, IsPvrtcSupported()},
        {F::PIXEL_FORMAT_PVRTC_SRGB_4BPPV1, F::PIXEL_FORMAT_PVRTC_SRGBA_2BPPV1, IsPvrtcSrgbSupported()},
        {F::TEXTURE_COMPRESSION_ETC1, IsEtc1Supported()},
        {F::PIXEL_FORMAT_ETC1_RGB_4BPP, IsEtc1Supported()},
        {F::PIXEL_FORMAT_L8, F::PIXEL_FORMAT_L8_A8, true},
        {F::PIXEL_FORMAT_R8_G8_B8, F::PIXEL_FORMAT_R8_G8_B8_A8, true},
        {F::PIXEL_FORMAT_R5_G5_B5_A1, F::PIXEL_FORMAT_R4_G4_B4_A4, true},
        {F::PIXEL_FORMAT_R8, F::PIXEL_FORMAT_R8_G8, rg},
        {F::COLOR_BUFFER_FORMAT_R8, F::COLOR_BUFFER_FORMAT_R8_G8, rg},
        {F::PIXEL_FORMAT_B8_G8_R8_A8, bgra},
        {F::PIXEL_FORMAT_A8_B8_G8_R8, IsAbgrSupported()},
        {F::PIXEL_FORMAT_A8_R8_G8_B8, IsAbgrSupported() && bgra},
        {F::PIXEL_FORMAT_SL8, F::PIXEL_FORMAT_SR8_SG8, false},
        {F::PIXEL_FORMAT_SR8_SG8_SB8, F::PIXEL_FORMAT_SR8_SG8_SB8_A8, IsSrgbTextureSupported()},
        {F::PIXEL_FORMAT_LF16, F::PIXEL_FORMAT_LF16_AF16, IsHalfFloatTextureSupported()},
        {F::PIXEL_FORMAT_RF16_GF16_BF16, F::PIXEL_FORMAT_RF16_GF16_BF16_AF16, IsHalfFloatTextureSupported()},
        {F::PIXEL_FORMAT_RF16, F::PIXEL_FORMAT_RF16_GF16, IsHalfFloatTextureSupported() && rg},
        {F::PIXEL_FORMAT_LF32, F::PIXEL_FORMAT_LF32_AF32, IsFloatTextureSupported()},
        {F::PIXEL_FORMAT_RF32_GF32_BF32, F::PIXEL_FORMAT_RF32_GF32_BF32_AF32, IsFloatTextureSupported()},
        {F::PIXEL_FORMAT_RF32, F::PIXEL_FORMAT_RF32_GF32, IsFloatTextureSupported() && rg},
        {F::PIXEL_FORMAT_RF11_GF11_BF10, IsPackedFloatSupported() || IsPackedFloatTextureFormatSupported()},
        {F::PIXEL_FORMAT_D16, depthTexture && IsDepthBufferD16Supported()},
        {F::PIXEL_FORMAT_D32, depthTexture && IsDepthBufferD32Supported()},
        {F::PIXEL_FORMAT_DF32, false},
        {F::PIXEL_FORMAT_DF32_S8, false},
        {F::PIXEL_FORMAT_ETC2_R11_4BPP, F::PIXEL_FORMAT_ETC2_SRGB8_ALPHA8_8BPP, false},
        {F::PIXEL_FORMAT_ASTC_RGBA_4X4, F::PIXEL_FORMAT_ASTC_SRGB8_ALPHA8_12X12, IsAstcLdrSupported() || astcFull},
        {F::PIXEL_FORMAT_ASTC_HDR_RGBA_4X4, F::PIXEL_FORMAT_ASTC_HDR_RGBA_12X12, IsAstcHdrSupported() || astcFull},
        {F::PIXEL_FORMAT_BC1_RGB_4BPP, IsBc1Supported() || IsDxt1Supported() || s3tc},
        {F::PIXEL_FORMAT_BC1_RGBA_4BPP, IsBc1Supported() || IsDxt1Supported() || s3tc},
        {F::PIXEL_FORMAT_BC2_RGBA_8BPP, IsBc2Supported() || s3tc},
        {F::PIXEL_FORMAT_BC3_RGBA_8BPP, IsBc3Supported() || s3tc},
        {F::PIXEL_FORMAT_BC1_SRGB_4BPP, IsSrgbS3tcSupported()},
        {F::PIXEL_FORMAT_BC1_SRGBA_4BPP, IsSrgbS3tcSupported()},
        {F::PIXEL_FORMAT_BC2_SRGBA_8BPP, IsSrgbS3tcSupported()},
        {F::PIXEL_FORMAT_BC3_SRGBA_8BPP, IsSrgbS3tcSupported()},
        {F::PIXEL_FORMAT_BC4_R_4BPP, F::PIXEL_FORMAT_BC5_RG_8BPP, IsRgtcSupported()},
        {F::PIXEL_FORMAT_BC6_RGB_SF_8BPP, F::PIXEL_FORMAT_BC7_SRGBA_8BPP, IsBptcSupported()},
        {F::COLOR_BUFFER_FORMAT_GENERIC, true},
        {F::COLOR_BUFFER_FORMAT_R5_G6_B5, true},
        {F::COLOR_BUFFER_FORMAT_R5_G5_B5_A1, F::COLOR_BUFFER_FORMAT_R4_G4_B4_A4, true},
        {F::COLOR_BUFFER_FORMAT_R8_G8_B8, IsRgb8Rgba8ColorBufferSupported()},
        {F::COLOR_BUFFER_FORMAT_R8_G8_B8_A8, IsRgb8Rgba8ColorBufferSupported()},
        {F::COLOR_BUFFER_FORMAT_SR8, F::COLOR_BUFFER_FORMAT_SR8_SG8, false},
        {F::COLOR_BUFFER_FORMAT_SR8_SG8_SB8, F::COLOR_BUFFER_FORMAT_SR8_SG8_SB8_A8, IsSrgbFramebufferSupported()},
        {F::COLOR_BUFFER_FORMAT_RF16, F::COLOR_BUFFER_FORMAT_RF16_GF16, IsHalfFloatColorBufferSupported() && rg},
        {F::COLOR_BUFFER_FORMAT_RF16_GF16_BF16, F::COLOR_BUFFER_FORMAT_RF16_GF16_BF16_AF16,
         IsHalfFloatColorBufferSupported()},
        {F::COLOR_BUFFER_FORMAT_RF32, F::COLOR_BUFFER_FORMAT_RF32_GF32, IsFloatColorBufferSupported() && rg},
        {F::COLOR_BUFFER_FORMAT_RF32_GF32_BF32, F::COLOR_BUFFER_FORMAT_RF32_GF32_BF32_AF32,
         IsFloatColorBufferSupported()},
        {F::COLOR_BUFFER_FORMAT_RF11_GF11_BF10, IsPackedFloatColorBufferSupported()},
        {F::DEPTH_BUFFER_FORMAT_GENERIC, IsDepthBufferSupported()},
        {F::DEPTH_BUFFER_FORMAT_D16, IsDepthBufferD16Supported()},
        {F::DEPTH_BUFFER_FORMAT_D24, IsDepthBufferD24Supported()},
        {F::DEPTH_BUFFER_FORMAT_D32, IsDepthBufferD32Supported()},
        {F::DEPTH_BUFFER_FORMAT_DF32, false},
        {F::DEPTH_BUFFER_FORMAT_DF32_S8, false},
        {F::STENCIL_BUFFER_FORMAT_DF32_S8, false},
        {F::DEPTH_BUFFER_FORMAT_D24_S8, packed},
        {F::STENCIL_BUFFER_FORMAT_D24_S8, packed},
        {F::STENCIL_BUFFER_FORMAT_GENERIC, IsStencilBufferSupported()},
        {F::STENCIL_BUFFER_FORMAT_S8, IsStencilBufferS8Supported()},
        {F::VERTEX_SHADERS, F::FRAGMENT_SHADERS, true},
        {F::VERTEX_SHADER_TEXTURE_ACCESS, GetMaxVertexTextureUnits() != 0},
        {F::FRAGMENT_SHADER_TEXTURE_LOD, IsShaderTextureLodSupported()},
    };
    for (const FeatureRun& run : runs)
    {
        for (UInt32 feature = static_cast<UInt32>(run.mFirst); feature <= static_cast<UInt32>(run.mLast); ++feature)
        {
            features->SetFeatureSupported(static_cast<F>(feature), run.mSupported);
        }
    }
    // The limit series: each size from the first, doubling, marks its feature while it stays within the limit.
    struct LimitSeries
    {
        IEnums::Feature mFirstFeature;
        UInt32 mFirstSize;
        UInt32 mLastSize;
        SInt32 mLimit;
    };
    const LimitSeries series[] = {
        {F::MAX_VERTEX_SHADER_ATTRIBUTE_COUNT_1, 1, 64, GetMaxVertexAttribs()},
        {F::MAX_VERTEX_SHADER_UNIFORM_VECTOR_COUNT_16, 16, 1024, GetMaxVertexUniformVectors()},
        {F::MAX_VERTEX_SHADER_TEXTURE_UNIT_COUNT_1, 1, 64, GetMaxVertexTextureUnits()},
        {F::MAX_FRAGMENT_SHADER_UNIFORM_VECTOR_COUNT_16, 16, 1024, GetMaxFragmentUniformVectors()},
        {F::MAX_FRAGMENT_SHADER_TEXTURE_UNIT_COUNT_1, 1, 64, GetMaxFragmentTextureUnits()},
        {F::MAX_VERTEX_FRAGMENT_SHADER_VARYING_VECTOR_COUNT_8, 8, 1024, GetMaxVaryingVectors()},
    };
    for (const LimitSeries& limit : series)
    {
        UInt32 feature = static_cast<UInt32>(limit.mFirstFeature);
        for (UInt32 size = limit.mFirstSize; size <= limit.mLastSize && static_cast<SInt64>(size) <= limit.mLimit;
             size *= 2, ++feature)
        {
            features->SetFeatureSupported(static_cast<F>(feature), true);
        }
    }
    features->SetFeatureSupported(F::FRAGMENT_SHADER_SHADOW_SAMPLERS, IsShadowSamplerSupported());
}

Bool Renderer::Stop()
{
    for (UInt32 key = 0; key < mBranches.size(); ++key)
    {
        FixedProgramBranch* branch = mBranches[key];
        if (branch == nullptr)
        {
            continue;
        }
        if (!branch->DeInit())
        {
            VESK_PRINT_ERROR("Failed to deinit fixed program branch %d", static_cast<int>(key));
        }
        branch->Destroy();
    }
    mBranches.clear();
    if ((mTextureToucher != nullptr && !mTextureToucher->DeInit()) ||
        (mColorConverter != nullptr && !mColorConverter->DeInit()))
    {
        return false;
    }
    return Video::Renderer::Stop();
}

// ---- frames

Bool Renderer::EndSubmission()
{
    if (mState != nullptr)
    {
        mState->Reset();
    }
    return Video::Renderer::EndSubmission();
}

Bool Renderer::BeginRendering(Bool manualSuspension)
{
    mNextBatchedVertices = 0;
    mNextBatchedVertexBuffer = 0;
    mNextBatchedIndices = 0;
    mNextBatchedIndexBuffer = 0;
    Core::IClock* clock = mEngine != nullptr ? mEngine->GetClock() : nullptr;
    if (clock != nullptr && mState != nullptr)
    {
        const System::Time now = clock->GetTotalTime();
        mState->mFrameTimeSeconds = static_cast<Float>(now.GetSeconds());
        mState->mFrameTimeFraction = static_cast<Float>(static_cast<Double>(now.GetNanoSeconds()) / 1e9);
    }
    if (!Video::Renderer::BeginRendering(manualSuspension))
    {
        return false;
    }
    if (mState != nullptr)
    {
        mState->ResetAttributes();
        mState->Reset();
    }
    return true;
}

Bool Renderer::ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                         IEnums::StencilBufferFormat& stencilFormat)
{
    return mValidator != nullptr && mValidator->Validate(colorFormat, depthFormat, stencilFormat);
}

void Renderer::SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height)
{
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    mState->mViewportWords[0] = x;
    mState->mViewportWords[1] = y;
    mState->mViewportWords[2] = width;
    mState->mViewportWords[3] = height;
    mState->SetViewportSize(width, height);
}

void Renderer::ApplyLightStage(LightStageItem* item)
{
    Video::State& state = *mState;
    const Video::State::Rect& camera = state.mCameraRect;
    if (item != nullptr && item->mKeyLight != nullptr)
    {
        // In pixels of the viewport drawn into, which may be a frame buffer's.
        state.SetLightRect(item->mKeyLight->GetScreenBounds(state.mCurrentCamera),
                           static_cast<UInt32>(state.mViewportWidth), static_cast<UInt32>(state.mViewportHeight));
    }
    else
    {
        state.mLightRectValid = false;
    }
    glScissor(camera.mLeft, camera.mBottom, std::max(camera.mRight - camera.mLeft, 0),
              std::max(camera.mTop - camera.mBottom, 0));
    state.mLightScissorActive = false;
    // The box is the camera's again: an empty light rectangle of the stage before must not keep this stage's items
    // from being drawn, and a light-masked material still current from it narrows the box to this stage's light.
    state.mScissorEmpty = camera.mRight <= camera.mLeft || camera.mTop <= camera.mBottom;
    if (state.mCurrentMaterial != nullptr && state.mCurrentMaterial->IsLightMaskEnabled())
    {
        state.mCurrentMaterial = nullptr;
    }
}

void Renderer::DrawItems(ItemState* const* items, UInt32 count)
{
    mApplier.Reset();
    UInt32 drawn = 0;
    UInt32 index = 0;
    while (index < count)
    {
        ItemState* next = GetNextDrawableItem(items, index, count);
        if (next == nullptr)
        {
            continue;
        }
        const ItemState& item = *next;
        mApplier.ApplyObjects(*mState, item);
        ++drawn;
        if (!mState->mScissorEmpty)
        {
            mApplier.ApplyUnitsAndDraw(*mState, item);
        }
        if (item.mBackEndFlag)
        {
            // The merged objects are handed out again: their layouts must not look applied to the next user.
            for (UInt32 i = 0; i < item.mVertices->GetNumberOfVertexBuffers(); ++i)
            {
                static_cast<BatchedVertexBuffer*>(item.mVertices->GetVertexBuffer(i))->ResetLayout();
            }
            mState->mPreviousVertices = nullptr;
            mState->mAttributeLayout = 0;
        }
    }
    GetRenderContext().mDrawnItems += drawn;
}

Bool Renderer::GetScreenshot(IVideoStream* stream, IEnums::Orientation orientation)
{
    using O = IEnums::Orientation;
    if (stream == nullptr || stream->GetPixelFormat() != IEnums::PixelFormat::R8_G8_B8_A8)
    {
        return false;
    }
    const MutableData& pixels = stream->GetMutablePixels(0, 0);
    UInt8* target = pixels.GetData();
    if (target == nullptr)
    {
        return false;
    }
    glFinish();
    const UInt32 width = GetDisplayWidth();
    const UInt32 height = GetDisplayHeight();
    const UInt32 levelWidth = stream->GetMipSizeX(0);
    const UInt32 levelHeight = stream->GetMipSizeY(0);
    const UInt32 rowBytes = stream->GetMipRowSize(0);
    const Bool upright = orientation == O::ROTATE_0 || orientation == O::ROTATE_180;
    const UInt32 expectedWidth = upright ? width : height;
    const UInt32 expectedHeight = upright ? height : width;
    if (levelWidth != expectedWidth || levelHeight != expectedHeight || rowBytes < levelWidth * 4 ||
        static_cast<UInt64>(rowBytes) * levelHeight > pixels.GetByteSize())
    {
        return false;
    }
    std::vector<UInt32> row(width);
    auto readRow = [&](UInt32 y, void* into)
    { glReadPixels(0, static_cast<GLint>(y), static_cast<GLsizei>(width), 1, GL_RGBA, GL_UNSIGNED_BYTE, into); };
    auto pixelAt = [&](UInt32 x, UInt32 y) { return reinterpret_cast<UInt32*>(target + y * rowBytes) + x; };
    if (orientation == O::ROTATE_0)
    {
        for (UInt32 i = 0; i < height; ++i)
        {
            readRow(height - 1 - i, target + i * rowBytes);
        }
        return true;
    }
    for (UInt32 i = 0; i < height; ++i)
    {
        readRow(i, row.data());
        for (UInt32 j = 0; j < width; ++j)
        {
            if (orientation == O::ROTATE_180)
            {
                *pixelAt(width - 1 - j, i) = row[j];
            }
            else if (orientation == O::ROTATE_90_CCW)
            {
                *pixelAt(i, j) = row[j];
            }
            else
            {
                *pixelAt(height - 1 - i, width - 1 - j) = row[j];
            }
        }
    }
    return true;
}

// ---- services

Bool Renderer::AcquireColorRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                         IEnums::ColorBufferFormat format, UInt32 samples, Bool exclusive)
{
    return mRenderbuffers.AcquireColorRenderbuffers(count, names, width, height, format, samples, exclusive);
}

Bool Renderer::AcquireDepthRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                         IEnums::DepthBufferFormat format, UInt32 samples, Bool exclusive)
{
    return mRenderbuffers.AcquireDepthRenderbuffers(count, names, width, height, format, samples, exclusive);
}

Bool Renderer::AcquireStencilRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                           IEnums::StencilBufferFormat format, UInt32 samples, Bool exclusive)
{
    return mRenderbuffers.AcquireStencilRenderbuffers(count, names, width, height, format, samples, exclusive);
}

Bool Renderer::ReleaseRenderbuffers(UInt32 count, UInt32* names)
{
    return mRenderbuffers.ReleaseRenderbuffers(count, names);
}

Bool Renderer::SetFixedProgramBranch(UInt32 key, FixedProgramBranch* branch)
{
    if (key >= kMaxFixedProgramBranches)
    {
        return false;
    }
    if (key < mBranches.size() && mBranches[key] != nullptr)
    {
        VESK_PRINT_ERROR("Branch %d already set", static_cast<int>(key));
        return false;
    }
    if (mBranches.size() <= key)
    {
        mBranches.resize(static_cast<size_t>(key) + 1, nullptr);
    }
    mBranches[key] = branch;
    return true;
}

FixedProgramBranch* Renderer::GetFixedProgramBranch(UInt32 key) const
{
    return key < mBranches.size() ? mBranches[key] : nullptr;
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
IEnums::ShaderLanguage Renderer::GetShaderLanguage(UInt32 index) const
{
    switch (index)
    {
    case 0:
        return IEnums::ShaderLanguage::GLSL_ES_300;
    case 1:
        return IEnums::ShaderLanguage::GLSL_ES_120;
    default:
        return IEnums::ShaderLanguage::UNDEFINED;
    }
}

void Renderer::GetObjectClasses(const ObjectClassInfo* (&classes)[kNumberOfObjectClasses]) const
{
    GlEs20::Renderer::GetObjectClasses(classes);
    classes[4] = &FixedProgram::GetStaticClassInfo();
    classes[5] = &FrameBuffer::GetStaticClassInfo();
    classes[6] = &IndexBuffer::GetStaticClassInfo();
    classes[12] = &Texture::GetStaticClassInfo();
    classes[13] = &VertexBuffer::GetStaticClassInfo();
    classes[14] = &Vertices::GetStaticClassInfo();
}

void Renderer::CreateOwnedObjects(IVideoInterface* videoInterface)
{
    mColorConverter = std::make_unique<ColorConverter>();
    mTextureToucher = std::make_unique<TextureToucher>();
    mValidator = std::make_unique<Validator>();
    mState = std::make_unique<State>(videoInterface);
}

Bool Renderer::Start()
{
    if (!GlEs20::Renderer::Start())
    {
        return false;
    }
    if (IFeatureSet* features = GetFeatureSet())
    {
        features->SetFeatureSupported(IEnums::Feature::CLIENT_SIDE_ARRAYS, false);
    }
    GlPlatform::glGenVertexArrays(1, &mDefaultVertexArray);
    GlPlatform::glBindVertexArray(mDefaultVertexArray);
    static_cast<State*>(GetState())->SetDefaultVertexArray(mDefaultVertexArray);
    return true;
}

Bool Renderer::Stop()
{
    GlPlatform::glDeleteVertexArrays(1, &mDefaultVertexArray);
    mDefaultVertexArray = 0;
    if (GetState() != nullptr)
    {
        static_cast<State*>(GetState())->SetDefaultVertexArray(0);
    }
    return GlEs20::Renderer::Stop();
}
} // namespace Vesk::Video::GlEs30
