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
// Features first .. last marked with one answer.
struct FeatureRun
{
    UInt32 mFirst;
    UInt32 mLast;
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

void Renderer::GetObjectClasses(const ObjectClassInfo* (&classes)[NumberOfObjectClasses]) const
{
    const ObjectClassInfo* list[NumberOfObjectClasses] = {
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
    const ObjectClassInfo* classes[NumberOfObjectClasses] = {};
    GetObjectClasses(classes);
    RegisterObjectClasses(*this, classes, ObjectClassStep::Register);
    return true;
}

Bool Renderer::DeInit()
{
    DeleteBatchedObjects();
    const ObjectClassInfo* classes[NumberOfObjectClasses] = {};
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
        {259, 261, true},
        {513, 513, true},
        {515, 515, IsElementIndexUInt32Supported()},
        {769, 769, IsLimitedNonPowerOfTwoSupported()},
        {1025, 1025, IsLimitedNonPowerOfTwoSupported()},
        {770, 770, IsFullNonPowerOfTwoSupported()},
        {1026, 1026, IsFullNonPowerOfTwoSupported()},
        {771, 771, true},
        {774, 774, true},
        {1027, 1027, true},
        {1030, 1030, true},
        {1037, 1037, true},
        {772, 772, depthTexture},
        {1028, 1028, depthTexture},
        {773, 773, depthTexture && packed},
        {1029, 1029, depthTexture && packed},
        {1574, 1575, depthTexture && packed},
        {775, 775, depthCubeMap},
        {1031, 1031, depthCubeMap},
        {776, 776, depthCubeMap && packed},
        {1032, 1032, depthCubeMap && packed},
        {783, 783, textureArray},
        {1042, 1042, textureArray},
        {784, 784, textureArray && depthTexture},
        {1043, 1043, textureArray && depthTexture},
        {785, 785, textureArray && depthTexture && packed},
        {1044, 1044, textureArray && depthTexture && packed},
        {786, 786, cubeMapArray},
        {1045, 1045, cubeMapArray},
        {787, 788, cubeMapArray && depthCubeMap},
        {1046, 1047, cubeMapArray && depthCubeMap},
        {780, 780, IsAnisotropicFilteringSupported()},
        {781, 781, IsHalfFloatLinearFilterSupported()},
        {782, 782, IsFloatLinearFilterSupported()},
        {1036, 1036, IsFramebufferMipMapSupported()},
        {1281, 1281, IsPvrtcSupported()},
        {1582, 1585, IsPvrtcSupported()},
        {1586, 1589, IsPvrtcSrgbSupported()},
        {1282, 1282, IsEtc1Supported()},
        {1590, 1590, IsEtc1Supported()},
        {1537, 1539, true},
        {1542, 1544, true},
        {1548, 1549, true},
        {1540, 1541, rg},
        {2562, 2563, rg},
        {1545, 1545, bgra},
        {1546, 1546, IsAbgrSupported()},
        {1547, 1547, IsAbgrSupported() && bgra},
        {1550, 1553, false},
        {1554, 1555, IsSrgbTextureSupported()},
        {1556, 1558, IsHalfFloatTextureSupported()},
        {1561, 1562, IsHalfFloatTextureSupported()},
        {1559, 1560, IsHalfFloatTextureSupported() && rg},
        {1563, 1565, IsFloatTextureSupported()},
        {1568, 1569, IsFloatTextureSupported()},
        {1566, 1567, IsFloatTextureSupported() && rg},
        {1570, 1570, IsPackedFloatSupported() || IsPackedFloatTextureFormatSupported()},
        {1571, 1571, depthTexture && IsDepthBufferD16Supported()},
        {1572, 1572, depthTexture && IsDepthBufferD32Supported()},
        {1573, 1573, false},
        {1576, 1576, false},
        {1591, 1600, false},
        {1601, 1628, IsAstcLdrSupported() || astcFull},
        {1629, 1642, IsAstcHdrSupported() || astcFull},
        {1643, 1643, IsBc1Supported() || IsDxt1Supported() || s3tc},
        {1645, 1645, IsBc1Supported() || IsDxt1Supported() || s3tc},
        {1647, 1647, IsBc2Supported() || s3tc},
        {1649, 1649, IsBc3Supported() || s3tc},
        {1644, 1644, IsSrgbS3tcSupported()},
        {1646, 1646, IsSrgbS3tcSupported()},
        {1648, 1648, IsSrgbS3tcSupported()},
        {1650, 1650, IsSrgbS3tcSupported()},
        {1651, 1652, IsRgtcSupported()},
        {1653, 1656, IsBptcSupported()},
        {2561, 2561, true},
        {2565, 2565, true},
        {2567, 2568, true},
        {2564, 2564, IsRgb8Rgba8ColorBufferSupported()},
        {2566, 2566, IsRgb8Rgba8ColorBufferSupported()},
        {2569, 2570, false},
        {2571, 2572, IsSrgbFramebufferSupported()},
        {2573, 2574, IsHalfFloatColorBufferSupported() && rg},
        {2575, 2576, IsHalfFloatColorBufferSupported()},
        {2577, 2578, IsFloatColorBufferSupported() && rg},
        {2579, 2580, IsFloatColorBufferSupported()},
        {2581, 2581, IsPackedFloatColorBufferSupported()},
        {1793, 1793, IsDepthBufferSupported()},
        {1794, 1794, IsDepthBufferD16Supported()},
        {1795, 1795, IsDepthBufferD24Supported()},
        {1796, 1796, IsDepthBufferD32Supported()},
        {1797, 1797, false},
        {1799, 1799, false},
        {2052, 2052, false},
        {1798, 1798, packed},
        {2051, 2051, packed},
        {2049, 2049, IsStencilBufferSupported()},
        {2050, 2050, IsStencilBufferS8Supported()},
        {2305, 2306, true},
        {2310, 2310, GetMaxVertexTextureUnits() != 0},
        {2311, 2311, IsShaderTextureLodSupported()},
    };
    for (const FeatureRun& run : runs)
    {
        for (UInt32 feature = run.mFirst; feature <= run.mLast; ++feature)
        {
            features->SetFeatureSupported(static_cast<F>(feature), run.mSupported);
        }
    }
    // The limit series: each size from the first, doubling, marks its feature while it stays within the limit.
    struct LimitSeries
    {
        UInt32 mFirstFeature;
        UInt32 mFirstSize;
        UInt32 mLastSize;
        SInt32 mLimit;
    };
    const LimitSeries series[] = {
        {2315, 1, 64, GetMaxVertexAttribs()},        {2322, 16, 1024, GetMaxVertexUniformVectors()},
        {2329, 1, 64, GetMaxVertexTextureUnits()},   {2336, 16, 1024, GetMaxFragmentUniformVectors()},
        {2343, 1, 64, GetMaxFragmentTextureUnits()}, {2350, 8, 1024, GetMaxVaryingVectors()},
    };
    for (const LimitSeries& limit : series)
    {
        UInt32 feature = limit.mFirstFeature;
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

void Renderer::GetObjectClasses(const ObjectClassInfo* (&classes)[NumberOfObjectClasses]) const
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
