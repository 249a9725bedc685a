// OpenGL ES 2.0 renderer speed goals, on Mesa's llvmpipe through EGL, for a scene of 10,000 small drawables that
// share one program and one layout:
// - batching: frames per second of the renderer's draw loop with the drawables merged into batches, against the
//   same loop with batching impossible (compare the "fps" counters: the ratio is the gain);
// - the CPU cost of the renderer per draw call, against a bare GL loop that issues the same 10,000 draws with only
//   the calls each draw needs (the floor; compare the "per_draw" times).
#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_renderer.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_program.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_vertex_buffer.h"
#include "platform/egl/egl_context.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

constexpr UInt32 kDrawables = 10000;
constexpr UInt32 kSide = 128;

const char* kVertexSource = R"(#version 100
attribute vec4 aPosition;
uniform mat4 uModelMatrix;
void main() { gl_Position = uModelMatrix * aPosition; }
)";
const char* kFragmentSource = R"(#version 100
precision mediump float;
void main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); }
)";

// One small triangle with its own buffer, vertices and transform.
struct Drawable
{
    std::unique_ptr<GlEs20::VertexBuffer> buffer;
    std::unique_ptr<GlEs20::Vertices> vertices;
    Frame::TransformRecord transform;
    Frame::ItemState item;
};

const Float kTriangle[3][2] = {{0.0f, 0.0f}, {0.01f, 0.0f}, {0.0f, 0.01f}};

// The context, a started renderer, the program and two sets of drawables (merged or not); built once.
class Scene
{
public:
    Bool Build()
    {
        if (!mContext.Create(kSide, kSide) || !mContext.MakeCurrent() || !GlPlatform::Init(false))
        {
            return false;
        }
        GlPlatform::InitLimits(false);
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        if (!mRenderer.Init(nullptr, nullptr, &mFeatures, nullptr, kSide, kSide) || !mRenderer.Start())
        {
            return false;
        }
        mVertex = std::make_unique<GlEs20::Shader>(&mRenderer);
        mVertex->SetShaderType(IEnums::ShaderType::VERTEX);
        mVertex->SetSource(String(kVertexSource));
        mFragment = std::make_unique<GlEs20::Shader>(&mRenderer);
        mFragment->SetShaderType(IEnums::ShaderType::FRAGMENT);
        mFragment->SetSource(String(kFragmentSource));
        mProgram = std::make_unique<GlEs20::ShaderProgram>(&mRenderer);
        if (!mVertex->Init() || !mFragment->Init() || !mProgram->AddShader(mVertex.get()) ||
            !mProgram->AddShader(mFragment.get()) || !mProgram->Init() || !mProgram->IsValid())
        {
            return false;
        }
        return MakeDrawables(mMerged, true) && MakeDrawables(mSeparate, false);
    }

    // One frame of the renderer's draw loop over the set.
    void DrawFrame(Bool merged)
    {
        std::vector<Frame::ItemState*>& items = merged ? mMergedItems : mSeparateItems;
        // The frame start hands the pooled batch objects out again.
        mRenderer.BeginRendering(false);
        mRenderer.EndRendering();
        mRenderer.SetViewport(0, 0, kSide, kSide);
        mRenderer.DrawItems(items.data(), static_cast<UInt32>(items.size()));
        GlPlatform::glFinish();
    }

    // The same draws with the fewest GL calls: per drawable its buffer, its attribute pointer, its transform and
    // the draw.
    void DrawBareFrame()
    {
        using namespace GlPlatform;
        glUseProgram(mProgram->GetGlProgram());
        const GLint matrix = mProgram->GetPredefinedUniformIndex(IEnums::UniformItem::MODEL_MATRIX);
        const GLint position = mProgram->GetPredefinedAttributeIndex(IEnums::AttributeItem::COORD);
        glEnableVertexAttribArray(static_cast<GLuint>(position));
        for (const auto& drawable : mSeparate)
        {
            glBindBuffer(GL_ARRAY_BUFFER, drawable->buffer->GetGlBuffer());
            glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, 8, nullptr);
            glUniformMatrix4fv(matrix, 1, GL_FALSE, drawable->transform.mMatrix.GetValues());
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glDisableVertexAttribArray(static_cast<GLuint>(position));
        glFinish();
        mRenderer.GetState()->Reset();
    }

    UInt32 GetDrawnItems() { return mRenderer.GetRenderContext().mDrawnItems; }
    GlEs20::Renderer& GetRenderer() { return mRenderer; }

private:
    Bool MakeDrawables(std::vector<std::unique_ptr<Drawable>>& set, Bool batchable)
    {
        std::vector<Frame::ItemState*>& items = batchable ? mMergedItems : mSeparateItems;
        for (UInt32 i = 0; i < kDrawables; ++i)
        {
            auto drawable = std::make_unique<Drawable>();
            drawable->buffer = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
            UInt32 offset = 0;
            drawable->buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD,
                                                     IEnums::AttributeType::FLOAT_VECTOR_2, offset);
            drawable->buffer->SetData(kTriangle, 3, offset);
            drawable->buffer->SetNumberOfVertices(3);
            drawable->buffer->SetDynamicBatchingAllowed(batchable);
            drawable->vertices = std::make_unique<GlEs20::Vertices>(&mRenderer);
            drawable->vertices->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            drawable->vertices->AddVertexBuffer(drawable->buffer.get());
            if (!drawable->buffer->Init() || !drawable->vertices->Init())
            {
                return false;
            }
            const Float x = -1.0f + 2.0f * static_cast<Float>(i % 100) / 100.0f;
            const Float y = -1.0f + 2.0f * static_cast<Float>(i / 100) / 100.0f;
            drawable->transform.mMatrix.SetTranslationComponent(x, y, 0.0f);
            drawable->item.mTransform = &drawable->transform;
            drawable->item.mVertices = drawable->vertices.get();
            drawable->item.mDrawable = drawable->vertices.get();
            drawable->item.mProgram = mProgram.get();
            items.push_back(&drawable->item);
            set.push_back(std::move(drawable));
        }
        return true;
    }

    Platform::EglContext mContext;
    Util::FeatureSet mFeatures;
    GlEs20::Renderer mRenderer;
    std::unique_ptr<GlEs20::Shader> mVertex;
    std::unique_ptr<GlEs20::Shader> mFragment;
    std::unique_ptr<GlEs20::ShaderProgram> mProgram;
    std::vector<std::unique_ptr<Drawable>> mMerged;
    std::vector<std::unique_ptr<Drawable>> mSeparate;
    std::vector<Frame::ItemState*> mMergedItems;
    std::vector<Frame::ItemState*> mSeparateItems;
};

// Built once for the program; null without an EGL device. The scene lives until the process ends.
Scene* GetScene()
{
    static Scene* scene = []() -> Scene*
    {
        auto* made = new Scene();
        return made->Build() ? made : nullptr;
    }();
    return scene;
}

void ReportFrames(benchmark::State& state, UInt32 drawCallsPerFrame)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["per_draw"] = benchmark::Counter(static_cast<double>(state.iterations()) * drawCallsPerFrame,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls"] = drawCallsPerFrame;
}

// Draws frames of the scene with draw and reports them with the draw calls of a frame that drawCalls counts;
// skipped without a scene.
template <class Draw, class DrawCalls> void DrawFrames(benchmark::State& state, Draw draw, DrawCalls drawCalls)
{
    Scene* scene = GetScene();
    if (scene == nullptr)
    {
        state.SkipWithError("no EGL device or no renderer");
        return;
    }
    for (auto _ : state)
    {
        draw(*scene);
    }
    ReportFrames(state, drawCalls(*scene));
}

UInt32 EveryDrawable(const Scene&)
{
    return kDrawables;
}

void BM_RendererFrameUnbatched(benchmark::State& state)
{
    DrawFrames(
        state, [](Scene& scene) { scene.DrawFrame(false); }, EveryDrawable);
}
BENCHMARK(BM_RendererFrameUnbatched)->Unit(benchmark::kMillisecond);

void BM_RendererFrameBatched(benchmark::State& state)
{
    // A merged item counts once: the draw calls of a frame are the merged items drawn.
    DrawFrames(
        state, [](Scene& scene) { scene.DrawFrame(true); }, [](Scene& scene) { return scene.GetDrawnItems(); });
}
BENCHMARK(BM_RendererFrameBatched)->Unit(benchmark::kMillisecond);

void BM_BareGlFrame(benchmark::State& state)
{
    DrawFrames(
        state, [](Scene& scene) { scene.DrawBareFrame(); }, EveryDrawable);
}
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
