// A Direct3D renderer on a recording device of platform/d3d, as the Direct3D back ends' tests use it: the host's
// video interface hands out the native device pointer, the test thread is the render thread, and the renderer is
// initialised and (unless the test asks otherwise) started. Objects made through Create are de-initialised and
// destroyed with the context, in the reverse order of their making; the context owns the device. Textures' tests
// take their pixels from MakeVideoStream. Tests that include it link direct3d_test_support and the back end.
#pragma once

#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/imaging/video_stream.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"
#include "engine/video/i_shader.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/call_log.h"
#include "testing/captured_output.h"
#include "testing/vesk/recording_video_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
// A decoded stream of the format and size, with the whole mip chain when asked; its first level starts with the
// given bytes.
inline std::unique_ptr<Util::VideoStream> MakeVideoStream(IEnums::PixelFormat format, UInt32 width, UInt32 height,
                                                          Bool mips, const std::vector<UInt8>& level0 = {})
{
    auto stream = std::make_unique<Util::VideoStream>(
        format, width, height, mips ? IEnums::MipMapGenerationMode::FAST : IEnums::MipMapGenerationMode::NONE);
    stream->CreateDecodedData();
    if (!level0.empty())
    {
        const MutableData& pixels = stream->GetMutablePixels(0, 0);
        std::memcpy(const_cast<UInt8*>(pixels.GetData()), level0.data(),
                    std::min<size_t>(level0.size(), pixels.GetByteSize()));
    }
    return stream;
}

template <class RendererType, class DeviceType> class Direct3DTestContext
{
public:
    Direct3DTestContext(DeviceType* device, void* nativeDevice, UInt32 width, UInt32 height, Bool start)
        : mDevice(device), mVideo(nativeDevice)
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mInitialised = mRenderer.Init(nullptr, mPlatform->GetAppConfiguration(), &mFeatures, &mVideo, width, height);
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        mStarted = start && mRenderer.Start();
    }
    ~Direct3DTestContext()
    {
        for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        {
            (*it)->DeInit();
            mRenderer.DestroyObject(*it);
        }
        mRenderer.Stop();
        mRenderer.DeInit();
        Util::LinkedConfigurations::Destroy(mPlatform);
        mDevice->Release();
    }
    Direct3DTestContext(const Direct3DTestContext&) = delete;
    Direct3DTestContext& operator=(const Direct3DTestContext&) = delete;

    // An object of the registered class, destroyed with the context; null for an unknown class.
    template <class T> T* Create(const char* className)
    {
        Video::IObject* object = mRenderer.CreateObject(String(className));
        if (object == nullptr)
        {
            ADD_FAILURE() << "no class " << className;
            return nullptr;
        }
        mObjects.push_back(object);
        return dynamic_cast<T*>(object);
    }

    // A texture of the back end's class T, mip maps on or off, not initialised.
    template <class T> T* MakeTexture(Bool mips)
    {
        auto* texture = Create<T>("Texture");
        texture->SetMipMapsEnabled(mips);
        return texture;
    }
    // A shader program of the back end's class T with the vertex and the fragment shader (a null one is left out),
    // not initialised.
    template <class T> T* MakeShaderProgram(Video::IShader* vertex, Video::IShader* fragment)
    {
        auto* program = Create<T>("ShaderProgram");
        if (vertex != nullptr)
        {
            program->AddShader(vertex);
        }
        if (fragment != nullptr)
        {
            program->AddShader(fragment);
        }
        return program;
    }

    // Something to draw: three vertices of position only, all at the origin, initialised.
    Video::IVertices* MakeTriangle()
    {
        auto* buffer = Create<Video::IVertexBuffer>("VertexBuffer");
        UInt32 offset = 0;
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
        const Float positions[9] = {};
        buffer->SetData(positions, 3, offset);
        buffer->SetNumberOfVertices(3);
        EXPECT_TRUE(buffer->GetObjectInterface()->Init());
        auto* vertices = Create<Video::IVertices>("Vertices");
        vertices->AddVertexBuffer(buffer);
        EXPECT_TRUE(vertices->GetObjectInterface()->Init());
        return vertices;
    }
    // Something to draw with: a material over the back end's fixed program, both initialised.
    Video::IMaterial* MakeFixedMaterial()
    {
        auto* program = Create<Video::IProgram>("FixedProgram");
        EXPECT_TRUE(program->GetObjectInterface()->Init());
        auto* material = Create<Video::IMaterial>("Material");
        material->SetProgram(program);
        EXPECT_TRUE(material->GetObjectInterface()->Init());
        return material;
    }
    // A view and its camera over the frame buffer (the back buffer for null), both width x height pixels.
    Video::ICamera* MakeCamera(Video::IFrameBuffer* frameBuffer, SInt32 width, SInt32 height)
    {
        auto* view = Create<Video::IView>("View");
        view->SetScreenRect(0, width, 0, height);
        view->SetFrameBuffer(frameBuffer);
        auto* camera = Create<Video::ICamera>("Camera");
        camera->SetView(view);
        camera->SetScreenRect(0, width, 0, height);
        return camera;
    }
    // Such a camera at the origin looking down -z with a perspective of 90 degrees (near plane 0.5, far plane 100).
    Video::ICamera* MakePerspectiveCamera(Video::IFrameBuffer* frameBuffer, SInt32 width, SInt32 height)
    {
        Video::ICamera* camera = MakeCamera(frameBuffer, width, height);
        using M = Math::Matrix<Float>;
        M projection;
        const Float nearPlane = 0.5f;
        const Float farPlane = 100.0f;
        projection.Set(2, 2, (farPlane + nearPlane) / (nearPlane - farPlane));
        projection.Set(2, 3, 2.0f * farPlane * nearPlane / (nearPlane - farPlane));
        projection.Set(3, 2, -1.0f);
        projection.Set(3, 3, 0.0f);
        projection.SetFlags(projection.GetFlags() | M::kFlagTranslation | M::kFlagRotation | M::kFlagScale);
        EXPECT_TRUE(camera->SetProjection(projection, nearPlane, farPlane, false));
        EXPECT_TRUE(camera->SetTransform(M()));
        return camera;
    }
    // A narrow spot light five units down -z, reaching ten, initialised: in the middle of such a camera's picture.
    Video::ILight* MakeSpotAhead()
    {
        auto* light = Create<Video::ILight>("Light");
        EXPECT_TRUE(light->SetType(IEnums::LightType::SPOT));
        EXPECT_TRUE(light->SetSpot(0.0f, 0.1f));
        EXPECT_TRUE(light->SetRange(10.0f));
        Math::Matrix<Float> placed;
        placed.SetTranslationComponent(0.0f, 0.0f, -5.0f);
        EXPECT_TRUE(light->SetTransform(placed));
        EXPECT_TRUE(light->GetObjectInterface()->Init());
        return light;
    }

    // One frame that draws the vertices once, untransformed, with the camera, the material and the light on unit 0;
    // BeginRendering's answer.
    Bool DrawOnce(Video::ICamera* camera, Video::IMaterial* material, Video::ILight* light, Video::IVertices* vertices)
    {
        Math::Matrix<Float> transform;
        mRenderer.BeginSubmission();
        mRenderer.SetCamera(camera);
        mRenderer.SetMaterial(material);
        mRenderer.SetLight(light, 0);
        mRenderer.SetTransform(&transform, 0);
        mRenderer.PushVertices(vertices, nullptr);
        mRenderer.EndSubmission();
        const Bool began = mRenderer.BeginRendering(false);
        mRenderer.EndRendering();
        return began;
    }

    // One submission, not rendered: the vertices with the material and the transform under each camera in turn; the
    // calls recorded up to its end are cleared, so that a test sees the frame's alone.
    void SubmitUnderCameras(std::initializer_list<Video::ICamera*> cameras, Video::IMaterial* material,
                            const Math::Matrix<Float>* transform, Video::IVertices* vertices)
    {
        mRenderer.BeginSubmission();
        for (Video::ICamera* camera : cameras)
        {
            mRenderer.SetCamera(camera);
            mRenderer.SetMaterial(material);
            mRenderer.SetTransform(transform, 0);
            mRenderer.PushVertices(vertices, nullptr);
        }
        mRenderer.EndSubmission();
        mDevice->ClearCalls();
    }

    // Renders the submitted frame and ends it; what that printed on the error stream.
    std::string RenderPrintingErrors()
    {
        return TestSupport::PrintedToStderr(
            [this]
            {
                mRenderer.BeginRendering(false);
                mRenderer.EndRendering();
            });
    }

    // The texts of the calls recorded since the last ClearCalls.
    std::vector<std::string> Calls() const { return mDevice->CallTexts(); }
    // The names of the recorded calls that are in the list, in order.
    std::vector<std::string> CallNames(const std::vector<std::string>& wanted) const
    {
        std::vector<std::string> names;
        for (const D3dLayer::Call& call : mDevice->Calls())
        {
            if (IsWanted(call, wanted))
            {
                names.push_back(call.name);
            }
        }
        return names;
    }
    // The texts of the recorded calls whose name is in the list, in order.
    std::vector<std::string> CallsNamed(const std::vector<std::string>& wanted) const
    {
        std::vector<std::string> texts;
        for (const D3dLayer::Call& call : mDevice->Calls())
        {
            if (IsWanted(call, wanted))
            {
                texts.push_back(call.Text());
            }
        }
        return texts;
    }
    // Every recorded call succeeded.
    testing::AssertionResult AllCallsSucceeded() const
    {
        for (const D3dLayer::Call& call : mDevice->Calls())
        {
            if (call.result != S_OK)
            {
                return testing::AssertionFailure() << "refused: " << call.Text();
            }
        }
        return testing::AssertionSuccess();
    }
    auto& GetState() { return *mRenderer.GetState(); }

    DeviceType* mDevice;
    RecordingVideoInterface mVideo;
    Util::FeatureSet mFeatures;
    IPlatformConfiguration* mPlatform = nullptr;
    RendererType mRenderer;
    Bool mInitialised = false;
    Bool mStarted = false;
    std::vector<Video::IObject*> mObjects;

private:
    static Bool IsWanted(const D3dLayer::Call& call, const std::vector<std::string>& wanted)
    {
        for (const std::string& name : wanted)
        {
            if (call.name == name)
            {
                return true;
            }
        }
        return false;
    }
};
} // namespace Vesk::Testing
