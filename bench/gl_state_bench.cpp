// GL back end speed goals, on Mesa's llvmpipe through EGL:
// - an entry point is one forwarding call and a counter increment: a wrapper call costs about what the driver
//   call through its pointer costs (the reference);
// - the state cache answers a binding that is already set without reaching the driver, far below the cost of
//   the GL call it saves (the reference: the same binding sent to the driver every time).
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "platform/egl/egl_context.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

// One context for the whole program; null when there is no EGL device.
Platform::EglContext* Context()
{
    static Platform::EglContext* context = []() -> Platform::EglContext*
    {
        static Platform::EglContext made;
        if (!made.Create(16, 16) || !made.MakeCurrent() || !GlPlatform::Init(false))
        {
            return nullptr;
        }
        GlPlatform::InitLimits(false);
        return &made;
    }();
    return context;
}

void BM_DriverPointerCall(benchmark::State& state)
{
    if (Context() == nullptr)
    {
        state.SkipWithError("no EGL device");
        return;
    }
    const auto isEnabled = GlPlatform::GetDriver().IsEnabled;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(isEnabled(GL_BLEND));
    }
}
BENCHMARK(BM_DriverPointerCall);

void BM_WrapperCall(benchmark::State& state)
{
    if (Context() == nullptr)
    {
        state.SkipWithError("no EGL device");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(GlPlatform::glIsEnabled(GL_BLEND));
    }
}
BENCHMARK(BM_WrapperCall);

void BM_BindArrayBufferEveryTime(benchmark::State& state)
{
    if (Context() == nullptr)
    {
        state.SkipWithError("no EGL device");
        return;
    }
    GLuint buffer = 0;
    GlPlatform::glGenBuffers(1, &buffer);
    for (auto _ : state)
    {
        GlPlatform::glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
    GlPlatform::glDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_BindArrayBufferEveryTime);

void BM_BindArrayBufferThroughTheCache(benchmark::State& state)
{
    if (Context() == nullptr)
    {
        state.SkipWithError("no EGL device");
        return;
    }
    GlEs20::State cache(nullptr);
    cache.Reset();
    GLuint buffer = 0;
    GlPlatform::glGenBuffers(1, &buffer);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(cache.BindArrayBuffer(buffer));
    }
    GlPlatform::glDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_BindArrayBufferThroughTheCache);
} // namespace

BENCHMARK_MAIN();
